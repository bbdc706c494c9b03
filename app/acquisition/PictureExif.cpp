#include "app/acquisition/PictureExif.h"

#include <QFile>

#include <exiv2/exiv2.hpp>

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

} // namespace PictureExif
