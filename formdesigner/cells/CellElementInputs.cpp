// The text input and the drop-down list.

#include "common/records/Records.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"

#include <QFontMetrics>

using stXMLarchive::MXmlArchive;

namespace {
// Line breaks are kept as "#13" in a value line.
QString encodeLines(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("#13"));
    result.replace(u'\n', QStringLiteral("#13"));
    result.replace(u'\r', QStringLiteral("#13"));
    return result;
}

int fieldTop(const QRect &label)
{
    return label.isNull() ? CellMetrics::Padding : label.bottom() + 1 + CellMetrics::Margin;
}
} // namespace

// Text input.

twCellElementEdit::twCellElementEdit() : twCellElementInput(twQFTyp::qftypEingabe) { }

bool twCellElementEdit::eq(const twCellElement &other) const
{
    if (!twCellElement::eq(other))
        return false;
    const auto &o = static_cast<const twCellElementEdit &>(other);
    return o.lLineCount == lLineCount && sameInputFlags(o) && o.lSystemType == lSystemType;
}

void twCellElementEdit::updateLayout(int cellWidth)
{
    const int labelHeight = startLayout(cellWidth);
    const int fieldHeight = (lControlTextFont.Size + 6) * qMax(lLineCount, 1) + 4;
    lLayout.field = QRect(CellMetrics::Padding, fieldTop(lLayout.label), qMax(cellWidth - 4, 1), fieldHeight);
    lLayout.neededHeight = (labelHeight ? labelHeight : -12) + fieldHeight + 10 + 6;
}

bool twCellElementEdit::CheckMustHave() const
{
    // The program fills a system field, not the user.
    return !lEditText.isEmpty() || !lMustHave || !lSystemType.isEmpty();
}

QString twCellElementEdit::ExportToString(const MCellExportSettings &) const
{
    return lEditText;
}

QString twCellElementEdit::valueToString()
{
    return GUIDToString(lGuid) + u'|' + fieldText(encodeLines(lEditText)) + u'|';
}

void twCellElementEdit::valueFromString(const QString &str)
{
    QString rest = str;
    lEditText = readNext(rest);
    lEditText.replace(QStringLiteral("#13"), QStringLiteral("\r\n"));
}

void twCellElementEdit::fromString(QString &str)
{
    readBaseFields(str);
    lMustHave = readBool(str);
    lCopyData = readBool(str);
    lLineCount = readInt(str, 1);
    // Lines of a system field carry its placeholder after the line count.
    lSystemType = str.isEmpty() ? QString() : readNext(str);
}

void twCellElementEdit::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    for (const char *list : {"Comboboxes", "Checkboxes", "Radiobuttons"}) {
        xml.writeElemOpen(QLatin1String(list));
        xml.writeElemClose();
    }
    writeTail(xml, true, lLayout.field, lEditText);
}

QStringList twCellElementEdit::clickSpeech() const
{
    QStringList texts = twCellElement::clickSpeech();
    const auto &p = CellSpeechParameters();
    if (p.enabled && !lIsSelected && p.ValueOfCurrentEditControl && !lEditText.isEmpty())
        texts.append(lEditText);
    return texts;
}

QStringList twCellElementEdit::valueSpeech() const
{
    return {lEditText};
}

QString twCellElementEdit::ToString() const
{
    return QStringLiteral("QFT_Edit|") + baseFields() + boolText(lMustHave) + u'|' + boolText(lCopyData)
        + u'|' + QString::number(lLineCount) + u'|'
        + (lSystemType.isEmpty() ? QString() : fieldText(lSystemType) + u'|');
}

// Lists with one choice.

void twCellElementChoice::setSelected(int index)
{
    if (index < lNames.size())
        lSelected = index;
}

void twCellElementChoice::setNames(const QStringList &names)
{
    lNames = names;
    insertNoChoice();
}

void twCellElementChoice::setName(int i, const QString &text)
{
    if (i >= 0 && i < lNames.size())
        lNames[i] = text;
}

void twCellElementChoice::insertNoChoice()
{
    if (lMustHave && !lNames.isEmpty() && lNames.first() != noChoiceText())
        lNames.prepend(noChoiceText());
}

bool twCellElementChoice::hasValidChoice() const
{
    const int first = (lMustHave && !lNames.isEmpty() && lNames.first() == noChoiceText()) ? 1 : 0;
    return lSelected >= first && lSelected < lNames.size();
}

// Drop-down list.

twCellElementCombobox::twCellElementCombobox() : twCellElementChoice(twQFTyp::qftypAuswahl) { }

bool twCellElementCombobox::eq(const twCellElement &other) const
{
    if (!twCellElement::eq(other))
        return false;
    const auto &o = static_cast<const twCellElementCombobox &>(other);
    return sameInputFlags(o) && o.lNames == lNames;
}

void twCellElementCombobox::updateLayout(int cellWidth)
{
    const int labelHeight = startLayout(cellWidth);
    const int boxHeight = QFontMetrics(lControlTextFont.toQFont()).height() + 10;
    lLayout.field = QRect(CellMetrics::Padding, fieldTop(lLayout.label), qMax(cellWidth - 4, 1), boxHeight);
    lLayout.neededHeight = labelHeight + boxHeight + 17;
}

bool twCellElementCombobox::CheckMustHave() const
{
    return (lSelected > 0 && lSelected < lNames.size()) || !lMustHave;
}

QString twCellElementCombobox::ExportToString(const MCellExportSettings &settings) const
{
    if (!hasValidChoice())
        return {};
    return settings.ExcelExportDataStrings ? lNames.at(lSelected) : QString::number(lSelected);
}

QString twCellElementCombobox::valueToString()
{
    return GUIDToString(lGuid) + u'|' + QString::number(lSelected) + u'|';
}

void twCellElementCombobox::valueFromString(const QString &str)
{
    QString rest = str;
    setSelected(readInt(rest, 0));
}

void twCellElementCombobox::fromString(QString &str)
{
    readBaseFields(str);
    lMustHave = readBool(str);
    lCopyData = readBool(str);
    lNames.clear();
    while (!str.isEmpty())
        lNames.append(readNext(str));
    insertNoChoice();
}

void twCellElementCombobox::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    xml.writeElemOpen(u"Comboboxes");
    xml.writeElemOpen(u"MComboboxValue");
    writeAttribXML(xml, QStringLiteral("OffsetX"), QString::number(lLayout.field.left()));
    writeAttribXML(xml, QStringLiteral("OffsetY"), QString::number(lLayout.field.top()));
    writeAttribXML(xml, QStringLiteral("Width"), QString::number(lLayout.field.width()));
    writeAttribXML(xml, QStringLiteral("Height"), QString::number(lLayout.field.height()));
    writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("0"));
    xml.writeElemOpen(u"Items");
    for (const QString &item : lNames)
        writeAttribXML(xml, QStringLiteral("string"), item);
    xml.writeElemClose();
    writeAttribXML(xml, QStringLiteral("SelectedIndex"), QString::number(lSelected));
    xml.writeElemClose();
    xml.writeElemClose();
    for (const char *list : {"Checkboxes", "Radiobuttons"}) {
        xml.writeElemOpen(QLatin1String(list));
        xml.writeElemClose();
    }
    writeTail(xml, false, QRect(), QString());
}

QStringList twCellElementCombobox::clickSpeech() const
{
    QStringList texts = twCellElement::clickSpeech();
    const auto &p = CellSpeechParameters();
    if (p.enabled && !lIsSelected && p.ValueOfCurrentEditControl && lSelected >= 0
        && lSelected < lNames.size())
        texts.append(lNames.at(lSelected));
    return texts;
}

QString twCellElementCombobox::ToString() const
{
    QString line
        = QStringLiteral("QFT_CB|") + baseFields() + boolText(lMustHave) + u'|' + boolText(lCopyData) + u'|';
    for (const QString &item : lNames)
        line += fieldText(item) + u'|';
    return line;
}
