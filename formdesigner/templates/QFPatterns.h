#pragma once

// The older, list-shaped form model: per structure level and type name an
// ordered pattern of items (text input, option, choice list, system value),
// stored one item per text line. Node values are a list of lines in pattern
// order, followed by a free remark. Kept free of widgets: the value table is
// a plain row model that a view shows.

#include "formdesigner/cells/CellElement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum twQFLevel {
    qfLevProjekt,
    qfLevGebauede,
    qfLevEbene,
    qfLevBereich,
    qfLevRaum,
    qfLevDoor,
    qfLevWindow,
    qfLevExtension,
    qfLevHole,
    qfLevHeating,
    qfLevDXF,
    qfLevOther,
    qfLevSymbol,
};
constexpr int kQFLevelCount = 13;

enum twQFStatus { qfstatErforderlich, qfstatOptional, qfstatSystem };

enum twQFFormat { qfformNone, qfformString, qfformNumber, qfformEnabled, qfformDisabled };

// System values; the ordinal is what the tables below index.
enum twQFVar {
    qfvarNone,
    qfvarUmfang,
    qfvarNutzungsart,
    qfvarRaumnummer,
    qfvarFlaeche,
    qfvarBezeichner,
    qfvarRaumabmessungen,
    qfvarRaumnummerUndName,
    qfvarGrundflaechen,
    qfvarVollstaendig,
    qfvarHoehe,
    qfvarBezugshoehe,
    qfvarOKFF,
    qfvarAufbauten,
    qfvarFenster,
    qfvarHeizungen,
    qfvarLoecher,
    qfvarTueren,
    qfvarVideos,
    qfvarFotos,
    qfvarAudios,
    qfvarTexte,
    qfvarSkizzen,
    qfvarElementData,
    qfvarWandvolumen,
    qfvarWansaufstandsflaeche,
    qfvarWandflaeche,
    qfvarDeckenflaeche,
    qfvarTuerflaeche,
    qfvarFensterflaeche,
    qfvarDurchgangsflaeche,
    qfvarLichteBreite,
    qfvarLichteHoehe,
    qfvarLichteBreiteInnen,
    qfvarLichteBreiteAussen,
    qfvarLichteHoeheInnen,
    qfvarBreite,
    qfvarLaenge,
    qfvarStuetzhoehe,
    qfvarElemForm,
    qfvarWanddicke,
    qfvarWandabstand,
    qfvarTiefe,
    qfvarTuerFluegel,
    qfvarTuerTyp,
};
constexpr int kQFVarCount = 45;

// Room element kinds a per-element system value can refer to.
enum twQFElemKind { qfElemDoor = 0, qfElemWindow = 1 };

struct twQFVarElemData
{
    int FromElemType = qfElemDoor;
    int ElemIndex = 0;
    int ValueType = 0; // 0 width, 1 height, 2 width x height
    bool operator==(const twQFVarElemData &) const = default;
};

struct twQFItem
{
    QString Bezeichner;
    twQFTyp Typ = twQFTyp::qftypNone;
    QString Gruppe;
    twQFStatus Status = qfstatErforderlich;
    twQFFormat Format = qfformNone;
    twQFVar Variable = qfvarNone;
    bool KeepData = false;
    QStringList Strings;
    twQFVarElemData ElemData;
};

// The template kinds of the form-data patterns, one per level up to the
// library elements and one for the symbols.
enum MVorlageTyp {
    vorQFProjektTypen,
    vorQFGebaeudeTypen,
    vorQFEtagenTypen,
    vorQFBereichTypen,
    vorQFRaumTypen,
    vorQFTuerTypen,
    vorQFFensterTypen,
    vorQFAufbauTypen,
    vorQFLochTypen,
    vorQFHeizkoerperTypen,
    vorQFBibliothekstypen,
    vorQFSymbole,
};

MVorlageTyp twQFLevel2MVorlageTyp(twQFLevel level);
twQFLevel twMVorlageTyp2QFLevel(MVorlageTyp kind);

QString QFVarPlaceholder(twQFVar var);
QString QFVarCaption(twQFVar var, const twQFVarElemData &elem = {});
QString QFLevel2String(twQFLevel level);
QString twQFLevel2String(twQFLevel level);

QString EncodeQFItem(const twQFItem &item);
twQFItem DecodeQFItem(const QString &line);

// The template password is kept scrambled; the same call restores it.
QString ScrambleQFPassword(const QString &text);

// Whether a numeric input of the value table takes the character: digits,
// signs, separators, blank, per cent, apostrophe, CR, backspace and tab.
bool QFNumericKeyAllowed(QChar c);

// One row of the value table or pattern editor.
struct MQFTableRow
{
    enum class Mark { System, Optional, Required, Complete, Incomplete };
    QString caption;
    Mark mark = Mark::Required;
    QString value;
    bool hasCheckBox = false;
    bool checked = false;
    QString copyHint; // pattern editor only
    QStringList choices; // a choice list edits through a combo box
    bool editable = true;
    bool numeric = false; // accepts only the number keys
    bool multiLine = false; // only the remark row takes line feeds
    int item = -1; // pattern item, -1 for the remark row
};

struct MQFTable
{
    QList<MQFTableRow> rows;
};

class twQFPatterns
{
public:
    twQFPatterns();

    twQFLevel ActiveLevel = qfLevProjekt;
    QString ActiveType;
    // Set while every node's completeness must be worked out anew.
    bool MustUpdate = false;

    // The template password is held only scrambled.
    void setTemplatePassword(const QString &password) { lPassword = ScrambleQFPassword(password); }
    QString templatePassword() const { return ScrambleQFPassword(lPassword); }
    const QString &scrambledTemplatePassword() const { return lPassword; }

    QStringList &QFTypes(twQFLevel level) { return lTypes[level]; }
    // Adds a type name to a level with an empty pattern; answers its position.
    int AddType(twQFLevel level, const QString &name);

    void Add(const twQFItem &item);
    void Add(const QString &caption, twQFTyp typ, twQFStatus status, twQFFormat format,
        twQFVar systemVariable, bool keepData);
    // False (and an error shown) for a caption that is the reserved word.
    bool Insert(int nr, const twQFItem &item);

    void ApplyList();
    void Reset();

    bool GetQFPattern(twQFLevel level, const QString &type, QStringList &out) const;
    bool GetQFItemList(twQFLevel level, const QString &type, QList<twQFItem> &out) const;
    int PatternItemsCountAll() const;

    void FillGrid(MQFTable &grid, bool editor, int groupIndex, bool clearGrid) const;
    void GridDataToSL(const MQFTable &grid, QStringList &list) const;
    void SLDataToGrid(MQFTable &grid, const QStringList &list) const;
    // A value-table row's complete or incomplete mark after its value changed.
    void UpdateRowMark(MQFTableRow &row) const;

    bool CheckIfComplete(twQFLevel level, const QString &type, const QStringList &values) const;
    bool CheckIfComplete(const QList<twQFItem> &items, int n, const QString &value) const;

    static QString GetSLRest(const QStringList &list, int fromPos);

    static QString standardType();

private:
    int typeIndex(twQFLevel level, const QString &type) const;
    void updateMark(const QList<twQFItem> &items, MQFTableRow &row) const;
    QStringList *activePattern();

    std::array<QStringList, kQFLevelCount> lTypes;
    std::array<QList<QStringList>, kQFLevelCount> lPattern;
    std::array<QList<QList<twQFItem>>, kQFLevelCount> lItems;
    QString lPassword;
};
