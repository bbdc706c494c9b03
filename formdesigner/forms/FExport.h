#pragma once

// The export of the entered form data to an XML file or a workbook.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TFExport : public QDialog
{
    Q_OBJECT
public:
    explicit TFExport(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FExport"));
        setWindowTitle(tr("Datenexport"));
    }
};
