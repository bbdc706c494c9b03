#pragma once

// Every element's evaluation quantities (designation, width, length, wall
// thickness, circumference, base area, view area, volume) as value texts,
// optionally written into the active cell of a spreadsheet, with captions
// and enabled switches; the kinds override what applies to them.

#include "engine/model/GraphicalElement.h"

#include <memory>

namespace spreadsheet {
class MSpreadsheet;
}

class twExcelExportElement : public twGraphicalElement
{
    Q_DECLARE_TR_FUNCTIONS(twExcelExportElement)

public:
    // The spreadsheet written into; none when only the text is wanted.
    using Excel = spreadsheet::MSpreadsheet *;
    using KZahlenTyp = CommonStructs::KZahlenTyp;

    using twGraphicalElement::twGraphicalElement;

    virtual QString Bezeichnung2Excel(Excel excel, bool uebergeben);
    virtual QString Breite2Excel(Excel excel, bool uebergeben);
    virtual QString Laenge2Excel(Excel excel, bool uebergeben);
    virtual QString Wandstaerke2Excel(Excel excel, bool uebergeben);
    virtual QString Umfang2Excel(Excel excel, bool uebergeben);
    virtual QString Grundflaeche2Excel(Excel excel, bool uebergeben);
    virtual QString Ansichtsflaeche2Excel(Excel excel, bool uebergeben);
    virtual QString Volumen2Excel(Excel excel, bool uebergeben);

    virtual QString getBezeichnung2ExcelCaption() const { return tr("Bezeichnung"); }
    virtual QString getBreite2ExcelCaption() const { return tr("Breite"); }
    virtual QString getLaenge2ExcelCaption() const { return tr("Länge"); }
    virtual QString getWandstaerke2ExcelCaption() const { return tr("Wandstärke"); }
    virtual QString getUmfang2ExcelCaption() const { return tr("Umfang"); }
    virtual QString getGrundflaeche2ExcelCaption() const { return tr("Fläche"); }
    virtual QString getAnsichtsflaeche2ExcelCaption() const { return tr("Ansichtsfläche"); }
    virtual QString getVolumen2ExcelCaption() const { return tr("Volumen"); }

    virtual bool getBezeichnung2ExcelEnabled() const { return true; }
    virtual bool getBreite2ExcelEnabled() const { return false; }
    virtual bool getLaenge2ExcelEnabled() const { return false; }
    virtual bool getWandstaerke2ExcelEnabled() const { return false; }
    virtual bool getUmfang2ExcelEnabled() const { return false; }
    virtual bool getGrundflaeche2ExcelEnabled() const { return false; }
    virtual bool getAnsichtsflaeche2ExcelEnabled() const { return false; }
    virtual bool getVolumen2ExcelEnabled() const { return false; }

    // The value in the current unit of ZT; without uebergeben followed by
    // " [unit]", with it written into the active cell with a comment.
    QString getExcelString(Excel excel, double Wert, KZahlenTyp ZT, const QString &sDesc, bool uebergeben,
        bool sendAsNumber);
    // Two values: "(a;b)", or the single form when they differ by less
    // than 0.0001.
    QString getExcelString(Excel excel, double Wert1, double Wert2, KZahlenTyp ZT1, KZahlenTyp ZT2,
        const QString &sDesc, bool uebergeben, bool sendAsNumber);
    QString getExcelString(Excel excel, const QString &sName, const QString &sDesc, bool uebergeben,
        bool sendAsNumber);

    // "caption : value" lines of the enabled quantities.
    QString ElementInfo();
    // "caption: value" of the enabled quantities from width to volume; the
    // caller owns the list.
    std::unique_ptr<QStringList> GetElementInformation();
    void ElementInfoList(QStringList &sl) override;
    int getElementInformationCount() const { return int(Elems.size()); }

    // The cell comment: application, GUID, type, value type, name and, when
    // given, the unit.
    QString CellComment(const QString &sDesc, const QString &unit) const;

protected:
    struct Quantity
    {
        bool enabled;
        QString caption;
        QString (twExcelExportElement::*value)(Excel, bool);
    };
    // The eight quantities in their order.
    std::vector<Quantity> quantities() const;
    // Value 0 as a length that this layer cannot evaluate.
    QString notEvaluable(Excel excel, bool uebergeben);
    void addComment(Excel excel, const QString &comment) const;
};
