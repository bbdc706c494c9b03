#pragma once

// The mapping manager: the project's table of 125 mappings, its reference
// copy as last loaded, the numbers of the special mappings that single
// elements carry themselves (125 and more), the numbers with a fixed
// meaning, the names shown for mappings, the mappings file "mappings.xml"
// and the samples drawn on buttons and list items.

#include "common/records/Enumerations.h"
#include "engine/files/KartierungEintrag.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <QUuid>

#include <array>
#include <optional>
#include <vector>

#include <pugixml.hpp>

class QObject;
class twAttributObjekt;
struct MHistoryPaket;
class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QPainter;
class QImage;
class QRect;
class QSize;
namespace vxstXMLarchive {
class MXmlArchive;
}

using ArrayOfMKartierungEintrag = std::vector<MKartierungEintrag>;

class vx09Kartierungsverwaltung
{
    Q_DECLARE_TR_FUNCTIONS(vx09Kartierungsverwaltung)

public:
    static constexpr int kTableSize = 125;

    // Mapping numbers with a fixed meaning.
    static constexpr int MappingAreaNr = 30; // area buttons 1..9: 30..38
    static constexpr int MappingLineNr = 40; // line buttons 1..9: 40..48
    static constexpr int MappingSolarDachNr = 108; // solar roofs 1..3
    static constexpr int MappingSolarModulNr = 111; // solar modules 1..3

    // Reads the local "mappings.xml" into the table at engine start and
    // keeps it as the reference table.
    void Init();
    int initCount() const { return m_initCount; }

    // The current table and the table as last loaded.
    std::array<MKartierungEintrag, kTableSize> Mapping {};
    std::array<MKartierungEintrag, kTableSize> OrigMapping {};

    // ---- table access --------------------------------------------------
    // A copy of table entry index; 106 and 107 never show a texture or a
    // fill pattern, 114 shows the fill of 105. Other numbers are special
    // mappings, answered by the project object; a number that no element
    // carries gives emptySpecialMapping() with that number.
    MKartierungEintrag GetKartierung(int index) const;
    // Nothing below 0 or above AnzahlKartierungen; 125 and more go to the
    // project object.
    void SetKartierung(int index, const MKartierungEintrag &value);
    int AnzahlKartierungen() const { return kTableSize + int(LSpecialmappingNrs.size()); }
    void Initialize_Mappings_xml() { setOrigMappings(); }
    void setOrigMappings() { OrigMapping = Mapping; }
    void restoreOrigMappings() { Mapping = OrigMapping; }
    // Whether entry n (0..124) differs from the reference table in number,
    // display mode, colours, fill pattern, line style or width.
    bool Mappingdiffers(int n) const;
    // Entry 114 takes the display mode and fill of 105; after every load.
    void loadMappings_postAction();

    // ---- special mapping numbers ----------------------------------------
    // The larger of 124 and the largest number in use, plus 1; kept as used.
    int getUniqueMappingNr();
    bool isSonderKartierungNr(int KartierungNr) const;
    // Removes the last occurrence; nothing when absent.
    void deleteSonderKartNr(int KartierungNr);
    // A number read with an element's special mapping.
    void SonderKartLoaded(int KartierungNr) { LSpecialmappingNrs.push_back(KartierungNr); }
    void resetCards() { LSpecialmappingNrs.clear(); }
    const std::vector<int> &specialMappingNrs() const { return LSpecialmappingNrs; }
    // Nr -1, writeable, plain view, solid black border, solid white fill,
    // brightness 128, alpha 255.
    static MKartierungEintrag emptySpecialMapping();

    // ---- kinds of mapping ------------------------------------------------
    static bool isFlaechenKart(int nr) { return nr >= 30 && nr <= 38; }
    static bool isLineKart(int nr) { return nr >= 40 && nr <= 48; }
    static bool is3DKart(int nr) { return nr >= 81 && nr <= 95; }
    static bool isSolarKart(int nr) { return nr == 3 || (nr >= 108 && nr <= 113); }
    static bool isFassadenKart(int nr) { return (nr >= 105 && nr <= 107) || nr == 114 || nr == 115; }
    static bool isFlaechenKart(const MKartierungEintrag &k) { return isFlaechenKart(k.CommonData.Nr); }
    static bool isLineKart(const MKartierungEintrag &k) { return isLineKart(k.CommonData.Nr); }
    static bool is3DKart(const MKartierungEintrag &k) { return is3DKart(k.CommonData.Nr); }
    static bool isSolarKart(const MKartierungEintrag &k) { return isSolarKart(k.CommonData.Nr); }
    static bool isFassadenKart(const MKartierungEintrag &k) { return isFassadenKart(k.CommonData.Nr); }
    static bool isFarbKart(const MKartierungEintrag &k);
    static bool isTextureKart(const MKartierungEintrag &k);
    static bool isAnsichtKart(const MKartierungEintrag &k);
    bool isFarbKart(int nr) const { return isFarbKart(GetKartierung(nr)); }
    bool isTextureKart(int nr) const { return isTextureKart(GetKartierung(nr)); }

    // ---- current mapping of a new element --------------------------------
    int GetCurrentMapping(CommonStructs::MRaumElemente Typ, CommonStructs::MElementKategorie cat) const;
    // The mapping of a command button (QObject of the front end), -1 for
    // one that gives none.
    int getCardNumberBySB(const QObject *Sender) const;
    int getFassadenBauteileCommandCard(CommonStructs::IEVect_vx10Command command) const;
    static int getAssistentCommandCard(CommonStructs::IEVect_vx10Command command);
    static int getObjectiveCorrectorCommandCard(CommonStructs::IEVect_vx10Command command);

    // ---- changes from the user interface ---------------------------------
    // Gives the selected elements, and the elements of the current room that
    // refer to one of them with its mapping number, the mapping iKart, in
    // one undo step "Eigenschaften ändern"; clears the selection. Nothing
    // without a selection.
    void CardToChoice(int iKart);
    // The mapping number stored with a combo box's current item (19 when
    // none or no combo box), then CardToChoice.
    void CardByControlToChoice(const QObject *Sender);
    // Undoes (Invers) or redoes a step of CardToChoice.
    void DoMappingChange(const MHistoryPaket &package, bool Invers);
    // Alpha := position for transparent mappings, 255 for the others.
    void MappingsAlphaChanged(int position);
    // The edit step has no dialog: it changes nothing and answers false.
    bool KartierungEditSettings(int iKart);

    // ---- names ------------------------------------------------------------
    static QString GetStdNameOfKartierung(int nr);
    // Empty for a standard object name, else the value.
    static QString GetObjectNameOfKartierung(const QString &Value);
    static QString SetObjectNameOfKartierung(const QString &Value) { return Value; }

    // ---- the mappings file ------------------------------------------------
    static bool GetSystem_XMLConst_MappingsFilename(QString &Filename);
    static bool GetLocal_XMLConst_MappingsFilename(QString &Filename);
    // The local file, copied from the system copy first when it is missing.
    static bool Get_XMLConst_MappingsFilename(QString &Filename);

    // psms null: the manager's own table (then also the reference table).
    bool Load_mappings(vxstXMLarchive::MXmlArchive &XmlArch, ArrayOfMKartierungEintrag *psms);
    // Refuses a document without the root "Quiromappings".
    bool Load_Mappings_xml(vxstXMLarchive::MXmlArchive &XmlArch, ArrayOfMKartierungEintrag *psms);
    // Stores only the entries whose numbers are listed.
    bool Load_Mappings_xml(vxstXMLarchive::MXmlArchive &XmlArch, const QList<int> &overwriteCards);
    bool Load_Mappings_xml(const QString &Filename, ArrayOfMKartierungEintrag *psms);
    bool Load_Mappings_xml(const QString &Filename, const QList<int> &overwriteCards);
    bool Load_Mappings_xml();
    bool Load_Mappings_xml(const QList<int> &overwriteCards);
    bool Load_Program_Mappings_xml(ArrayOfMKartierungEintrag *psms);
    bool Load_System_Mappings_xml(ArrayOfMKartierungEintrag *psms = nullptr);
    void Save_mappings(vxstXMLarchive::MXmlArchive &XmlArch, const ArrayOfMKartierungEintrag *psms) const;
    // Empty Filename: the local file. Written atomically.
    bool Save_Mappings_xml(const QString &Filename, const ArrayOfMKartierungEintrag *psms) const;

    // ---- samples ----------------------------------------------------------
    // One mapping sample in the rectangle (startx, starty, dx, dy) of a
    // width x height field; a selected sample gets a dotted frame on every
    // second pixel of the field's border.
    static void DrawKartierung2Canvas(QPainter &canvas, int width, int height, int startx, int starty, int dx,
        int dy, const MKartierungEintrag &Kart, bool bselected, bool bFillingState, bool bIntensity,
        CommonStructs::TColor BackgroundColor);
    // A bar in the border colour inset 2 pixels.
    static void DrawLineKartierung2Canvas(QPainter &canvas, int width, int height,
        const MKartierungEintrag &Kart, bool selected, CommonStructs::TColor backColor);
    // One combo box item: a square sample as high as the item, then the
    // name and "[number]".
    static void DrawKartierungComboboxControl(QPainter &canvas, const QRect &lRect, bool focused,
        const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity);
    // Each channel c becomes b + (c - b) * Brightness / 255.
    static void DrawBrightness(QImage &oBitmap, CommonStructs::TColor Back, int Brightness);
    // A w x h sample: background, the fill pattern (or the texture),
    // optional brightness, then RandStaerke + 2 frames in the border colour
    // when bPaintBorderWidth, else 2.
    static void DrawKartierung2Bitmap(QImage &bit, int w, int h, const MKartierungEintrag &Kart,
        bool bPaintBorderWidth, bool bFillingState, bool bIntensity, CommonStructs::TColor BackgroundColor);
    // A speed button's glyph on the button face: the bitmap sample inset 4
    // pixels when enabled, the bare face when not.
    static QImage SpeedbuttonGlyph(const QSize &size, const MKartierungEintrag &Kart, bool bEnabled,
        bool bFillingState, bool bIntensity, bool bPaintBorderWidth);
    // Four glyphs of size side by side on grey: up, disabled (a plain
    // shadow box), down, exclusive (on white).
    static QImage SpeedbuttonGlyph4States(
        const QSize &size, const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity);
    // The mapping's texture at the size; a null image without one.
    static QImage TextureGlyph(const QSize &size, const MKartierungEintrag &Kart);
    // RandStaerke nested frames in the border colour around the fill.
    static QImage KartButtonImage(
        const QSize &size, const MKartierungEintrag &Kart, CommonStructs::TColor backColor);
    // A colour button: without drawFrame green ground (white when selected)
    // and black fill when used; with it a $FFE3CD ground, yellow when used,
    // and when drawFrame is true the ground stays and the fill grows by 1.
    static QImage KartButton2Image(const QSize &size, const MKartierungEintrag &Kart, bool used,
        bool selected, std::optional<bool> drawFrame = std::nullopt);

    // ---- sample controls --------------------------------------------------
    // Hint := standard name, enabled := bEnabled, icon := the glyph.
    static void DrawKartierungSpeedbuttonControl(QAbstractButton &sb, const MKartierungEintrag &Kart,
        bool bEnabled, bool bFillingState, bool bIntensity, bool bPaintBorderWidth);
    // The icon's four states from SpeedbuttonGlyph4States.
    static void DrawKartierungSpeedbuttonControl4States(
        QAbstractButton &sb, const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity);
    // The list forms: the box is cleared, each number added as its standard
    // name with the number as the item's data, drawn as a sample by
    // DrawKartierungControls; item 0 is selected, or the last one whose
    // number is flagged; the box takes the enabled state.
    static void DrawKartierungComboboxControl(
        QComboBox &cb, const std::vector<int> &numbers, bool bEnabled, const std::vector<int> &flagged = {});
    static void DrawKartierungListboxControl(QListWidget &lb, const std::vector<int> &numbers, bool bEnabled,
        const std::vector<int> &flagged = {});
    // Button i shows mapping numbers[i] (four-state glyph, or the texture
    // when the mapping has one); then lb, when given, lists the numbers.
    void DrawCardControls(const QList<QAbstractButton *> &buttons, const std::vector<int> &numbers,
        QListWidget *lb, bool bFillingState, bool bIntensity) const;
    static void KartButtonZeichnen(
        QLabel &im, const MKartierungEintrag &Kart, CommonStructs::TColor backColor);
    static void KartButtonZeichnen2(
        QAbstractButton &Button, const MKartierungEintrag &Kart, bool used, bool selected);
    static void KartButtonZeichnen2(
        QAbstractButton &Button, const MKartierungEintrag &Kart, bool used, bool selected, bool drawFrame);
    // Item index of a mapping combo or list box: the mapping stored with it
    // (none or -1: an empty sample), filled as the front end says, brightened
    // while the view renders colours for a colour or texture mapping.
    void DrawKartierungControls(
        QPainter &canvas, const QObject *Control, int index, const QRect &Rect, bool focused) const;
    // The tool form's samples: area buttons 1..9 and solar roofs and
    // modules as 29 x 29 images, line buttons 1..9; the current ones
    // selected.
    QImage MappingAreaImage(int n, int currentAreaNr) const;
    QImage MappingLineImage(int n, int currentLineNr) const;
    QImage MappingSolarImage(int mappingNr, int currentNr) const;

private:
    template <typename Store>
    bool readTable(vxstXMLarchive::MXmlArchive &XmlArch, Store store);
    template <typename Reader>
    bool readFile(const QString &Filename, Reader reader);

    // What an element's mapping is: its number and its special mapping.
    struct MappingState
    {
        int nr = -1;
        std::optional<MKartierungEintrag> special;
    };
    struct MappingChange
    {
        QUuid guid;
        MappingState before, after;
    };
    static MappingState stateOf(const twAttributObjekt &element);
    void restore(twAttributObjekt &element, const MappingState &state);

    std::vector<int> LSpecialmappingNrs;
    // The steps of CardToChoice, by the index their undo package carries.
    std::vector<std::vector<MappingChange>> m_mappingChanges;
    int m_initCount = 0;
};

// The project object's mapping manager; null without a project object or
// before it is initialised.
vx09Kartierungsverwaltung *getKartierungsverwaltung();
