// Saves on a disk that fills up: the save reports failure and the old file
// stays byte for byte, for the helper and the common writers built on it.

#include "../helpers/TempTreeTest.h"
#include "support/SizeLimitedSave.h"

#include "common/files/AtomicFile.h"
#include "common/files/FileUtilities.h"
#include "common/files/IniFile.h"
#include "common/xml/XmlFileText.h"

#include <QImage>
#include <QImageWriter>

#include <functional>

namespace {

class AtomicFileTest : public TempTreeTest
{
};

const QByteArray kOld = "old content, kept\n";

} // namespace

TEST_F(AtomicFileTest, AFullDiskKeepsTheOldFileAndReportsFailure)
{
    const QByteArray hundred(100, 'x');
    const QString source = write(QStringLiteral("source.bin"), QByteArray(4000, 's'));
    struct Writer
    {
        const char *name;
        std::function<bool(const QString &)> save;
    };
    const QList<Writer> writers = {
        {"whole content", [&](const QString &file) { return WriteFileAtomically(file, hundred); }},
        {"small pieces", [&](const QString &file) {
             MAtomicFile out(file);
             if (!out.open())
                 return false;
             for (int i = 0; i < 10; ++i)
                 if (!out.write(hundred.first(10)))
                     return false;
             return out.commit();
         }},
        {"streamed picture", [&](const QString &file) {
             MAtomicFile out(file);
             QImage picture(64, 64, QImage::Format_RGB32);
             picture.fill(Qt::red);
             return out.open() && QImageWriter(out.device(), "png").write(picture) && out.commit();
         }},
        {"ini file", [&](const QString &file) {
             MIniFile ini;
             ini.setValue(QStringLiteral("Camera"), QStringLiteral("Name"), QString(80, u'k'));
             return ini.save(file);
         }},
        {"xml text", [&](const QString &file) {
             XmlFileText::writeLine(file, QStringLiteral("<a>") + QString(100, u'x') + QStringLiteral("</a>"),
                 MTextEncoding::Utf8);
             return true;
         }},
        {"copy over", [&](const QString &file) { return CopyFileChecked(source, file, false); }},
    };
    for (const Writer &writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString target = write(QStringLiteral("target.dat"), kOld);
        EXPECT_EQ(SaveUnderSizeLimit(40, [&] { return writer.save(target); }), LimitedSave::Failed);
        EXPECT_EQ(read(target), kOld);
        // Nothing of the failed save is left beside it.
        EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // Without the limit the same save goes through.
        EXPECT_TRUE(writer.save(target));
        EXPECT_NE(read(target), kOld);
    }
}

TEST_F(AtomicFileTest, AFailedOpenOrACancelLeavesTheTargetAlone)
{
    QString error;
    EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("missing/folder/file")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    const QString target = write(QStringLiteral("kept.txt"), kOld);
    MAtomicFile out(target);
    ASSERT_TRUE(out.open());
    EXPECT_TRUE(out.write("new"));
    out.cancel();
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(read(target), kOld);
}
