#include "photodoc/app/PictorExif.h"

#include <QFile>

#include <exiv2/exiv2.hpp>

namespace PictorExif {

namespace {

bool isJpeg(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(3);
    return start.size() == 3 && quint8(start[0]) == 0xFF && quint8(start[1]) == 0xD8
        && quint8(start[2]) == 0xFF;
}

QString keywords(const Exiv2::Image &image)
{
    QStringList words;
    const Exiv2::IptcData &iptc = image.iptcData();
    for (const auto &datum : iptc)
        if (datum.key() == "Iptc.Application2.Keywords")
            words << QString::fromStdString(datum.toString());
    if (words.isEmpty()) {
        const Exiv2::XmpData &xmp = image.xmpData();
        const auto subject = xmp.findKey(Exiv2::XmpKey("Xmp.dc.subject"));
        if (subject != xmp.end())
            for (long i = 0; i < long(subject->count()); ++i)
                words << QString::fromStdString(subject->toString(i));
    }
    return words.join(QStringLiteral("; "));
}

QString exifValue(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end())
        return {};
    QString text = QString::fromStdString(it->print(&exif));
    // A user comment without a character set prints as such.
    if (text.startsWith(QStringLiteral("charset=")))
        text = text.section(u' ', 1);
    return text;
}

} // namespace

QStringList ExifTexts(const QString &fileName)
{
    if (!isJpeg(fileName))
        return {};
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(fileName).toStdString());
        if (!image.get())
            return {};
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        QString comment = exifValue(exif, "Exif.Photo.UserComment");
        if (comment.trimmed().isEmpty())
            comment = QString::fromStdString(image->comment());
        QStringList result;
        for (const QString &text : {keywords(*image), exifValue(exif, "Exif.Image.ImageDescription"), comment,
                 exifValue(exif, "Exif.Image.Model")})
            if (!text.trimmed().isEmpty())
                result << text;
        return result;
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace PictorExif
