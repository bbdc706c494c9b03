#include "engine/files/Settings.h"

#include "common/enginehelpers/DrawingParams.h"
#include "common/enginehelpers/NumberText.h"
#include "common/files/FileUtilities.h"
#include "common/files/IniFile.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "engine/control/EngineSingleton.h"
#include "engine/control/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Texture.h"
#include "engine/model/QueryElement.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MParams;
using CommonStructs::MRaumElemente;
using CommonStructs::MRundung;
using CommonStructs::TColor;
using vxstXMLarchive::MXmlArchive;

namespace {

int indexOf(KZahlenTyp numberType)
{
    return static_cast<int>(numberType);
}

// The building defaults by ID: list, single value, their elements in the
// settings file and the single value's default (none: keeps its value).
struct Entry3D
{
    IDDoubleArray M3DvxEinstellungen::*list;
    double M3DvxEinstellungen::*single;
    const char *listElement;
    const char *singleElement;
    bool hasDefault;
    double defaultValue;
};
using M3D = M3DvxEinstellungen;
constexpr Entry3D k3D[M3D::kCount] = {
    {&M3D::Wanddicken, &M3D::Wanddicke, "wall", "WallWidth", true, 36},
    {&M3D::Tuerbreiten, &M3D::Tuerbreite, "door", "DoorWidth", true, 90},
    {&M3D::Fensterbreiten, &M3D::Fensterbreite, "window", "WinWidth", true, 120},
    {&M3D::Anschlagbreiten, &M3D::Anschlagbreite, "depth", "DepthWidth", true, 18},
    {&M3D::Wandhoehen, &M3D::Wandhoehe, "wallheight", "wall_height", true, 270},
    {&M3D::TuerLichtehoehen, &M3D::TuerLichtehoehe, "DoorClearanceHeights", "DoorClearanceHeight", true, 220},
    {&M3D::TuerSchwellhoehen, &M3D::TuerSchwellhoehe, "DoorBarrierHeights", "DoorBarrierHeight", true, 2},
    {&M3D::TuerStuetzhoehen, &M3D::TuerStuetzhoehe, "DoorBraceHeights", "DoorBraceHeight", true, 200},
    {&M3D::FensterLichtehoehen, &M3D::FensterLichtehoehe, "WindowClearanceHeights", "WindowClearanceHeight",
        true, 120},
    {&M3D::FensterSchwellhoehen, &M3D::FensterSchwellhoehe, "WindowBarrierHeights", "WindowBarrierHeight",
        true, 100},
    {&M3D::FensterStuetzhoehen, &M3D::FensterStuetzhoehe, "WindowBraceHeights", "WindowBraceHeight", true,
        100},
    {&M3D::Basishoehen, &M3D::Basishoehe, "BaseHeights", "BaseHeight", true, 0},
    {&M3D::Geschosshoehen, &M3D::Geschosshoehe, "StoreyHeights", "StoreyHeight", true, 270},
    {&M3D::Raumhoehen, &M3D::Raumhoehe, "RoomHeights", "RoomHeight", true, 240},
    {&M3D::Bodenhoehen, &M3D::Bodenhoehe, "FloorHeights", "FloorHeight", true, 30},
    {&M3D::Deckenhoehen, &M3D::Deckenhoehe, "CeilingHeights", "CeilingHeight", true, 30},
    {&M3D::Podesthoehen, &M3D::PodestHoehe, "PodiumHeights", "PodiumHeight", false, 0},
    {&M3D::Unterzughoehen, &M3D::Unterzughoehe, "JoistHeights", "JoistHeight", false, 0},
    {&M3D::Plattendicken, &M3D::Plattendicke, "BoardHeights", "BoardHeight", true, 30},
    {&M3D::PlattenBasishoehen, &M3D::Plattenbasishoehe, "BoardBaseHeights", "BoardBaseHeight", true, 0},
};
// The writer's order of the single values (IDs).
constexpr int kSingleWriteOrder[M3D::kCount]
    = {1, 2, 3, 4, 5, 8, 6, 7, 11, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr int kBasishoehenID = 12;

// The default names of new elements by kind; kinds not listed have none.
constexpr std::pair<MRaumElemente, const char *> kDefaultNames[] = {
    {MRaumElemente::rePunkt, QT_TRANSLATE_NOOP("twSettings", "Punkt")},
    {MRaumElemente::reLinie, QT_TRANSLATE_NOOP("twSettings", "Linie")},
    {MRaumElemente::reHLinie, QT_TRANSLATE_NOOP("twSettings", "Konstruktionslinie")},
    {MRaumElemente::reDreieck, QT_TRANSLATE_NOOP("twSettings", "Dreieck")},
    {MRaumElemente::reViereck, QT_TRANSLATE_NOOP("twSettings", "Viereck")},
    {MRaumElemente::reRechteck, QT_TRANSLATE_NOOP("twSettings", "Rechteck")},
    {MRaumElemente::reNeck, QT_TRANSLATE_NOOP("twSettings", "Polygon")},
    {MRaumElemente::reBogen, QT_TRANSLATE_NOOP("twSettings", "Bogen")},
    {MRaumElemente::reKreis, QT_TRANSLATE_NOOP("twSettings", "Kreis")},
    {MRaumElemente::reKreisBogen, QT_TRANSLATE_NOOP("twSettings", "Kreisbogen")},
    {MRaumElemente::reTuer, QT_TRANSLATE_NOOP("twSettings", "Tür")},
    {MRaumElemente::reFenster, QT_TRANSLATE_NOOP("twSettings", "Fenster")},
    {MRaumElemente::reAufbau, QT_TRANSLATE_NOOP("twSettings", "Aufbau")},
    {MRaumElemente::reLoch, QT_TRANSLATE_NOOP("twSettings", "Loch")},
    {MRaumElemente::reKreisLoch, QT_TRANSLATE_NOOP("twSettings", "Kreisloch")},
    {MRaumElemente::reVideosymbol, QT_TRANSLATE_NOOP("twSettings", "Video")},
    {MRaumElemente::reFotosymbol, QT_TRANSLATE_NOOP("twSettings", "Foto")},
    {MRaumElemente::reAudiosymbol, QT_TRANSLATE_NOOP("twSettings", "Audio")},
    {MRaumElemente::reText, QT_TRANSLATE_NOOP("twSettings", "Text")},
    {MRaumElemente::reWand, QT_TRANSLATE_NOOP("twSettings", "Wand")},
    {MRaumElemente::reGiebelWand, QT_TRANSLATE_NOOP("twSettings", "Giebelwand")},
    {MRaumElemente::rePolyWand, QT_TRANSLATE_NOOP("twSettings", "polygonale Wand")},
    {MRaumElemente::reBogenWand, QT_TRANSLATE_NOOP("twSettings", "Bogenwand")},
    {MRaumElemente::reSpline, QT_TRANSLATE_NOOP("twSettings", "Spline")},
    {MRaumElemente::reBibElem, QT_TRANSLATE_NOOP("twSettings", "Bibliothekselement")},
    {MRaumElemente::reDurchbruch, QT_TRANSLATE_NOOP("twSettings", "Durchgang")},
    {MRaumElemente::reHeightpoint, QT_TRANSLATE_NOOP("twSettings", "Höhenpunkt")},
    {MRaumElemente::reCalibration, QT_TRANSLATE_NOOP("twSettings", "Kalibrierung")},
    {MRaumElemente::reHBogen, QT_TRANSLATE_NOOP("twSettings", "Hilfsbogen")},
    {MRaumElemente::reBogenRechteck, QT_TRANSLATE_NOOP("twSettings", "vxBogenrechteck")},
    {MRaumElemente::reRoom, QT_TRANSLATE_NOOP("twSettings", "Raum")},
    {MRaumElemente::reBoden, QT_TRANSLATE_NOOP("twSettings", "Bodenplatte")},
    {MRaumElemente::reDecke, QT_TRANSLATE_NOOP("twSettings", "vxDeckenplatte")},
    {MRaumElemente::reStuetze, QT_TRANSLATE_NOOP("twSettings", "Stütze")},
    {MRaumElemente::rePodest, QT_TRANSLATE_NOOP("twSettings", "Podest")},
    {MRaumElemente::reUnterzug, QT_TRANSLATE_NOOP("twSettings", "Unterzug")},
    {MRaumElemente::reLinienBemassung, QT_TRANSLATE_NOOP("twSettings", "Maßlinie")},
    {MRaumElemente::reParalleleKontur, QT_TRANSLATE_NOOP("twSettings", "Parallele Kontur")},
};

// The parameter slot (1 .. 14) of an element type.
int slotOf(MElementTypes type)
{
    switch (type) {
    case MElementTypes::etWinDoor:
        return 2;
    case MElementTypes::etSketch:
        return 3;
    case MElementTypes::etCheckedItem:
        return 4;
    case MElementTypes::etLine:
        return 5;
    case MElementTypes::etCalRect:
        return 6;
    case MElementTypes::etPoint:
        return 7;
    case MElementTypes::etZeichnen:
        return 8;
    case MElementTypes::etWall:
        return 9;
    case MElementTypes::etDoor:
        return 10;
    case MElementTypes::etHelpLinePoint:
        return 13;
    case MElementTypes::etCornerPoint:
        return 14;
    default:
        return 1; // etBaseForm, etLibrary, etRoomOnly, etWindow
    }
}

// The layer entry (1 .. 3) of an element type; 0 for types without one.
int layerOf(MElementTypes type)
{
    switch (type) {
    case MElementTypes::etBaseForm:
        return 1;
    case MElementTypes::etWinDoor:
        return 2;
    case MElementTypes::etSketch:
    case MElementTypes::etRoomOnly:
        return 3;
    default:
        return 0;
    }
}

QString defaultUserColor(int nr)
{
    return QStringLiteral("Color%1=FFFFFF").arg(QChar(u'A' + (nr - 1)));
}

QString rootName()
{
    return QStringLiteral("Quirosettings");
}

// ---- writing --------------------------------------------------------------

void writeVal(MXmlArchive &xa, const char *name, const MXmlValue &value)
{
    xa.writeElemOpen(name);
    xa.WriteAttrib("val", value);
    xa.writeElemClose();
}

// Doubles as the archive writes them: '.' whatever the locale.
QString numberText(double value)
{
    return GeneralFloatText(value);
}

// ---- reading --------------------------------------------------------------

// An attribute that is there with an empty value is found.
QString attribute(pugi::xml_node node, const char *name, bool *found)
{
    const pugi::xml_attribute a = node.attribute(name);
    *found = bool(a);
    return QString::fromUtf8(a.value());
}

// The "val" of the element at path below node; false when either is missing.
bool readVal(pugi::xml_node node, const char *path, QString &value)
{
    const pugi::xml_node element = node.first_element_by_path(path);
    bool found = false;
    value = attribute(element, "val", &found);
    return found;
}

void readInt(pugi::xml_node node, const char *path, int &field)
{
    QString text;
    bool ok = false;
    if (readVal(node, path, text)) {
        const int value = MXmlArchive::TextToInt(text, &ok);
        if (ok)
            field = value;
    }
}

void readBool(pugi::xml_node node, const char *path, bool &field)
{
    QString text;
    bool ok = false;
    if (readVal(node, path, text)) {
        const bool value = MXmlArchive::TextToBool(text, &ok);
        if (ok)
            field = value;
    }
}

void readText(pugi::xml_node node, const char *path, QString &field)
{
    QString text;
    if (readVal(node, path, text))
        field = text;
}

template <typename Enum>
void readEnum(pugi::xml_node node, const char *path, Enum &field, int last)
{
    int value = -1;
    readInt(node, path, value);
    if (value >= 0 && value <= last)
        field = Enum(value);
}

bool readDoubleText(const QString &text, double &value)
{
    if (text.trimmed().isEmpty())
        return false;
    value = MXmlArchive::TextToDouble(text);
    return true;
}

} // namespace

// ---- M3DvxEinstellungen -------------------------------------------------------

M3DvxEinstellungen::M3DvxEinstellungen()
{
    // Each list starts as a read of an empty list leaves it: its single
    // value (the base heights excepted), so that a new object reads back
    // unchanged from its own document.
    for (int id = 1; id <= kCount; ++id) {
        const Entry3D &e = k3D[id - 1];
        if (e.hasDefault)
            this->*e.single = e.defaultValue;
        if (id != kBasishoehenID)
            (this->*e.list).values = {this->*e.single};
    }
    assignIDs();
}

void M3DvxEinstellungen::assignIDs()
{
    for (int id = 1; id <= kCount; ++id)
        list(id)->ID = id;
}

IDDoubleArray *M3DvxEinstellungen::list(int ID)
{
    return ID >= 1 && ID <= kCount ? &(this->*k3D[ID - 1].list) : nullptr;
}

const IDDoubleArray *M3DvxEinstellungen::list(int ID) const
{
    return const_cast<M3DvxEinstellungen *>(this)->list(ID);
}

double *M3DvxEinstellungen::single(int ID)
{
    return ID >= 1 && ID <= kCount ? &(this->*k3D[ID - 1].single) : nullptr;
}

const double *M3DvxEinstellungen::single(int ID) const
{
    return const_cast<M3DvxEinstellungen *>(this)->single(ID);
}

// ---- creation -----------------------------------------------------------------

twSettings::twSettings()
{
    m_units.fill(MEinheit::cm);
    m_roundings.fill(MRundung::rdNone);
    // The choices a new user starts with.
    SetCurrUnit(KZahlenTyp::ztAuswertungLaenge, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztFlaeche, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztVolumen, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztAuswertungFlaeche, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztAuswertungVolumen, MEinheit::m);
    SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rd01);
    SetCurrRounding(KZahlenTyp::ztAuswertungLaenge, MRundung::rd01);
    SetCurrRounding(KZahlenTyp::ztFlaeche, MRundung::rd001);
    SetCurrRounding(KZahlenTyp::ztVolumen, MRundung::rd001);
    SetCurrRounding(KZahlenTyp::ztAuswertungFlaeche, MRundung::rd001);
    SetCurrRounding(KZahlenTyp::ztAuswertungVolumen, MRundung::rd001);
    for (auto &pair : LDisplaySettings.Params)
        for (MParams &params : pair) {
            CommonStructs::MSteuerParam control;
            InitParams(params, control);
        }
    for (int i = 1; i <= 100; ++i)
        LDisplaySettings.Layer[i - 1] = {i, i};
    for (int nr = 1; nr <= kUserColors; ++nr)
        LuserDefindeColor[nr - 1] = defaultUserColor(nr);
    for (int nr = 1; nr <= kGroupNames; ++nr)
        lGruppenNamen[nr - 1] = tr("Gruppe") + QStringLiteral(" %1").arg(nr);
    SetDefaults();
}

twSettings::~twSettings()
{
    if (SaveWhenFreed && isProjectManagementCreated() && getProjectManagement())
        Save(LDefaultFilename);
}

void twSettings::SetDefaults()
{
    MGlobalProgramSettings &g = lglobalProgramSettings;
    g.repeatCommands = false;
    g.CaptureRange = 6;
    g.Banner = true;
    g.WrapChangeToHoleMode = true;
    g.LineModeByDeductionOn = true;
    g.vxConstructionHelpSettings.ShowDynamicvxConstructionHelplines = true;
    g.vxConstructionHelpSettings.ShowF2F3vxConstructionHelplines = true;
    g.vxConstructionHelpSettings.PrecisionCursorEnabled = false;
    g.vxConstructionHelpSettings.PrecisionCursorZoomLimit = 400;
    g.VisualControlSettings.ColorationResolutionFactor = 1;
    g.VisualControlSettings.TextureResampleFilter = 0;
    g.VisualControlSettings.LegendBackgroundColor = 0xFFFFFF;
    g.VisualControlSettings.LegendFontColor = 0;
    g.VisualControlSettings.LegendFontSize = 12;
    g.VisualControlSettings.LegendFontName = QStringLiteral("Arial");
    g.VisualControlSettings.LegendFontStyle.clear();
    LDisplaySettings.SplineAdens = 4;
    LDisplaySettings.DisplayMode = 1;
    LDisplaySettings.RenderMode = 0;
    LDisplaySettings.Preview3DmitFlaechen = true;
    LDisplaySettings.Preview3DmitBild = true;
    LDisplaySettings.Preview3DmitRaster = true;
    LDisplaySettings.CurrManual = tr("Manual");
    InitializeDefNames();
    LL3DEinstellung.Toleranz = 5.0;
    LL3DEinstellung.Diskret = false;
    LFangvxEinstellungen.WeltFangweite = 20;
    lMoveableObjects = CommonStructs::MRaumElementeSet {MRaumElemente::reAll};
    g.sLastProjectPath.clear();
    g.sLastPicturePath.clear();
    g.sLastRectificationPath.clear();
    CADExportSettings.lastBrexalVSelection = -1;
    linSetOrtho = false;
}

// ---- loading ------------------------------------------------------------------

void twSettings::Load()
{
    LDefaultFilename.clear();
    LDisplaySettings.AlphaChannelPerc = 100;
    SetDefaults();
    readFile(GetSettingsFilePath());
    if (twProjectManagementClass *project = getProjectManagement())
        if (vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung())
            mappings->Init();
    bool examplesFound = false;
    const QString examples = GetExamplesIniPath(&examplesFound);
    if (examplesFound)
        LoadExamples(examples);
    ApplyColorScheme(0);
    // The report area and volume follow the area and volume.
    SetCurrUnit(KZahlenTyp::ztAuswertungFlaeche, GetCurrUnit(KZahlenTyp::ztFlaeche));
    SetCurrUnit(KZahlenTyp::ztAuswertungVolumen, GetCurrUnit(KZahlenTyp::ztVolumen));
    SetCurrRounding(KZahlenTyp::ztAuswertungFlaeche, GetCurrRounding(KZahlenTyp::ztFlaeche));
    SetCurrRounding(KZahlenTyp::ztAuswertungVolumen, GetCurrRounding(KZahlenTyp::ztVolumen));
    postLoadAction();
}

bool twSettings::Load(const QString &sFilename)
{
    // A file that is no settings document would reset the settings to
    // their defaults while the import counted as done: refuse it first.
    MXmlArchive probe;
    bool parsed = false;
    try {
        parsed = QFileInfo(sFilename).isFile() && probe.LoadDomNode0(probe.ReadStrFromFile(sFilename), true);
    } catch (const std::exception &) {
        parsed = false;
    }
    pugi::xml_node root;
    if (!parsed || !probe.getNode(QStringLiteral("//") + rootName(), root)) {
        prompt().error(tr("Das Importieren der vxEinstellungen schlug fehl!"));
        return false;
    }
    LDefaultFilename = sFilename;
    SetDefaults();
    readDocument(probe);
    bool examplesFound = false;
    const QString common = GetCommonExamplesIniPath(&examplesFound);
    if (examplesFound)
        LoadExamples(QFileInfo(sFilename).dir().filePath(QFileInfo(common).fileName()));
    return true;
}

bool twSettings::readFile(const QString &fileName)
{
    try {
        if (!QFileInfo(fileName).isFile())
            return false;
        MXmlArchive xa;
        if (!xa.LoadDomNode0(xa.ReadStrFromFile(fileName), true))
            return false;
        readDocument(xa);
        return true;
    } catch (const std::exception &) {
        // Settings readers keep their defaults.
        return false;
    }
}

void twSettings::Load_Settings(MXmlArchive &XMLArch)
{
    try {
        readDocument(XMLArch);
    } catch (const std::exception &) {
    }
}

void twSettings::readDocument(MXmlArchive &xa)
{
    pugi::xml_node root;
    if (!xa.getNode(QStringLiteral("//") + rootName(), root))
        return;

    // Recent files: existing ones, in order, at most thirty.
    MGlobalProgramSettings &g = lglobalProgramSettings;
    g.RecentFilesCount = 0;
    for (pugi::xml_node file : root.child("recent_files").children()) {
        if (file.type() != pugi::node_element || g.RecentFilesCount >= kRecentFiles)
            continue;
        bool found = false;
        const QString name = attribute(file, "val", &found);
        if (name.isEmpty() || !QFileInfo(name).isFile())
            continue;
        RecentFiles[std::size_t(g.RecentFilesCount++)] = name;
    }
    for (int i = g.RecentFilesCount; i < kRecentFiles; ++i)
        RecentFiles[std::size_t(i)].clear();

    if (const pugi::xml_node c = root.child("common")) {
        readText(c, "language", LDisplaySettings.Language);
        readInt(c, "map_displayMode", LDisplaySettings.DisplayMode);
        constexpr int lastUnit = int(MEinheit::imperial);
        constexpr int lastRounding = int(MRundung::rd0005);
        auto unit = [&](const char *path, KZahlenTyp type) {
            MEinheit u = GetCurrUnit(type);
            readEnum(c, path, u, lastUnit);
            SetCurrUnit(type, u);
        };
        auto rounding = [&](const char *path, KZahlenTyp type) {
            MRundung r = GetCurrRounding(type);
            readEnum(c, path, r, lastRounding);
            SetCurrRounding(type, r);
        };
        unit("unitsroundings/unit", KZahlenTyp::ztLaenge);
        unit("unitsroundings/square_unit", KZahlenTyp::ztFlaeche);
        unit("unitsroundings/report_unit", KZahlenTyp::ztAuswertungLaenge);
        unit("unitsroundings/volume_unit", KZahlenTyp::ztVolumen);
        rounding("unitsroundings/rd_length", KZahlenTyp::ztLaenge);
        rounding("unitsroundings/rd_area", KZahlenTyp::ztFlaeche);
        rounding("unitsroundings/rd_report", KZahlenTyp::ztAuswertungLaenge);
        rounding("unitsroundings/rd_report2", KZahlenTyp::ztAuswertungFlaeche);
        rounding("unitsroundings/rd_report3", KZahlenTyp::ztAuswertungVolumen);
        rounding("unitsroundings/rd_export", KZahlenTyp::ztExport);
        rounding("unitsroundings/rd_volume", KZahlenTyp::ztVolumen);
        readInt(c, "catch/catchwidth", LFangvxEinstellungen.WeltFangweite);
        readInt(c, "catch/CaptureRange", g.CaptureRange);
        readBool(c, "app_prv3darea", LDisplaySettings.Preview3DmitFlaechen);
        readBool(c, "app_prv3dpic", LDisplaySettings.Preview3DmitBild);
        readBool(c, "app_prv3dgrid", LDisplaySettings.Preview3DmitRaster);
        readBool(c, "banner", g.Banner);
        readInt(c, "transparencycolor", LDisplaySettings.TransparencyColor);
        if (!c.child("splineadens"))
            LDisplaySettings.SplineAdens = 7;
        readInt(c, "splineadens", LDisplaySettings.SplineAdens);
        readBool(c, "repeatCommands", g.repeatCommands);
        readInt(c, "rendermode", LDisplaySettings.RenderMode);
        MvxConstructionHelpSettings &help = g.vxConstructionHelpSettings;
        readBool(c, "vxConstructionHelp/showdynamicvxConstructionHelplines",
            help.ShowDynamicvxConstructionHelplines);
        readBool(
            c, "vxConstructionHelp/showf2f3vxConstructionHelplines", help.ShowF2F3vxConstructionHelplines);
        readBool(c, "linemodebydeductionon", g.LineModeByDeductionOn);
        readBool(c, "precisioncursor/precisioncursorenabled", help.PrecisionCursorEnabled);
        readInt(c, "precisioncursor/precisioncursorzoomlimit", help.PrecisionCursorZoomLimit);
        readInt(c, "texture/textureantialiasscalefactor", g.VisualControlSettings.ColorationResolutionFactor);
        readInt(c, "texture/textureresamplefilter", g.VisualControlSettings.TextureResampleFilter);
        readBool(c, "wrapvhangetoholemode", g.WrapChangeToHoleMode);

        const pugi::xml_node finder = c.child("FLFinder");
        auto finderValue = [&](const char *name, int &field) {
            bool found = false, ok = false;
            const int value = MXmlArchive::TextToInt(attribute(finder, name, &found), &ok);
            field = found && ok ? value : 8;
        };
        finderValue("FLSAccur", g.FLSGenauigkeit);
        finderValue("FLSDist", g.FLSSuchdist);

        // The file's partial drawings replace the list, so that loading
        // twice does not repeat them.
        CADExportSettings.ExportBrexalTeilbilder.clear();
        QString parts;
        if (readVal(c, "CADExp/exportbrexalteilbilder", parts))
            CADExportSettings.ExportBrexalTeilbilder.append(parts.split(u';', Qt::SkipEmptyParts));
        else
            CADExportSettings.ExportBrexalTeilbilder.append(QStringLiteral("500"));
        bool found = false, ok = false;
        const int av
            = MXmlArchive::TextToInt(attribute(c.first_element_by_path("CADExp/av"), "av", &found), &ok);
        CADExportSettings.lastBrexalVSelection = found && ok ? av : -1;

        g.ObjectiveCorrPictureSize = -1;
        readInt(c, "objectiveCorrPictureSize", g.ObjectiveCorrPictureSize);
        g.JPEG_Quality = 50;
        readInt(c, "jpegquality", g.JPEG_Quality);

        QStringList colors(LuserDefindeColor.begin(), LuserDefindeColor.end());
        if (Load_UserDefinedColors(xa, colors)) {
            for (int nr = 1; nr <= kUserColors; ++nr)
                LuserDefindeColor[std::size_t(nr - 1)] = colors[nr - 1];
        } else {
            for (int nr = 1; nr <= kUserColors; ++nr)
                LuserDefindeColor[std::size_t(nr - 1)] = defaultUserColor(nr);
        }
    }

    if (const pugi::xml_node plan = root.child("plan_settings")) {
        M3DvxEinstellungen &d = LL3DEinstellung;
        d.assignIDs();
        for (int id = 1; id <= M3D::kCount; ++id) {
            const Entry3D &e = k3D[id - 1];
            IDDoubleArray &list = d.*e.list;
            list.values.clear();
            if (e.hasDefault)
                d.*e.single = e.defaultValue;
            QString text;
            double value = 0;
            if (readVal(plan, e.singleElement, text) && readDoubleText(text, value))
                d.*e.single = value;
            if (const pugi::xml_node listNode = plan.child(e.listElement)) {
                for (pugi::xml_attribute a : listNode.attributes()) {
                    const char *name = a.name();
                    if (name[0] == '_' && readDoubleText(QString::fromUtf8(a.value()), value))
                        list.values.push_back(value);
                }
            }
            if (list.values.empty() && id != kBasishoehenID)
                list.values.push_back(d.*e.single);
        }
    }

    // "dynamic_programsettings": nothing is taken from it.
    if (const pugi::xml_node info = root.child("tInf")) {
        clearTemporaryInformation();
        xa.SetCurrNode(info);
        temporaryInformationClass::Load(xa);
    }
}

void twSettings::postLoadAction()
{
    addTemporaryInformationValueBool(QStringLiteral("trFlmiRa"), false);
    addTemporaryInformationValue(QStringLiteral("comt"), QStringLiteral("8"));
    addTemporaryInformationValueBool(QStringLiteral("checkDirectionNeigung"), true);
    addTemporaryInformationValue(QStringLiteral("SplScrTime"), QStringLiteral("2000"));
}

bool twSettings::ReLoad_DynamicProgramsettings()
{
    try {
        MXmlArchive xa;
        const QString file = GetSettingsFilePath();
        pugi::xml_node node;
        return QFileInfo(file).isFile() && xa.LoadDomNode0(xa.ReadStrFromFile(file), true)
            && xa.getNode(QStringLiteral("//dynamic_programsettings"), node);
    } catch (const std::exception &) {
        return false;
    }
}

bool twSettings::LoadExamples(const QString &fileName)
{
    slExamples.clear();
    MIniFile ini;
    if (!ini.load(fileName))
        return false;
    const QString documents = GetProjectDocumentsFolder();
    const int count = ini.intValue(QStringLiteral("common"), QStringLiteral("count"), 0);
    for (int k = 1; k <= count; ++k) {
        const QString section = QStringLiteral("example%1").arg(k);
        MExample example;
        example.name = ini.value(section, QStringLiteral("name"));
        example.path = documents + ini.value(section, QStringLiteral("path"));
        example.thumb = ini.value(section, QStringLiteral("thumb"));
        example.desc = ini.value(section, QStringLiteral("desc"));
        if (!example.thumb.isEmpty())
            example.thumb.prepend(documents);
        if (!example.desc.isEmpty())
            example.desc.prepend(documents);
        if (!example.name.isEmpty() && IsExistingFile(example.path))
            slExamples.append(example);
    }
    return true;
}

// ---- writing ------------------------------------------------------------------

void twSettings::Save_Settings(MXmlArchive &xa) const
{
    xa.LoadDomNode(QLatin1Char('<') + rootName() + QStringLiteral("/>"));
    xa.encoding("xml", "version=\"1.0\" encoding=\"UTF-8\"");
    const MGlobalProgramSettings &g = lglobalProgramSettings;

    xa.writeElemOpen("recent_files");
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString name = QStringLiteral("File%1").arg(i);
        const QString empty;
        writeVal(xa, name.toLatin1().constData(),
            i <= g.RecentFilesCount ? RecentFiles[std::size_t(i - 1)] : empty);
    }
    xa.writeElemClose();

    xa.writeElemOpen("common");
    writeVal(xa, "language", LDisplaySettings.Language);
    writeVal(xa, "map_displayMode", LDisplaySettings.DisplayMode);
    xa.writeElemOpen("unitsroundings");
    writeVal(xa, "unit", int(GetCurrUnit(KZahlenTyp::ztLaenge)));
    writeVal(xa, "square_unit", int(GetCurrUnit(KZahlenTyp::ztFlaeche)));
    writeVal(xa, "report_unit", int(GetCurrUnit(KZahlenTyp::ztAuswertungLaenge)));
    writeVal(xa, "volume_unit", int(GetCurrUnit(KZahlenTyp::ztVolumen)));
    writeVal(xa, "rd_length", int(GetCurrRounding(KZahlenTyp::ztLaenge)));
    writeVal(xa, "rd_area", int(GetCurrRounding(KZahlenTyp::ztFlaeche)));
    writeVal(xa, "rd_report", int(GetCurrRounding(KZahlenTyp::ztAuswertungLaenge)));
    writeVal(xa, "rd_report2", int(GetCurrRounding(KZahlenTyp::ztAuswertungFlaeche)));
    writeVal(xa, "rd_report3", int(GetCurrRounding(KZahlenTyp::ztAuswertungVolumen)));
    writeVal(xa, "rd_export", int(GetCurrRounding(KZahlenTyp::ztExport)));
    writeVal(xa, "rd_volume", int(GetCurrRounding(KZahlenTyp::ztVolumen)));
    xa.writeElemClose();
    xa.writeElemOpen("catch");
    writeVal(xa, "catchwidth", LFangvxEinstellungen.WeltFangweite);
    writeVal(xa, "CaptureRange", g.CaptureRange);
    xa.writeElemClose();
    writeVal(xa, "app_prv3darea", LDisplaySettings.Preview3DmitFlaechen);
    writeVal(xa, "app_prv3dpic", LDisplaySettings.Preview3DmitBild);
    writeVal(xa, "app_prv3dgrid", LDisplaySettings.Preview3DmitRaster);
    writeVal(xa, "banner", g.Banner);
    writeVal(xa, "transparencycolor", int(LDisplaySettings.TransparencyColor));
    writeVal(xa, "splineadens", LDisplaySettings.SplineAdens);
    writeVal(xa, "repeatCommands", g.repeatCommands);
    writeVal(xa, "rendermode", LDisplaySettings.RenderMode);
    const MvxConstructionHelpSettings &help = g.vxConstructionHelpSettings;
    xa.writeElemOpen("vxConstructionHelp");
    writeVal(xa, "showdynamicvxConstructionHelplines", help.ShowDynamicvxConstructionHelplines);
    writeVal(xa, "showf2f3vxConstructionHelplines", help.ShowF2F3vxConstructionHelplines);
    xa.writeElemClose();
    writeVal(xa, "linemodebydeductionon", g.LineModeByDeductionOn);
    xa.writeElemOpen("precisioncursor");
    writeVal(xa, "precisioncursorenabled", help.PrecisionCursorEnabled);
    writeVal(xa, "precisioncursorzoomlimit", help.PrecisionCursorZoomLimit);
    xa.writeElemClose();
    xa.writeElemOpen("texture");
    writeVal(xa, "textureantialiasscalefactor", g.VisualControlSettings.ColorationResolutionFactor);
    writeVal(xa, "textureresamplefilter", g.VisualControlSettings.TextureResampleFilter);
    xa.writeElemClose();
    writeVal(xa, "wrapvhangetoholemode", g.WrapChangeToHoleMode);
    xa.writeElemOpen("FLFinder");
    xa.WriteAttrib("FLSAccur", g.FLSGenauigkeit);
    xa.WriteAttrib("FLSDist", g.FLSSuchdist);
    xa.writeElemClose();
    xa.writeElemOpen("CADExp");
    QString parts;
    for (const QString &part : CADExportSettings.ExportBrexalTeilbilder)
        if (!part.isEmpty())
            parts += u';' + part;
    writeVal(xa, "exportbrexalteilbilder", parts);
    xa.writeElemOpen("av");
    xa.WriteAttrib("av", QString::number(CADExportSettings.lastBrexalVSelection));
    xa.writeElemClose();
    xa.writeElemClose();
    writeVal(xa, "objectiveCorrPictureSize", g.ObjectiveCorrPictureSize);
    writeVal(xa, "jpegquality", g.JPEG_Quality);
    Save_UserDefinedColors(xa, QStringList(LuserDefindeColor.begin(), LuserDefindeColor.end()));
    xa.writeElemClose();

    xa.writeElemOpen("plan_settings");
    const M3DvxEinstellungen &d = LL3DEinstellung;
    for (int id : kSingleWriteOrder)
        writeVal(xa, k3D[id - 1].singleElement, numberText(d.*k3D[id - 1].single));
    for (const Entry3D &e : k3D) {
        xa.writeElemOpen(e.listElement);
        const std::vector<double> &values = (d.*e.list).values;
        for (std::size_t i = 0; i < values.size(); ++i)
            xa.WriteAttrib(QStringLiteral("_%1").arg(i), numberText(values[i]));
        xa.writeElemClose();
    }
    xa.writeElemClose();

    xa.writeElemOpen("dynamic_programsettings");
    xa.writeElemClose();
    xa.writeElemOpen("tInf");
    const QStringList &info = temporaryInformation();
    for (qsizetype i = 0; i < info.size(); ++i)
        xa.WriteAttrib(QStringLiteral("tInf_%1").arg(i), info[i]);
    xa.writeElemClose();
}

QString twSettings::ToString() const
{
    MXmlArchive xa;
    Save_Settings(xa);
    return xa.Get_xml();
}

void twSettings::Save(const QString &sFilename)
{
    const QString target = sFilename.isEmpty() ? GetCommonSettingsFilePath() : sFilename;
    try {
        MXmlArchive xa;
        Save_Settings(xa);
        QString text = xa.Get_xml();
        // The file is UTF-8; say so in its declaration.
        const qsizetype end
            = text.startsWith(QLatin1String("<?xml")) ? text.indexOf(QLatin1String("?>")) : -1;
        if (end >= 0)
            text.replace(0, end + 2, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        XmlFileText::writeLine(target, text, MTextEncoding::Utf8);
    } catch (const std::exception &) {
        if (!sFilename.isEmpty())
            prompt().error(tr("Das Exportieren der vxEinstellungen schlug fehl!"));
    }
}

void twSettings::Assign(const twSettings &someSettings)
{
    MXmlArchive xa;
    someSettings.Save_Settings(xa);
    Load_Settings(xa);
}

// ---- units and roundings --------------------------------------------------------

MEinheit twSettings::GetCurrUnit(KZahlenTyp numberType) const
{
    const int i = indexOf(numberType);
    return i >= 0 && i < kNumberTypes ? m_units[std::size_t(i)] : MEinheit::cm;
}

MRundung twSettings::GetCurrRounding(KZahlenTyp numberType) const
{
    const int i = indexOf(numberType);
    return i >= 0 && i < kNumberTypes ? m_roundings[std::size_t(i)] : MRundung::rdNone;
}

void twSettings::SetCurrUnit(KZahlenTyp numberType, MEinheit unit)
{
    const int i = indexOf(numberType);
    if (i >= 0 && i < kNumberTypes)
        m_units[std::size_t(i)] = unit;
}

void twSettings::SetCurrRounding(KZahlenTyp numberType, MRundung rounding)
{
    const int i = indexOf(numberType);
    if (i >= 0 && i < kNumberTypes)
        m_roundings[std::size_t(i)] = rounding;
}

// ---- building defaults ----------------------------------------------------------

M3DvxEinstellungen twSettings::GetDreiDvxEinstellungen() const
{
    M3DvxEinstellungen copy = LL3DEinstellung;
    for (int id = 1; id <= M3D::kCount; ++id) {
        std::vector<double> &values = copy.list(id)->values;
        for (std::size_t i = 0; i + 1 < values.size();) {
            if (values[i] == 0)
                values.erase(values.begin() + std::ptrdiff_t(i));
            else
                ++i;
        }
    }
    return copy;
}

void twSettings::AddValue3D(int manyValuesID, double value)
{
    IDDoubleArray *list = LL3DEinstellung.list(manyValuesID);
    if (!list)
        return;
    // Compared as the user sees them: through the length unit's text.
    auto rounded = [](double v) {
        return twUnitTrafo::CurrStr2System(
            twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, false), KZahlenTyp::ztLaenge);
    };
    double roundedValue = 0;
    try {
        roundedValue = rounded(value);
        for (double entry : list->values)
            if (rounded(entry) == roundedValue)
                return;
    } catch (const std::exception &) {
        return;
    }
    list->values.push_back(value);
    std::sort(list->values.begin(), list->values.end());
}

// ---- drawing parameters ---------------------------------------------------------

MParams twSettings::GetParams(MElementTypes ElementType, bool) const
{
    MParams params = LDisplaySettings.Params[std::size_t(slotOf(ElementType) - 1)][1];
    params.NutzeFarbpalette = true;
    params.Transparenz = 0;
    return params;
}

void twSettings::SetParams(MElementTypes ElementType, bool, const MParams &params)
{
    LDisplaySettings.Params[std::size_t(slotOf(ElementType) - 1)][1] = params;
}

int twSettings::GetLayer(MElementTypes ElementType, bool Active) const
{
    const int layer = layerOf(ElementType);
    return layer ? LDisplaySettings.Layer[std::size_t(layer - 1)][Active ? 0 : 1] : 0;
}

void twSettings::SetLayer(MElementTypes ElementType, bool Active, int layer)
{
    if (const int entry = layerOf(ElementType))
        LDisplaySettings.Layer[std::size_t(entry - 1)][Active ? 0 : 1] = layer;
}

void twSettings::ApplyColorScheme(int scheme)
{
    constexpr TColor magenta = 0xFF00FF;
    const bool known = scheme >= 0 && scheme <= 2;
    // Colour i (1 .. 8) of the scheme; the third-scheme colour separately.
    auto color = [&](int i) -> TColor {
        if (known)
            return LDisplaySettings.InitColors[std::size_t(scheme)][std::size_t(i - 1)];
        return i == 8 ? 0xFFFFFF : 0;
    };
    const TColor third = known ? LDisplaySettings.InitColors[2][0] : 0xA4A0A0;
    const TColor mark = known ? magenta : 0;

    for (auto &slot : LDisplaySettings.Params)
        for (MParams &p : slot) {
            p.Breite = 1;
            p.Farbe = color(1);
            p.Stil = Qt::SolidLine;
            p.Typ = MRaumElemente::reAll;
        }
    auto active = [&](int slot) -> MParams & { return LDisplaySettings.Params[std::size_t(slot - 1)][0]; };
    auto inactive = [&](int slot) -> MParams & { return LDisplaySettings.Params[std::size_t(slot - 1)][1]; };
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 14})
        active(slot).Farbe = mark;
    inactive(3).Farbe = third;
    active(4).Breite = 2;
    inactive(5).Farbe = color(4);
    active(6).Breite = 3;
    inactive(6).Breite = 3;
    inactive(6).Farbe = color(3);
    inactive(7).Farbe = color(6);
    active(8).Farbe = color(8);
    active(9).Breite = 3;
    active(9).Farbe = 0x800000;
    inactive(9).Farbe = 255;
    inactive(10).Breite = 2;
    active(13).Farbe = 255;
    inactive(13).Farbe = 255;
    inactive(14).Farbe = mark;
    BasePointColor = color(7);
    for (int i = 1; i <= 100; ++i)
        LDisplaySettings.Layer[std::size_t(i - 1)] = {i, i};
}

// ---- colours, groups, switches --------------------------------------------------

QString twSettings::get_UserDefinedColor(int nr) const
{
    return nr >= 1 && nr <= kUserColors ? LuserDefindeColor[std::size_t(nr - 1)] : QString();
}

void twSettings::set_UserDefinedColor(int nr, const QString &val)
{
    if (nr >= 1 && nr <= kUserColors)
        LuserDefindeColor[std::size_t(nr - 1)] = val;
}

QString twSettings::GetGroupName(int nr) const
{
    return nr >= 1 && nr <= kGroupNames ? lGruppenNamen[std::size_t(nr - 1)] : QString();
}

void twSettings::SetGroupName(int nr, const QString &name)
{
    if (nr >= 1 && nr <= kGroupNames)
        lGruppenNamen[std::size_t(nr - 1)] = name;
}

QStringList twSettings::getGroupNames() const
{
    return QStringList(lGruppenNamen.begin(), lGruppenNamen.end());
}

void twSettings::SetOrthogonalOn(bool Value)
{
    if (linSetOrtho)
        return;
    linSetOrtho = true;
    LDisplaySettings.OrthogonalOn = Value;
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->SetOrthogonalMode(Value);
    linSetOrtho = false;
}

int twSettings::GetAlphaChannelValue() const
{
    return int(std::lround(LDisplaySettings.AlphaChannelPerc * 255.0 / 100.0));
}

void twSettings::SetAlphaChannelValue(int v)
{
    LDisplaySettings.AlphaChannelPerc = int(std::lround(v * 100.0 / 255.0));
}

int twSettings::GetObjectiveCorrPictureSize() const
{
    const int stored = lglobalProgramSettings.ObjectiveCorrPictureSize;
    if (stored == -1) {
        const twProjectManagementClass *project = getProjectManagement();
        const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
        if (!zoom)
            return 0;
        const MPunkt size = zoom->BildMax();
        return int(std::lround(std::max(size.x, size.y)));
    }
    return std::clamp(stored, 128, 32768);
}

void twSettings::updateFangvxEinstellungen(
    int Fangweite, const QStringList &fangbareObjkte, int ZoomCatchWidth, bool bNoCatchPoints)
{
    LFangvxEinstellungen.WeltFangweite = Fangweite;
    LFangvxEinstellungen.fangbareObjekte = fangbareObjkte;
    LFangvxEinstellungen.ZoomFangweite = ZoomCatchWidth;
    LFangvxEinstellungen.NoCatchPoints = bNoCatchPoints;
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->InitFangweiteControls();
}

// ---- project-file helpers -------------------------------------------------------

void twSettings::Save_Groupnames(MXmlArchive &XMLArch, const QStringList &names)
{
    XMLArch.writeElemOpen("groupnames");
    for (int nr = 0; nr < kGroupNames; ++nr) {
        XMLArch.writeElemOpen("groupname");
        XMLArch.writeElemText(nr < names.size() ? names[nr] : QString(), false, false);
        XMLArch.writeElemClose();
    }
    XMLArch.writeElemClose();
}

bool twSettings::Load_Groupnames(MXmlArchive &XMLArch, QStringList &names)
{
    names.clear();
    for (int nr = 1; nr <= kGroupNames; ++nr)
        names.append(tr("Gruppe") + QStringLiteral(" %1").arg(nr));
    MXmlArchive::NodeList nodes;
    if (!XMLArch.getNodeList(QStringLiteral("//groupnames/groupname"), nodes))
        return false;
    for (std::size_t i = 0; i < nodes.size() && i < std::size_t(kGroupNames); ++i)
        names[qsizetype(i)] = QString::fromUtf8(nodes[i].text().get());
    return true;
}

bool twSettings::Load_Groupnames(MXmlArchive &XMLArch)
{
    QStringList names;
    if (!Load_Groupnames(XMLArch, names))
        return false;
    for (int nr = 1; nr <= kGroupNames; ++nr)
        SetGroupName(nr, names[nr - 1]);
    return true;
}

void twSettings::Save_UserDefinedColors(MXmlArchive &XMLArch, const QStringList &colors)
{
    XMLArch.writeElemOpen("userdefinedColor");
    for (int nr = 1; nr <= kUserColors; ++nr)
        XMLArch.WriteAttrib(
            QStringLiteral("val%1").arg(nr), nr <= colors.size() ? colors[nr - 1] : QString());
    XMLArch.writeElemClose();
}

bool twSettings::Load_UserDefinedColors(MXmlArchive &XMLArch, QStringList &colors)
{
    pugi::xml_node node;
    if (!XMLArch.getNode(QStringLiteral("//userdefinedColor"), node))
        return false;
    while (colors.size() < kUserColors)
        colors.append(QString());
    bool lastGood = false;
    for (int nr = 1; nr <= kUserColors; ++nr) {
        const QString value
            = attribute(node, QStringLiteral("val%1").arg(nr).toLatin1().constData(), &lastGood);
        if (!lastGood)
            continue;
        if (value.isEmpty())
            return false;
        colors[nr - 1] = value;
    }
    return lastGood;
}

void twSettings::Save_Textures(MXmlArchive &XMLArch, const vmTextureListClass *oTextures) const
{
    vmTextureUtilityClass::Save(XMLArch, oTextures, true);
}

bool twSettings::Load_Textures(MXmlArchive &XMLArch)
{
    return vmTextureUtilityClass::Load(XMLArch);
}

bool twSettings::Load_Textures_xml(const QString &Filename)
{
    if (!getProjectManagement())
        return false;
    vmTextureUtilityClass::Load(Filename, false);
    return true;
}

bool twSettings::Save_Textures_xml(const vmTextureListClass *oTextures)
{
    return vmTextureUtilityClass::Save(oTextures, QString());
}

// ---- other ----------------------------------------------------------------------

void twSettings::InitializeDefNames()
{
    ElementClassifyingClass *classifying = getElementClassifying();
    if (!classifying)
        return;
    for (const auto &[kind, name] : kDefaultNames)
        classifying->LDefName.at(std::size_t(kind)) = tr(name);
    for (int kind = 1; kind <= 31; ++kind)
        classifying->LIndexCounter.at(std::size_t(kind)) = 0;
}

void twSettings::IncIndexCounter(MRaumElemente kind)
{
    if (ElementClassifyingClass *classifying = getElementClassifying())
        ++classifying->LIndexCounter.at(std::size_t(kind));
}

QString twSettings::GetManual() const
{
    const QString manual = LDisplaySettings.CurrManual.isEmpty() ? tr("Manual") : LDisplaySettings.CurrManual;
    return GetDataFolder() + QStringLiteral("help/") + manual + u'_' + GetLanguageCode().toLower()
        + QStringLiteral(".pdf");
}

void twSettings::Programstarted()
{
    const QString key = QStringLiteral("trFlmiRa");
    try {
        setTemporaryInformationValueBool(key, getTemporaryInformationValueBool(key));
    } catch (const std::invalid_argument &) {
        // A hand-edited value that is no Boolean stays as it is.
    }
}

int IndexOfTemporaryInformationKey(const QString &Key)
{
    return Key == QLatin1String("trFlmiRa") ? 0 : -1;
}

twSettings *GetSettings()
{
    return MEngineSingleton<twSettings>::get();
}

twSettings *CreateSettings()
{
    return MEngineSingleton<twSettings>::create();
}

void FreeSettings()
{
    MEngineSingleton<twSettings>::free();
}
