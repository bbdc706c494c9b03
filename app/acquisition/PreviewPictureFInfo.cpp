#include "app/acquisition/PreviewPictureFInfo.h"

#include "app/acquisition/PictureExif.h"
#include "common/system/ExifInfo.h"
#include "common/system/Utilities.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TPreviewPictureF", text);
}

using Values = QHash<QString, PictureExif::MExifValue>;

QString textOf(const Values &values, const char *key)
{
    return values.value(QString::fromLatin1(key)).text;
}

// The number with that many decimals, empty when the field is missing.
QString numberOf(const Values &values, const char *key, int decimals, const QLocale &locale)
{
    const auto it = values.constFind(QString::fromLatin1(key));
    if (it == values.constEnd() || !it->numeric)
        return {};
    return locale.toString(it->number, 'f', decimals);
}

QString withUnit(const QString &value, const QString &unit)
{
    return value.isEmpty() ? value : value + unit;
}

int positive(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

QString resolutionUnit(const Values &values)
{
    const auto it = values.constFind(QStringLiteral("Exif.Image.ResolutionUnit"));
    if (it == values.constEnd() || !it->numeric)
        return {};
    switch (int(it->number)) {
    case 1:
        return tr("keine");
    case 2:
        return tr("Zoll");
    case 3:
        return tr("Zentimeter");
    default:
        return it->text;
    }
}

} // namespace

namespace PreviewPictureInfo {

QString SizeText(qint64 size)
{
    QString unit;
    return FormatFileSizeUnits(
        QStringLiteral("Byte"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"), size, unit);
}

QString MemoText(const QString &file, int number, int count, int loadedWidth, int loadedHeight)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    QString second;
    if (loadedWidth != 0 && loadedHeight != 0)
        second = QString::number(loadedWidth) + QStringLiteral(" x ") + QString::number(loadedHeight) + u' '
            + tr("Pixel") + QStringLiteral(" - ");
    second += SizeText(info.size());
    return QString::number(number) + u'/' + QString::number(count) + QStringLiteral(" - ") + info.fileName()
        + u'\n' + second + u'\n' + GetEXIFInfo(file, QStringLiteral("cameramodel")) + QStringLiteral(" , ")
        + GetEXIFInfo(file, QStringLiteral("cameramake"));
}

QList<MPreviewInfoGroup> InfoGroups(
    const QString &file, int loadedWidth, int loadedHeight, bool isDB, const QLocale &locale)
{
    const QFileInfo info(file);
    const Values values = info.isFile() ? PictureExif::ExifValues(file) : Values();
    const auto tagpeek = [&file, &info](const char *field) {
        return info.isFile() ? GetEXIFInfo(file, QString::fromLatin1(field)) : QString();
    };
    int width = positive(tagpeek("width"));
    int height = positive(tagpeek("height"));
    if (width == 0)
        width = std::max(loadedWidth, 0);
    if (height == 0)
        height = std::max(loadedHeight, 0);
    const QString pixel = tr(" Pixel");
    const QString widthText = width > 0 ? locale.toString(width) + pixel : QString();
    const QString heightText = height > 0 ? locale.toString(height) + pixel : QString();
    QString captured;
    QDateTime when;
    if (ExifDateToDateTime(tagpeek("datetime"), when))
        captured = locale.toString(when, QLocale::ShortFormat);
    const QString dpi = tr(" DPI");

    QList<MPreviewInfoGroup> groups;
    groups.append({QStringLiteral("description"), tr("Beschreibung"),
        {
            {QStringLiteral("title"), tr("Titel"), textOf(values, "Exif.Image.ImageDescription")},
            {QStringLiteral("subject"), tr("Betreff"), textOf(values, "Exif.Image.XPSubject")},
            {QStringLiteral("rating"), tr("Bewertung"), numberOf(values, "Exif.Image.Rating", 0, locale)},
            {QStringLiteral("keywords"), tr("Markierungen"), textOf(values, "Exif.Image.XPKeywords")},
            {QStringLiteral("comments"), tr("Kommentare"), textOf(values, "Exif.Image.XPComment")},
        }});
    groups.append({QStringLiteral("picture"), tr("Bild"),
        {
            {QStringLiteral("dimensions"), tr("Abmessungen"),
                width > 0 && height > 0
                    ? locale.toString(height) + QStringLiteral(" x ") + locale.toString(width)
                    : QString()},
            {QStringLiteral("width"), tr("Breite"), widthText},
            {QStringLiteral("height"), tr("Höhe"), heightText},
            {QStringLiteral("xresolution"), tr("Horizontale Auflösung"),
                withUnit(numberOf(values, "Exif.Image.XResolution", 0, locale), dpi)},
            {QStringLiteral("yresolution"), tr("Vertikale Auflösung"),
                withUnit(numberOf(values, "Exif.Image.YResolution", 0, locale), dpi)},
            {QStringLiteral("resolutionunit"), tr("Auflösungseinheit"), resolutionUnit(values)},
            {QStringLiteral("compressedbits"), tr("Komprimierte Bits/Pixel"),
                numberOf(values, "Exif.Photo.CompressedBitsPerPixel", 0, locale)},
        }});
    const bool present = info.isFile();
    groups.append({QStringLiteral("file"), tr("Datei"),
        {
            {QStringLiteral("name"), tr("Name"), present ? info.fileName() : QString()},
            {QStringLiteral("folder"), tr("Ordnerpfad"), present ? info.absolutePath() : QString(), !isDB},
            {QStringLiteral("created"), tr("Erstelldatum"),
                present ? locale.toString(
                    info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime(),
                    QLocale::ShortFormat)
                        : QString(),
                !isDB},
            {QStringLiteral("changed"), tr("Änderungsdatum"),
                present ? locale.toString(info.lastModified(), QLocale::ShortFormat) : QString(), !isDB},
            {QStringLiteral("size"), tr("Größe"),
                present ? locale.toString(info.size()) + u' ' + QStringLiteral("Byte") + QStringLiteral(" ( ")
                        + SizeText(info.size()) + QStringLiteral(" ) ")
                        : QString()},
        }});
    groups.append({QStringLiteral("camera"), tr("Kamera"),
        {
            {QStringLiteral("cameramake"), tr("Kamerahersteller"), tagpeek("cameramake")},
            {QStringLiteral("cameramodel"), tr("Kameramodell"), tagpeek("cameramodel")},
            {QStringLiteral("fnumber"), tr("Blendenzahl"), numberOf(values, "Exif.Photo.FNumber", 2, locale)},
            {QStringLiteral("exposuretime"), tr("Belichtungszeit"),
                withUnit(numberOf(values, "Exif.Photo.ExposureTime", 6, locale), tr(" Sekunden"))},
            {QStringLiteral("exposurebias"), tr("Belichtungskorrektur"),
                numberOf(values, "Exif.Photo.ExposureBiasValue", 2, locale)},
            {QStringLiteral("focallength"), tr("Brennweite"),
                withUnit(numberOf(values, "Exif.Photo.FocalLength", 2, locale), tr(" mm"))},
            {QStringLiteral("subjectdistance"), tr("Objektabstand"),
                withUnit(numberOf(values, "Exif.Photo.SubjectDistance", 2, locale), tr(" mm"))},
        }});
    groups.append({QStringLiteral("origin"), tr("Ursprung"),
        {
            {QStringLiteral("artist"), tr("Autoren"), textOf(values, "Exif.Image.Artist")},
            {QStringLiteral("captured"), tr("Aufnahmedatum"), captured},
            {QStringLiteral("software"), tr("Programmname"), textOf(values, "Exif.Image.Software")},
            {QStringLiteral("copyright"), tr("Copyright"), textOf(values, "Exif.Image.Copyright")},
        }});
    return groups;
}

} // namespace PreviewPictureInfo
