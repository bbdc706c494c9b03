#include "formdesigner/forms/DruckVorschauF.h"

#include "common/system/Prompt.h"
#include "formdesigner/forms/PrintQFGridF.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace formdesigner {

TDruckVorschauF::TDruckVorschauF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DruckVorschauF"));
    setWindowTitle(tr("Druckvorschau"));
    resize(800, 900);
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout();
    const auto make = [this, bar](const char *name, const QString &text, const QString &hint) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        bar->addWidget(b);
        return b;
    };
    SBPrevious = make("SBPrevious", QStringLiteral("◀"), tr("vorige Seite"));
    PageLabel = new QLabel(this);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(PageLabel);
    SBNext = make("SBNext", QStringLiteral("▶"), tr("nächste Seite"));
    SBZoomIn = make("SBZoomIn", tr("Vergrößern"), tr("Ansicht vergrößern"));
    SBZoomOut = make("SBZoomOut", tr("Verkleinern"), tr("Ansicht verkleinern"));
    bar->addStretch(1);
    SBDrucken = make("SBDrucken", tr("Drucken..."), tr("Seiten drucken"));
    SBPdf = make("SBPdf", tr("Als PDF speichern..."), tr("Seiten als PDF-Datei speichern"));
    SBSchliessen = make("SBSchliessen", tr("Schließen"), tr("Vorschau schließen"));
    layout->addLayout(bar);
    // The printer is given with each document.
    Preview = nullptr;
    connect(SBPrevious, &QPushButton::clicked, this, [this]() { setCurrentPage(currentPage() - 1); });
    connect(SBNext, &QPushButton::clicked, this, [this]() { setCurrentPage(currentPage() + 1); });
    connect(SBZoomIn, &QPushButton::clicked, this, [this]() {
        if (Preview)
            Preview->zoomIn(1.25);
    });
    connect(SBZoomOut, &QPushButton::clicked, this, [this]() {
        if (Preview)
            Preview->zoomOut(1.25);
    });
    connect(SBDrucken, &QPushButton::clicked, this, [this]() {
        if (lPrinter && lDocument && QFPrintWithDialog(*lPrinter, *lDocument, this) > 0) {
            lPrinted = true;
            accept();
        }
    });
    connect(SBPdf, &QPushButton::clicked, this, [this]() {
        if (lPrinter && lDocument && QFSaveAsPdf(*lPrinter, *lDocument, QString(), this) > 0) {
            lPrinted = true;
            accept();
        }
    });
    connect(SBSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TDruckVorschauF::rebuild(QPrinter &printer)
{
    delete Preview;
    Preview = new QPrintPreviewWidget(&printer, this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    Preview->setZoomMode(QPrintPreviewWidget::FitInView);
    static_cast<QVBoxLayout *>(layout())->addWidget(Preview, 1);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *target) {
        if (lDocument)
            lDocument->print(*target);
    });
    connect(Preview, &QPrintPreviewWidget::previewChanged, this, &TDruckVorschauF::showPageNumber);
    Preview->updatePreview();
    showPageNumber();
}

bool TDruckVorschauF::Execute(QPrinter &printer, const MQFPrintDocument &document)
{
    lPrinter = &printer;
    lDocument = &document;
    lPrinted = false;
    rebuild(printer);
    prompt().execDialog(*this);
    // The preview's printer outlives no document.
    delete Preview;
    Preview = nullptr;
    lDocument = nullptr;
    lPrinter = nullptr;
    return lPrinted;
}

int TDruckVorschauF::pageCount() const
{
    return Preview ? Preview->pageCount() : 0;
}

int TDruckVorschauF::currentPage() const
{
    return Preview ? Preview->currentPage() : 0;
}

void TDruckVorschauF::setCurrentPage(int page)
{
    if (!Preview || page < 1 || page > Preview->pageCount())
        return;
    Preview->setCurrentPage(page);
    showPageNumber();
}

void TDruckVorschauF::showPageNumber()
{
    const int count = pageCount();
    PageLabel->setText(count > 0 ? tr("Seite %1 von %2").arg(currentPage()).arg(count) : tr("keine Seiten"));
    SBPrevious->setEnabled(currentPage() > 1);
    SBNext->setEnabled(currentPage() < count);
    SBDrucken->setEnabled(count > 0);
    SBPdf->setEnabled(count > 0);
}

} // namespace formdesigner
