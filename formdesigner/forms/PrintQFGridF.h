#pragma once

// Printing the form data: of the node shown or of the node with all nodes
// below it, with the page set-up, the print preview, a printer or a PDF
// file. The page set-up is kept for the whole run.

#include "formdesigner/templates/QFPrintDocument.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace formdesigner {
class TDruckVorschauF;
}

class TPrintQFGridF : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintQFGridF(QWidget *parent = nullptr);
    ~TPrintQFGridF() override;

    // The document for the chosen range (with the nodes below or not).
    std::function<MQFPrintDocument(bool withChildren)> MakeDocument;
    // The preview the start-up made; a private one without.
    formdesigner::TDruckVorschauF *PreviewForm = nullptr;
    // Where the PDF file dialog starts.
    QString PdfFolder;

    // Runs the dialog for the node named by nodeText.
    void Execute(const QString &nodeText);

    // The commands (the buttons' clicks).
    void PageSetup();
    void ShowPreview();
    // True when the printer took the pages.
    bool Print();
    bool SaveAsPdf();

    QPrinter &printer() { return *lPrinter; }
    // Pages printed by the last command; 0 when none.
    int lastPageCount() const { return lPages; }

    QLabel *NodeLabel = nullptr;
    QRadioButton *RBNode = nullptr, *RBWithChildren = nullptr;
    QPushButton *SBSeite = nullptr, *SBVorschau = nullptr, *SBDrucken = nullptr, *SBPdf = nullptr,
                *SBSchliessen = nullptr;

private:
    MQFPrintDocument document() const;
    std::unique_ptr<QPrinter> lPrinter;
    int lPages = 0;
};

// Shows the print dialog for the printer and prints the document on OK;
// the pages printed (0 when cancelled or nothing printed).
int QFPrintWithDialog(QPrinter &printer, const MQFPrintDocument &document, QWidget *owner);
// Asks for a PDF file (starting in folder) and writes the document on the
// printer's page set-up; the pages written.
int QFSaveAsPdf(const QPrinter &printer, const MQFPrintDocument &document, const QString &folder, QWidget *owner);
