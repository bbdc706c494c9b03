#include "engine/files/LayoutLibrary.h"

#include "engine/files/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A resource file holding pictures by the given names, made with Qt's
// resource compiler.
QString makeLibrary(const QTemporaryDir &dir, const QStringList &names)
{
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (const QString &name : names) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(dir.filePath(name), "PNG");
        qrc += QStringLiteral("<file>%1</file>").arg(name);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile file(dir.filePath("layout.qrc"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(qrc.toUtf8());
    file.close();
    const QString rcc = QStringLiteral("/usr/lib/qt6/libexec/rcc");
    if (!QFile::exists(rcc))
        return {};
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(rcc, {"-binary", "layout.qrc", "-o", "layout.rcc"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return dir.filePath("layout.rcc");
}

} // namespace

TEST(LayoutLibrary, ControlsTakeTheirPicturesByFormAndControlName)
{
    QTemporaryDir dir;
    const QString library
        = makeLibrary(dir, {"T_MAINFORM.OKBTN", "MAINFORM.PICTURE", "T_MAINFORM.OPENACTION"});
    if (library.isEmpty())
        GTEST_SKIP() << "no resource compiler";

    QWidget form;
    form.setObjectName("T_MainForm");
    auto *ok = new QPushButton("OK", &form);
    ok->setObjectName("OkBtn");
    auto *other = new QPushButton("Andere", &form);
    other->setObjectName("OtherBtn");
    auto *picture = new QLabel(&form);
    picture->setObjectName("Picture");
    auto *menu = new QMenu(&form);
    QAction *open = menu->addAction("Öffnen");
    open->setObjectName("OpenAction");
    QAction *stale = menu->addAction("Alt");
    QPixmap red(4, 4);
    red.fill(Qt::red);
    stale->setIcon(QIcon(red));

    twSettings settings;
    EXPECT_FALSE(settings.ReInitForms(dir.filePath("missing.rcc")));
    ASSERT_TRUE(settings.ReInitForms(library));
    MLayoutLibrary direct;
    ASSERT_TRUE(direct.load(library));
    direct.apply(form);
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_TRUE(other->icon().isNull());
    EXPECT_FALSE(picture->pixmap().isNull()) << "found by the short form name";
    EXPECT_FALSE(open->icon().isNull());
    EXPECT_TRUE(stale->icon().isNull()) << "menu pictures are emptied first";
}
