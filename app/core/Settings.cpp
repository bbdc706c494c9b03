#include "app/core/Settings.h"

#include "app/core/QuiroActionClass.h"
#include "app/core/ShellGlobal.h"
#include "app/core/ShellPaths.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlUtf8.h"
#include "project/tree/StructureDef.h"

#include <QFileInfo>

using stXMLarchive::MXmlArchive;

namespace {

MShellGlobal<Settings> g_settings;

const char16_t *const kPathElements[] = {u"DatabaseProjectPath", u"CameraPath", u"HDDPath", u"CardSlotPath",
    u"IndividualPath", u"USBPath", u"DropBoxPath"};

QString *pathField(Settings &s, int i)
{
    QString *fields[] = {&s.lDatabaseProjectPath, &s.lCameraPath, &s.lHDDPath, &s.lCardSlotPath,
        &s.lIndividualPath, &s.lUSBPath, &s.lDropBoxPath};
    return fields[i];
}

// The element name of a structure element type: its type name without "<"
// and ">".
QString typeTag(int ordinal)
{
    QString name
        = MStructureDef::ProjectStructureElemType2Typename(static_cast<ProjectStructureElemType>(ordinal));
    name.remove(u'<');
    name.remove(u'>');
    return name;
}

// Text children keep the letter case of their names (the archive's CDATA
// helpers write lower case).
void writeText(MXmlArchive &xml, QStringView name, const QString &value)
{
    xml.writeElemOpen(name);
    xml.WriteCDATA(value);
    xml.writeElemClose();
}

void writeBool(MXmlArchive &xml, QStringView name, bool value)
{
    writeText(xml, name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void writeInt(MXmlArchive &xml, QStringView name, int value)
{
    writeText(xml, name, QString::number(value));
}

pugi::xml_node child(const MXmlArchive &xml, QStringView name)
{
    return xml.GetCurrNode().child(name.toUtf8().constData());
}

// All text and CDATA sections joined: a value holding "]]>" is written as
// two sections.
QString textOf(pugi::xml_node node)
{
    QByteArray text;
    for (pugi::xml_node part : node.children())
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
    return XmlUtf8::toQString(text.constData(), text.size());
}

QString readText(const MXmlArchive &xml, QStringView name)
{
    return textOf(child(xml, name));
}

// A missing or unreadable value reads as false or 0.
bool readBool(const MXmlArchive &xml, QStringView name)
{
    bool ok = false;
    const bool value = MXmlArchive::TextToBool(readText(xml, name), &ok);
    return ok && value;
}

int readInt(const MXmlArchive &xml, QStringView name)
{
    bool ok = false;
    const int value = MXmlArchive::TextToInt(readText(xml, name), &ok);
    return ok ? value : 0;
}

QString boolTag(int i)
{
    return QStringLiteral("b") + QString::number(i + 1);
}

} // namespace

Settings::Settings()
{
    CommonStructs::SpeechParametersDefault(SpeechEngineParameters);
    lDropBoxPath = GetDropBoxFolder();
    load();
}

Settings::~Settings()
{
    save();
}

bool Settings::load()
{
    const QString file = GetSettingsFileForReading();
    if (!QFileInfo(file).isFile())
        return false;
    bool opened = false;
    const bool formerShow = stXMLarchive::ShowXMLParseErrors;
    stXMLarchive::ShowXMLParseErrors = false;
    MXmlArchive xml = MXmlArchive::OpenFile(file, opened);
    stXMLarchive::ShowXMLParseErrors = formerShow;
    if (!opened || !xml.readElemOpen(u"Settings"))
        return false;
    try {
        for (int i = 0; i < 7; ++i) {
            const QString value = readText(xml, kPathElements[i]);
            // An empty Dropbox element keeps the folder found beside the
            // documents.
            if (i == 6 && value.isEmpty())
                continue;
            *pathField(*this, i) = value;
        }
        lkopierteBilderLoeschen = readBool(xml, u"kopierteBilderLoeschen");
        lBildabgleichZeitspanne = readInt(xml, u"BildabgleichZeitspanne");
        for (int i = 0; i < 10; ++i)
            lBools[i] = readBool(xml, boolTag(i));
        lZielSystem = readInt(xml, u"DestSyst");
        lStandardFilter = readInt(xml, u"StandFilt");
        lTastenTonAn = readBool(xml, u"ttonanaus");
        lTastenTon = readInt(xml, u"tton");
        for (int t = 0; t < StructureTypeCount; ++t) {
            StructureTypes[t].clear();
            MXmlArchive::NodeList nodes;
            if (!xml.getNodeList(QStringLiteral("//structuretypes/") + typeTag(t), nodes)
                || nodes.size() != 1)
                continue;
            for (pugi::xml_node item : nodes.front().children("item"))
                StructureTypes[t].append(textOf(item));
        }
        CommonStructs::SpeechParametersLoad(SpeechEngineParameters, xml);
    } catch (const std::exception &) {
        // A damaged file keeps what was read and the defaults.
    }
    xml.readElemClose();
    return true;
}

bool Settings::save()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    if (action && !action->enoughRights())
        return false;
    try {
        MXmlArchive xml = MXmlArchive::OpenForSave(u"Settings");
        for (int i = 0; i < 7; ++i)
            writeText(xml, kPathElements[i], *pathField(*this, i));
        writeBool(xml, u"kopierteBilderLoeschen", lkopierteBilderLoeschen);
        writeInt(xml, u"BildabgleichZeitspanne", lBildabgleichZeitspanne);
        for (int i = 0; i < 10; ++i)
            writeBool(xml, boolTag(i), lBools[i]);
        writeInt(xml, u"DestSyst", lZielSystem);
        writeInt(xml, u"StandFilt", lStandardFilter);
        writeBool(xml, u"ttonanaus", lTastenTonAn);
        writeInt(xml, u"tton", lTastenTon);
        xml.writeElemOpen(u"structuretypes");
        for (int t = 0; t < StructureTypeCount; ++t) {
            if (StructureTypes[t].isEmpty())
                continue;
            xml.writeElemOpen(typeTag(t));
            for (const QString &name : std::as_const(StructureTypes[t]))
                writeText(xml, u"item", name);
            xml.writeElemClose();
        }
        xml.writeElemClose();
        CommonStructs::SpeechParametersSave(SpeechEngineParameters, xml);
        xml.writeElemClose();
        xml.saveFile(GetSettingsFileForSaving());
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void Settings::setDropBoxPath(const QString &value)
{
    store(lDropBoxPath, value);
}
void Settings::setUSBPath(const QString &value)
{
    store(lUSBPath, value);
}
void Settings::setCameraPath(const QString &value)
{
    store(lCameraPath, value);
}
void Settings::setHDDPath(const QString &value)
{
    store(lHDDPath, value);
}
void Settings::setCardSlotPath(const QString &value)
{
    store(lCardSlotPath, value);
}
void Settings::setIndividualPath(const QString &value)
{
    store(lIndividualPath, value);
}
void Settings::setDatabaseProjectPath(const QString &value)
{
    store(lDatabaseProjectPath, value);
}
void Settings::setTastenTonAn(bool value)
{
    store(lTastenTonAn, value);
}
void Settings::setkopierteBilderLoeschen(bool value)
{
    store(lkopierteBilderLoeschen, value);
}
void Settings::setTastenTon(int value)
{
    store(lTastenTon, value);
}
void Settings::setZielSystem(int value)
{
    store(lZielSystem, value);
}
void Settings::setStandardFilter(int value)
{
    store(lStandardFilter, value);
}
void Settings::setBildabgleichZeitspanne(int value)
{
    store(lBildabgleichZeitspanne, value);
}

void Settings::setBool(int nr, bool value)
{
    if (nr >= 1 && nr <= 10)
        store(lBools[nr - 1], value);
}

bool Settings::getBool(int nr) const
{
    return nr >= 1 && nr <= 10 && lBools[nr - 1];
}

Settings *GetQuiroSettings()
{
    return g_settings.get();
}

Settings *CreateQuiroSettings()
{
    return g_settings.create();
}

void FreeQuiroSettings()
{
    g_settings.free();
}
