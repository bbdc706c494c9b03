#include "photodoc/model/DocumentValues.h"

#include "common/files/ShellFolders.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "photodoc/view/PageWrapper.h"

#include <QCoreApplication>

#include <QDir>
#include <QLocale>

#include <cmath>

namespace photodoc {

MDocumentReadError::MDocumentReadError(const QString &message) : std::runtime_error(message.toStdString()) { }

QString FractionText(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(14 - magnitude, 0, 340);
    QString text = QLocale::c().toString(value, 'f', decimals);
    text.remove(QLatin1Char(','));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace docxml {

namespace {

[[noreturn]] void fail(const char *name, const QString &text, const char *kind)
{
    throw MDocumentReadError(QStringLiteral("'%1' is no valid %2 value for %3")
                                 .arg(text, QLatin1String(kind), QLatin1String(name)));
}

} // namespace

QString readText(const Archive &xml, const char *name)
{
    QString text;
    xml.ReadAttrib(QLatin1String(name), text);
    return text;
}

double readFraction(const Archive &xml, const char *name)
{
    return StrToFloatLenient(readText(xml, name).trimmed());
}

int readInteger(const Archive &xml, const char *name)
{
    const QString text = readText(xml, name).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        fail(name, text, "integer");
    return value;
}

bool readBoolean(const Archive &xml, const char *name)
{
    const QString text = readText(xml, name).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        fail(name, text, "Boolean");
    return value != 0;
}

QUuid readGuid(const Archive &xml, const char *name)
{
    const QString text = readText(xml, name).trimmed();
    const QUuid guid = QUuid::fromString(text);
    if (!text.startsWith(QLatin1Char('{')) || (guid.isNull() && text != GUIDToString(QUuid())))
        fail(name, text, "GUID");
    return guid;
}

imageview::TColor readColour(const Archive &xml, const QString &prefix)
{
    imageview::TColor colour = 0;
    const char suffix[] = {'R', 'G', 'B'};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = (prefix + QLatin1Char(suffix[i])).toLatin1();
        const int component = readInteger(xml, name.constData());
        if (component < 0 || component > 255)
            fail(name.constData(), QString::number(component), "colour");
        colour |= imageview::TColor(component) << (8 * i);
    }
    return colour;
}

void writeFraction(Archive &xml, const char *name, double value)
{
    xml.WriteAttrib(QLatin1String(name), FractionText(value));
}

void writeBoolean(Archive &xml, const char *name, bool value)
{
    xml.WriteAttrib(QLatin1String(name), value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void writeColour(Archive &xml, const QString &prefix, imageview::TColor colour)
{
    xml.WriteAttrib(prefix + QLatin1Char('R'), int(colour & 0xFF));
    xml.WriteAttrib(prefix + QLatin1Char('G'), int((colour >> 8) & 0xFF));
    xml.WriteAttrib(prefix + QLatin1Char('B'), int((colour >> 16) & 0xFF));
}

} // namespace docxml

bool &ExportMode()
{
    static bool mode = false;
    return mode;
}

QStringList &ExportTempFiles()
{
    static QStringList files;
    return files;
}

RepaintSuspension::RepaintSuspension(PageWrapper *wrapper, int token)
    : m_wrapper(wrapper), m_token(token), m_wasEnabled(wrapper && wrapper->suspendUpdates(token))
{
}

RepaintSuspension::~RepaintSuspension()
{
    if (m_wrapper)
        m_wrapper->restoreUpdates(m_wasEnabled, m_token);
}

QString TextPlaceholderText()
{
    return QCoreApplication::translate("TDocumentElement", "Text");
}

QString PlaceholderPictureFile()
{
    return QDir(GetProgramFolder()).filePath(QStringLiteral("Images/back.jpg"));
}

} // namespace photodoc
