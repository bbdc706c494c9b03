#pragma once

// The engine settings object, reached through GetSettings(): units and
// roundings, display and colour parameters of element kinds, construction
// aids, catch widths, CAD export choices, building defaults, group names,
// user colours and recent files. Stored in "VistraneSettings.xml" in the
// engine's data folder; ToString gives the same document as text, with which
// the settings dialog tells whether anything changed.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"
#include "engine/files/EnergyType.h"
#include "engine/files/FangvxEinstellungen.h"
#include "engine/model/TemporaryInformationClass.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <array>
#include <memory>
#include <vector>

namespace vxstXMLarchive {
class MXmlArchive;
}
class vmTextureListClass;
class MLayoutLibrary;

// The element types that carry drawing parameters of their own.
enum class MElementTypes : std::uint8_t {
    etBaseForm,
    etWinDoor,
    etLibrary,
    etSketch,
    etCheckedItem,
    etRoomOnly,
    etLine,
    etCalRect,
    etPoint,
    etZeichnen,
    etWall,
    etDoor,
    etWindow,
    etHelpLinePoint,
    etCornerPoint,
};

// A list of building default values (centimetres) with its fixed ID.
struct IDDoubleArray
{
    std::vector<double> values;
    int ID = 0;
    bool operator==(const IDDoubleArray &) const = default;
};

// Building defaults: twenty lists that offer values and twenty single
// values, each list's default. IDs 1 .. 20 in declaration order.
struct M3DvxEinstellungen
{
    M3DvxEinstellungen();

    static constexpr int kCount = 20;

    double Toleranz = 5.0;
    bool Diskret = false;
    IDDoubleArray Wanddicken, Tuerbreiten, Fensterbreiten, Anschlagbreiten, Wandhoehen, TuerLichtehoehen,
        TuerSchwellhoehen, TuerStuetzhoehen, FensterLichtehoehen, FensterSchwellhoehen, FensterStuetzhoehen,
        Basishoehen, Geschosshoehen, Raumhoehen, Bodenhoehen, Deckenhoehen, Podesthoehen, Unterzughoehen,
        Plattendicken, PlattenBasishoehen;
    double Wanddicke = 0, Tuerbreite = 0, Fensterbreite = 0, Anschlagbreite = 0, Wandhoehe = 0,
           TuerLichtehoehe = 0, TuerSchwellhoehe = 0, TuerStuetzhoehe = 0, FensterLichtehoehe = 0,
           FensterSchwellhoehe = 0, FensterStuetzhoehe = 0, Basishoehe = 0, Geschosshoehe = 0, Raumhoehe = 0,
           Bodenhoehe = 0, Deckenhoehe = 0, PodestHoehe = 0, Unterzughoehe = 0, Plattendicke = 0,
           Plattenbasishoehe = 0;
    // Neither read nor written.
    double Wandhoehe2 = 0;

    // The list or single value of an ID (1 .. 20); null for other IDs.
    IDDoubleArray *list(int ID);
    const IDDoubleArray *list(int ID) const;
    double *single(int ID);
    const double *single(int ID) const;
    // Gives the lists their IDs.
    void assignIDs();
};

struct MDisplaySettings
{
    bool Preview3DmitFlaechen = true;
    bool Preview3DmitRaster = true;
    bool Preview3DmitBild = true;
    QString CurrManual;
    QString ProgramName;
    QString Language;
    int DisplayMode = 1;
    int SplineAdens = 4;
    int AlphaChannelPerc = 100;
    CommonStructs::TColor TransparencyColor = 0;
    bool OrthogonalOn = false;
    int RenderMode = 0;
    // Three colour schemes of eight colours; nothing fills them.
    std::array<std::array<CommonStructs::TColor, 8>, 3> InitColors {};
    // Per element slot 1 .. 14 (index 0 .. 13): active, then inactive.
    std::array<std::array<CommonStructs::MParams, 2>, 14> Params {};
    // Layer[i] for i = 1 .. 100 at index i - 1: active, then inactive.
    std::array<std::array<int, 2>, 100> Layer {};
};

struct MCADExportSettings
{
    int lastBrexalVSelection = -1;
    QStringList ExportBrexalTeilbilder;
};

struct MvxConstructionHelpSettings
{
    int PrecisionCursorZoomLimit = 400;
    bool PrecisionCursorEnabled = false;
    bool ShowDynamicvxConstructionHelplines = true;
    bool ShowF2F3vxConstructionHelplines = true;
};

struct MVisualControlSettings
{
    int LegendFontSize = 12;
    int ColorationResolutionFactor = 1;
    int TextureResampleFilter = 0;
    bool TextureFramed = false;
    CommonStructs::TColor LegendFontColor = 0;
    CommonStructs::TColor LegendBackgroundColor = 0xFFFFFF;
    QString LegendFontStyle;
    QString LegendFontName = QStringLiteral("Arial");
};

struct MGlobalProgramSettings
{
    MvxConstructionHelpSettings vxConstructionHelpSettings;
    MVisualControlSettings VisualControlSettings;
    bool DoSaveVectorizedPictures = false;
    bool LineModeByDeductionOn = true;
    bool WrapChangeToHoleMode = true;
    bool Banner = true;
    bool saveactMappings = false;
    bool repeatCommands = false;
    int JPEG_Quality = 50;
    int FLSGenauigkeit = 8;
    int FLSSuchdist = 8;
    int RecentFilesCount = 0;
    int CaptureRange = 6;
    QString sLastProjectPath;
    QString sLastPicturePath;
    QString sLastRectificationPath;
    int ObjectiveCorrPictureSize = -1;
    // The product's home page (the help menu's web address).
    QString HomePage = QStringLiteral("https://www.tarnwick-software.de");
};

// An example project of "examples.ini".
struct MExample
{
    QString name;
    QString path;
    QString thumb;
    QString desc;
};

class twSettings : public temporaryInformationClass
{
    Q_DECLARE_TR_FUNCTIONS(twSettings)

public:
    static constexpr int kRecentFiles = 30;
    static constexpr int kGroupNames = 8;
    static constexpr int kUserColors = 16;

    // Reads nothing: the values are the defaults until a load.
    twSettings();
    twSettings(const twSettings &) = delete;
    twSettings &operator=(const twSettings &) = delete;
    // With SaveWhenFreed, saves the settings (to the imported file after an
    // import) while the project object exists.
    ~twSettings() override;

    // ---- persistence ---------------------------------------------------
    // The start-up load: defaults, the settings file, the mappings, the
    // example list, colour scheme 0, report units from area and volume, and
    // the temporary-information defaults.
    void Load();
    // Import of a file the user chose; false when it failed (reported).
    bool Load(const QString &sFilename);
    // Writes the settings; an empty name is the file in the data folder.
    // Failures of a save to a given file are reported.
    void Save(const QString &sFilename = {});
    void Save_Settings(vxstXMLarchive::MXmlArchive &XMLArch) const;
    void Load_Settings(vxstXMLarchive::MXmlArchive &XMLArch);
    // Copies another settings object through the settings document.
    void Assign(const twSettings &someSettings);
    // The settings document as XML text.
    QString ToString() const;
    // Reads the settings file again for its dynamic program settings
    // (nothing is taken from them); true when the file was read.
    bool ReLoad_DynamicProgramsettings();
    void SetDefaults();
    // The file last imported; empty after the start-up load.
    const QString &DefaultFilename() const { return LDefaultFilename; }

    // ---- units and roundings -------------------------------------------
    CommonStructs::MEinheit GetCurrUnit(CommonStructs::KZahlenTyp numberType) const;
    CommonStructs::MRundung GetCurrRounding(CommonStructs::KZahlenTyp numberType) const;
    void SetCurrUnit(CommonStructs::KZahlenTyp numberType, CommonStructs::MEinheit unit);
    void SetCurrRounding(CommonStructs::KZahlenTyp numberType, CommonStructs::MRundung rounding);

    // ---- building defaults ---------------------------------------------
    // A copy with every 0 removed from each list (the last entry stays).
    M3DvxEinstellungen GetDreiDvxEinstellungen() const;
    void SetDreiDvxEinstellungen(const M3DvxEinstellungen &Value) { LL3DEinstellung = Value; }
    const M3DvxEinstellungen &DreiDvxEinstellungen() const { return LL3DEinstellung; }
    // Adds a value to the list with the ID unless it rounds, in the current
    // length unit, to one that is there.
    void AddValue3D(int manyValuesID, double value);
    const IDDoubleArray *GetValueList3D(int ID) const { return LL3DEinstellung.list(ID); }

    // ---- drawing parameters --------------------------------------------
    // The inactive record of the type's slot whatever Active says, with the
    // colour palette on and no transparency.
    CommonStructs::MParams GetParams(MElementTypes ElementType, bool Active) const;
    int GetLayer(MElementTypes ElementType, bool Active) const;
    // Sets the record that GetParams answers for the type.
    void SetParams(MElementTypes ElementType, bool Active, const CommonStructs::MParams &params);
    // Sets the layer GetLayer answers; types without a layer ignore it.
    void SetLayer(MElementTypes ElementType, bool Active, int layer);
    void ApplyColorScheme(int scheme);

    // ---- colours, groups, switches -------------------------------------
    QString get_UserDefinedColor(int nr) const;
    void set_UserDefinedColor(int nr, const QString &val);
    // The sixteen colours back at their defaults.
    void initdefault_UserDefinedColor();
    QString GetGroupName(int nr) const;
    void SetGroupName(int nr, const QString &name);
    QStringList getGroupNames() const;

    bool GetOrthogonalOn() const { return LDisplaySettings.OrthogonalOn; }
    // Tells the front end; a call made while one runs does nothing.
    void SetOrthogonalOn(bool Value);
    int GetRenderMode() const { return LDisplaySettings.RenderMode; }
    void SetRenderMode(int Value) { LDisplaySettings.RenderMode = Value; }
    bool GetisAntialiazeRenderMode() const { return isAntialiazeRenderMode(); }
    bool isAntialiazeRenderMode() const
    {
        return LDisplaySettings.RenderMode == 3 || LDisplaySettings.RenderMode == 4;
    }
    bool TextureAntialiaze() const { return LDisplaySettings.DisplayMode > 1; }
    bool VectorAntialiaze() const { return true; }
    int GetAlphaChannelValue() const;
    void SetAlphaChannelValue(int v);
    // -1: the picture size of the project; else clamped to 128 .. 32768.
    int GetObjectiveCorrPictureSize() const;
    void updateFangvxEinstellungen(
        int Fangweite, const QStringList &fangbareObjkte, int ZoomCatchWidth, bool bNoCatchPoints);

    // ---- project-file helpers ------------------------------------------
    static void Save_Groupnames(vxstXMLarchive::MXmlArchive &XMLArch, const QStringList &names);
    // Presets "Gruppe 1" .. "Gruppe 8", then reads the stored names; true
    // when the list was found.
    static bool Load_Groupnames(vxstXMLarchive::MXmlArchive &XMLArch, QStringList &names);
    bool Load_Groupnames(vxstXMLarchive::MXmlArchive &XMLArch);
    static void Save_UserDefinedColors(vxstXMLarchive::MXmlArchive &XMLArch, const QStringList &colors);
    static bool Load_UserDefinedColors(vxstXMLarchive::MXmlArchive &XMLArch, QStringList &colors);
    static void Save_Textures(vxstXMLarchive::MXmlArchive &XMLArch, const vmTextureListClass *oTextures);
    bool Load_Textures(vxstXMLarchive::MXmlArchive &XMLArch);
    bool Load_Textures_xml(const QString &Filename);
    bool Save_Textures_xml(const vmTextureListClass *oTextures);

    // ---- other ---------------------------------------------------------
    // Fills the default element names of the element classification and
    // sets its counters of the kinds 1 .. 31 to 0; nothing without one.
    void InitializeDefNames();
    void IncIndexCounter(CommonStructs::MRaumElemente kind);
    QString GetManual() const;
    // Frees a layout library loaded before and loads LayoutFile (a Qt
    // resource file), giving the open forms their pictures from it.
    bool ReInitForms(const QString &LayoutFile);
    void Programstarted();
    // Reads the example list file; true when it was found.
    bool LoadExamples(const QString &fileName);

    // ---- fields --------------------------------------------------------
    M3DvxEinstellungen LL3DEinstellung;
    MDisplaySettings LDisplaySettings;
    MFangvxEinstellungen LFangvxEinstellungen;
    MCADExportSettings CADExportSettings;
    MGlobalProgramSettings lglobalProgramSettings;
    vmEnergyTypeGroupClass oEnergyTypeGroup;
    std::array<QString, kUserColors> LuserDefindeColor;
    QStringList slNames;
    QList<MExample> slExamples;
    CommonStructs::MRaumElementeSet lMoveableObjects;
    std::array<QString, kGroupNames> lGruppenNamen;
    std::array<QString, kRecentFiles> RecentFiles;
    bool IsStandaloneVersion = true;
    // Set for the engine's one settings object: freed while the project
    // object exists it saves itself. Temporary copies (the settings dialog
    // writes unapplied values into them) never do.
    bool SaveWhenFreed = false;

    // The names the rest of the engine knows these fields by.
    bool &OrthogonalOn = LDisplaySettings.OrthogonalOn;
    int &RenderMode = LDisplaySettings.RenderMode;
    int &TextureAntialiazeLevel = LDisplaySettings.DisplayMode;
    int &AlphaChannelPerc = LDisplaySettings.AlphaChannelPerc;
    int &ColorationResolutionFactor = lglobalProgramSettings.VisualControlSettings.ColorationResolutionFactor;
    CommonStructs::MRaumElementeSet &MovableRoomElements = lMoveableObjects;
    QString &sLastPicturePath = lglobalProgramSettings.sLastPicturePath;

private:
    // The settings read and write whole documents, never the base's
    // attributes alone.
    using temporaryInformationClass::Assign;
    using temporaryInformationClass::Load;
    using temporaryInformationClass::Save;

    static constexpr int kNumberTypes = static_cast<int>(CommonStructs::KZahlenTyp::ztLaser) + 1;
    std::array<CommonStructs::MEinheit, kNumberTypes> m_units;
    std::array<CommonStructs::MRundung, kNumberTypes> m_roundings;
    bool linSetOrtho = false;
    std::unique_ptr<MLayoutLibrary> lLayoutDLLInst;
    QString LDefaultFilename;

    // Reads a settings file into the object; false when nothing was read.
    bool readFile(const QString &fileName);
    void readDocument(vxstXMLarchive::MXmlArchive &XMLArch);
    void postLoadAction();
    static bool readUserColors(pugi::xml_node node, QStringList &colors);
};

// The cache slot of a temporary-information key: 0 for "trFlmiRa" (transparent
// surfaces drawn with a frame), -1 for every other key.
int IndexOfTemporaryInformationKey(const QString &Key);

// The one settings object; null before CreateSettings and after FreeSettings.
twSettings *GetSettings();
// Creates the settings object (replacing one that exists) and returns it.
twSettings *CreateSettings();
void FreeSettings();
