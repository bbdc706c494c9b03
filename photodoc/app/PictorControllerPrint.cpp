// Printing through the print preview, the output quality and the Word and
// PDF exports through the Export program.

#include "photodoc/app/PictorController.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/core/ProgressF.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/plugin/ModuleExchange.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/print/DruckVorschauF.h"
#include "photodoc/print/PrintPages.h"
#include "photodoc/print/exportPagesDialog.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/PageWrapper.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

using namespace photodoc;

namespace {

// The owner of the page view's repaint switch while printing.
constexpr int kPrintLock = 1131;

// Texts and lines are vector objects of the page view, the rest layers.
bool isVector(const TGraphicalElement &element)
{
    const PageContentType type = element.contentType();
    return (type == PageContentType::PC_Text || type == PageContentType::PC_Line) && element.ID() >= 0;
}

void listElement(const TGraphicalElement &element, QList<QUuid> &guids, QList<int> &ids)
{
    if (isVector(element))
        ids.append(element.ID());
    else if (!element.ImgGuid().isNull())
        guids.append(element.ImgGuid());
}

} // namespace

// ---- output quality -----------------------------------------------------------------------

void MPictorController::SetDPI(int index)
{
    static constexpr int exportDpi[] = {96, 300, 600};
    static constexpr int printDpi[] = {300, 300, 600};
    if (index < 0 || index > 2)
        return;
    ExportDPI = exportDpi[index];
    PrintDPI = printDpi[index];
    UpdateExportQualityControls();
}

void MPictorController::SetDPIMenue(QAction *sender)
{
    if (sender == form.miQuality96)
        SetDPI(0);
    else if (sender == form.miQuality300)
        SetDPI(1);
    else
        SetDPI(2);
}

void MPictorController::UpdateExportQualityControls()
{
    form.miQuality96->setChecked(ExportDPI == 96);
    form.miQuality300->setChecked(ExportDPI == 300);
    form.miQuality600->setChecked(ExportDPI == 600);
    const int index = ExportDPI == 96 ? 0 : ExportDPI == 300 ? 1 : 2;
    if (form.CBExportQuality->currentIndex() != index)
        form.CBExportQuality->setCurrentIndex(index);
}

// ---- full-size pictures -------------------------------------------------------------------

void MPictorController::CheckOutFullPicture(TPageElementImage &image)
{
    const int at = IndexOfGuidStringPair(&bufferedImagesFull, image.ImageGuid());
    if (at >= 0) {
        image.setImageFilename(bufferedImagesFull.at(at).Str);
        return;
    }
    if (!m_tree || image.ImageGuid().isNull())
        return;
    // With a full-name list the picture's sketch is drawn in.
    QStringList fullNames;
    const QStringList files = m_tree->PictorCheckOutFile(
        image.ImageGuid(), {DefExportResolution}, GetPictorTempFolder(), &fullNames);
    if (files.isEmpty())
        return;
    image.setImageFilename(files.first());
    bufferedFiles.append(files);
}

void MPictorController::PreparePicturesForExport(int first, int last)
{
    if (!m_doc)
        return;
    if (first <= 0 || last <= 0) {
        first = 1;
        last = m_doc->PageCount();
    }
    QList<TPageElementImage *> pictures;
    const auto collect = [&pictures](TPageElementGroup *group) {
        if (!group)
            return;
        for (const auto &element : group->elements())
            if (element->contentType() == PageContentType::PC_Picture)
                if (auto *image = dynamic_cast<TPageElementImage *>(element.get()))
                    pictures.append(image);
    };
    for (int i = first - 1; i < last && i < m_doc->PageCount(); ++i)
        collect(m_doc->getPage(i));
    collect(m_doc->getHeader());
    collect(m_doc->getFooter());
    TProgressF *progress = GetProgressForm();
    for (int i = 0; i < pictures.size(); ++i) {
        CheckOutFullPicture(*pictures[i]);
        if (progress)
            progress->Execute(QObject::tr("Bildaufbereitung"), double(i + 1) / pictures.size());
    }
    if (progress)
        progress->hideProgress();
}

// ---- export -------------------------------------------------------------------------------

QString MPictorController::ExportProgram()
{
    return QDir(GetProgramFolder()).filePath(QStringLiteral("Export"));
}

void MPictorController::Export2Word()
{
    exportTo(
        QStringLiteral("word"), QStringLiteral(".docx"), QObject::tr("MS Word Dokument (*.docx)|*.docx"));
}

void MPictorController::Export2PDF()
{
    exportTo(QStringLiteral("pdf"), QStringLiteral(".pdf"), QObject::tr("PDF Dokument (*.pdf)|*.pdf"));
}

void MPictorController::exportTo(const QString &kind, const QString &extension, const QString &filter)
{
    if (!m_doc)
        return;
    TexportPagesDialog range(&form);
    range.setMaxPages(m_doc->PageCount());
    if (prompt().execDialog(range) != QDialog::Accepted)
        return;
    const int first = range.allPages() ? 0 : range.startPage();
    const int last = range.allPages() ? 0 : range.endPage();
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.title = QObject::tr("Speichern unter");
    request.filter = filter;
    request.defaultExtension = extension;
    request.fileName = PictorStartValues().ProjectName + extension;
    // The user's documents at first, then the folder chosen last.
    request.initialFolder = m_lastExportFolder.isEmpty() ? GetMyDocumentsFolder() : m_lastExportFolder;
    request.owner = &form;
    if (!prompt().fileName(request))
        return;
    QString target = request.fileName;
    m_lastExportFolder = QFileInfo(target).absolutePath();
    if (QFileInfo(target).suffix().isEmpty())
        target += extension;
    RunExport({kind, exportDocumentFile(), target, QStringLiteral("-dpi=%1").arg(ExportDPI),
                  QStringLiteral("-startpage=%1").arg(first), QStringLiteral("-endpage=%1").arg(last)},
        first, last);
}

void MPictorController::RunExport(const QStringList &arguments, int first, int last)
{
    PreparePicturesForExport(first, last);
    const QString document = exportDocumentFile();
    ExportMode() = true;
    writeDocument(document);
    int exitCode = 0;
    // Neither a failed start nor the exit code is reported: the document
    // goes back to its normal form all the same.
    runner().run(ExportProgram(), arguments, GetPictorUserDataFolder(true), exitCode);
    ExportMode() = false;
    for (const QString &file : std::as_const(ExportTempFiles()))
        QFile::remove(file);
    ExportTempFiles().clear();
    if (document == m_documentFileName)
        writeDocument(document);
    else
        QFile::remove(document);
}

// ---- printing -----------------------------------------------------------------------------

void MPictorController::Print()
{
    if (!m_doc || m_doc->PageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &form);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, m_doc->PageCount());
    printer.setFromTo(1, m_doc->PageCount());
    if (prompt().execDialog(dialog) != QDialog::Accepted) {
        updateHideFrames();
        return;
    }
    int first = 1;
    int last = m_doc->PageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage(), 1, m_doc->PageCount());
        last = std::clamp(std::max(printer.toPage(), first), first, m_doc->PageCount());
    }
    PrintPages(printer, first, last);
}

MPictorController::MPrintLists MPictorController::PrintLists(int first, int last) const
{
    MPrintLists lists;
    QList<QUuid> hiddenLayers;
    QList<int> hiddenObjects;
    if (m_doc) {
        for (TPageElementGroup *band : {m_doc->getHeader(), m_doc->getFooter()}) {
            if (!band)
                continue;
            for (const auto &element : band->elements())
                if (isEmptyPlaceholder(*element))
                    listElement(*element, hiddenLayers, hiddenObjects);
        }
        for (int i = 0; i < m_doc->PageCount(); ++i) {
            const TPageElementGroup *page = m_doc->getPage(i);
            if (i + 1 < first || i + 1 > last) {
                for (const auto &element : page->elements())
                    listElement(*element, hiddenLayers, hiddenObjects);
                continue;
            }
            QList<QUuid> layers;
            QList<int> objects;
            for (const auto &element : page->elements()) {
                if (isEmptyPlaceholder(*element))
                    listElement(*element, hiddenLayers, hiddenObjects);
                else
                    listElement(*element, layers, objects);
            }
            lists.layers.append(layers);
            lists.objects.append(objects);
        }
    }
    lists.layers.prepend(hiddenLayers);
    lists.objects.prepend(hiddenObjects);
    return lists;
}

void MPictorController::PrintPages(QPrinter &printer, int first, int last)
{
    TImageEnVect *view = GetFrontendClass()->Paintbox();
    if (!m_doc || !view || m_doc->PageCount() == 0) {
        updateHideFrames();
        return;
    }
    // The page view is frozen behind a picture of itself while the pages
    // are shown one by one for their captures.
    view->set_updateenabled(false, kPrintLock);
    auto snapshot = std::make_unique<QLabel>(view->parentWidget());
    snapshot->setGeometry(view->geometry());
    snapshot->setPixmap(view->grab());
    snapshot->show();
    const QRect placed = view->geometry();
    view->hide();
    TProgressF *progress = GetProgressForm();
    if (progress)
        progress->Execute(QObject::tr("Bilder werden aufbereitet..."), 0);
    clearSelection();

    const MPrintLists lists = PrintLists(first, last);
    QList<TPageElementGroup *> groups;
    for (int i = first - 1; i < last; ++i)
        groups.append(m_doc->getPage(i));
    groups.append(m_doc->getHeader());
    groups.append(m_doc->getFooter());
    int total = 0;
    for (TPageElementGroup *group : std::as_const(groups))
        if (group)
            for (const auto &element : group->elements())
                total += element->contentType() == PageContentType::PC_Picture;

    QList<int> pageNumbers;
    const auto prepare = [&](bool high) {
        int done = 0;
        for (TPageElementGroup *group : std::as_const(groups)) {
            if (!group)
                continue;
            for (const auto &element : group->elements()) {
                if (auto *image = dynamic_cast<TPageElementImage *>(element.get());
                    image && image->contentType() == PageContentType::PC_Picture) {
                    ++done;
                    if (progress && total > 0)
                        progress->Execute(QObject::tr("Bilder werden aufbereitet..."), double(done) / total);
                    if (high)
                        CheckOutFullPicture(*image);
                    image->SetQualityMode(high);
                } else if (auto *text = dynamic_cast<TPageElementText *>(element.get())) {
                    m_wrapper->setPenRectangleStyle(text->ID());
                    text->refresh();
                    text->setVisibility(true);
                    if (high && text->isPageEnumeration())
                        pageNumbers.append(text->ID());
                } else if (element->contentType() == PageContentType::PC_Line) {
                    element->setVisibility(true);
                }
            }
        }
    };
    // Header and footer are printed on every page, also while the page
    // view hides them.
    const bool headerFooterShown = m_doc->HeaderFooterVisible();
    m_doc->SetHeaderFooterVisible(true);
    m_wrapper->TextRectangleWithBox = false;
    prepare(true);
    if (progress)
        progress->hideProgress();
    view->set_updateenabled(true, kPrintLock);

    try {
        TDruckVorschauF preview(&form);
        preview.setPrinter(&printer);
        preview.metricsOverride = PrinterMetricsOverride;
        preview.Execute(lists.layers, lists.objects, pageNumbers, m_doc.get(), first, PrintDPI);
    } catch (const std::exception &) {
        // A failed preview leaves the view to be restored as after printing.
    }

    view->set_updateenabled(false, kPrintLock);
    m_wrapper->TextRectangleWithBox = true;
    prepare(false);
    m_doc->SetHeaderFooterVisible(headerFooterShown);
    m_doc->SetActivePage(m_doc->ActivePage());
    view->setGeometry(placed);
    view->show();
    snapshot.reset();
    view->set_updateenabled(true, kPrintLock);
    SetActiveZoomState(lActiveZoomState);
    updateHideFrames();
}
