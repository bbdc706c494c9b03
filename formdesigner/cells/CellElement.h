#pragma once

// A cell of a form: its place on the 12-column grid, caption, fonts and
// colours, the value the user enters, its design line and value line, its
// spreadsheet cell content, and where its controls stand (computed from the
// font metrics, so that exports and checks need no widgets). The grid owns
// its cells; the grid's view builds the widgets from the cell's layout.

#include "formdesigner/cells/CellFont.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace stXMLarchive {
class MXmlArchive;
}

enum class twQFTyp {
    qftypNone = 0,
    qftypEingabe = 1,
    qftypCheckbox = 2,
    qftypAuswahl = 3,
    qftypRadiobutton = 4,
    qftypMultimedia = 5,
    qftypUeberschrift = 6,
    qftypLeerzeile = 7,
};

struct MGridNamedBoxType
{
    QString Name;
    bool Checked = false;
    friend bool operator==(const MGridNamedBoxType &, const MGridNamedBoxType &) = default;
};

// What the text export of a cell reads of the designer's settings.
struct MCellExportSettings
{
    bool ExcelExportDataStrings = false;
    QString ExportDataSeparator = QStringLiteral(";");
    QString ExportPath; // where media files are copied
};

// Where the controls stand inside the cell panel, in pixels.
struct MCellLayout
{
    int width = 0;
    QRect label; // null without a caption
    QRect field; // text field, combo box or media button
    QRect fileLabel; // media cell
    QRect innerPanel; // flows
    QList<QRect> boxes; // flows, within the inner panel
    QRect freeEdit; // flows, within the inner panel
    int boxHeight = 0;
    int neededHeight = 0;
};

class twCellElement
{
public:
    explicit twCellElement(twQFTyp type);
    virtual ~twCellElement();
    twCellElement(const twCellElement &) = delete;
    twCellElement &operator=(const twCellElement &) = delete;

    twQFTyp CellType() const { return lCellType; }
    QUuid Guid() const { return lGuid; }
    void setGuid(const QUuid &guid) { lGuid = guid; }
    int X() const { return lX; }
    void setX(int x) { lX = x; }
    int Y() const { return lY; }
    void setY(int y) { lY = y; }
    QString Name() const { return lName; }
    void setName(const QString &name) { lName = name; }
    bool Enabled() const { return lEnabled; }
    void setEnabled(bool enabled) { lEnabled = enabled; }
    const MQFFont &LabelFont() const { return lLabelFont; }
    void setLabelFont(const MQFFont &font) { lLabelFont = font; }
    const MQFFont &ControlTextFont() const { return lControlTextFont; }
    void setControlTextFont(const MQFFont &font) { lControlTextFont = font; }
    TColor ActiveFontColor() const { return lActiveFontColor; }
    void setActiveFontColor(TColor color) { lActiveFontColor = color; }
    TColor BackColor() const { return lBackColor; }
    void setBackColor(TColor color) { lBackColor = color; }
    int MergedCols() const { return lMergedCols; }
    void setMergedCols(int cols) { lMergedCols = cols; }
    int MergedRows() const { return lMergedRows; }
    void setMergedRows(int rows) { lMergedRows = rows; }
    bool IsSelected() const { return lIsSelected; }
    void setIsSelected(bool selected) { lIsSelected = selected; }
    // The band colour the grid gives the cell panel.
    TColor BandColor() const { return lBandColor; }
    void setBandColor(TColor color) { lBandColor = color; }

    virtual int NeededRowHeight() const { return 0; }
    // Same kind and caption, and the kind's own design values.
    virtual bool eq(const twCellElement &other) const;
    // Places the controls in a cell panel of that width; the row needs at
    // least layout().neededHeight pixels.
    virtual void updateLayout(int cellWidth);
    const MCellLayout &layout() const { return lLayout; }
    virtual bool CheckMustHave() const { return true; }
    virtual QString ExportToString(const MCellExportSettings &settings) const;
    virtual QString valueToString();
    virtual void valueFromString(const QString &str);
    virtual void fromString(QString &str);
    // The content of one spreadsheet cell (inside "CellData").
    virtual void toXML(stXMLarchive::MXmlArchive &xml) const;
    virtual void toXMLmx(stXMLarchive::MXmlArchive &) const { }
    // Whether the cell has a text field (text input, flow free text).
    virtual bool hasActiveEdit() const { return false; }
    // The texts a click speaks, in order (see onClick).
    virtual QStringList clickSpeech() const;
    virtual QStringList valueSpeech() const { return {}; }
    void onClick();
    void speakValue();
    // The design line.
    virtual QString ToString() const;

    // Callbacks bound by the grid.
    std::function<void(int, int)> OnSelectCellProc;
    std::function<void(int, int)> OnCellValueChangedProc;
    std::function<void(bool)> OnSelectNextCellProc;
    void SelectNextCell(bool goForward);
    void CellValueChanged();

    static void writeAttribXML(stXMLarchive::MXmlArchive &xml, const QString &name, const QString &value);

    // Reading and writing the fields of a line.
    static QString readNext(QString &str);
    static QString boolText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }
    static bool readBool(QString &str);
    static int readInt(QString &str, int fallback);
    // A text field: "|" would end it, so it is written as "/".
    static QString fieldText(const QString &text);
    static QString noChoiceText();

protected:
    QString baseFields() const;
    void readBaseFields(QString &str);
    void writeBaseXML(stXMLarchive::MXmlArchive &xml) const;
    static void writeEmptyLists(stXMLarchive::MXmlArchive &xml);
    static void writeItemXML(stXMLarchive::MXmlArchive &xml, const QString &element, const QRect &rect,
        const QString &textName, const QString &text);
    // Lays out the caption label at the top left; its height (0 without
    // caption).
    int layoutLabel(bool widenToPattern = false, int pattern = 0);
    // A fresh layout of that width with the label (widened in steps of the
    // pattern when one is given); the label's height.
    int startLayout(int cellWidth, int pattern = 0);
    // The lists "Edits" (with the text field when there is one), "Labels"
    // (with the caption label when there is one) and "Images".
    void writeTail(
        stXMLarchive::MXmlArchive &xml, bool withEdit, const QRect &edit, const QString &editText) const;
    void speak(const QStringList &texts) const;

    QUuid lGuid;
    int lX = 0;
    int lY = 0;
    QString lName;
    QString lParentName;
    bool lEnabled = false;
    TColor lActiveFontColor = 0;
    TColor lBackColor = 0xFFFFFF;
    MQFFont lLabelFont;
    MQFFont lControlTextFont;
    int lMergedCols = 12;
    int lMergedRows = 1;
    bool lIsSelected = false;
    twQFTyp lCellType = twQFTyp::qftypNone;
    TColor lBandColor = 0xFFFFFF;
    MCellLayout lLayout;
};

// The speech settings the cells speak by (copied from the start file).
namespace CommonStructs {
struct SpeechEngineParametersP;
}
CommonStructs::SpeechEngineParametersP &CellSpeechParameters();

// Layout constants of the cells.
namespace CellMetrics {
constexpr int Padding = 2;
constexpr int Margin = 5;
constexpr int FreeEditHeight = 27;
} // namespace CellMetrics
