#include "formdesigner/cells/CellElement.h"

#include "app/input/InkSettings.h"
#include "app/input/SpeechEngine2.h"
#include "common/records/Records.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/CellServices.h"
#include "formdesigner/cells/XMLExportHelper.h"
#include "formdesigner/grid/GridRoutines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScopedValueRollback>

using stXMLarchive::MXmlArchive;

namespace {
MCellFileAccess *gFileAccess = nullptr;
MCellMediaForms *gMediaForms = nullptr;
CommonStructs::SpeechEngineParametersP gSpeech;
} // namespace

MCellFileAccess *CellFileAccess()
{
    return gFileAccess;
}

void SetCellFileAccess(MCellFileAccess *access)
{
    gFileAccess = access;
}

MCellMediaForms *CellMediaForms()
{
    return gMediaForms;
}

void SetCellMediaForms(MCellMediaForms *forms)
{
    gMediaForms = forms;
}

CommonStructs::SpeechEngineParametersP &CellSpeechParameters()
{
    return gSpeech;
}

namespace {
// Set while CreateCellForTag builds a cell whose GUID its text gives: drawing
// a fresh one (from the system's random source) would be thrown away.
thread_local bool tGuidFromText = false;
} // namespace

twCellElement::twCellElement(twQFTyp type)
    : lGuid(tGuidFromText ? QUuid() : QUuid::createUuid()), lCellType(type)
{
    lLabelFont.Color = 0x800000;
    lControlTextFont.Color = 0x800000;
}

twCellElement::~twCellElement() = default;

QString twCellElement::noChoiceText()
{
    return QCoreApplication::translate("twCellElement", "Keine Auswahl");
}

QString twCellElement::readNext(QString &str)
{
    const qsizetype bar = str.indexOf(u'|');
    if (bar < 0) {
        QString rest = str;
        str.clear();
        return rest;
    }
    QString field = str.left(bar);
    str.remove(0, bar + 1);
    return field;
}

bool twCellElement::readBool(QString &str)
{
    const QString field = readNext(str).trimmed();
    if (field.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value != 0;
}

int twCellElement::readInt(QString &str, int fallback)
{
    bool ok = false;
    const int value = readNext(str).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString twCellElement::fieldText(const QString &text)
{
    QString result = text;
    result.replace(u'|', u'/');
    return result;
}

QString twCellElement::baseFields() const
{
    return GUIDToString(lGuid) + u'|' + QString::number(lX) + u'|' + QString::number(lY) + u'|'
        + fieldText(lName) + u'|';
}

void twCellElement::readBaseFields(QString &str)
{
    lGuid = TextToGUID(readNext(str));
    lX = readInt(str, 0);
    lY = readInt(str, 0);
    lName = readNext(str);
}

QString twCellElement::ToString() const
{
    return baseFields();
}

void twCellElement::fromString(QString &str)
{
    readBaseFields(str);
}

bool twCellElement::eq(const twCellElement &other) const
{
    return other.lCellType == lCellType && other.lName == lName;
}

QString twCellElement::ExportToString(const MCellExportSettings &) const
{
    return {};
}

QString twCellElement::valueToString()
{
    return GUIDToString(lGuid) + u'|';
}

void twCellElement::valueFromString(const QString &) { }

int twCellElement::layoutLabel(bool widenToPattern, int pattern)
{
    lLayout.label = QRect();
    if (lName.isEmpty())
        return 0;
    const QFontMetrics fm(lLabelFont.toQFont());
    int width = fm.horizontalAdvance(lName) + 2;
    if (lLabelFont.Italic)
        width = WidenForItalicWidth(width, lLabelFont.Size);
    if (widenToPattern && pattern > 0)
        width = ((width + pattern - 1) / pattern) * pattern;
    width = qMin(width, qMax(lLayout.width - 2 * CellMetrics::Margin, 1));
    lLayout.label
        = QRect(CellMetrics::Margin, CellMetrics::Padding + CellMetrics::Margin, width, fm.height());
    return fm.height();
}

int twCellElement::startLayout(int cellWidth, int pattern)
{
    lLayout = MCellLayout();
    lLayout.width = cellWidth;
    return layoutLabel(pattern > 0, pattern);
}

void twCellElement::writeTail(
    MXmlArchive &xml, bool withEdit, const QRect &edit, const QString &editText) const
{
    xml.writeElemOpen(u"Edits");
    if (withEdit)
        writeItemXML(xml, QStringLiteral("MEditItem"), edit, QStringLiteral("Text"), editText);
    xml.writeElemClose();
    xml.writeElemOpen(u"Labels");
    if (!lLayout.label.isNull())
        writeItemXML(xml, QStringLiteral("MLabelItem"), lLayout.label, QStringLiteral("Text"), lName);
    xml.writeElemClose();
    xml.writeElemOpen(u"Images");
    xml.writeElemClose();
}

void twCellElement::updateLayout(int cellWidth)
{
    const int h = startLayout(cellWidth);
    lLayout.neededHeight = h ? h + 2 * CellMetrics::Margin + CellMetrics::Padding : 0;
}

void twCellElement::writeAttribXML(MXmlArchive &xml, const QString &name, const QString &value)
{
    MXMLExportHelper::writeAttribXML(xml, name, value);
}

void twCellElement::writeBaseXML(MXmlArchive &xml) const
{
    MXMLExportHelper::writeBaseFields(xml, lMergedRows, lMergedCols, lBackColor);
}

void twCellElement::writeEmptyLists(MXmlArchive &xml)
{
    MXMLExportHelper::writeEmptyLists(xml);
}

void twCellElement::writeItemXML(
    MXmlArchive &xml, const QString &element, const QRect &rect, const QString &textName, const QString &text)
{
    xml.writeElemOpen(element);
    writeAttribXML(xml, QStringLiteral("OffsetX"), QString::number(rect.left()));
    writeAttribXML(xml, QStringLiteral("OffsetY"), QString::number(rect.top()));
    writeAttribXML(xml, QStringLiteral("Width"), QString::number(rect.width()));
    writeAttribXML(xml, QStringLiteral("Height"), QString::number(rect.height()));
    writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("0"));
    writeAttribXML(xml, textName, text);
    xml.writeElemClose();
}

void twCellElement::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    writeEmptyLists(xml);
}

QStringList twCellElement::clickSpeech() const
{
    const auto &p = CellSpeechParameters();
    if (!p.enabled || (lIsSelected && lCellType != twQFTyp::qftypUeberschrift))
        return {};
    if (p.NameOfSelectedInputControl && !lName.isEmpty())
        return {lName};
    return {};
}

void twCellElement::speak(const QStringList &texts) const
{
    MSpeechEngine2 *engine = InkWindow2::GlobalSpeechEngine();
    if (!engine)
        return;
    for (const QString &t : texts)
        engine->Speak(t, false);
}

void twCellElement::onClick()
{
    speak(clickSpeech());
    if (OnSelectCellProc)
        OnSelectCellProc(lX, lY);
}

void twCellElement::speakValue()
{
    if (CellSpeechParameters().enabled && CellSpeechParameters().LaserMeasurement)
        speak(valueSpeech());
}

void twCellElement::SelectNextCell(bool goForward)
{
    if (OnSelectNextCellProc)
        OnSelectNextCellProc(goForward);
}

void twCellElement::CellValueChanged()
{
    if (OnCellValueChangedProc)
        OnCellValueChangedProc(lX, lY);
}

// Headline.

twCellElementHeadline::twCellElementHeadline() : twCellElement(twQFTyp::qftypUeberschrift)
{
    lBackColor = 0xF0CAA6;
}

void twCellElementHeadline::updateLayout(int cellWidth)
{
    const int h = startLayout(cellWidth);
    lLayout.neededHeight = h + 10;
}

void twCellElementHeadline::toXML(MXmlArchive &xml) const
{
    writeBaseXML(xml);
    xml.writeElemOpen(u"Value");
    writeAttribXML(xml, QStringLiteral("ValueType"), QStringLiteral("Text"));
    writeAttribXML(xml, QStringLiteral("Text"), lName);
    writeAttribXML(xml, QStringLiteral("Formula"), QString());
    writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("1"));
    xml.writeElemClose();
    writeEmptyLists(xml);
}

QString twCellElementHeadline::ToString() const
{
    return QStringLiteral("QFT_Headline|") + baseFields();
}

// Empty line.

twCellElementEmptyLine::twCellElementEmptyLine() : twCellElement(twQFTyp::qftypLeerzeile)
{
    lBackColor = 0xFFFFFF;
}

bool twCellElementEmptyLine::eq(const twCellElement &other) const
{
    return twCellElement::eq(other) && static_cast<const twCellElementEmptyLine &>(other).lHeight == lHeight;
}

void twCellElementEmptyLine::updateLayout(int cellWidth)
{
    twCellElement::updateLayout(cellWidth);
    lLayout.neededHeight = qMax(lLayout.neededHeight, lHeight);
}

void twCellElementEmptyLine::fromString(QString &str)
{
    readBaseFields(str);
    lHeight = readInt(str, 10);
}

void twCellElementEmptyLine::toXML(MXmlArchive &xml) const
{
    writeEmptyLists(xml);
}

QStringList twCellElementEmptyLine::clickSpeech() const
{
    if (!CellSpeechParameters().enabled)
        return {};
    return {QCoreApplication::translate("twCellElement", "Leerzeile")};
}

QString twCellElementEmptyLine::ToString() const
{
    return QStringLiteral("QFT_EmptyCell|") + baseFields() + QString::number(lHeight) + u'|';
}

std::unique_ptr<twCellElement> CreateCellForTag(const QString &tag)
{
    const QScopedValueRollback guidFromText(tGuidFromText, true);
    if (tag == u"QFT_EmptyCell")
        return std::make_unique<twCellElementEmptyLine>();
    if (tag == u"QFT_Headline")
        return std::make_unique<twCellElementHeadline>();
    if (tag == u"QFT_Edit")
        return std::make_unique<twCellElementEdit>();
    if (tag == u"QFT_CB")
        return std::make_unique<twCellElementCombobox>();
    if (tag == u"QFT_CBFlow")
        return std::make_unique<twCellElementCheckboxFlow>();
    if (tag == u"QFT_RBFlow")
        return std::make_unique<twCellElementRadiobuttonFlow>();
    if (tag == u"QFT_Media")
        return std::make_unique<twCellElementMultimedia>();
    return nullptr;
}
