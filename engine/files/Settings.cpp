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
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LayoutLibrary.h"
#include "engine/files/Texture.h"
#include "engine/model/QueryElement.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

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

// The settings root: the document element, or else the first element of
// that name anywhere.
pugi::xml_node settingsRoot(MXmlArchive &xa)
{
    pugi::xml_node root;
    if (!xa.getNode(QStringLiteral("/") + rootName(), root))
        (void)xa.getNode(QStringLiteral("//") + rootName(), root);
    return root;
}

// ---- reading --------------------------------------------------------------

// A plain stat: the recent files are checked at every load.
bool isExistingFile(const QString &name)
{
    struct stat info;
    return ::stat(QFile::encodeName(name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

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

// The same straight from the stored UTF-8, for the many list values: '.'
// or ',' as the separator, the number up to the first other character.
bool readDoubleText(const char *text, double &value)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+')
        ++text;
    char buffer[64];
    std::size_t n = 0;
    for (; text[n] && n < sizeof buffer; ++n)
        buffer[n] = text[n] == ',' ? '.' : text[n];
    if (n == 0)
        return false;
    if (n < sizeof buffer) {
        const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
        if (ec == std::errc() && end != buffer)
            return true;
    }
    return readDoubleText(QString::fromUtf8(text), value);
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
    lLayoutDLLInst.reset();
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
        parsed = QFileInfo(sFilename).isFile() && probe.LoadFile0(sFilename, true);
    } catch (const std::exception &) {
        parsed = false;
    }
    pugi::xml_node root;
    if (!parsed || !(root = settingsRoot(probe))) {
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
        if (!xa.load(fileName))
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
    const pugi::xml_node root = settingsRoot(xa);
    if (!root)
        return;

    // Recent files: existing ones, in order, at most thirty.
    MGlobalProgramSettings &g = lglobalProgramSettings;
    g.RecentFilesCount = 0;
    for (pugi::xml_node file : root.child("recent_files").children()) {
        if (file.type() != pugi::node_element || g.RecentFilesCount >= kRecentFiles)
            continue;
        bool found = false;
        const QString name = attribute(file, "val", &found);
        if (name.isEmpty() || !isExistingFile(name))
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
        pugi::xml_node colorNode = c.child("userdefinedColor");
        if (!colorNode)
            (void)xa.getNode(QStringLiteral("//userdefinedColor"), colorNode);
        if (readUserColors(colorNode, colors)) {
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
            double value = 0;
            const pugi::xml_attribute single = plan.child(e.singleElement).attribute("val");
            if (single && readDoubleText(single.value(), value))
                d.*e.single = value;
            if (const pugi::xml_node listNode = plan.child(e.listElement)) {
                for (pugi::xml_attribute a : listNode.attributes()) {
                    const char *name = a.name();
                    if (name[0] == '_' && readDoubleText(a.value(), value))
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

    // The energy types; a file without them reads as empty lists.
    for (int i = 0; i < 5; ++i)
        oEnergyTypeGroup.ComponentList(i)->Clear();
    oEnergyTypeGroup.Load(xa);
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
        return QFileInfo(file).isFile() && xa.LoadFile0(file, true)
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

namespace {

// Where the settings document goes: into an archive's tree, or straight into
// text. Both take the same calls, so that the file, the archive and the
// snapshot hold the same document.
class DocumentSink
{
public:
    virtual ~DocumentSink() = default;
    virtual void open(const char *name) = 0;
    virtual void attribute(const char *name, QStringView value) = 0;
    virtual void close() = 0;
    // Numbers as the archive writes them; a sink may write the digits
    // itself.
    virtual void attribute(const char *name, int value)
    {
        char digits[16];
        const int n = std::snprintf(digits, sizeof digits, "%d", value);
        attribute(name, QString::fromLatin1(digits, n));
    }
    virtual void attribute(const char *name, double value)
    {
        char digits[32];
        const int n = FormatGeneralFloat(value, digits);
        attribute(name, QString::fromLatin1(digits, n));
    }
    void attribute(const char *name, bool value)
    {
        attribute(name, value ? QStringView(u"True") : QStringView(u"False"));
    }
    // A finished element written under the open one.
    virtual void fragment(pugi::xml_node node) = 0;
    template <typename T>
    void value(const char *name, const T &v)
    {
        open(name);
        attribute("val", v);
        close();
    }
};

class ArchiveSink final : public DocumentSink
{
public:
    explicit ArchiveSink(MXmlArchive &xa) : m_xa(xa) { }
    void open(const char *name) override { m_xa.writeElemOpen(name); }
    void attribute(const char *name, QStringView value) override { m_xa.WriteAttrib(name, value); }
    using DocumentSink::attribute;
    void close() override { m_xa.writeElemClose(); }
    void fragment(pugi::xml_node node) override { m_xa.GetCurrNode().append_copy(node); }

private:
    MXmlArchive &m_xa;
};

// XML text as the archive writes it, in UTF-8: no indentation, empty
// elements closed in their start tag, '&', '<', '>', '"' and control
// characters escaped.
class TextSink final : public DocumentSink
{
public:
    TextSink() { m_text.reserve(16384); }
    void open(const char *name) override
    {
        if (m_tagOpen)
            m_text += '>';
        m_text += '<';
        m_text += name;
        m_names.push_back(name);
        m_tagOpen = true;
    }
    void attribute(const char *name, QStringView value) override
    {
        start(name);
        // Plain ASCII, the common case, in one go.
        const std::size_t base = m_text.size();
        m_text.resize(base + std::size_t(value.size()));
        char *out = m_text.data() + base;
        qsizetype i = 0;
        for (; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            if (c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"')
                break;
            *out++ = char(c);
        }
        m_text.resize(std::size_t(out - m_text.data()));
        for (; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            switch (c) {
            case '&':
                m_text += "&amp;";
                break;
            case '<':
                m_text += "&lt;";
                break;
            case '>':
                m_text += "&gt;";
                break;
            case '"':
                m_text += "&quot;";
                break;
            default:
                if (c < 0x20) {
                    m_text += "&#";
                    m_text += std::to_string(int(c));
                    m_text += ';';
                } else if (c < 0x80) {
                    m_text += char(c);
                } else {
                    // Surrogate pairs and the rest through Qt's encoder.
                    qsizetype end = i + 1;
                    while (end < value.size() && value[end].unicode() >= 0x80)
                        ++end;
                    m_text += value.sliced(i, end - i).toUtf8().toStdString();
                    i = end - 1;
                }
            }
        }
        m_text += '"';
    }
    void attribute(const char *name, int value) override
    {
        start(name);
        char digits[16];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        (void)ec;
        m_text.append(digits, end);
        m_text += '"';
    }
    void attribute(const char *name, double value) override
    {
        start(name);
        char digits[32];
        // Whole numbers, the common case, without the general formatter.
        if (value == std::trunc(value) && std::abs(value) < 1e15) {
            const auto [end, ec]
                = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
            (void)ec;
            m_text.append(digits, end);
        } else if (!shortestFixed(value, digits)) {
            m_text.append(digits, std::size_t(FormatGeneralFloat(value, digits)));
        }
        m_text += '"';
    }
    using DocumentSink::attribute;
    void fragment(pugi::xml_node node) override
    {
        if (m_tagOpen)
            m_text += '>';
        m_tagOpen = false;
        struct Writer : pugi::xml_writer
        {
            std::string &text;
            explicit Writer(std::string &t) : text(t) { }
            void write(const void *data, size_t size) override
            {
                text.append(static_cast<const char *>(data), size);
            }
        } writer(m_text);
        node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    }
    void close() override
    {
        if (m_tagOpen) {
            m_text += "/>";
        } else {
            m_text += "</";
            m_text += m_names.back();
            m_text += '>';
        }
        m_names.pop_back();
        m_tagOpen = false;
    }
    const std::string &text() const { return m_text; }

private:
    // The shortest exact digits, when they are what the general format
    // writes: fixed notation with at most 15 significant digits.
    bool shortestFixed(double value, char (&digits)[32])
    {
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        if (ec != std::errc())
            return false;
        int significant = 0;
        bool leading = true;
        for (const char *p = digits; p < end; ++p) {
            if (*p == 'e')
                return false;
            if (*p >= '0' && *p <= '9' && !(leading && *p == '0')) {
                leading = false;
                ++significant;
            } else if (!leading && *p == '0') {
                ++significant;
            }
        }
        if (significant > 15)
            return false;
        m_text.append(digits, end);
        return true;
    }
    void start(const char *name)
    {
        m_text += ' ';
        m_text += name;
        m_text += "=\"";
    }
    std::string m_text;
    std::vector<const char *> m_names;
    bool m_tagOpen = false;
};

const char *kRoot = "Quirosettings";
const char *kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

} // namespace

// A name of a prefix and a number ("File7", "_12") in buffer.
static const char *numberedName(char (&buffer)[32], const char *prefix, long long number)
{
    const std::size_t length = std::strlen(prefix);
    std::memcpy(buffer, prefix, length);
    const auto [end, ec] = std::to_chars(buffer + length, buffer + sizeof buffer - 1, number);
    (void)ec;
    *end = '\0';
    return buffer;
}

static void writeDocument(const twSettings &s, DocumentSink &out, const QStringList &info)
{
    const MGlobalProgramSettings &g = s.lglobalProgramSettings;
    const MDisplaySettings &display = s.LDisplaySettings;

    out.open("recent_files");
    char name[32];
    for (int i = 1; i <= twSettings::kRecentFiles; ++i) {
        out.value(numberedName(name, "File", i),
            i <= g.RecentFilesCount ? QStringView(s.RecentFiles[std::size_t(i - 1)]) : QStringView());
    }
    out.close();

    out.open("common");
    out.value("language", QStringView(display.Language));
    out.value("map_displayMode", display.DisplayMode);
    out.open("unitsroundings");
    out.value("unit", int(s.GetCurrUnit(KZahlenTyp::ztLaenge)));
    out.value("square_unit", int(s.GetCurrUnit(KZahlenTyp::ztFlaeche)));
    out.value("report_unit", int(s.GetCurrUnit(KZahlenTyp::ztAuswertungLaenge)));
    out.value("volume_unit", int(s.GetCurrUnit(KZahlenTyp::ztVolumen)));
    out.value("rd_length", int(s.GetCurrRounding(KZahlenTyp::ztLaenge)));
    out.value("rd_area", int(s.GetCurrRounding(KZahlenTyp::ztFlaeche)));
    out.value("rd_report", int(s.GetCurrRounding(KZahlenTyp::ztAuswertungLaenge)));
    out.value("rd_report2", int(s.GetCurrRounding(KZahlenTyp::ztAuswertungFlaeche)));
    out.value("rd_report3", int(s.GetCurrRounding(KZahlenTyp::ztAuswertungVolumen)));
    out.value("rd_export", int(s.GetCurrRounding(KZahlenTyp::ztExport)));
    out.value("rd_volume", int(s.GetCurrRounding(KZahlenTyp::ztVolumen)));
    out.close();
    out.open("catch");
    out.value("catchwidth", s.LFangvxEinstellungen.WeltFangweite);
    out.value("CaptureRange", g.CaptureRange);
    out.close();
    out.value("app_prv3darea", display.Preview3DmitFlaechen);
    out.value("app_prv3dpic", display.Preview3DmitBild);
    out.value("app_prv3dgrid", display.Preview3DmitRaster);
    out.value("banner", g.Banner);
    out.value("transparencycolor", int(display.TransparencyColor));
    out.value("splineadens", display.SplineAdens);
    out.value("repeatCommands", g.repeatCommands);
    out.value("rendermode", display.RenderMode);
    const MvxConstructionHelpSettings &help = g.vxConstructionHelpSettings;
    out.open("vxConstructionHelp");
    out.value("showdynamicvxConstructionHelplines", help.ShowDynamicvxConstructionHelplines);
    out.value("showf2f3vxConstructionHelplines", help.ShowF2F3vxConstructionHelplines);
    out.close();
    out.value("linemodebydeductionon", g.LineModeByDeductionOn);
    out.open("precisioncursor");
    out.value("precisioncursorenabled", help.PrecisionCursorEnabled);
    out.value("precisioncursorzoomlimit", help.PrecisionCursorZoomLimit);
    out.close();
    out.open("texture");
    out.value("textureantialiasscalefactor", g.VisualControlSettings.ColorationResolutionFactor);
    out.value("textureresamplefilter", g.VisualControlSettings.TextureResampleFilter);
    out.close();
    out.value("wrapvhangetoholemode", g.WrapChangeToHoleMode);
    out.open("FLFinder");
    out.attribute("FLSAccur", g.FLSGenauigkeit);
    out.attribute("FLSDist", g.FLSSuchdist);
    out.close();
    out.open("CADExp");
    QString parts;
    for (const QString &part : s.CADExportSettings.ExportBrexalTeilbilder)
        if (!part.isEmpty())
            parts += u';' + part;
    out.value("exportbrexalteilbilder", QStringView(parts));
    out.open("av");
    out.attribute("av", s.CADExportSettings.lastBrexalVSelection);
    out.close();
    out.close();
    out.value("objectiveCorrPictureSize", g.ObjectiveCorrPictureSize);
    out.value("jpegquality", g.JPEG_Quality);
    out.open("userdefinedColor");
    for (int nr = 1; nr <= twSettings::kUserColors; ++nr) {
        out.attribute(numberedName(name, "val", nr), QStringView(s.LuserDefindeColor[std::size_t(nr - 1)]));
    }
    out.close();
    out.close();

    out.open("plan_settings");
    const M3DvxEinstellungen &d = s.LL3DEinstellung;
    for (int id : kSingleWriteOrder)
        out.value(k3D[id - 1].singleElement, d.*k3D[id - 1].single);
    for (const Entry3D &e : k3D) {
        out.open(e.listElement);
        const std::vector<double> &values = (d.*e.list).values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            out.attribute(numberedName(name, "_", static_cast<long long>(i)), values[i]);
        }
        out.close();
    }
    out.close();

    out.open("dynamic_programsettings");
    out.close();
    out.open("tInf");
    for (qsizetype i = 0; i < info.size(); ++i) {
        out.attribute(numberedName(name, "tInf_", i), QStringView(info[i]));
    }
    out.close();

    // The energy types, in their own XML form, after the elements above.
    MXmlArchive energyTypes;
    energyTypes.LoadDomNode(QStringLiteral("<energytypegroups/>"));
    s.oEnergyTypeGroup.Save(energyTypes);
    pugi::xml_node groups;
    if (energyTypes.getNode(QStringLiteral("/energytypegroups"), groups))
        out.fragment(groups);
}

void twSettings::Save_Settings(MXmlArchive &xa) const
{
    xa.LoadDomNode(QLatin1Char('<') + QLatin1StringView(kRoot) + QStringLiteral("/>"));
    xa.encoding("xml", "version=\"1.0\" encoding=\"UTF-8\"");
    ArchiveSink sink(xa);
    writeDocument(*this, sink, temporaryInformation());
}

// The document as UTF-8 text, with its declaration.
static std::string documentText(const twSettings &settings)
{
    TextSink sink;
    sink.open(kRoot);
    writeDocument(settings, sink, settings.temporaryInformation());
    sink.close();
    return kDeclaration + sink.text();
}

QString twSettings::ToString() const
{
    return QString::fromStdString(documentText(*this));
}

void twSettings::Save(const QString &sFilename)
{
    const QString target = sFilename.isEmpty() ? GetCommonSettingsFilePath() : sFilename;
    try {
        XmlFileText::writeLine(target, ToString(), MTextEncoding::Utf8);
    } catch (const std::exception &) {
        if (!sFilename.isEmpty())
            prompt().error(tr("Das Exportieren der vxEinstellungen schlug fehl!"));
    }
}

void twSettings::Assign(const twSettings &someSettings)
{
    MXmlArchive xa;
    if (xa.LoadDomNode0(someSettings.ToString(), true))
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

void twSettings::initdefault_UserDefinedColor()
{
    for (int nr = 1; nr <= kUserColors; ++nr)
        LuserDefindeColor[std::size_t(nr - 1)] = defaultUserColor(nr);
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
    return XMLArch.getNode(QStringLiteral("//userdefinedColor"), node) && readUserColors(node, colors);
}

bool twSettings::readUserColors(pugi::xml_node node, QStringList &colors)
{
    if (!node)
        return false;
    colors.reserve(kUserColors);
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

void twSettings::Save_Textures(MXmlArchive &XMLArch, const vmTextureListClass *oTextures)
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

bool twSettings::ReInitForms(const QString &LayoutFile)
{
    if (!lLayoutDLLInst)
        lLayoutDLLInst = std::make_unique<MLayoutLibrary>();
    return lLayoutDLLInst->load(LayoutFile);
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
    twSettings *settings = MEngineSingleton<twSettings>::create();
    settings->SaveWhenFreed = true;
    return settings;
}

void FreeSettings()
{
    MEngineSingleton<twSettings>::free();
}
