#pragma once

// The spreadsheet link: sends a measured value of every selected room
// element into the link's workbook, one cell below the other, each with a
// hidden comment that refers back to the element; selects the element that
// the active cell of the saved workbook refers to; and keeps the front
// end's spreadsheet controls current.

#include "platform/spreadsheet/Workbook.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

enum class MExcelInfo {
    ExcelBezeichnung,
    ExcelBreite,
    ExcelLaenge,
    ExcelWandstaerke,
    ExcelUmfang,
    ExcelGrundflaeche,
    ExcelAnsichtsflaeche,
    ExcelVolumen,
};

class twvxExcelClass
{
    Q_DECLARE_TR_FUNCTIONS(twvxExcelClass)

public:
    void SendToExcel(MExcelInfo anExcelInfo);
    void UpdateFromExcel();
    void SetExcelStatus();

    // The workbook this run's link opened; null before the first connection.
    const spreadsheet::MWorkbookSpreadsheet *excel() const { return m_excel.get(); }

private:
    // The link's workbook while nobody changed its file since the last
    // write, else (after the question) a new one; false without.
    bool connect();
    bool unchangedOnDisk() const;
    bool write();

    std::unique_ptr<spreadsheet::MWorkbookSpreadsheet> m_excel;
    QByteArray m_written; // the hash of what the link last wrote
};

// The one link of the running engine; null outside it.
twvxExcelClass *getExcelClass();
twvxExcelClass *CreateExcelClass();
void FreeExcelClass();
