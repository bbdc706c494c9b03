#pragma once

// "Datenexport": exports the entered form data of the active node or of the
// whole project to an XML file, or through the converter Export2 to a
// workbook.

#include "formdesigner/templates/QFVorlage.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

class TFExport : public QDialog
{
    Q_OBJECT
public:
    explicit TFExport(QWidget *parent = nullptr);

    // The manager whose data is exported; nothing is exported without one.
    twQFVorlage *Vorlage = nullptr;
    // The active project's name, and the tree text of a node in the
    // picture-structure view (empty when it is not found).
    std::function<QString()> ProjectName;
    std::function<QString(MStructure *)> NodeTreeText;
    // Where Export2 is found and runs.
    QString ProgramFolder;
    QString DataFolder;

    // Runs the dialog; true when it closed after an export.
    bool Execute();

    QToolButton *SBExcelLayout = nullptr;
    QToolButton *SBExcelDaten = nullptr;
    QToolButton *SBXML = nullptr;
    QLabel *LExcelLayout = nullptr;
    QLabel *LExcelDaten = nullptr;
    QLabel *LXML = nullptr;
    QRadioButton *RBAktiveStruktur = nullptr;
    QRadioButton *RBGesamtesPrj = nullptr;
    QLabel *LExportstruktur = nullptr;
    QRadioButton *RBEinTabellenblatt = nullptr;
    QRadioButton *RBEinzeltabellen = nullptr;
    QComboBox *CBSeparierung = nullptr;
    QPushButton *BExport = nullptr;
    QPushButton *BClose = nullptr;

    // The states that follow from the kind and the radio buttons.
    void updateControlStates();
    MQFExportDef definition() const;
    // "Export starten": true when the export ran and the dialog closed.
    bool startExport();

private:
    QButtonGroup *m_kinds = nullptr;
};
