#pragma once

// The print preview of the form data: the pages as they will be printed,
// page by page or zoomed, printed from here or saved as a PDF file. The
// photo report has a preview of the same class name, which the designer
// does not link: this one has a namespace of its own.

#include "formdesigner/templates/QFPrintDocument.h"

#include <QDialog>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace formdesigner {

class TDruckVorschauF : public QDialog
{
    Q_OBJECT
public:
    explicit TDruckVorschauF(QWidget *parent = nullptr);

    // Shows the document on the printer's pages (its page set-up); true
    // when it was printed or saved from the preview.
    bool Execute(QPrinter &printer, const MQFPrintDocument &document);

    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);

    QPrintPreviewWidget *Preview = nullptr;
    QLabel *PageLabel = nullptr;
    QPushButton *SBPrevious = nullptr, *SBNext = nullptr, *SBZoomIn = nullptr, *SBZoomOut = nullptr,
                *SBDrucken = nullptr, *SBPdf = nullptr, *SBSchliessen = nullptr;

private:
    void rebuild(QPrinter &printer);
    void showPageNumber();
    QPrinter *lPrinter = nullptr;
    const MQFPrintDocument *lDocument = nullptr;
    bool lPrinted = false;
};

} // namespace formdesigner
