#include "engine/model/ExcelExportElement.h"

#include "common/system/Utilities.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Konstanten.h"
#include "engine/model/UnitTrafo.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <cmath>

using CommonStructs::KZahlenTyp;

namespace {

QString bracketed(const QString &unit)
{
    return QStringLiteral(" [") + unit + QLatin1Char(']');
}

} // namespace

QString twExcelExportElement::CellComment(const QString &sDesc, const QString &unit) const
{
    const ElementClassifyingClass *classifying = getElementClassifying();
    const QString category = classifying ? classifying->Category_Element_2Name(getRaumelementeTyp(),
                                               ElementCategory(), getConstructionCommand(), false,
                                               CommonStructs::twRElementFormen::ShapeRechteck)
                                         : QString();
    QString comment = vxKonstanten::GetApplicationName() + QStringLiteral(" (") + GUIDToString(LGUID)
        + QStringLiteral(")\n") + tr("Typ") + QStringLiteral(": ") + category + QLatin1Char('\n') + tr("Werttyp")
        + QStringLiteral(": ") + sDesc + QLatin1Char('\n') + tr("Name") + QStringLiteral(": ") + getName();
    if (!unit.isNull())
        comment += QLatin1Char('\n') + tr("Einheit") + QStringLiteral(": ") + unit;
    return comment;
}

void twExcelExportElement::addComment(Excel excel, const QString &comment) const
{
    // A cell with a comment takes no second one: clear it first.
    if (!excel->AddActiveCellComment(comment)) {
        excel->ClearSelectionComments();
        excel->AddActiveCellComment(comment);
    }
}

QString twExcelExportElement::getExcelString(
    Excel excel, double Wert, KZahlenTyp ZT, const QString &sDesc, bool uebergeben, bool sendAsNumber)
{
    const QString text = twUnitTrafo::System2CurrStr(Wert, ZT, false);
    const QString unit = twUnitTrafo::getCurrUnitString(ZT);
    if (!uebergeben || !excel)
        return text + bracketed(unit);
    bool written = false;
    if (sendAsNumber && !twUnitTrafo::isimperial())
        written = excel->SetActiveCellValue(twUnitTrafo::StrToDouble(text, KZahlenTyp::ztNone));
    else
        written = excel->SetActiveCellValue(text);
    if (!written)
        excel->SetActiveCellValue(text);
    addComment(excel, CellComment(sDesc, unit));
    return text;
}

QString twExcelExportElement::getExcelString(Excel excel, double Wert1, double Wert2, KZahlenTyp ZT1,
    KZahlenTyp ZT2, const QString &sDesc, bool uebergeben, bool sendAsNumber)
{
    if (std::abs(Wert1 - Wert2) < 0.0001)
        return getExcelString(excel, Wert1, ZT1, sDesc, uebergeben, sendAsNumber);
    const QString text1 = twUnitTrafo::System2CurrStr(Wert1, ZT1, false);
    const QString text2 = twUnitTrafo::System2CurrStr(Wert2, ZT2, false);
    const QString unit1 = twUnitTrafo::getCurrUnitString(ZT1);
    const QString unit2 = twUnitTrafo::getCurrUnitString(ZT2);
    const QString pair = QLatin1Char('(') + text1 + QLatin1Char(';') + text2 + QLatin1Char(')');
    if (!uebergeben || !excel)
        return pair + bracketed(unit1) + QStringLiteral(" ;") + bracketed(unit2);
    excel->SetActiveCellValue(pair);
    addComment(excel, CellComment(sDesc, unit1 + QStringLiteral(" ; ") + unit2));
    return pair;
}

QString twExcelExportElement::getExcelString(
    Excel excel, const QString &sName, const QString &sDesc, bool uebergeben, bool sendAsNumber)
{
    if (!uebergeben || !excel)
        return sName;
    bool written = false;
    if (sendAsNumber) {
        bool ok = false;
        const double number = QLocale::c().toDouble(QString(sName).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        written = ok && excel->SetActiveCellValue(number);
    }
    if (!written)
        excel->SetActiveCellValue(sName);
    addComment(excel, CellComment(sDesc, QString()));
    return sName;
}

QString twExcelExportElement::notEvaluable(Excel excel, bool uebergeben)
{
    return getExcelString(excel, 0.0, KZahlenTyp::ztAuswertungLaenge, tr("nicht auswertbar"), uebergeben, true);
}

QString twExcelExportElement::Bezeichnung2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(excel, getName(), tr("Bezeichner"), uebergeben, false);
}

QString twExcelExportElement::Breite2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Laenge2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Wandstaerke2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Umfang2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Ansichtsflaeche2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

QString twExcelExportElement::Volumen2Excel(Excel excel, bool uebergeben)
{
    return notEvaluable(excel, uebergeben);
}

std::vector<twExcelExportElement::Quantity> twExcelExportElement::quantities() const
{
    using E = twExcelExportElement;
    return {
        {getBezeichnung2ExcelEnabled(), getBezeichnung2ExcelCaption(), &E::Bezeichnung2Excel},
        {getBreite2ExcelEnabled(), getBreite2ExcelCaption(), &E::Breite2Excel},
        {getLaenge2ExcelEnabled(), getLaenge2ExcelCaption(), &E::Laenge2Excel},
        {getWandstaerke2ExcelEnabled(), getWandstaerke2ExcelCaption(), &E::Wandstaerke2Excel},
        {getUmfang2ExcelEnabled(), getUmfang2ExcelCaption(), &E::Umfang2Excel},
        {getGrundflaeche2ExcelEnabled(), getGrundflaeche2ExcelCaption(), &E::Grundflaeche2Excel},
        {getAnsichtsflaeche2ExcelEnabled(), getAnsichtsflaeche2ExcelCaption(), &E::Ansichtsflaeche2Excel},
        {getVolumen2ExcelEnabled(), getVolumen2ExcelCaption(), &E::Volumen2Excel},
    };
}

QString twExcelExportElement::ElementInfo()
{
    QString info;
    for (const Quantity &q : quantities())
        if (q.enabled)
            info += q.caption + QStringLiteral(" : ") + (this->*q.value)(nullptr, false) + QLatin1Char('\n');
    return info;
}

std::unique_ptr<QStringList> twExcelExportElement::GetElementInformation()
{
    auto list = std::make_unique<QStringList>();
    const std::vector<Quantity> all = quantities();
    // The designation is no information line.
    for (auto q = all.begin() + 1; q != all.end(); ++q)
        if (q->enabled)
            list->append(q->caption + QStringLiteral(": ") + (this->*q->value)(nullptr, false));
    return list;
}

void twExcelExportElement::ElementInfoList(QStringList &sl)
{
    sl.append(tr("Name") + QStringLiteral(": ") + getName());
}
