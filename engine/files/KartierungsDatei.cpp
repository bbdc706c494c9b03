// The mapping manager's file procedures: the table in a "mappings" element
// and the mappings file "mappings.xml" (system copy beside the program,
// local copy in the common data folder).

#include "engine/files/Kartierungsverwaltung.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/files/FileUtilities.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "engine/files/LoadSaveClass.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

using vxstXMLarchive::MXmlArchive;

namespace {

const QString kFileName = QStringLiteral("mappings.xml");
// "%s1mappings" with the product abbreviation.
const QString kRoot = QStringLiteral("Quiromappings");

} // namespace

bool vx09Kartierungsverwaltung::GetSystem_XMLConst_MappingsFilename(QString &Filename)
{
    Filename = GetProgramFolderWithSlash() + kFileName;
    return QFileInfo(Filename).isFile();
}

bool vx09Kartierungsverwaltung::GetLocal_XMLConst_MappingsFilename(QString &Filename)
{
    Filename = GetCommonDataFolder(true) + kFileName;
    return QFileInfo(Filename).isFile();
}

bool vx09Kartierungsverwaltung::Get_XMLConst_MappingsFilename(QString &Filename)
{
    if (GetLocal_XMLConst_MappingsFilename(Filename))
        return true;
    QString system;
    GetSystem_XMLConst_MappingsFilename(system);
    CopyFileIfMissing(system, Filename);
    return QFileInfo(Filename).isFile();
}

// Steps through "//mappings/mapping" (else "//mapping") in document order
// and hands each entry with its position to store, at most 125.
template <typename Store>
bool vx09Kartierungsverwaltung::readTable(MXmlArchive &XmlArch, Store store)
{
    resetCards();
    MXmlArchive::NodeList nodes;
    if (!XmlArch.getNodeList(QStringLiteral("//mappings/mapping"), nodes) || nodes.empty())
        XmlArch.getNodeList(QStringLiteral("//mapping"), nodes);
    int read = 0;
    for (int p = 0; p < int(nodes.size()) && p < kTableSize; ++p) {
        store(p, twvxLoadSaveClass::loadaMappingFromXML(nodes[std::size_t(p)], p));
        ++read;
    }
    return read > 0;
}

bool vx09Kartierungsverwaltung::Load_mappings(MXmlArchive &XmlArch, ArrayOfMKartierungEintrag *psms)
{
    if (psms && int(psms->size()) < kTableSize)
        psms->resize(std::size_t(kTableSize));
    const bool read = readTable(XmlArch, [&](int p, const MKartierungEintrag &k) {
        (psms ? (*psms)[std::size_t(p)] : Mapping[std::size_t(p)]) = k;
    });
    if (!psms)
        setOrigMappings();
    loadMappings_postAction();
    return read;
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml(MXmlArchive &XmlArch, ArrayOfMKartierungEintrag *psms)
{
    pugi::xml_node root;
    if (!XmlArch.getNode(QStringLiteral("/") + kRoot, root))
        return false;
    Load_mappings(XmlArch, psms);
    return true;
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml(MXmlArchive &XmlArch, const QList<int> &overwriteCards)
{
    return readTable(XmlArch, [&](int p, const MKartierungEintrag &k) {
        if (overwriteCards.contains(k.CommonData.Nr))
            Mapping[std::size_t(p)] = k;
    });
}

// Reads the file into an archive and hands it to reader. True also for a
// missing file. A file that is no whole XML document (cut short, say) is
// damaged: the user is told, the table stays as it was and the answer is
// false, as it is on a read error.
template <typename Reader>
bool vx09Kartierungsverwaltung::readFile(const QString &Filename, Reader reader)
{
    if (!CheckXMLInterface(false))
        return false;
    if (!QFileInfo(Filename).isFile())
        return true;
    try {
        MXmlArchive xa;
        // The bytes straight to the parser; a file in another encoding goes
        // through the tolerant reader, but must then parse as a whole.
        if (!xa.load(Filename) && !xa.LoadDomNode0(xa.ReadStrFromFile(Filename), false)) {
            prompt().error(tr("Die Kartierungsdatei ist beschädigt und wurde nicht geladen:\n%1")
                               .arg(QDir::toNativeSeparators(Filename)));
            return false;
        }
        reader(xa);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml(const QString &Filename, ArrayOfMKartierungEintrag *psms)
{
    return readFile(Filename, [&](MXmlArchive &xa) { Load_Mappings_xml(xa, psms); });
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml(const QString &Filename, const QList<int> &overwriteCards)
{
    return readFile(Filename, [&](MXmlArchive &xa) { Load_Mappings_xml(xa, overwriteCards); });
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml()
{
    return Load_Program_Mappings_xml(nullptr);
}

bool vx09Kartierungsverwaltung::Load_Mappings_xml(const QList<int> &overwriteCards)
{
    QString local;
    return Get_XMLConst_MappingsFilename(local) && Load_Mappings_xml(local, overwriteCards);
}

bool vx09Kartierungsverwaltung::Load_Program_Mappings_xml(ArrayOfMKartierungEintrag *psms)
{
    QString local;
    if (!Get_XMLConst_MappingsFilename(local) || !Load_Mappings_xml(local, psms))
        return false;
    loadMappings_postAction();
    return true;
}

bool vx09Kartierungsverwaltung::Load_System_Mappings_xml(ArrayOfMKartierungEintrag *psms)
{
    QString system;
    if (!GetSystem_XMLConst_MappingsFilename(system) || !Load_Mappings_xml(system, psms))
        return false;
    loadMappings_postAction();
    return true;
}

void vx09Kartierungsverwaltung::Save_mappings(
    MXmlArchive &XmlArch, const ArrayOfMKartierungEintrag *psms) const
{
    XmlArch.writeElemOpen(u"mappings");
    const int count = psms ? std::min(int(psms->size()), kTableSize) : kTableSize;
    for (int i = 0; i < count; ++i)
        twvxLoadSaveClass::saveaMappingToXML(
            XmlArch, psms ? (*psms)[std::size_t(i)] : Mapping[std::size_t(i)]);
    XmlArch.writeElemClose();
}

bool vx09Kartierungsverwaltung::Save_Mappings_xml(
    const QString &Filename, const ArrayOfMKartierungEintrag *psms) const
{
    if (!CheckXMLInterface(false))
        return false;
    QString target = Filename;
    if (target.isEmpty())
        GetLocal_XMLConst_MappingsFilename(target);
    // The system copy is installed with the program and never written.
    QString system;
    GetSystem_XMLConst_MappingsFilename(system);
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(system).absoluteFilePath())
        return false;
    try {
        MXmlArchive xa;
        xa.LoadDomNode(QLatin1Char('<') + kRoot + QStringLiteral("/>"));
        Save_mappings(xa, psms);
        XmlFileText::writeLine(target,
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xa.Get_xml(), MTextEncoding::Utf8);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
