#include "formdesigner/templates/QFPatterns.h"

#include "common/system/Prompt.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("twQFPatterns", text);
}

struct VarText
{
    const char *placeholder;
    const char *caption;
};

// Indexed by twQFVar.
constexpr VarText kVars[kQFVarCount] = {
    {"", ""},
    {"%circumference%", "Umfang"},
    {"%room_usage%", "Nutzungsart"},
    {"%room_number%", "Raumnummer"},
    {"%area%", "Fläche"},
    {"%caption%", "Bezeichner"},
    {"%room_dimensions%", "Raumabmessungen (Rechteck)"},
    {"%number_name%", "Raum-Nr. - Raumname"},
    {"%#baseforms%", "Anzahl Flächen"},
    {"%#complete%", "vollständig"},
    {"%height%", "Höhe"},
    {"%floor_height%", "Bezugshöhe"},
    {"%floor_offset%", "Oberkante Fertigfußboden"},
    {"%#superstructures%", "Anzahl Aufbauten"},
    {"%#windows%", "Anzahl Fenster"},
    {"%#heating%", "Anzahl Heizkörper"},
    {"%#holes%", "Anzahl Durchgänge"},
    {"%#doors%", "Anzahl Türen"},
    {"%#videos%", "Anzahl Videos"},
    {"%#photos%", "Anzahl Fotos"},
    {"%#audios%", "Anzahl Audios"},
    {"%#texts%", "Anzahl Texte"},
    {"%#sketches%", "Anzahl Skizzen"},
    {"%element_data%", ""},
    {"%wall_volume%", "Wandvolumen"},
    {"%wall_base_area%", "Wandaufstandsfläche"},
    {"%wall_surface%", "Seitenflächen (brutto)"},
    {"%ceiling_surface%", "Deckenfläche"},
    {"%door_surface%", "Türfläche"},
    {"%window_surface%", "Fensterfläche"},
    {"%passage_surface%", "Durchgangsfläche"},
    {"%clear_span%", "Lichte Breite"},
    {"%clear_height%", "Lichte Höhe"},
    {"%clear_width_inside%", "Lichte Breite innen"},
    {"%clear_width_outside%", "Lichte Breite außen"},
    {"%clear_height_inside%", "Lichte Höhe innen"},
    {"%width%", "Breite"},
    {"%length%", "Länge"},
    {"%support_height%", "Stützhöhe"},
    {"%element_form%", "Elementform"},
    {"%wall_thickness%", "Wanddicke"},
    {"%wall_distance%", "Wandabstand"},
    {"%depth%", "Tiefe"},
    {"%door_leaves%", "Anzahl Türflügel"},
    {"%door_type%", "Öffnungsart"},
};

const char *const kStatusWords[] = {"required", "optional", "system"};
const char *const kFormatWords[] = {"", "string", "number", "enabled", "disabled"};

QString kindWord(twQFTyp typ)
{
    switch (typ) {
    case twQFTyp::qftypEingabe:
        return QStringLiteral("input");
    case twQFTyp::qftypCheckbox:
        return QStringLiteral("options");
    case twQFTyp::qftypAuswahl:
        return QStringLiteral("list");
    default:
        return QString();
    }
}

bool validVar(twQFVar var)
{
    return var >= 0 && var < kQFVarCount;
}

} // namespace

QString QFVarPlaceholder(twQFVar var)
{
    return validVar(var) ? QString::fromUtf8(kVars[var].placeholder) : QString();
}

QString QFVarCaption(twQFVar var, const twQFVarElemData &elem)
{
    if (!validVar(var))
        return QString();
    if (var != qfvarElementData)
        return tr(kVars[var].caption);
    static const char *const door[] = {"Tür %1 - Breite", "Tür %1 - Höhe", "Tür %1 - Breite x Höhe"};
    static const char *const window[]
        = {"Fenster %1 - Breite", "Fenster %1 - Höhe", "Fenster %1 - Breite x Höhe"};
    if (elem.ValueType < 0 || elem.ValueType > 2)
        return QString();
    if (elem.FromElemType == qfElemDoor)
        return tr(door[elem.ValueType]).arg(elem.ElemIndex);
    if (elem.FromElemType == qfElemWindow)
        return tr(window[elem.ValueType]).arg(elem.ElemIndex);
    return QString();
}

QString QFLevel2String(twQFLevel level)
{
    switch (level) {
    case qfLevProjekt:
        return tr("Projekt");
    case qfLevEbene:
        return tr("Etage");
    case qfLevBereich:
        return tr("Bereich");
    case qfLevRaum:
        return tr("Raum");
    default:
        return QString();
    }
}

QString twQFLevel2String(twQFLevel level)
{
    static const char *const names[kQFLevelCount] = {"project", "undefined", "floor", "area", "room", "door",
        "window", "extension", "hole", "heating", "library", "undefined", "multimedia"};
    return level >= 0 && level < kQFLevelCount ? QString::fromLatin1(names[level]) : QString();
}

MVorlageTyp twQFLevel2MVorlageTyp(twQFLevel level)
{
    // The kinds stand in the order of the levels up to the library elements.
    return level >= qfLevProjekt && level <= qfLevDXF ? MVorlageTyp(level) : vorQFSymbole;
}

twQFLevel twMVorlageTyp2QFLevel(MVorlageTyp kind)
{
    return kind >= vorQFProjektTypen && kind <= vorQFBibliothekstypen ? twQFLevel(kind) : qfLevOther;
}

QString EncodeQFItem(const twQFItem &item)
{
    QString line = QString(item.Bezeichner).replace(QLatin1Char('|'), QLatin1Char('/'));
    line += QLatin1Char('|') + QLatin1String(kStatusWords[item.Status]) + QLatin1Char('|');
    if (item.Status == qfstatSystem) {
        line += QFVarPlaceholder(item.Variable);
        if (item.Variable == qfvarElementData)
            line += QStringLiteral("|%1|%2|%3|")
                        .arg(item.ElemData.FromElemType)
                        .arg(item.ElemData.ElemIndex)
                        .arg(item.ElemData.ValueType);
    } else {
        line += kindWord(item.Typ);
        if (item.Typ == twQFTyp::qftypAuswahl) {
            for (const QString &entry : item.Strings)
                line += QLatin1Char('|') + entry;
        } else if (item.Format != qfformNone) {
            line += QLatin1Char('|') + QLatin1String(kFormatWords[item.Format]);
        }
    }
    line += item.KeepData ? QStringLiteral("|keep_data") : QStringLiteral("|not_keep_data");
    return line;
}

twQFItem DecodeQFItem(const QString &line)
{
    twQFItem item;
    QStringList fields = line.split(QLatin1Char('|'));
    auto take = [&fields]() { return fields.isEmpty() ? QString() : fields.takeFirst(); };
    item.Bezeichner = take();
    const QString status = take();
    for (int i = 0; i < 3; ++i)
        if (status == QLatin1String(kStatusWords[i]))
            item.Status = twQFStatus(i);
    const QString kind = take();
    if (item.Status == qfstatSystem) {
        item.Typ = twQFTyp::qftypNone;
        item.Format = qfformNone;
        for (int v = 1; v < kQFVarCount; ++v)
            if (kind == QLatin1String(kVars[v].placeholder))
                item.Variable = twQFVar(v);
        if (item.Variable == qfvarElementData) {
            item.ElemData.FromElemType = take().toInt();
            item.ElemData.ElemIndex = take().toInt();
            item.ElemData.ValueType = take().toInt();
            if (!fields.isEmpty() && fields.first().isEmpty())
                take(); // the empty field after the closing "|"
        }
        item.Bezeichner = QFVarCaption(item.Variable, item.ElemData);
    } else if (kind == QLatin1String("list")) {
        item.Typ = twQFTyp::qftypAuswahl;
        // Entries run up to the last field, which holds the keep word.
        while (fields.size() > 1)
            item.Strings << take();
    } else {
        if (kind == QLatin1String("input"))
            item.Typ = twQFTyp::qftypEingabe;
        else if (kind == QLatin1String("options"))
            item.Typ = twQFTyp::qftypCheckbox;
        if ((item.Typ == twQFTyp::qftypEingabe || item.Typ == twQFTyp::qftypCheckbox) && fields.size() > 1) {
            const QString format = take();
            for (int f = 1; f < 5; ++f)
                if (format == QLatin1String(kFormatWords[f]))
                    item.Format = twQFFormat(f);
        }
    }
    item.KeepData = fields.join(QLatin1Char('|')) == QLatin1String("keep_data");
    return item;
}

bool QFNumericKeyAllowed(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+-/ ,.%'\r\b\t").contains(c);
}

QString ScrambleQFPassword(const QString &text)
{
    static const char16_t mask[] = {0x5A, 0x13, 0x2C, 0x47, 0x1E, 0x69, 0x35, 0x0B};
    QString out = text;
    for (int i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(out[i].unicode() ^ mask[i % 8]));
    return out;
}

QString twQFPatterns::standardType()
{
    return QStringLiteral("< Standard >");
}

twQFPatterns::twQFPatterns() : ActiveType(standardType())
{
    for (int l = 0; l < kQFLevelCount; ++l) {
        lTypes[l] = QStringList {standardType()};
        lPattern[l] = {QStringList()};
        lItems[l] = {QList<twQFItem>()};
    }
}

int twQFPatterns::AddType(twQFLevel level, const QString &name)
{
    const int existing = typeIndex(level, name);
    if (existing >= 0)
        return existing;
    lTypes[level] << name;
    lPattern[level] << QStringList();
    lItems[level] << QList<twQFItem>();
    return int(lTypes[level].size()) - 1;
}

int twQFPatterns::typeIndex(twQFLevel level, const QString &type) const
{
    if (level < 0 || level >= kQFLevelCount)
        return -1;
    return int(lTypes[level].indexOf(type));
}

QStringList *twQFPatterns::activePattern()
{
    const int t = typeIndex(ActiveLevel, ActiveType);
    return t < 0 ? nullptr : &lPattern[ActiveLevel][t];
}

void twQFPatterns::Add(const twQFItem &item)
{
    if (QStringList *pattern = activePattern())
        pattern->append(EncodeQFItem(item));
}

void twQFPatterns::Add(const QString &caption, twQFTyp typ, twQFStatus status, twQFFormat format,
    twQFVar systemVariable, bool keepData)
{
    twQFItem item;
    item.Bezeichner = caption;
    item.Typ = typ;
    item.Status = status;
    item.Format = format;
    item.Variable = systemVariable;
    item.KeepData = keepData;
    Add(item);
}

bool twQFPatterns::Insert(int nr, const twQFItem &item)
{
    if (item.Bezeichner == tr("name")) {
        prompt().error(tr("Ungültiger Bezeichner!"));
        return false;
    }
    QStringList *pattern = activePattern();
    if (!pattern)
        return false;
    pattern->insert(qBound(0, nr, int(pattern->size())), EncodeQFItem(item));
    return true;
}

void twQFPatterns::ApplyList()
{
    for (int l = 0; l < kQFLevelCount; ++l)
        for (int t = 0; t < lPattern[l].size(); ++t) {
            QList<twQFItem> items;
            for (const QString &line : lPattern[l][t])
                items << DecodeQFItem(line);
            lItems[l][t] = items;
        }
}

void twQFPatterns::Reset()
{
    for (int l = 0; l < kQFLevelCount; ++l)
        for (int t = 0; t < lPattern[l].size(); ++t) {
            lPattern[l][t].clear();
            lItems[l][t].clear();
        }
}

bool twQFPatterns::GetQFPattern(twQFLevel level, const QString &type, QStringList &out) const
{
    const int t = typeIndex(level, type);
    if (t < 0)
        return false;
    out = lPattern[level][t];
    return true;
}

bool twQFPatterns::GetQFItemList(twQFLevel level, const QString &type, QList<twQFItem> &out) const
{
    const int t = typeIndex(level, type);
    if (t < 0)
        return false;
    out = lItems[level][t];
    return true;
}

int twQFPatterns::PatternItemsCountAll() const
{
    int count = 0;
    for (const auto &level : lPattern)
        for (const QStringList &pattern : level)
            count += int(pattern.size());
    return count;
}

void twQFPatterns::FillGrid(MQFTable &grid, bool editor, int /*groupIndex*/, bool clearGrid) const
{
    if (clearGrid)
        grid.rows.clear();
    QList<twQFItem> items;
    GetQFItemList(ActiveLevel, ActiveType, items);
    const bool copyColumn = editor && ActiveLevel != qfLevProjekt;
    for (int n = 0; n < items.size(); ++n) {
        const twQFItem &item = items[n];
        MQFTableRow row;
        row.item = n;
        row.caption = editor && item.Status == qfstatSystem ? tr("Systemvariable") : item.Bezeichner;
        if (editor)
            row.mark = item.Status == qfstatSystem ? MQFTableRow::Mark::System
                : item.Status == qfstatOptional    ? MQFTableRow::Mark::Optional
                                                   : MQFTableRow::Mark::Required;
        else
            row.mark = CheckIfComplete(items, n, QString()) ? MQFTableRow::Mark::Complete
                                                            : MQFTableRow::Mark::Incomplete;
        if (item.Status == qfstatSystem) {
            row.editable = false;
            if (editor)
                row.value = QFVarCaption(item.Variable, item.ElemData);
        } else if (item.Typ == twQFTyp::qftypEingabe) {
            row.numeric = item.Format == qfformNumber;
            if (editor)
                row.value = item.Format == qfformString ? QStringLiteral("abc...")
                    : item.Format == qfformNumber       ? QStringLiteral("123...")
                                                        : QString();
        } else if (item.Typ == twQFTyp::qftypCheckbox) {
            row.hasCheckBox = true;
            row.checked = item.Format == qfformEnabled;
        } else if (item.Typ == twQFTyp::qftypAuswahl) {
            row.choices = item.Strings;
            if (editor)
                row.value = item.Strings.join(QStringLiteral(" | "));
        }
        if (copyColumn)
            row.copyHint = item.KeepData ? tr("   [wird kopiert]") : tr("   [wird nicht kopiert]");
        grid.rows << row;
    }
    MQFTableRow remark;
    remark.caption = tr("Bemerkungen");
    remark.mark = editor ? MQFTableRow::Mark::Optional : MQFTableRow::Mark::Complete;
    remark.multiLine = true;
    if (copyColumn)
        remark.copyHint = tr("   [wird kopiert]");
    grid.rows << remark;
}

void twQFPatterns::GridDataToSL(const MQFTable &grid, QStringList &list) const
{
    list.clear();
    QList<twQFItem> items;
    GetQFItemList(ActiveLevel, ActiveType, items);
    for (int n = 0; n < items.size() && n < grid.rows.size(); ++n) {
        const twQFItem &item = items[n];
        const MQFTableRow &row = grid.rows[n];
        if (item.Status == qfstatSystem)
            list << QFVarPlaceholder(item.Variable);
        else if (row.hasCheckBox)
            list << (row.checked ? QStringLiteral("ja") : QStringLiteral("nein"));
        else
            list << row.value;
    }
    if (grid.rows.size() > items.size())
        list << grid.rows[items.size()].value;
}

void twQFPatterns::SLDataToGrid(MQFTable &grid, const QStringList &list) const
{
    if (grid.rows.isEmpty())
        return;
    const int last = int(grid.rows.size()) - 1;
    for (int n = 0; n < list.size() && n < last; ++n) {
        MQFTableRow &row = grid.rows[n];
        if (row.hasCheckBox && (list[n] == QLatin1String("ja") || list[n] == QLatin1String("nein")))
            row.checked = list[n] == QLatin1String("ja");
        else
            row.value = list[n];
    }
    if (list.size() > last)
        grid.rows[last].value = GetSLRest(list, last);
    // Marks follow the loaded values.
    QList<twQFItem> items;
    GetQFItemList(ActiveLevel, ActiveType, items);
    for (MQFTableRow &row : grid.rows)
        updateMark(items, row);
}

void twQFPatterns::UpdateRowMark(MQFTableRow &row) const
{
    QList<twQFItem> items;
    GetQFItemList(ActiveLevel, ActiveType, items);
    updateMark(items, row);
}

void twQFPatterns::updateMark(const QList<twQFItem> &items, MQFTableRow &row) const
{
    if (row.item >= 0
        && (row.mark == MQFTableRow::Mark::Complete || row.mark == MQFTableRow::Mark::Incomplete))
        row.mark = CheckIfComplete(items, row.item, row.value) ? MQFTableRow::Mark::Complete
                                                               : MQFTableRow::Mark::Incomplete;
}

bool twQFPatterns::CheckIfComplete(const QList<twQFItem> &items, int n, const QString &value) const
{
    if (n < 0 || n >= items.size())
        return true;
    const twQFItem &item = items[n];
    if (item.Status != qfstatErforderlich)
        return true;
    if (value.isEmpty())
        return false;
    if (item.Typ == twQFTyp::qftypAuswahl && !item.Strings.isEmpty())
        return value != item.Strings.first();
    return true;
}

bool twQFPatterns::CheckIfComplete(twQFLevel level, const QString &type, const QStringList &values) const
{
    QList<twQFItem> items;
    if (!GetQFItemList(level, type, items))
        return true;
    for (int n = 0; n < items.size(); ++n)
        if (!CheckIfComplete(items, n, n < values.size() ? values[n] : QString()))
            return false;
    return true;
}

QString twQFPatterns::GetSLRest(const QStringList &list, int fromPos)
{
    QStringList rest;
    for (int i = qMax(0, fromPos); i < list.size(); ++i)
        if (!list[i].isEmpty())
            rest << list[i];
    return rest.join(QStringLiteral("\r\n"));
}
