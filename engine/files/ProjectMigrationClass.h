#pragma once

// Reads project files of the predecessor product into the current project
// object and converts what that product stored differently: its 50 mappings
// into today's table, the mapping numbers, construction commands and
// categories of the elements, by the program mode the project was made in.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <vector>

#include <pugixml.hpp>

namespace vxstXMLarchive {
class MXmlArchive;
}
class twAttributObjekt;
class twProjectManagementClass;
class vx09Kartierungsverwaltung;

// One mapping of the predecessor.
struct MKartierungEintragRAVOK3
{
    int Nr = 0;
    CommonStructs::TColor Randfarbe = 0;
    CommonStructs::TColor Fuellfarbe = 0;
    Qt::BrushStyle Fuellmuster = Qt::SolidPattern;
    bool Fuellung = false;
    int Staerke = 0;
    QString name;
    double Wichtung = 0;
    bool MitText = false;
    int Textgroesse = 0;
    int Helligkeit = 0;
    int Kontrast = 0;
    bool operator==(const MKartierungEintragRAVOK3 &) const = default;
};

struct MoldRavok3Settings
{
    int Programmmodus = 0; // 0 facade, 1 areas, 2 solar
};

class ProjectMigartionClass
{
    Q_DECLARE_TR_FUNCTIONS(ProjectMigartionClass)

public:
    static constexpr int kMappingCount = 50;
    using MappingsRAVOK3 = std::array<MKartierungEintragRAVOK3, kMappingCount>;

    MappingsRAVOK3 MappingRAVOK3 = initialMappings();
    MoldRavok3Settings oldRavok3Settings;
    bool LwhileProjectMigartionClassLoad = false;
    // The template's height, negated, as a height (z) offset; zero when the
    // last migrated file gave none.
    MPunkt HeightOffsetPoint {};

    // Predecessor mapping number i (1 to 50) as that product started it.
    static MKartierungEintragRAVOK3 initialMapping(int i);
    static MappingsRAVOK3 initialMappings();

    // Reads the open document (the root "project" current) with DefaultPath
    // (trailing separator) as the project folder into the project object;
    // true once it has run to the end.
    bool LoadRAVOK3(
        vxstXMLarchive::MXmlArchive &Xml, const QString &DefaultPath, twProjectManagementClass &project);
    // Into psms, or into MappingRAVOK3 when psms is null; the list starts
    // from the initial entries.
    void Load_MappingsRAVOK3(const vxstXMLarchive::MXmlArchive &XmlArch, MappingsRAVOK3 *psms);
    // Programmmodus from the last "ProgramMode" (0 without one); the module
    // groups and favourites of the document into the solar catalogue's
    // working lists (when they exist), which the action class is told.
    void LoadDynamicProjectSettingsRavok3(vxstXMLarchive::MXmlArchive &Xml);

    // ---- the conversion, one element at a time ---------------------------
    // Predecessor entries 1, 0, 10..17, 40, 41, 42 into new entries 1, 0,
    // 30..37, 105, 106, 107.
    void CopyMappings(vx09Kartierungsverwaltung &mappings) const;
    // The first pass on one element: command, mapping number (second one
    // -1), category, special mapping and "doUtlz".
    void ConvertElement(twAttributObjekt &element) const;
    // The second pass: whether the element takes over from the element it
    // references, and doing it.
    static bool TakesFromReferenced(const twAttributObjekt &element);
    static void TakeFromReferenced(twAttributObjekt &element, const twAttributObjekt &referenced);

    static CommonStructs::IEVect_vx10Command ConvertedCommand(const twAttributObjekt &element, int mode);
    // The new number of the old number oldNr of an element with the
    // (already converted) command cc.
    static int ConvertedMappingNr(int oldNr, CommonStructs::IEVect_vx10Command cc);
    static CommonStructs::MElementKategorie ConvertedCategory(
        CommonStructs::IEVect_vx10Command cc, int mode, CommonStructs::MElementKategorie current);

private:
    void convert(twProjectManagementClass &project);
    void loadStretches(vxstXMLarchive::MXmlArchive &Xml, const QString &DefaultPath,
        twProjectManagementClass &project, const QString &picture);

    std::vector<bool> m_working; // the stretches' working flags as read
};

// The one migration object of the running engine; creating it lets the
// load-save object hand predecessor files to it.
ProjectMigartionClass *getProjectMigartionClass();
ProjectMigartionClass *CreateProjectMigartionClass();
void FreeProjectMigartionClass();
