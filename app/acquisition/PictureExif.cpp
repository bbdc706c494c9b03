#include "app/acquisition/PictureExif.h"

#include <QFile>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <exception>

namespace PictureExif {

namespace {
constexpr long MaxUndefinedBytes = 256;
}

QString ExifText(const QByteArray &pictureBytes)
{
    if (pictureBytes.isEmpty())
        return {};
    try {
        auto image
            = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(pictureBytes.constData()),
                static_cast<long>(pictureBytes.size()));
        if (!image.get())
            return {};
        image->readMetadata();
        QString text;
        for (const Exiv2::Exifdatum &field : image->exifData()) {
            if (field.typeId() == Exiv2::undefined && field.size() > MaxUndefinedBytes)
                continue;
            text += QString::fromStdString(field.key()) + QLatin1Char('=')
                + QString::fromStdString(field.toString()).simplified() + QLatin1Char('\n');
        }
        return text;
    } catch (const std::exception &) {
        return {};
    }
}

bool CopyExifUpright(const QByteArray &fromPictureBytes, const QString &toFile)
{
    try {
        auto from
            = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(fromPictureBytes.constData()),
                static_cast<long>(fromPictureBytes.size()));
        if (!from.get())
            return true;
        from->readMetadata();
        Exiv2::ExifData fields = from->exifData();
        if (fields.empty())
            return true;
        fields["Exif.Image.Orientation"] = static_cast<uint16_t>(1);
        auto to = Exiv2::ImageFactory::open(QFile::encodeName(toFile).toStdString());
        if (!to.get())
            return false;
        to->readMetadata();
        to->setExifData(fields);
        to->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QHash<QString, MExifValue> ExifValues(const QString &file)
{
    QHash<QString, MExifValue> values;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return values;
    // Read from memory, so that a name that looks like an address is never
    // fetched.
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty())
        return values;
    try {
        auto image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(bytes.constData()), static_cast<long>(bytes.size()));
        if (!image.get())
            return values;
        image->readMetadata();
        for (const Exiv2::Exifdatum &field : image->exifData()) {
            if (field.typeId() == Exiv2::undefined && field.size() > MaxUndefinedBytes)
                continue;
            MExifValue value;
            value.text = QString::fromStdString(field.print(&image->exifData())).simplified();
            switch (field.typeId()) {
            case Exiv2::unsignedShort:
            case Exiv2::unsignedLong:
            case Exiv2::signedShort:
            case Exiv2::signedLong:
            case Exiv2::unsignedRational:
            case Exiv2::signedRational:
            case Exiv2::tiffFloat:
            case Exiv2::tiffDouble:
                if (field.count() > 0) {
                    value.number = field.toFloat(0);
                    value.numeric = std::isfinite(value.number);
                }
                break;
            default:
                break;
            }
            values.insert(QString::fromStdString(field.key()), value);
        }
    } catch (const std::exception &) {
        values.clear();
    }
    return values;
}

} // namespace PictureExif
