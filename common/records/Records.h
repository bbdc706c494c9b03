#pragma once

// Records, small classes and event types shared by the base application, the
// engine and the plug-in programs: file records exchanged with the modules,
// drag information of the structure trees, the speech output settings and
// the engine's drawing records.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <Qt>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QDrag;
class QObject;
class QTreeWidgetItem;

namespace stXMLarchive {
class MXmlArchive;
}

namespace CommonStructs {

// A colour as the files store it: byte 0 red, byte 1 green, byte 2 blue.
using TColor = std::int32_t;

using MPunktArray = std::vector<MPunkt>;
using MDoublePunktArray = std::vector<MPunktArray>;
using PInteger64 = std::int64_t *;

enum class MFontStyle : std::uint8_t { Bold, Italic, Underline, StrikeOut };
using MFontStyles = MEnumSet<MFontStyle, 8>;
enum class MAlignment : std::uint8_t { Left, Right, Center };

// A file created or changed by a module and reported back to the base
// application, or offered to a module.
struct MQuiroFile
{
    MFileType FileType = MFileType::fileTypeUnknown;
    QString Filename;
    QUuid aGUID;
};

// A file with its display title.
class FilenameTitlePair
{
public:
    QString Filename;
    QString Title;
};

// A picture that was updated, in its three renditions.
struct TUpdatedFile
{
    QUuid GUID;
    QString FilenameThumb;
    QString FilenameSmall;
    QString FilenameOriginal;
};

// What is dragged onto what in the structure and picture trees. The tree
// items are not owned.
class TDragDropInformation
{
public:
    QUuid SourceFileGUID;
    QUuid DestinationNodeGUID;
    QString SourceFile;
    QTreeWidgetItem *SourceNode = nullptr;
    QTreeWidgetItem *DestinationNode = nullptr;
    int Typ = 0;
    MDragDropType DragDropType = MDragDropType::startDrag;
};

// Identifies the project node behind a tree item: kind 0 by database row
// id, kind 1 by GUID.
struct MTreeNodeData
{
    std::uint8_t kind = 0;
    int ID = 0;
    QUuid GUID;
};

// Speech output settings: the master switch, which events are spoken, the
// voice and its volume, pitch and speed.
struct SpeechEngineParametersP
{
    bool enabled = false;
    bool LaserMeasurement = false;
    bool CalculationResult = false;
    bool NameOfSelectedInputControl = false;
    bool ValueOfCurrentEditControl = false;
    bool ValueWhenLeavingEditControl = false;
    QString Speaker;
    int Volume = 0;
    int Pitch = 0;
    int Speed = 0;

    friend bool operator==(const SpeechEngineParametersP &, const SpeechEngineParametersP &) = default;
};

// Event types.
using TProceedEvent = std::function<void(const QString &Mesg, double Value)>;
using RectificationExecutedEvent = std::function<void(bool continueWork, const QString &Filename)>;
using TDraggingPictureProc = std::function<void(TDragDropInformation *Inf)>;
using TNodeChangedProc = std::function<void(QTreeWidgetItem *Node, QString &s)>;
using TTreeItemSelected = std::function<void(const QStringList &ItemPath)>;
using TStartDragProc = std::function<void(QObject *Sender, QDrag *&DragObject)>;

// Control data of a drawn item.
struct MSteuerParam
{
    int Layer = 0;
    void *Owner = nullptr; // the owning element, not owned
    MPrioritaet Prioritaet = MPrioritaet::prioStandard;
    MFangTypen Fang;
    QUuid StretchID;
};

// Deduction style of an area.
struct MFlaechenstil
{
    MSurfaceTypeTyp Typ = MSurfaceTypeTyp::FlUnbekannt;
    int Ref = 0;
    MFlaechenstilHoleReferenceCheckSet FlaechenstilHoleReferenceCheck;
};

// Line drawing parameters.
struct MParams
{
    std::uint8_t Breite = 0;
    bool NutzeFarbpalette = false;
    TColor Farbe = 0;
    Qt::PenStyle Stil = Qt::SolidLine;
    MRaumElemente Typ = MRaumElemente::reNone;
    std::uint8_t Transparenz = 0;
    TColor Fuellfarbe = 0;
    int Kartierungsnummer = 0;
    int Kartierungsnummer2 = 0;
    double Wichtung = 0.0;
    bool mitGrundLinie = false;
    bool checkBounds = false;
    MFlaechenstil Abzug;
};

// Area drawing parameters.
struct MFlParams
{
    int Kartierungsnummer = 0;
    int Kartierungsnummer2 = 0;
    TColor Fuellfarbe = 0;
    TColor Fuellfarbe2 = 0;
    Qt::BrushStyle Stil = Qt::SolidPattern;
    Qt::BrushStyle Stil2 = Qt::SolidPattern;
    MFlaechenstil Abzug;
    double Wichtung = 0.0;
    std::uint8_t Alpha = 0;
    std::uint8_t Intensity = 0;
    int AntiAliazed = 0;
};

// One drawn point (a corner marker, a point element).
struct MZeichenpunkt
{
    MPunkt P;
    MParams Params;
    MFlParams FlParams;
    MSteuerParam Steuerung;
    std::int32_t radius = 0;
    bool useradius = false;
};

struct MLinie
{
    MPunkt p1, p2, MidPoint;
    MParams Params;
    MSteuerParam Steuerung;
    bool boundingline = false;
};

struct MBemassung
{
    MPunkt p1, p2, p3, P4;
    MParams Params;
    MSteuerParam Steuerung;
};

struct MRechteck
{
    MPunkt p1, p2, Center;
    MParams Params;
    MSteuerParam Steuerung;
};

// An arc or circle; MP is the centre.
struct MBogen
{
    MPunkt p1, p2, p3, P4, MP;
    bool isCircle = false;
    MPunktArray PRef;
    double radius = 0.0;
    bool Hilfsbogen = false;
    bool mitGrundLinie = false;
    bool Konstant = false;
    MParams Params;
    MFlParams FlParams;
    MSteuerParam Steuerung;
    double Flaeche = 0.0;
    bool Abzug = false;
};

struct MSchrift
{
    QString name;
    double Groesse = 0.0;
    MFontStyles Stil;
    MAlignment Ausrichtung = MAlignment::Left;
};

// A drawn text; Box holds the corners of the text box.
struct MText
{
    MPunkt P, p2;
    double Width = 0.0;
    double Height = 0.0;
    double Winkel = 0.0;
    std::array<QString, 2> Text;
    MSchrift Schrift;
    TColor Farbe = 0;
    MSteuerParam Steuerung;
    bool withBox = false;
    bool DontSwapPoints = false;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    int PenWidth = 0;
    std::array<MPunkt, 4> Box;
    // 255 opaque .. 0 invisible, as the surface's text objects take it.
    std::uint8_t Transparenz = 255;
};

// An area: AnzahlEcken says how many corners of Ecken are in use.
struct MFlaeche
{
    MPunktArray Ecken;
    int AnzahlEcken = 0;
    double Groesse = 0.0;
    MFlParams FlParams;
    MSteuerParam Steuerung;
};

// An outer contour with its holes.
struct MFlaecheExt
{
    MPunktArray Ecken;
    std::vector<MFlaeche> AreaHoles;
};

// An element's state: selection status, the drawn item and the point it
// concerns.
struct MStatusInfo
{
    MPunkt FPunkt;
    MElementTyp ElementTyp = MElementTyp::elemAll;
    int ZeichenID = 0;
    MStatus Status = MStatus::MSTnone;
    bool MultiSelect = false;
};

// A point of an element.
struct MXPunkt
{
    MPunkt Punkt;
    double untereHoehe = 0.0;
    double obereHoehe = 0.0;
    MStatus State = MStatus::MSTnone;
    QString Text;
};

// A chain of values with its direction (0 forwards, 1 backwards).
struct MWertekette
{
    std::uint8_t Richtung = 0;
    QString Kette;
    MWerteStatus Status = MWerteStatus::mwsUndefiniert;
};

struct MWinkel
{
    double Wert = 0.0;
    MWerteStatus Status = MWerteStatus::mwsGemessen;
};

// The evaluation result of one element.
struct MAusgabeobjekt
{
    IEVect_vx10Command ConstructionCommand = IEVect_vx10Command::vx10_Linie;
    MRaumElemente Typ = MRaumElemente::reNone;
    MElementKategorie ElementCategory = MElementKategorie::KatKonstruktion;
    MElementCategoryType ElementCategoryType = MElementCategoryType::cgtNone;
    twRElementFormen FormTyp = twRElementFormen::ShapeRechteck;
    QString name;
    QUuid refGUID;
    QUuid GUID;
    int index = 0;
    int TextureIDREF = 0;
    int Kartierung = 0;
    bool LaengeUmfang = false;
    double Flaeche = 0.0;
    double NettoFlaeche = 0.0;
    double Laenge = 0.0;
    double Breite = 0.0;
    double Umfang = 0.0;
    double Volumen = 0.0;
    double NettoVolumen = 0.0;
    double Sehnenlaenge = 0.0;
    std::array<double, 3> Hoehe{};
    MWichtung Wichtung = MWichtung::wichtStd;
    MPunkt Position;
    QString Text;
    int AuswertungsGruppierungsNR = 0;
};

// p1, p2 and their middle; the other fields of Linie stay as they are.
void MakeLinie(const MPunkt &p1, const MPunkt &p2, MLinie &Linie);

// The MFileType whose name equals text exactly; fileTypeUnknown otherwise.
MFileType FileTypeFromString(QStringView text);
// The value's name; "fileTypeUnknown" for a value outside the enumeration.
QString FileTypeToString(MFileType type);

std::unique_ptr<MTreeNodeData> NewNodeDataByID(int ID);
std::unique_ptr<MTreeNodeData> NewNodeDataByGUID(const QUuid &GUID);

// All flags false, no speaker, volume, pitch and speed 10.
void SpeechParametersDefault(SpeechEngineParametersP &params);
// Writes the element "SpeechEngineParameters" at the archive's position.
void SpeechParametersSave(const SpeechEngineParametersP &params, stXMLarchive::MXmlArchive &archive);
// Reads the record from the one "SpeechEngineParameters" element of the
// document; with none or several the record stays as it is. A missing or
// unreadable child keeps its field's value; the archive's cursor is left as
// it was.
void SpeechParametersLoad(SpeechEngineParametersP &params, stXMLarchive::MXmlArchive &archive);

} // namespace CommonStructs

namespace Strukturen {

// A file name with the GUID of its file record.
struct MFilenameGUID
{
    QString Filename;
    QUuid GUID;
};

} // namespace Strukturen
