// The controller's page-view handling, its document commands and its
// window switches.

#include "photodoc/app/PictorController.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/core/Project.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/InfoForm.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/PageWrapper.h"

#include <QAction>

#include <algorithm>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>

using namespace photodoc;

namespace {

TImageEnVect *surface()
{
    return GetFrontendClass()->Paintbox();
}

} // namespace

// ---- selection ------------------------------------------------------------------

void MPictorController::setSelectedGraphObjectID(int value)
{
    lselectedGraphObjectID = value;
    form.SBAdd->setEnabled(false);
    form.miAdd->setEnabled(false);
    if (value == -1 || !m_doc)
        return;
    auto *text = dynamic_cast<TPageElementText *>(m_doc->getPageElement(value, false));
    if (!text)
        return;
    const int tab = userTextTab();
    if (tab != form.PCUserTexts->count() - 1) {
        form.SBAdd->setEnabled(true);
        form.miAdd->setEnabled(true);
    }
    if (tab >= 0 && tab < m_userTexts.size() && m_userTexts[tab].contains(text->Text())) {
        form.SBAdd->setEnabled(false);
        form.miAdd->setEnabled(false);
    }
}

void MPictorController::clearSelection()
{
    setSelectedGraphObjectID(-1);
    lselectedLayerObjectID = QUuid();
    if (m_doc) {
        m_doc->highlightObject(-1, false);
        m_doc->highlightObject(QUuid());
    }
}

// ---- mouse ---------------------------------------------------------------------------

void MPictorController::PaintboxMouseDown(
    QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    PaintboxMouseDown(sender, button, shift, x, y, false);
}

void MPictorController::PaintboxMouseDown(
    QObject *, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y, bool doubleClick)
{
    TImageEnVect *view = surface();
    if (inPaintboxMouseDown || !m_doc || !view)
        return;
    inPaintboxMouseDown = true;
    // The editor covers the text it edits: a press that reaches the page
    // view lies elsewhere and ends the edit, keeping what was typed.
    if (view->IsEditMode())
        view->EndTextEdit(true);
    view->ResetTextEditingAllowed = true;
    std::unique_ptr<DragInformationList> objects = view->getObjectsAt(x, y);
    const bool reported = !objects->isEmpty();
    DragInformationList onPage;
    for (const TDragInformation &object : std::as_const(*objects)) {
        const bool layer = object.Kind == TIEVObjectKind::iekLAYERBITMAP;
        const int page = layer ? m_doc->getPageNr(object.GUID) : m_doc->getPageNr(object.ID, false);
        if (page != m_doc->ActivePage())
            continue;
        if (layer && m_doc->isPage(object.GUID))
            continue; // the band is never selected
        onPage.append(object);
    }
    // Where the page's own texts lie under a header or footer text, the
    // page's come first: one press selects one text, the next edits it.
    if (TPageElementGroup *page = m_doc->Page()) {
        const auto own = [page](const TDragInformation &object) {
            for (const auto &element : page->elements())
                if (object.Kind == TIEVObjectKind::iekLAYERBITMAP ? element->ImgGuid() == object.GUID
                                                                  : element->ID() == object.ID)
                    return true;
            return false;
        };
        std::stable_partition(onPage.begin(), onPage.end(), own);
    }
    bool found = false;
    for (const TDragInformation &object : std::as_const(onPage)) {
        if (m_doc->PageCount() < 1)
            break;
        bool stop = false;
        if (object.Kind == TIEVObjectKind::iekLAYERBITMAP) {
            if (doubleClick) {
                auto *picture
                    = dynamic_cast<TPageElementImage *>(m_doc->getPageElement(lselectedLayerObjectID));
                if (picture)
                    OpenTreePicture();
                break; // the selection stays with the opened picture
            } else {
                selectPressedLayer(object, button, found);
            }
        } else if (object.Kind == TIEVObjectKind::iekTEXT) {
            stop = selectPressedText(object, button, found);
        }
        if (!found)
            clearSelection();
        if (stop)
            break;
    }
    if (!reported)
        clearSelection();
    UpdatePageUpDown();
    inPaintboxMouseDown = false;
}

void MPictorController::selectPressedLayer(
    const TDragInformation &object, Qt::MouseButton button, bool &found)
{
    TPageElementGroup *groups[] = {m_doc->Page(), m_doc->getHeader(), m_doc->getFooter()};
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        const bool header = group == m_doc->getHeader() && group != m_doc->Page();
        for (const auto &element : group->elements()) {
            if (element->ImgGuid() != object.GUID)
                continue;
            found = true;
            auto *picture = dynamic_cast<TPageElementImage *>(element.get());
            if (!picture)
                continue;
            if (picture->IsPlaceHolder()) {
                clearSelection();
                continue;
            }
            // Kept as it is: in the header the layer is cleared, not the text.
            if (header)
                lselectedLayerObjectID = QUuid();
            else
                setSelectedGraphObjectID(-1);
            if (lselectedLayerObjectID != object.GUID) {
                lselectedLayerObjectID = object.GUID;
                m_doc->highlightObject(object.GUID);
                if (m_tree)
                    m_tree->selectPicturePreviewbyGUID(picture->ImageGuid());
            } else if (button == Qt::LeftButton) {
                m_doc->highlightObject(lselectedLayerObjectID);
            }
        }
    }
}

bool MPictorController::selectPressedText(const TDragInformation &object, Qt::MouseButton button, bool &found)
{
    TGraphicalElement *element = m_doc->getPageElement(object.ID, false);
    if (!element)
        return false;
    found = true;
    auto *text = dynamic_cast<TPageElementText *>(element);
    const bool editable = !text || (!text->isPicEnumeration() && !text->isPageEnumeration());
    if (object.ID != lselectedGraphObjectID) {
        setSelectedGraphObjectID(object.ID);
        if (m_doc)
            form.ENewText->setText(m_doc->getText(object.ID));
        m_doc->highlightObject(object.ID, false);
        // A text overlapping it must not take the selection over again.
        return true;
    }
    if (button != Qt::LeftButton)
        return false;
    surface()->ResetTextEditingAllowed = false;
    if (editable)
        editElement();
    return true;
}

void MPictorController::someWhereMousDown()
{
    clearSelection();
    PaintboxDeactivateTextEdit(nullptr);
    if (TImageEnVect *view = surface()) {
        if (view->IsEditMode())
            view->EndTextEdit(true);
        view->update();
    }
}

void MPictorController::someWhereClicked()
{
    someWhereMousDown();
}

void MPictorController::TIEEditSelected()
{
    TImageEnVect *view = surface();
    if (!view || !view->textEditor())
        return;
    QTextCursor cursor = view->textEditor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    view->textEditor()->setTextCursor(cursor);
}

void MPictorController::PaintboxDblClick(QObject *)
{
    // A double click does nothing here; its press opens the picture.
}

void MPictorController::PaintboxKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)
        editElement();
}

// ---- keys ------------------------------------------------------------------------------

void MPictorController::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    switch (key) {
    case Qt::Key_Control:
        ControlDown = true;
        break;
    case Qt::Key_C:
        if (ControlDown)
            copyFromSelection();
        break;
    case Qt::Key_V:
        if (ControlDown)
            pasteToSelection();
        break;
    case Qt::Key_X:
        if (ControlDown)
            cutFromSelection();
        break;
    case Qt::Key_PageDown:
        if (!skip_VK_PageDownUP)
            SetActivePage(ActivePage() + 1);
        break;
    case Qt::Key_PageUp:
        if (!skip_VK_PageDownUP)
            SetActivePage(ActivePage() - 1);
        break;
    default:
        break;
    }
}

void MPictorController::FormKeyUp(int &key, Qt::KeyboardModifiers)
{
    switch (key) {
    case Qt::Key_Escape:
        clearSelection();
        if (m_wrapper)
            m_wrapper->forceUpdate();
        break;
    case Qt::Key_Delete:
        if (!skip_VK_DELETE)
            DeleteSelected();
        break;
    case Qt::Key_Control:
        ControlDown = false;
        break;
    default:
        break;
    }
}

// ---- pages (the least the window needs) ------------------------------------------------

void MPictorController::SetActiveZoomState(MZoomState value)
{
    lActiveZoomState = value;
    form.miPageHeight->setChecked(value == MZoomState::zsHeight);
    form.miPageWidth->setChecked(value == MZoomState::zsWidth);
    TImageEnVect *view = surface();
    if (!view || view->width() <= 0 || view->height() <= 0)
        return;
    // The whole sheet: the page's band lies between the places of header
    // and footer, shown or not.
    QRect extent;
    const TPageElement *band = m_doc && m_doc->Page() ? m_doc->Page()->getPage() : nullptr;
    if (const int index = band ? view->LayerIndexOfGUID(band->ImgGuid()) : -1; index >= 0) {
        const auto &layer = view->layer(index);
        const int w = layer.ResizedWidth ? layer.ResizedWidth : layer.image.width();
        const int h = layer.ResizedHeight ? layer.ResizedHeight : layer.image.height();
        extent
            = QRect(layer.PosX, layer.PosY - PageWrapper::kBandHeight, w, h + 2 * PageWrapper::kBandHeight);
    }
    if (extent.isEmpty())
        return;
    const double zoom = value == MZoomState::zsHeight ? 100.0 * view->height() / extent.height()
                                                      : 100.0 * view->width() / extent.width();
    view->setZoom(zoom);
    const double shownWidth = view->width() * 100.0 / zoom;
    view->setViewXY(extent.left() - std::max(0.0, (shownWidth - extent.width()) / 2), extent.top());
}

// ---- document -----------------------------------------------------------------------------

void MPictorController::NewProject()
{
    if (!m_wrapper)
        return;
    clearSelection();
    if (m_doc) {
        m_doc.reset();
        m_wrapper->cleanUp();
        m_wrapper.reset();
        makeRenderer();
    }
    m_doc = std::make_unique<TDocumentElement>(m_wrapper.get());
    m_doc->beginInit();
    startPage = std::make_unique<TPageElementGroup>(m_wrapper.get());
    for (MPageType type : {MPageType::ptHeader, MPageType::ptPage, MPageType::ptFooter}) {
        auto page = std::make_unique<TPageElement>(m_wrapper.get());
        page->setPageSize(PageSize::PS_A4);
        page->setOwnerPageElementGroupType(type);
        startPage->addPageElement(std::move(page));
    }
    CopyFileIfMissing(GetLayoutsFile(true), GetUserLayoutsFile());
    QFile::remove(GetLayoutsFile(false));
    QFile::copy(GetUserLayoutsFile(), GetLayoutsFile(false));
    if (QFileInfo::exists(GetLayoutsFile(false))) {
        bool ok = false;
        stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetLayoutsFile(false), ok);
        if (ok && xa.readElemOpen(u"kvoLayouts")) {
            const pugi::xml_node root = xa.GetCurrNode();
            m_doc->fromXMLFontTypes(xa);
            if (m_documentFileName.isEmpty() || m_initialized) {
                xa.SetCurrNode(root);
                m_doc->fromXMLHeader(xa);
                xa.SetCurrNode(root);
                m_doc->fromXMLFooter(xa);
            }
            m_doc->SetHeaderFooterVisible(false);
        }
    }
    m_doc->endInit();
    m_doc->refresh(false);
    UpdatePageUpDown();
    m_wrapper->UpdatePaintbox();
    updateHideFrames();
}

// ---- elements ------------------------------------------------------------------------------

void MPictorController::DeleteSelected()
{
    if (!m_doc)
        return;
    if (!lselectedLayerObjectID.isNull())
        m_doc->delPageElementLayer(lselectedLayerObjectID);
    else if (lselectedGraphObjectID >= 0)
        m_doc->delPageElementGraphical(lselectedGraphObjectID);
    else
        return;
    clearSelection();
}

void MPictorController::ResetGraphicalElement(int id, bool flag)
{
    if (!m_doc || id < 0)
        return;
    m_doc->delPageElementGraphical(id);
    if (!flag)
        clearSelection();
}

void MPictorController::editElement()
{
    TImageEnVect *view = surface();
    if (lselectedGraphObjectID < 0) {
        if (!lselectedLayerObjectID.isNull())
            OpenTreePicture();
        return;
    }
    if (!view)
        return;
    view->SetObjTextEditMode(lselectedGraphObjectID);
    form.SBAdd->setEnabled(false);
    form.miAdd->setEnabled(false);
    skip_VK_DELETE = true;
    skip_VK_PageDownUP = true;
}

void MPictorController::PaintboxDeactivateTextEdit(QObject *)
{
    TImageEnVect *view = surface();
    if (!view || !view->IsEditMode())
        return;
    storeEditedText(view->GetObjTextEditMode(), view->textEditor() ? view->textEditor()->toPlainText() : QString());
}

void MPictorController::PaintboxDeactivateTextEdit(QObject *sender, int handle)
{
    TImageEnVect *view = surface();
    if (view && view->IsEditMode()) {
        PaintboxDeactivateTextEdit(sender);
        return;
    }
    // The surface ends an edit (a click elsewhere, the editor losing the
    // focus) before it tells: the text it wrote back is the one to keep.
    const imageview::VectObject *object = view && handle >= 0 ? view->GetObj(handle) : nullptr;
    if (object)
        storeEditedText(handle, object->ObjStyle.Text);
}

void MPictorController::storeEditedText(int id, const QString &text)
{
    TImageEnVect *view = surface();
    if (!view || !m_doc)
        return;
    skip_VK_DELETE = false;
    skip_VK_PageDownUP = false;
    const KvoVectObject *object = view->GetKvoObj(id);
    if (dynamic_cast<TPageElementText *>(m_doc->getPageElement(id, false))) {
        if (text.trimmed().isEmpty()) {
            ResetGraphicalElement(id, false);
        } else {
            const auto command = object ? object->kvoParams.ConstructionCommand
                                        : CommonStructs::IEVect_vx10Command::vx10_Text;
            m_doc->updateText(id, text, command == CommonStructs::IEVect_vx10Command::vx10_BildNummerierung,
                command == CommonStructs::IEVect_vx10Command::vx10_SeitenNummerierung, false);
        }
    }
    m_doc->refresh(true);
    const bool numbering = userTextTab() == form.PCUserTexts->count() - 1 && form.PCUserTexts->count() > 0;
    form.SBAdd->setEnabled(!numbering);
    form.miAdd->setEnabled(!numbering);
}

void MPictorController::copyFromSelection()
{
    if (m_doc && lselectedGraphObjectID >= 0)
        QGuiApplication::clipboard()->setText(m_doc->getText(lselectedGraphObjectID));
}

void MPictorController::cutFromSelection()
{
    if (!m_doc || lselectedGraphObjectID < 0)
        return;
    copyFromSelection();
    DeleteSelected();
}

void MPictorController::pasteToSelection()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!m_doc || text.isEmpty() || lselectedGraphObjectID < 0)
        return;
    m_doc->updateText(lselectedGraphObjectID, text, false, false, lAttachTexts);
    clearSelection();
}

// ---- switches ------------------------------------------------------------------------------

void MPictorController::SetAttachTexts(bool value)
{
    lAttachTexts = value;
    form.sbAttachTexts->setChecked(value);
    form.miAttachTexts->setChecked(value);
}

void MPictorController::updateHideFrames()
{
    const bool frames = !form.sbHideFrames->isChecked();
    form.miShowFrames->setChecked(frames);
    if (!m_wrapper)
        return;
    m_wrapper->TextRectangleWithBox = frames;
    if (m_doc)
        m_doc->refresh(false);
    m_wrapper->UpdatePaintbox();
}

int MPictorController::fontListIndex(int previous, int count)
{
    if (count < previous || (previous < 0 && count > 0))
        return 0;
    return previous;
}

void MPictorController::updateFontStyles()
{
    if (!m_wrapper || m_wrapper->FontTypes.isEmpty())
        return;
    QComboBox *list = form.cbFontTypes;
    const int previous = list->currentIndex();
    list->clear();
    for (const TFontType *fontType : std::as_const(m_wrapper->FontTypes))
        list->addItem(fontType->lName);
    list->setCurrentIndex(fontListIndex(previous, int(list->count())));
}

QColor MPictorController::databaseSizeColour(qint64 bytes)
{
    if (bytes > 1800000000)
        return Qt::red;
    if (bytes > 1500000000)
        return Qt::yellow;
    return {};
}

void MPictorController::UpdateDatabaseSizeLabel()
{
    qint64 size = -1;
    if (m_tree && openedProject())
        size = QFileInfo(openedProject()->Header.Database).size();
    QString unit;
    const QString text = FormatFileSizeUnits(QObject::tr("Byte"), QObject::tr("KB"), QObject::tr("MB"),
        QObject::tr("GB"), std::max<qint64>(size, 0), unit);
    QLabel *label = form.LDBSize;
    label->setText(QObject::tr("Datenbankgröße") + QStringLiteral(": ") + text);
    const QColor colour = databaseSizeColour(size);
    label->setAutoFillBackground(colour.isValid());
    label->setStyleSheet(
        colour.isValid() ? QStringLiteral("background-color: %1;").arg(colour.name()) : QString());
}

// ---- help ---------------------------------------------------------------------------------

QString MPictorController::GetFileVersionText()
{
    return QStringLiteral(LUMORA_VERSION);
}

void MPictorController::ShowInfoForm()
{
    TInfoForm info(&form);
    info.lVersionString = QObject::tr("Version ") + GetFileVersionText();
    info.initialize();
    prompt().execDialog(info);
}

void MPictorController::showManual()
{
    const QString manual = QDir(GetProgramFolder()).filePath(QStringLiteral("data/help/Manual.pdf"));
    if (!QFileInfo::exists(manual)) {
        prompt().error(QObject::tr("Das Handbuch kann nicht gefunden werden."), QString(), &form);
        return;
    }
    runner().openWithSystem(QUrl::fromLocalFile(manual));
}

void MPictorController::showHomepage()
{
    if (!HomepageAddress.isEmpty())
        runner().openWithSystem(QUrl(HomepageAddress));
}

void MPictorController::OpenTreePicture()
{
    // The picture tree opens its current picture itself once it offers that.
}
