#include "photodoc/app/PictorFolders.h"

#include "common/system/Dialogs.h"
#include "common/xml/XmlArchive.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictorFolders : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
};

TEST_F(PictorFolders, DataFolderIsCreatedWithItsParentsOnce)
{
    const EnvGuard appData("QD_COMMON_APPDATA_DIR", path(QStringLiteral("alle/daten")));
    const QString expected = path(QStringLiteral("alle/daten/Tarnwick-software/Quiro/2015/Lumora"));
    ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("alle"))));

    EXPECT_EQ(GetPictorUserDataFolder(false), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // Asked again (with and without the separator) it is the same folder,
    // and what lies in it stays.
    QFile marker(expected + QStringLiteral("/UserTexts.xml"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(GetPictorUserDataFolder(true), expected + u'/');
    EXPECT_EQ(GetPictorUserDataFolder(false), expected);
    EXPECT_TRUE(marker.exists());
}

TEST_F(PictorFolders, LayoutFilesLieInTheDataAndProgramFolders)
{
    const EnvGuard appData("QD_COMMON_APPDATA_DIR", path(QStringLiteral("daten/")));
    const EnvGuard program("QD_PROGRAM_DIR", path(QStringLiteral("programm")));
    const QString data = path(QStringLiteral("daten/Tarnwick-software/Quiro/2015/Lumora/"));
    EXPECT_EQ(GetUserLayoutsFile(), data + QStringLiteral("UserLayouts.xml"));
    EXPECT_EQ(GetLayoutsFile(false), data + QStringLiteral("Layouts.xml"));
    EXPECT_EQ(GetLayoutsFile(true), path(QStringLiteral("programm/Layouts.xml")));
}

TEST(PictorFileFilter, OneFileTypePerCompletePair)
{
    struct Case
    {
        const char *filter;
        QStringList types;
    } cases[] = {
        {"Bilder|*.jpg;*.png|Alle|*.*", {QStringLiteral("Bilder (*.jpg *.png)"), QStringLiteral("Alle (*)")}},
        {"Bilder|*.jpg|Alle", {QStringLiteral("Bilder (*.jpg)")}},
        {"Bilder|*.jpg|", {QStringLiteral("Bilder (*.jpg)")}},
        {"Bilder||Alle|*.*", {QStringLiteral("Bilder ()"), QStringLiteral("Alle (*)")}},
        {"*.*", {}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterToNameFilters(PairedFileFilter(QString::fromUtf8(c.filter))), c.types) << c.filter;
}

TEST(PictorFileFilter, OpenDialogHandsTheChosenFileBack)
{
    const ScriptedPromptGuard asked;
    asked->texts = {QStringLiteral("/bilder/haus.png")};
    QString file = QStringLiteral("/alt.png");
    ASSERT_TRUE(ExecuteOpenFileDialog(QStringLiteral("*.png"), QStringLiteral("PNG|*.png|Rest"),
        QStringLiteral("Bild wählen"), nullptr, file, QStringLiteral("/bilder")));
    EXPECT_EQ(file, QStringLiteral("/bilder/haus.png"));
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked[0].text, QStringLiteral("Bild wählen"));
    EXPECT_EQ(asked->asked[0].caption, QStringLiteral("PNG|*.png")); // the filter the dialog gets

    // Cancelled: the name stays.
    EXPECT_FALSE(ExecuteOpenFileDialog(QStringLiteral("*.png"), QStringLiteral("*.*"),
        QStringLiteral("Bild wählen"), nullptr, file, QString()));
    EXPECT_EQ(file, QStringLiteral("/bilder/haus.png"));
}

TEST(PictorBase64, PicturesFromBase64Text)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    // Line breaks after every 76 characters, as stored pictures have them.
    QString text = QString::fromLatin1(png.toBase64());
    for (qsizetype at = 76; at < text.size(); at += 78)
        text.insert(at, QStringLiteral("\r\n"));

    const QImage decoded = Base64ToBitmap(text);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(7, 5));
    EXPECT_EQ(decoded.pixelColor(3, 2), QColor(10, 200, 30));

    EXPECT_TRUE(Base64ToBitmap(QString()).isNull());
    EXPECT_TRUE(Base64ToBitmap(QString::fromLatin1(QByteArray("kein Bild").toBase64())).isNull());
    EXPECT_TRUE(Base64ToBitmap(QStringLiteral("@@@ ###")).isNull());
}

// The delivered layouts: the four arrangements with 1, 2, 4 and 6 pictures,
// each picture with its caption texts, and the files beside them.
TEST(PictorDeliveredFiles, LayoutsUserTextsAndSettingsAreReadable)
{
    const QString data = QStringLiteral(QD_TEST_DATA_DIR "/../../data/photodoc/");
    bool ok = false;
    stXMLarchive::MXmlArchive layouts = stXMLarchive::MXmlArchive::OpenFile(data + "Layouts.xml", ok);
    ASSERT_TRUE(ok);
    stXMLarchive::MXmlArchive::NodeList pages;
    ASSERT_TRUE(layouts.getNodeList(QStringLiteral("/kvoLayouts/Pages/*"), pages));
    ASSERT_EQ(pages.size(), 4u);
    const int pictures[] = {1, 2, 4, 6};
    for (size_t i = 0; i < pages.size(); ++i) {
        int images = 0;
        int captions = 0;
        for (pugi::xml_node element : pages[i].children()) {
            const QString kind = QString::fromUtf8(element.attribute("ElemType").value());
            images += kind == u"ET_Image";
            captions += kind == u"ET_Text"
                && QString::fromUtf8(element.attribute("IBelongToThisImage").value())
                    != QStringLiteral("{00000000-0000-0000-0000-000000000000}");
        }
        EXPECT_EQ(images, pictures[i]) << pages[i].attribute("LayoutName").value();
        EXPECT_EQ(captions, 3 * pictures[i]) << pages[i].attribute("LayoutName").value();
    }
    stXMLarchive::MXmlArchive::NodeList nodes;
    EXPECT_TRUE(layouts.getNodeList(QStringLiteral("/kvoLayouts/usedFontTypes/*"), nodes));
    EXPECT_TRUE(layouts.getNodeList(QStringLiteral("/kvoLayouts/Header/Page0"), nodes));
    EXPECT_TRUE(layouts.getNodeList(QStringLiteral("/kvoLayouts/Footer/Page0"), nodes));

    stXMLarchive::MXmlArchive texts = stXMLarchive::MXmlArchive::OpenFile(data + "UserTexts.xml", ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(texts.getNodeList(QStringLiteral("/kvoUserTexts/*"), nodes));
    ASSERT_GE(nodes.size(), 8u);
    EXPECT_STREQ(nodes[5].attribute("Text0").value(), "EXIF");
    EXPECT_STREQ(nodes.back().attribute("Text1").value(), "Abb. ##");

    stXMLarchive::MXmlArchive settings = stXMLarchive::MXmlArchive::OpenFile(data + "Settings.xml", ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(settings.getNodeList(QStringLiteral("/kvoSettings[@thumbWidth]"), nodes));

    for (const char *name : {"layouts_portrait_1x1.bmp", "layouts_portrait_1x2.bmp",
             "layouts_portrait_2x2.bmp", "layouts_portrait_2x3.bmp", "Images/back.jpg"})
        EXPECT_FALSE(QImage(data + QString::fromLatin1(name)).isNull()) << name;
}

} // namespace
