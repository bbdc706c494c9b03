#include "formdesigner/forms/PrintQFGridF.h"

#include "common/system/Prompt.h"
#include "formdesigner/forms/DruckVorschauF.h"
#include "formdesigner/startup/QFDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int QFPrintWithDialog(QPrinter &printer, const MQFPrintDocument &document, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return 0;
    return document.print(printer);
}

int QFSaveAsPdf(const QPrinter &printer, const MQFPrintDocument &document, const QString &folder, QWidget *owner)
{
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.title = QCoreApplication::translate("TPrintQFGridF", "Als PDF-Datei speichern");
    request.filter = QCoreApplication::translate("TPrintQFGridF", "PDF-Datei (*.pdf)|*.pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.fileName = QStringLiteral("Sachdaten.pdf");
    request.initialFolder = folder.isEmpty() ? QFDialogFolder() : folder;
    request.overwritePrompt = true;
    request.owner = owner;
    if (!prompt().fileName(request))
        return 0;
    QString file = request.fileName;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setOutputFileName(file);
    return document.print(pdf);
}

TPrintQFGridF::TPrintQFGridF(QWidget *parent)
    : QDialog(parent), lPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PrintQFGridF"));
    setWindowTitle(tr("Sachdaten drucken"));
    lPrinter->setPageSize(QPageSize(QPageSize::A4));
    lPrinter->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    auto *layout = new QVBoxLayout(this);
    NodeLabel = new QLabel(this);
    NodeLabel->setObjectName(QStringLiteral("NodeLabel"));
    NodeLabel->setWordWrap(true);
    layout->addWidget(NodeLabel);
    auto *range = new QGroupBox(tr("Umfang"), this);
    auto *rangeLayout = new QVBoxLayout(range);
    RBNode = new QRadioButton(tr("nur diese Strukturebene"), range);
    RBNode->setObjectName(QStringLiteral("RBNode"));
    RBWithChildren = new QRadioButton(tr("mit allen untergeordneten Strukturebenen"), range);
    RBWithChildren->setObjectName(QStringLiteral("RBWithChildren"));
    RBNode->setChecked(true);
    rangeLayout->addWidget(RBNode);
    rangeLayout->addWidget(RBWithChildren);
    layout->addWidget(range);
    auto *buttons = new QHBoxLayout();
    const auto make = [this, buttons](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    SBSeite = make("SBSeite", tr("Seite einrichten..."));
    SBVorschau = make("SBVorschau", tr("Vorschau..."));
    SBDrucken = make("SBDrucken", tr("Drucken..."));
    SBPdf = make("SBPdf", tr("Als PDF speichern..."));
    buttons->addStretch(1);
    SBSchliessen = make("SBSchliessen", tr("Schließen"));
    layout->addLayout(buttons);
    connect(SBSeite, &QPushButton::clicked, this, &TPrintQFGridF::PageSetup);
    connect(SBVorschau, &QPushButton::clicked, this, &TPrintQFGridF::ShowPreview);
    connect(SBDrucken, &QPushButton::clicked, this, &TPrintQFGridF::Print);
    connect(SBPdf, &QPushButton::clicked, this, &TPrintQFGridF::SaveAsPdf);
    connect(SBSchliessen, &QPushButton::clicked, this, &QDialog::accept);
}

TPrintQFGridF::~TPrintQFGridF() = default;

void TPrintQFGridF::Execute(const QString &nodeText)
{
    NodeLabel->setText(tr("Sachdaten von: %1").arg(nodeText));
    lPages = 0;
    prompt().execDialog(*this);
}

MQFPrintDocument TPrintQFGridF::document() const
{
    return MakeDocument ? MakeDocument(RBWithChildren->isChecked()) : MQFPrintDocument();
}

void TPrintQFGridF::PageSetup()
{
    QPageSetupDialog dialog(lPrinter.get(), this);
    prompt().execDialog(dialog);
}

void TPrintQFGridF::ShowPreview()
{
    const MQFPrintDocument doc = document();
    if (PreviewForm) {
        PreviewForm->Execute(*lPrinter, doc);
        return;
    }
    formdesigner::TDruckVorschauF preview(this);
    preview.Execute(*lPrinter, doc);
}

bool TPrintQFGridF::Print()
{
    lPages = QFPrintWithDialog(*lPrinter, document(), this);
    return lPages > 0;
}

bool TPrintQFGridF::SaveAsPdf()
{
    lPages = QFSaveAsPdf(*lPrinter, document(), PdfFolder, this);
    return lPages > 0;
}
