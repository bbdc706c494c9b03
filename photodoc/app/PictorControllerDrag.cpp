// Drag and drop onto the pages: pictures from the picture tree, texts from
// the user-text tabs, files from the desktop; and the picture check-out
// buffer that drops and the re-check-out of a loaded document share.

#include "photodoc/app/PictorController.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"
#include "app/core/Project.h"
#include "app/core/ProjectModificationClass.h"
#include "common/plugin/ModuleExchange.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/FrontendClass.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>

using namespace photodoc;
using CommonStructs::IEVect_vx10Command;

namespace {

TImageEnVect *surface()
{
    return GetFrontendClass()->Paintbox();
}

// The role the template object carries for the text being dragged.
IEVect_vx10Command templateCommand()
{
    TImageEnVect *view = surface();
    KvoVectObject *object = view ? view->GetKvoObj(-1) : nullptr;
    return object ? object->kvoParams.ConstructionCommand : IEVect_vx10Command::vx10_Text;
}

// The owner of the repaint switch while the active page is repainted.
constexpr int kDropLock = 1111;

} // namespace

QString MPictorController::GetPictorTempFolder()
{
    // Inside a private folder of this run: no other user can create or
    // replace it first, as in the shared temporary folder.
    if (m_pictorTempRoot.isEmpty() || !QFileInfo(m_pictorTempRoot).isDir())
        m_pictorTempRoot = CreateUniqueTempFolder();
    if (m_pictorTempRoot.isEmpty())
        return {};
    const QString folder = QDir(m_pictorTempRoot).filePath(QStringLiteral("EKLV_Pictor"));
    QDir().mkpath(folder);
    return folder + QDir::separator();
}

void MPictorController::StartDrag()
{
    activeDragItemKind = TIEVObjectKind::iekLAYERBITMAP;
    if (TImageEnVect *view = surface())
        view->SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_Text);
}

void MPictorController::EndDrag()
{
    if (TImageEnVect *view = surface())
        view->SetCursor(imageview::kDefaultCursor);
    activeDragItemKind = TIEVObjectKind::iekNONE;
}

// ---- entering and leaving -------------------------------------------------------------------

void MPictorController::DragObjectEnter(const TDragInformation &DragInfo)
{
    DragEntered = true;
    if (!(DragInfo.Kind == TIEVObjectKind::iekLAYERBITMAP && DragInfo.GUID.isNull())) {
        activeDragOverKind.append(DragInfo.Kind);
        activeDragOverID.append(DragInfo.ID);
        activeDragOverGUID.append(DragInfo.GUID);
    }
    if (activeDragOverKind.isEmpty() || !m_doc || activeDragOverKind.last() != activeDragItemKind)
        return;
    if (activeDragOverKind.last() == TIEVObjectKind::iekLAYERBITMAP) {
        TGraphicalElement *element = m_doc->getPageElement(activeDragOverGUID.last());
        if (!element || !element->IsHighlighted())
            m_doc->highlightObject(activeDragOverGUID.last());
    } else {
        m_doc->highlightObject(activeDragOverID.last(), false);
    }
}

void MPictorController::DragObjectLeave(const TDragInformation &DragInfo)
{
    const auto removeAt = [this](int at) {
        activeDragOverKind.removeAt(at);
        activeDragOverID.removeAt(at);
        activeDragOverGUID.removeAt(at);
    };
    if (DragInfo.GUID.isNull()) {
        const int at = activeDragOverID.indexOf(DragInfo.ID);
        if (at >= 0) {
            removeAt(at);
            if (m_doc)
                if (TGraphicalElement *e = m_doc->getPageElement(DragInfo.ID, false); e && e->IsHighlighted())
                    e->SetIsHighlighted(false);
        }
    } else {
        const int at = activeDragOverGUID.indexOf(DragInfo.GUID);
        if (at >= 0) {
            removeAt(at);
            if (m_doc)
                if (TGraphicalElement *e = m_doc->getPageElement(DragInfo.GUID); e && e->IsHighlighted())
                    e->SetIsHighlighted(false);
        }
    }
    if (m_doc) {
        if (activeDragOverID.isEmpty())
            m_doc->highlightObject(-1, false);
        if (activeDragOverGUID.isEmpty())
            m_doc->highlightObject(QUuid());
    }
    DragEntered = false;
    // The highlight stays while the cursor is still over something of the
    // dragged kind.
    const bool keep = activeDragOverKind.contains(activeDragItemKind);
    setSelectedGraphObjectID(-1);
    lselectedLayerObjectID = QUuid();
    if (!keep && m_doc) {
        m_doc->highlightObject(-1, false);
        m_doc->highlightObject(QUuid());
    }
    UpdatePageUpDown();
}

// ---- accepting ------------------------------------------------------------------------------

bool MPictorController::DragOver() const
{
    if (activeDragOverKind.isEmpty())
        return false;
    if (templateCommand() != IEVect_vx10Command::vx10_BildNummerierung)
        return activeDragOverKind.last() == activeDragItemKind;
    if (!m_doc)
        return false;
    TGraphicalElement *element = activeDragItemKind == TIEVObjectKind::iekLAYERBITMAP
        ? m_doc->getPageElement(activeDragOverGUID.last())
        : m_doc->getPageElement(activeDragOverID.last(), false);
    auto *text = dynamic_cast<TPageElementText *>(element);
    return text && !text->IBelongToThisImage().isNull();
}

bool MPictorController::isdragOverAccept(int x, int y)
{
    TImageEnVect *view = surface();
    if (!view || !m_doc)
        return false;
    const std::unique_ptr<DragInformationList> objects = view->getObjectsAt(x, y);
    if (objects->isEmpty())
        return false;
    TDragInformation textCandidate = objects->last();
    for (const TDragInformation &o : std::as_const(*objects))
        if (o.Kind == TIEVObjectKind::iekTEXT)
            textCandidate = o;
    TDragInformation pictureCandidate = objects->last();
    for (const TDragInformation &o : std::as_const(*objects))
        if (o.Kind == TIEVObjectKind::iekLAYERBITMAP)
            if (TGraphicalElement *e = m_doc->getPageElement(o.GUID);
                e && e->contentType() == PageContentType::PC_Picture)
                pictureCandidate = o;
    TGraphicalElement *element = nullptr;
    if (activeDragItemKind == TIEVObjectKind::iekLAYERBITMAP)
        element = m_doc->getPageElement(pictureCandidate.GUID);
    else if (textCandidate.Kind == TIEVObjectKind::iekTEXT)
        element = m_doc->getObjectByID(textCandidate.ID, true);
    else
        element = m_doc->getPageElement(textCandidate.ID, false);
    auto *text = dynamic_cast<TPageElementText *>(element);
    if (templateCommand() == IEVect_vx10Command::vx10_BildNummerierung)
        return text && !text->IBelongToThisImage().isNull();
    if (text)
        return !text->isPicEnumeration() && !text->isPageEnumeration();
    return element && pictureCandidate.Kind == activeDragItemKind
        && element->contentType() == PageContentType::PC_Picture;
}

// ---- dropping -------------------------------------------------------------------------------

void MPictorController::DragObjectDrop(const TDragInformation &DragInfo, int x, int y)
{
    TImageEnVect *view = surface();
    if (!m_doc || !view)
        return;
    view->ResetTextEditingAllowed = true;
    const std::unique_ptr<DragInformationList> found = view->getObjectsAt(x, y);
    DragInformationList objects;
    for (const TDragInformation &o : std::as_const(*found)) {
        const bool layer = o.Kind == TIEVObjectKind::iekLAYERBITMAP;
        const int page = layer ? m_doc->getPageNr(o.GUID) : m_doc->getPageNr(o.ID, false);
        if (page != m_doc->ActivePage())
            continue; // header or footer bands of other pages
        if (layer && (m_doc->isPage(o.GUID) || o.GUID.isNull()))
            continue;
        objects.append(o);
    }
    for (const TDragInformation &o : std::as_const(objects)) {
        if (o.Kind == TIEVObjectKind::iekNONE || m_doc->PageCount() == 0)
            continue;
        // The surface reports the drop once for each object under the
        // cursor: each call fills its own object only, so that a text lying
        // over another (a caption over the footer's page number) is not
        // filled twice nor fills the other.
        const bool same = o.Kind == TIEVObjectKind::iekTEXT ? o.ID == DragInfo.ID : o.GUID == DragInfo.GUID;
        if (o.Kind != DragInfo.Kind || !same)
            continue;
        if (o.Kind == TIEVObjectKind::iekTEXT) {
            auto *text = dynamic_cast<TPageElementText *>(m_doc->getObjectByID(o.ID, true));
            if (text && !text->isPageEnumeration()) {
                QString newText = dropText;
                if (newText.isEmpty())
                    if (auto *list = qobject_cast<QListWidget *>(form.PCUserTexts->currentWidget()))
                        if (QListWidgetItem *item = list->currentItem())
                            newText = item->text();
                const IEVect_vx10Command command = templateCommand();
                const bool picEnum = command == IEVect_vx10Command::vx10_BildNummerierung;
                const bool pageEnum = command == IEVect_vx10Command::vx10_SeitenNummerierung;
                m_doc->updateText(o.ID, newText, picEnum, pageEnum, lAttachTexts);
                if (picEnum) {
                    m_doc->lPicEnumText = newText;
                    m_doc->updatePicEnumTexts();
                } else if (pageEnum) {
                    m_doc->lPageEnumText = newText;
                    m_doc->updatePageEnumTexts();
                }
            }
        } else if (o.Kind == TIEVObjectKind::iekLAYERBITMAP && m_tree) {
            const CommonStructs::TDragDropInformation &info = m_tree->dragDropInformation();
            const int at = IndexOfGuidStringPair(&bufferedImagesSmall, info.SourceFileGUID);
            if (at >= 0) {
                const MGuidStringPair &entry = bufferedImagesSmall.at(at);
                m_doc->updateImage(o.GUID, entry.ExtData, entry.Str, info.SourceFileGUID);
            } else {
                checkOutSmall(info.SourceFileGUID, [&](const QString &full, const QString &small) {
                    m_doc->updateImage(o.GUID, full, small, info.SourceFileGUID);
                });
            }
        }
        clearSelection();
    }
}

void MPictorController::checkOutSmall(
    const QUuid &picture, const std::function<void(const QString &, const QString &)> &apply)
{
    QStringList fullNames;
    const QStringList files
        = m_tree->PictorCheckOutFile(picture, {MFileResolution::resSmall}, GetPictorTempFolder(), &fullNames);
    if (files.isEmpty())
        return;
    if (files.size() == 1) {
        const QString full = fullNames.isEmpty() ? files.first() : fullNames.first();
        apply(full, files.first());
        bufferedImagesSmall.append(NewGuidStringPair(picture, files.first(), full));
    } else {
        apply(files.at(0), files.at(1));
        bufferedImagesFull.append(NewGuidStringPair(picture, files.at(0), QString()));
        // The small entry keeps the full-size name, so that a second drop
        // of the picture does not get an empty one.
        bufferedImagesSmall.append(NewGuidStringPair(picture, files.at(1), files.at(0)));
    }
    bufferedFiles.append(files);
}

void MPictorController::ObjectsDropped()
{
    dropText.clear();
    DragEntered = false;
    if (!m_doc)
        return;
    TImageEnVect *view = surface();
    if (view)
        view->set_updateenabled(false, kDropLock);
    m_doc->refresh(true);
    if (view)
        view->set_updateenabled(true, kDropLock);
}

// ---- files from the desktop -----------------------------------------------------------------

bool MPictorController::Drop(const QMimeData *data, QPoint)
{
    // Virtual files (mail attachments and the like) come without a path;
    // plain text is no file.
    if (!data
        || data->hasFormat(QStringLiteral("application/x-qt-windows-mime;value=\"FileGroupDescriptorW\""))
        || !data->hasUrls())
        return false;
    QStringList files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files.append(url.toLocalFile());
    if (files.isEmpty())
        return false;
    ImportDroppedFiles(files);
    return true;
}

void MPictorController::ImportDroppedFiles(QStringList files)
{
    if (files.isEmpty() || !m_tree)
        return;
    if (files.size() >= 2) {
        QCollator order;
        order.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(files.begin(), files.end(),
            [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
    }
    QList<QUuid> guids;
    m_tree->CheckInNewFiles(files, &guids, true);
    auto *access = dynamic_cast<TProjektBildstrukturFormDataAquisitionPlugin *>(GetDataAquisition());
    MProject *project = access ? access->getActProject() : nullptr;
    if (project) {
        project->save();
        access->setProjectChanged();
        MFileHeaderList headers = access->GetFilesInProject();
        if (ProjectModificationClass *tracker = GetProjectModification())
            tracker->checkNewCheckedInFiles(guids, headers, true, false);
        project->save();
    }
    loadTreeFiles();
    m_tree->Execute(true);
    ShowFirstPictures();
    UpdateDatabaseSizeLabel();
}

// ---- pictures changed and loaded documents -------------------------------------------------

void MPictorController::PicturesChanged(const QList<CommonStructs::TUpdatedFile> &updated)
{
    const QString folder = GetPictorTempFolder();
    for (const CommonStructs::TUpdatedFile &file : updated) {
        const QString copy = QDir(folder).filePath(QFileInfo(file.FilenameSmall).fileName());
        QFile::remove(copy);
        QFile::copy(file.FilenameSmall, copy);
        if (!bufferedFiles.contains(copy))
            bufferedFiles.append(copy);
        if (m_doc)
            m_doc->updateImageData(file.GUID, file.FilenameOriginal, copy);
    }
    if (m_wrapper)
        m_wrapper->UpdatePaintbox();
    UpdateDatabaseSizeLabel();
}

void MPictorController::RecheckOutDocumentPictures()
{
    if (!m_doc)
        return;
    for (int i = 0; i < m_doc->PageCount(); ++i)
        RecheckOutGroupPictures(*m_doc->getPage(i));
    if (TPageElementGroup *header = m_doc->getHeader())
        RecheckOutGroupPictures(*header);
    if (TPageElementGroup *footer = m_doc->getFooter())
        RecheckOutGroupPictures(*footer);
}

void MPictorController::RecheckOutGroupPictures(TPageElementGroup &group)
{
    for (const auto &element : group.elements()) {
        auto *image = dynamic_cast<TPageElementImage *>(element.get());
        if (!image || image->contentType() != PageContentType::PC_Picture || image->ImageGuid().isNull())
            continue;
        const QUuid picture = image->ImageGuid();
        const int at = IndexOfGuidStringPair(&bufferedImagesSmall, picture);
        if (at >= 0) {
            const MGuidStringPair entry = bufferedImagesSmall.at(at);
            m_doc->updateImage(image->ImgGuid(), entry.ExtData, entry.Str, picture);
        } else if (m_tree) {
            checkOutSmall(picture, [&](const QString &full, const QString &small) {
                m_doc->updateImage(image->ImgGuid(), full, small, picture);
            });
        }
    }
}
