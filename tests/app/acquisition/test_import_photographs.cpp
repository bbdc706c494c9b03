// Photographs made by the benchmark's script (ImageMagick and exiv2),
// imported through the import window into a project of the management:
// the rows of each picture and the filing under the day's node.

#include "../core/helpers/ProjectsTest.h"
#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureExif.h"
#include "common/files/FileUtilities.h"
#include "platform/imageview/ThumbnailGrid.h"

#include <QProcess>
#include <QStandardPaths>

using namespace AcquisitionTest;

namespace {

class ImportPhotographsTest : public ProjectsTest
{
};

bool photoToolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("exiv2")).isEmpty()
        && (!QStandardPaths::findExecutable(QStringLiteral("magick")).isEmpty()
            || !QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16")).isEmpty());
}

} // namespace

TEST_P(ImportPhotographsTest, EveryPhotographIsStoredWithItsCopiesAndFiledUnderItsDay)
{
    if (!photoToolsPresent())
        GTEST_SKIP() << "ImageMagick and exiv2 are needed (scripts/deps.sh installs them)";
    ASSERT_TRUE(open(create(QStringLiteral("Fotos"), shippedConfig())));
    QTemporaryDir photos;
    // landscape, portrait, landscape with orientation 6, PNG
    ASSERT_EQ(QProcess::execute(QStringLiteral("bash"),
                  {QStringLiteral(QD_TEST_DATA_DIR "/../../bench/make_photos.sh"), photos.path(),
                      QStringLiteral("4"), QStringLiteral("640"), QStringLiteral("480")}),
        0);

    TFImageData window;
    window.setActivePath(photos.path());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 4);
    window.view()->selectAll();
    window.FotosimportierenClicked();
    EXPECT_EQ(prompt_->messages(), QStringList({QStringLiteral("Es wurden 4 Bilder erfolgreich importiert.")}));

    const struct
    {
        const char *name;
        bool turned;
        QSize stored;
        QSize small;
        QSize thumb;
    } cases[] = {
        {"photo0000.jpg", false, {640, 480}, {800, 600}, {128, 96}},
        {"photo0001.jpg", false, {480, 640}, {450, 600}, {96, 128}},
        {"photo0002.jpg", true, {480, 640}, {450, 600}, {96, 128}},
        {"photo0003.png", false, {640, 480}, {800, 600}, {128, 96}},
    };
    const MFileHeaderList stored = db().GetFilesInProject(CommonStructs::MFileTypes {});
    ASSERT_EQ(stored.size(), 4);
    const QString day = stored.first().CheckInDate.date().toString(QStringLiteral("dd.MM.yyyy"));
    MStructure *photosNode = at({QStringLiteral("Liegenschaft"), QStringLiteral("Daten"), day, QStringLiteral("Fotos")});
    ASSERT_NE(photosNode, nullptr) << day.toStdString();
    QTemporaryDir checkout;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QDir(photos.path()).filePath(QString::fromLatin1(c.name));
        const QFileInfo info(file);
        MFileHeader header;
        for (const MFileHeader &h : stored)
            if (h[MFileResolution::resFull] == info.fileName())
                header = h;
        ASSERT_FALSE(header.Guid.isNull());
        EXPECT_EQ(header.MD5Tag, Md5sumOf(file));
        EXPECT_EQ(header.CreationDateTime, GetFileDate(file));
        EXPECT_EQ(ThumbFilename(header), info.completeBaseName() + "_thumb." + info.suffix());
        EXPECT_EQ(SmallFilename(header), info.completeBaseName() + "_small." + info.suffix());
        if (info.suffix() == QStringLiteral("jpg")) {
            EXPECT_TRUE(header.EXIF.contains(QStringLiteral("Exif.Image.Model=BK-1\n")));
        }
        EXPECT_EQ(header.EXIF.contains(PictureExif::OrientationMarker), c.turned);
        ASSERT_EQ(header.assignments.size(), 1);
        EXPECT_EQ(header.assignments.first().AssignedGuid, photosNode->Guid);

        const auto bytes = [&](MFileResolution res) {
            return ReadBytes(GetDataAquisition()->checkOut_File(checkout.path(), header.Guid, res));
        };
        const QByteArray full = bytes(MFileResolution::resFull);
        if (!c.turned) {
            EXPECT_EQ(full, ReadBytes(file));
        }
        EXPECT_EQ(ReadImage(full).size(), c.stored);
        EXPECT_EQ(ReadImage(bytes(MFileResolution::resSmall)).size(), c.small);
        EXPECT_EQ(ReadImage(bytes(MFileResolution::resThumb)).size(), c.thumb);
    }
    // Listed again, all four are faded.
    window.RefreshList();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.view()->ImageTransparency(i), TFImageData::Faded);
}

QD_INSTANTIATE_PROJECT_TESTS(ImportPhotographsTest);
