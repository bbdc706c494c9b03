#pragma once

// The print preview: shows the printed pages one at a time as they come out
// of the printer and prints them all. The controller has drawn the whole
// document on the page view and hands, per printed page, the layers and
// vector objects that belong to it (MPrintPages does the showing and the
// captures; this window draws and navigates).

#include "photodoc/print/PrintPages.h"

#include <QDialog>

#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStatusBar;

class TDruckVorschauF : public QDialog
{
    Q_OBJECT

public:
    explicit TDruckVorschauF(QWidget *parent = nullptr);
    ~TDruckVorschauF() override;

    // The printer the pages go to; the caller keeps it alive.
    void setPrinter(QPrinter *printer) { m_printer = printer; }
    // Metrics to use instead of the printer's own (tests).
    std::optional<TPrinterMetrics> metricsOverride;

    // Shows the pages modally through the prompt interface; false for
    // invalid lists (nothing shown) and when the window was closed.
    bool Execute(const QList<QList<QUuid>> &Layers, const QList<QList<int>> &Objects,
        const QList<int> &pageNumbers, photodoc::TDocumentElement *Doc, int StartPage, int DPI);

    // The document page number shown; kept within the printed pages.
    int currentPage() const;
    void setCurrentPage(int number);
    // Prints every page, one sheet each; the window stays open.
    void PrintClick();

    MPrintPages &pages() { return m_pages; }
    TPrinterMetrics metrics() const;
    // The sheet picture and where the page was last drawn on it.
    QImage sheet() const { return m_sheet; }
    QRect pageRect() const { return m_pageRect; }
    QRect printableRect() const { return m_printable; }
    double PrinterScaler() const { return m_printerScaler; }

    QFrame *PanelSheet = nullptr;
    QLabel *ImageSheet = nullptr;
    QSpinBox *SEPage = nullptr;
    QPushButton *SBDrucken = nullptr;
    QPushButton *SBBeenden = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPrinter = nullptr;
    QAction *miDrucken = nullptr;
    QAction *miBeenden = nullptr;
    QAction *miVor = nullptr;
    QAction *miZurueck = nullptr;
    QMenu *miNr = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage();
    void layoutSheet();
    void drawSheet();
    void rebuildNumberMenu();
    void updateNavigation();
    void showPrinterText();

    MPrintPages m_pages;
    QPrinter *m_printer = nullptr;
    QImage m_sheet;
    QRect m_pageRect;
    QRect m_printable;
    double m_printerScaler = 297.0 / 210.0;
    const QImage *m_shown = nullptr;
};
