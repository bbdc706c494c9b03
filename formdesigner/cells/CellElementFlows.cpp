// The check-box flow and the radio-button flow: a caption on the left and
// one box per entry flowing in lines to its right, with an optional free
// text after the last entry.

#include "common/records/Records.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"

#include <QCoreApplication>
#include <QFontMetrics>

using stXMLarchive::MXmlArchive;

namespace {
constexpr int BoxBorder = 5; // left and top border inside an entry
constexpr int BoxWidth = 18; // the box itself
constexpr int MarginLeft = 3, MarginTop = 3, MarginRight = 5, MarginBottom = 5;
constexpr int FreeEditLineHeight = 22;

QString nothingChosenText()
{
    return QCoreApplication::translate("twCellElement", "Noch keine Auswahl getroffen");
}

// Places the entries and the free text of a flow; fills the layout from the
// label on and returns the column width.
void layoutFlow(
    MCellLayout &layout, const QStringList &captions, bool hasEdit, const MQFFont &font, int pattern)
{
    const int innerLeft = layout.label.isNull() ? 0 : layout.label.width() + 11;
    const int innerWidth = qMax(layout.width - innerLeft, 1);
    const int boxHeight = font.Size * 2 + BoxBorder * 2;
    layout.boxHeight = boxHeight;
    int x = 0;
    int y = 0;
    int lines = captions.isEmpty() ? 0 : 1;
    for (const QString &caption : captions) {
        int w = flowEntryNaturalWidth(caption, font);
        if (pattern > 0)
            w = ((w + pattern - 1) / pattern) * pattern;
        if (x > 0 && x + MarginLeft + w > innerWidth + BoxBorder) {
            x = 0;
            y += boxHeight + MarginTop + MarginBottom;
            ++lines;
        }
        if (x + MarginLeft + w > innerWidth)
            w = qMax(innerWidth - x - MarginLeft, 1);
        layout.boxes.append(QRect(x + MarginLeft, y + MarginTop, w, boxHeight));
        x += MarginLeft + w + MarginRight;
    }
    int needed = lines * (boxHeight + MarginTop + MarginBottom);
    if (hasEdit) {
        int editLeft = x + MarginLeft;
        int editTop = y + MarginTop + (captions.isEmpty() ? 0 : (boxHeight - FreeEditLineHeight) / 2);
        if (innerWidth - editLeft - MarginRight < 60 && x > 0) {
            editLeft = MarginLeft;
            editTop = y + boxHeight + MarginTop + MarginBottom + MarginTop;
        }
        layout.freeEdit
            = QRect(editLeft, editTop, qMax(innerWidth - editLeft - MarginRight, 1), FreeEditLineHeight);
        needed = layout.freeEdit.bottom() + 1 + 5;
    }
    layout.innerPanel = QRect(innerLeft, CellMetrics::Padding, innerWidth, qMax(needed, 1));
    const int labelNeeds = layout.label.isNull() ? 0 : layout.label.bottom() + 1 + CellMetrics::Margin;
    layout.neededHeight = qMax(needed + CellMetrics::Padding, labelNeeds);
}

void writeFlowBoxes(MXmlArchive &xml, const MCellLayout &layout, const QString &element,
    const QStringList &captions, const std::function<bool(int)> &checked, const QString &groupId)
{
    for (int i = 0; i < captions.size() && i < layout.boxes.size(); ++i) {
        const QRect box = layout.boxes.at(i);
        xml.writeElemOpen(element);
        twCellElement::writeAttribXML(
            xml, QStringLiteral("OffsetX"), QString::number(box.left() + layout.innerPanel.left()));
        twCellElement::writeAttribXML(
            xml, QStringLiteral("OffsetY"), QString::number(box.top() + layout.innerPanel.top()));
        twCellElement::writeAttribXML(xml, QStringLiteral("Width"), QString::number(box.width()));
        const int height = i == captions.size() - 1 ? layout.boxes.first().height() : box.height();
        twCellElement::writeAttribXML(xml, QStringLiteral("Height"), QString::number(height));
        twCellElement::writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("0"));
        twCellElement::writeAttribXML(xml, QStringLiteral("Caption"), captions.at(i));
        twCellElement::writeAttribXML(
            xml, QStringLiteral("Checked"), checked(i) ? QStringLiteral("true") : QStringLiteral("false"));
        if (!groupId.isEmpty())
            twCellElement::writeAttribXML(xml, QStringLiteral("GroupID"), groupId);
        xml.writeElemClose();
    }
}

void writeEmpty(MXmlArchive &xml, const char *name)
{
    xml.writeElemOpen(QLatin1String(name));
    xml.writeElemClose();
}
} // namespace

int flowEntryNaturalWidth(const QString &caption, const MQFFont &font)
{
    return BoxBorder + BoxWidth + QFontMetrics(font.toQFont()).horizontalAdvance(caption) + 4;
}

// Check-box flow.

twCellElementCheckboxFlow::twCellElementCheckboxFlow() : twCellElementInput(twQFTyp::qftypCheckbox) { }

QStringList twCellElementCheckboxFlow::CheckBoxNames() const
{
    QStringList names;
    for (const MGridNamedBoxType &box : lCheckBoxes)
        names.append(box.Name);
    return names;
}

void twCellElementCheckboxFlow::setCheckBoxNames(const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (i < lCheckBoxes.size())
            lCheckBoxes[i].Name = names.at(i);
        else
            lCheckBoxes.append({names.at(i), false});
    }
    while (lCheckBoxes.size() > names.size())
        lCheckBoxes.removeLast();
}

QList<bool> twCellElementCheckboxFlow::CheckBoxModes() const
{
    QList<bool> modes;
    for (const MGridNamedBoxType &box : lCheckBoxes)
        modes.append(box.Checked);
    return modes;
}

void twCellElementCheckboxFlow::setCheckBoxModes(const QList<bool> &modes)
{
    for (int i = 0; i < modes.size(); ++i) {
        if (i < lCheckBoxes.size())
            lCheckBoxes[i].Checked = modes.at(i);
        else
            lCheckBoxes.append({QString(), modes.at(i)});
    }
    while (lCheckBoxes.size() > modes.size())
        lCheckBoxes.removeLast();
}

QString twCellElementCheckboxFlow::CheckBoxName(int i) const
{
    return i >= 0 && i < lCheckBoxes.size() ? lCheckBoxes.at(i).Name : QString();
}

void twCellElementCheckboxFlow::setCheckBoxName(int i, const QString &name)
{
    if (i >= 0 && i < lCheckBoxes.size())
        lCheckBoxes[i].Name = name;
}

bool twCellElementCheckboxFlow::CheckBoxMode(int i) const
{
    return i >= 0 && i < lCheckBoxes.size() && lCheckBoxes.at(i).Checked;
}

void twCellElementCheckboxFlow::setCheckBoxMode(int i, bool checked)
{
    if (i >= 0 && i < lCheckBoxes.size())
        lCheckBoxes[i].Checked = checked;
}

bool twCellElementCheckboxFlow::eq(const twCellElement &other) const
{
    if (!twCellElement::eq(other))
        return false;
    const auto &o = static_cast<const twCellElementCheckboxFlow &>(other);
    return o.lHasEdit == lHasEdit && sameInputFlags(o) && o.CheckBoxNames() == CheckBoxNames()
        && o.lPattern == lPattern;
}

void twCellElementCheckboxFlow::updateLayout(int cellWidth)
{
    lPattern = cellWidth / qMax(lMergedCols, 1);
    startLayout(cellWidth, lPattern);
    layoutFlow(lLayout, CheckBoxNames(), lHasEdit, lControlTextFont, lPattern);
}

bool twCellElementCheckboxFlow::CheckMustHave() const
{
    if (!lMustHave)
        return true;
    const int n = count();
    const int plain = lHasEdit ? n - 1 : n;
    for (int i = 0; i < plain; ++i)
        if (lCheckBoxes.at(i).Checked)
            return true;
    return lHasEdit && n > 0 && lCheckBoxes.at(n - 1).Checked && !lEditText.isEmpty();
}

QString twCellElementCheckboxFlow::ExportToString(const MCellExportSettings &settings) const
{
    QStringList parts;
    for (const MGridNamedBoxType &box : lCheckBoxes) {
        if (settings.ExcelExportDataStrings) {
            if (box.Checked)
                parts.append(box.Name);
        } else {
            parts.append(boolText(box.Checked));
        }
    }
    if (lHasEdit && !lEditText.isEmpty())
        parts.append(lEditText);
    return parts.join(settings.ExportDataSeparator);
}

QString twCellElementCheckboxFlow::valueToString()
{
    QString line = GUIDToString(lGuid) + u'|' + fieldText(lEditText) + u'|';
    for (const MGridNamedBoxType &box : lCheckBoxes)
        line += boolText(box.Checked) + u'|';
    return line;
}

void twCellElementCheckboxFlow::valueFromString(const QString &str)
{
    QString rest = str;
    lEditText = readNext(rest);
    for (MGridNamedBoxType &box : lCheckBoxes) {
        if (rest.isEmpty())
            break;
        box.Checked = readBool(rest);
    }
}

void twCellElementCheckboxFlow::fromString(QString &str)
{
    readBaseFields(str);
    lMustHave = readBool(str);
    lCopyData = readBool(str);
    lHasEdit = readBool(str);
    QStringList names;
    while (!str.isEmpty())
        names.append(readNext(str));
    setCheckBoxNames(names);
}

void twCellElementCheckboxFlow::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    writeEmpty(xml, "Comboboxes");
    xml.writeElemOpen(u"Checkboxes");
    writeFlowBoxes(
        xml, lLayout, QStringLiteral("MCheckboxValue"), CheckBoxNames(),
        [this](int i) { return lCheckBoxes.at(i).Checked; }, QString());
    xml.writeElemClose();
    writeEmpty(xml, "Radiobuttons");
    writeTail(xml, lHasEdit, lLayout.freeEdit.translated(lLayout.innerPanel.topLeft()), lEditText);
}

QStringList twCellElementCheckboxFlow::clickSpeech() const
{
    QStringList texts = twCellElement::clickSpeech();
    const auto &p = CellSpeechParameters();
    if (!p.enabled || lIsSelected || !p.ValueOfCurrentEditControl)
        return texts;
    bool any = false;
    for (int i = 0; i < count(); ++i) {
        if (!lCheckBoxes.at(i).Checked)
            continue;
        any = true;
        texts.append(lHasEdit && i == count() - 1 ? lEditText : lCheckBoxes.at(i).Name);
    }
    if (!any)
        texts.append(nothingChosenText());
    return texts;
}

QStringList twCellElementCheckboxFlow::valueSpeech() const
{
    return {lEditText};
}

QString twCellElementCheckboxFlow::ToString() const
{
    QString line = QStringLiteral("QFT_CBFlow|") + baseFields() + boolText(lMustHave) + u'|'
        + boolText(lCopyData) + u'|' + boolText(lHasEdit) + u'|';
    for (const MGridNamedBoxType &box : lCheckBoxes)
        line += fieldText(box.Name) + u'|';
    return line;
}

// Radio-button flow.

twCellElementRadiobuttonFlow::twCellElementRadiobuttonFlow() : twCellElementChoice(twQFTyp::qftypRadiobutton)
{
}

bool twCellElementRadiobuttonFlow::eq(const twCellElement &other) const
{
    if (!twCellElement::eq(other))
        return false;
    const auto &o = static_cast<const twCellElementRadiobuttonFlow &>(other);
    return o.lHasEdit == lHasEdit && sameInputFlags(o) && o.lNames == lNames && o.lPattern == lPattern;
}

void twCellElementRadiobuttonFlow::updateLayout(int cellWidth)
{
    lPattern = cellWidth / qMax(lMergedCols, 1);
    startLayout(cellWidth, lPattern);
    layoutFlow(lLayout, lNames, lHasEdit, lControlTextFont, lPattern);
}

bool twCellElementRadiobuttonFlow::CheckMustHave() const
{
    if (!lMustHave)
        return true;
    const int n = count();
    const int plainEnd = lHasEdit ? n - 1 : n;
    if (lSelected >= 1 && lSelected < plainEnd)
        return true;
    return lHasEdit && n > 1 && lSelected == n - 1 && !lEditText.isEmpty();
}

QString twCellElementRadiobuttonFlow::ExportToString(const MCellExportSettings &settings) const
{
    if (!hasValidChoice())
        return lHasEdit ? lEditText : QString();
    return settings.ExcelExportDataStrings ? lNames.at(lSelected) : QString::number(lSelected);
}

QString twCellElementRadiobuttonFlow::valueToString()
{
    return GUIDToString(lGuid) + u'|' + QString::number(lSelected) + u'|' + fieldText(lEditText) + u'|';
}

void twCellElementRadiobuttonFlow::valueFromString(const QString &str)
{
    QString rest = str;
    setSelected(readInt(rest, 0));
    lEditText = readNext(rest);
}

void twCellElementRadiobuttonFlow::fromString(QString &str)
{
    readBaseFields(str);
    lMustHave = readBool(str);
    lCopyData = readBool(str);
    lHasEdit = readBool(str);
    lNames.clear();
    while (!str.isEmpty())
        lNames.append(readNext(str));
    insertNoChoice();
}

void twCellElementRadiobuttonFlow::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    writeEmpty(xml, "Comboboxes");
    writeEmpty(xml, "Checkboxes");
    xml.writeElemOpen(u"Radiobuttons");
    writeFlowBoxes(
        xml, lLayout, QStringLiteral("MRadiobuttonValue"), lNames, [this](int i) { return i == lSelected; },
        QString::number(lY));
    xml.writeElemClose();
    writeTail(xml, lHasEdit, lLayout.freeEdit.translated(lLayout.innerPanel.topLeft()), lEditText);
}

QStringList twCellElementRadiobuttonFlow::clickSpeech() const
{
    QStringList texts = twCellElement::clickSpeech();
    const auto &p = CellSpeechParameters();
    if (!p.enabled || lIsSelected)
        return texts;
    if (lSelected < 0)
        texts.append(nothingChosenText());
    else if (lHasEdit && lSelected == count() - 1)
        texts.append(lEditText);
    else if (lSelected < count())
        texts.append(lNames.at(lSelected));
    return texts;
}

QStringList twCellElementRadiobuttonFlow::valueSpeech() const
{
    return {lEditText};
}

QString twCellElementRadiobuttonFlow::ToString() const
{
    QString line = QStringLiteral("QFT_RBFlow|") + baseFields() + boolText(lMustHave) + u'|'
        + boolText(lCopyData) + u'|' + boolText(lHasEdit) + u'|';
    for (const QString &name : lNames)
        line += fieldText(name) + u'|';
    return line;
}
