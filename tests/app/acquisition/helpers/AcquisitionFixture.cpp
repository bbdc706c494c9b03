#include "AcquisitionFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>

#include <exiv2/exiv2.hpp>

namespace AcquisitionTest {

bool MakePicture(const QString &path, int width, int height, int orientation)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(0, 0, width / 4, height / 4, Qt::red);
    painter.end();
    return image.save(path, nullptr, 90) && SetOrientation(path, orientation);
}

bool SetOrientation(const QString &path, int orientation)
{
    if (orientation == 0)
        return true;
    try {
        auto file = Exiv2::ImageFactory::open(path.toStdString());
        file->readMetadata();
        Exiv2::ExifData data = file->exifData();
        data["Exif.Image.Orientation"] = static_cast<uint16_t>(orientation);
        data["Exif.Image.Model"] = std::string("Testkamera");
        file->setExifData(data);
        file->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Md5sumOf(const QString &path)
{
    QProcess md5sum;
    md5sum.start(QStringLiteral("md5sum"), {path});
    md5sum.waitForFinished();
    return QString::fromLatin1(md5sum.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

QImage ReadImage(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace AcquisitionTest

void AcquisitionProjectTest::SetUp()
{
    TDBSettings *settings = CreateDBSettings();
    settings->DatabaseType = MDatabaseType::dbMSAccess;
    access = std::make_unique<TProjektBildstrukturFormDataAquisition>();
    access->getDB().SetProjectPath(folder.path());
    access->getDB().SetTempPath(checkout.path());
    const QDateTime created(QDate(2024, 5, 6), QTime(7, 8, 9));
    ASSERT_EQ(
        access->getDB().NewProjectFile(QDir(folder.path()).filePath(QStringLiteral("p.mdb")),
            QStringLiteral("Villa"), QString(), QString(), created, created, QUuid::createUuid(), project),
        MDBError::errNone);
    ASSERT_EQ(access->getDB().OpenProject(project.Guid, project.Database), MDBError::errNone);
}

void AcquisitionProjectTest::TearDown()
{
    access.reset();
    FreeDBSettings();
}

QString AcquisitionProjectTest::sourcePath(const QString &name) const
{
    return QDir(source.path()).filePath(name);
}

QString AcquisitionProjectTest::picture(const QString &name, int width, int height, int orientation)
{
    const QString path = sourcePath(name);
    EXPECT_TRUE(AcquisitionTest::MakePicture(path, width, height, orientation)) << name.toStdString();
    return path;
}

bool AcquisitionProjectTest::attachSketch(const MFileHeader &picture)
{
    const QString sketchPath
        = sourcePath(TProjektBildstrukturFormDataAquisition::SketchFilename(picture.Guid));
    QFile sketch(sketchPath);
    if (!sketch.open(QIODevice::WriteOnly))
        return false;
    sketch.write("<Project/>");
    sketch.close();
    QUuid sketchGuid;
    if (access->getDB().CheckInNewFile(sketchPath, QString(), QString(),
            TProjektBildstrukturFormDataAquisition::SketchCaption(), QString(),
            CommonStructs::MFileType::fileTypeProjectAdditional, QDateTime::currentDateTime(), QString(),
            QString(), false, sketchGuid)
        != MDBError::errNone)
        return false;
    MFileHeaderList subFiles = access->getDB().GetFilesInProject(sketchGuid);
    return access->getDB().SetSubFiles(picture, subFiles, true, true);
}

MFileHeader AcquisitionProjectTest::stored(const QUuid &guid)
{
    MFileHeader header;
    for (const MFileHeader &h : access->GetFilesInProject())
        if (h.Guid == guid)
            header = h;
    access->getDB().readFileAttachments(header);
    return header;
}

QByteArray AcquisitionProjectTest::content(const QUuid &guid, MFileResolution res)
{
    return AcquisitionTest::ReadBytes(access->checkOut_File(checkout.path(), guid, res));
}
