// The media cell: a caption, a button that opens the form of its media kind
// and a label with the file's caption. Its file lives in the project
// database; on disk it is the copy checked out into the temporary folder.

#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/CellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

using stXMLarchive::MXmlArchive;

namespace {
constexpr int ButtonSize = 27 - 2 * 2;

QString uniqueFileName(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int i = 2;; ++i) {
        const QString candidate = info.dir().filePath(info.completeBaseName() + QString::number(i) + suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}
} // namespace

twCellElementMultimedia::twCellElementMultimedia() : twCellElementInput(twQFTyp::qftypMultimedia) { }

QString twCellElementMultimedia::typeTag(MMultimediaType type)
{
    switch (type) {
    case MMultimediaType::MT_Audio:
        return QStringLiteral("MT_Audio");
    case MMultimediaType::MT_Video:
        return QStringLiteral("MT_Video");
    case MMultimediaType::MT_Image:
        return QStringLiteral("MT_Image");
    case MMultimediaType::MT_Sketch:
        return QStringLiteral("MT_Sketch");
    }
    return {};
}

QString twCellElementMultimedia::glyphFile(MMultimediaType type)
{
    switch (type) {
    case MMultimediaType::MT_Audio:
        return QStringLiteral("Images/medien-audio.bmp");
    case MMultimediaType::MT_Video:
        return QStringLiteral("Images/medien-video.bmp");
    case MMultimediaType::MT_Image:
        return QStringLiteral("Images/medien-foto.bmp");
    case MMultimediaType::MT_Sketch:
        return QStringLiteral("Images/medien-skizze.bmp");
    }
    return {};
}

QString twCellElementMultimedia::fileLabelText() const
{
    if (!lFilename.Caption.isEmpty()
        || (!lFilename.Filename.isEmpty() && QFileInfo::exists(lFilename.Filename)))
        return lFilename.Caption;
    return QCoreApplication::translate("twCellElement", "<leer>");
}

QString twCellElementMultimedia::fileOnDisk() const
{
    if (!lFilename.Filename.isEmpty() && QFileInfo::exists(lFilename.Filename))
        return lFilename.Filename;
    if (lFileGuid.isNull() || !CellFileAccess())
        return {};
    const QString path = CellFileAccess()->CheckOutFile(lFileGuid);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

bool twCellElementMultimedia::recordAction(QWidget *parent)
{
    const QString onDisk = fileOnDisk();
    if (!onDisk.isEmpty())
        lFilename.Filename = onDisk;
    onClick();
    const MMultimediaFile remembered = lFilename;
    const bool existed = !remembered.Filename.isEmpty() && QFileInfo::exists(remembered.Filename);
    if (!existed)
        lFilename = MMultimediaFile();
    MCellMediaForms *forms = CellMediaForms();
    MMultimediaFile result = lFilename;
    if (!forms || !forms->RunMediaForm(lMultimediaType, result, parent)) {
        lFilename = remembered;
        return false;
    }
    lFilename = result;
    CellValueChanged();
    if (lFilename.Filename.isEmpty() || !QFileInfo::exists(lFilename.Filename))
        lFilename = MMultimediaFile();
    if (existed && CellFileAccess() && !lFileGuid.isNull()) {
        CellFileAccess()->DeleteFile(lFileGuid);
        lFileGuid = QUuid();
    }
    return true;
}

bool twCellElementMultimedia::eq(const twCellElement &other) const
{
    if (!twCellElement::eq(other))
        return false;
    const auto &o = static_cast<const twCellElementMultimedia &>(other);
    return o.lMultimediaType == lMultimediaType && sameInputFlags(o);
}

void twCellElementMultimedia::updateLayout(int cellWidth)
{
    const int labelHeight = startLayout(cellWidth);
    const int buttonLeft = lLayout.label.isNull() ? 3 : lLayout.label.right() + 1 + CellMetrics::Margin + 3;
    lLayout.field = QRect(buttonLeft, CellMetrics::Padding, ButtonSize, ButtonSize);
    const int fileLeft = lLayout.field.right() + 1 + 3 + CellMetrics::Margin;
    const QFontMetrics fm(lControlTextFont.toQFont());
    lLayout.fileLabel = QRect(fileLeft, CellMetrics::Padding + CellMetrics::Margin,
        qMax(cellWidth - fileLeft - CellMetrics::Margin, 1), fm.height());
    lLayout.neededHeight = qMax(ButtonSize + 4 + CellMetrics::Padding, labelHeight + 2 * CellMetrics::Margin);
}

bool twCellElementMultimedia::CheckMustHave() const
{
    return !lFilename.Filename.isEmpty() || !lMustHave;
}

QString twCellElementMultimedia::exportFile(const QString &path) const
{
    if (QFileInfo(path).suffix().toLower() == u"ink" && CellMediaForms()) {
        const QString picture = CellMediaForms()->NotesImageFile(path);
        if (!picture.isEmpty())
            return picture;
    }
    return path;
}

QString twCellElementMultimedia::exportedFile(const MCellExportSettings &settings) const
{
    const QString onDisk = fileOnDisk();
    if (onDisk.isEmpty())
        return {};
    const QString source = exportFile(onDisk);
    if (settings.ExportPath.isEmpty())
        return source;
    QDir().mkpath(settings.ExportPath);
    const QString target = uniqueFileName(QDir(settings.ExportPath).filePath(QFileInfo(source).fileName()));
    return CopyFileChecked(source, target, true) ? target : QString();
}

QString twCellElementMultimedia::ExportToString(const MCellExportSettings &settings) const
{
    const QString file = exportedFile(settings);
    if (file.isEmpty())
        return lFilename.Caption;
    // The converter makes the path relative to the workbook.
    return QStringLiteral("HREF:") + file + u'|' + lFilename.Caption;
}

QString twCellElementMultimedia::valueToString()
{
    if (!lFilename.Filename.isEmpty() && QFileInfo::exists(lFilename.Filename) && CellFileAccess()) {
        const auto type = lMultimediaType == MMultimediaType::MT_Image
            ? CommonStructs::MFileType::fileTypeImage
            : CommonStructs::MFileType::fileTypeProjectAdditional;
        QUuid guid = lFileGuid;
        if (CellFileAccess()->CheckInFile(lFilename.Filename, type, lFilename.Caption, guid))
            lFileGuid = guid;
        else
            prompt().error(ReplaceParams(QCoreApplication::translate("twCellElement",
                                             "Fehler beim Speichern der Datei %s1 in die Projektdatenbank."),
                lFilename.Filename));
    }
    return GUIDToString(lGuid) + u'|' + fieldText(lFilename.Filename) + u'|' + fieldText(lFilename.Caption)
        + u'|' + GUIDToString(lFileGuid) + u'|';
}

void twCellElementMultimedia::valueFromString(const QString &str)
{
    QString rest = str;
    lFilename.Filename = readNext(rest);
    lFilename.Caption = readNext(rest);
    QString guid = rest;
    guid.remove(u'|');
    lFileGuid = TextToGUID(guid);
}

void twCellElementMultimedia::fromString(QString &str)
{
    readBaseFields(str);
    lMustHave = readBool(str);
    lCopyData = readBool(str);
    const QString tag = readNext(str);
    for (MMultimediaType type : {MMultimediaType::MT_Audio, MMultimediaType::MT_Video,
             MMultimediaType::MT_Image, MMultimediaType::MT_Sketch})
        if (tag == typeTag(type))
            lMultimediaType = type;
}

void twCellElementMultimedia::toXML(MXmlArchive &xml) const
{
    toXML(xml, MCellExportSettings());
}

void twCellElementMultimedia::toXML(MXmlArchive &xml, const MCellExportSettings &settings) const
{
    writeBaseXML(xml);
    const QString exported = exportedFile(settings);
    const QString file = exported.isEmpty() ? lFilename.Filename : exported;
    xml.writeElemOpen(u"Value");
    writeAttribXML(xml, QStringLiteral("ValueType"), QStringLiteral("HREF"));
    writeAttribXML(xml, QStringLiteral("Text"),
        lFilename.Caption + QStringLiteral(" (") + QFileInfo(file).fileName() + u')');
    writeAttribXML(xml, QStringLiteral("Formula"), file);
    writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("2"));
    xml.writeElemClose();
    writeEmptyLists(xml);
}

QString twCellElementMultimedia::ToString() const
{
    return QStringLiteral("QFT_Media|") + baseFields() + boolText(lMustHave) + u'|'
        + (lCopyData ? QStringLiteral("1") : QStringLiteral("0")) + u'|' + typeTag(lMultimediaType) + u'|';
}
