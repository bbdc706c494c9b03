#include "photodoc/app/PictorController.h"

#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"
#include "photodoc/app/UserTextList.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"
#include "app/core/Project.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/plugin/ModuleExchange.h"
#include "common/system/Prompt.h"
#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/PageWrapper.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>

#include <cstring>
#include <optional>
#include <stdexcept>

using namespace photodoc;

namespace {

// The owner of the page view's repaint switch during the first activation.
constexpr int kActivationLock = 1402;

QString dataFile(const QString &name)
{
    return GetPictorUserDataFolder(true) + name;
}

QString deliveredFile(const QString &name)
{
    return GetProgramFolder() + name;
}

// A whole-number attribute, or nothing.
std::optional<int> wholeNumber(pugi::xml_node node, const char *name)
{
    bool ok = false;
    const int value = QString::fromUtf8(node.attribute(name).value()).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

MPictorController::MPictorController(TAuswertungF &window) : form(window)
{
    ExportTempFiles().clear();
    ExportMode() = false;
    m_documentFileName = PictorStartValues().ProjectFilename;
    GetFrontendClass()->setMainWindow(&form, this);
}

MPictorController::~MPictorController()
{
    ExportTempFiles().clear();
    for (const QString &file : std::as_const(bufferedFiles))
        if (QFileInfo::exists(file))
            QFile::remove(file);
    if (!m_pictorTempRoot.isEmpty())
        QDir(m_pictorTempRoot).removeRecursively();
    m_doc.reset();
    startPage.reset();
    m_tree.reset();
    m_wrapper.reset();
    if (GetFrontendClass()->controller() == this)
        GetFrontendClass()->setMainWindow(nullptr, nullptr);
}

// ---- first activation -------------------------------------------------------

void MPictorController::FormActivate()
{
    if (!firstActivate)
        return;
    firstActivate = false;
    startPage.reset();
    GetFrontendClass()->FormActivate();
    DragEntered = false;
    bufferedFiles.clear();
    bufferedImagesSmall.clear();
    bufferedImagesFull.clear();
    ForceClose = false;
    initialize();
}

void MPictorController::initialize()
{
    TImageEnVect *surface = GetFrontendClass()->Paintbox();
    // 1.
    if (surface) {
        surface->set_updateenabled(false, kActivationLock);
        surface->setScrollBarsVisible(false, true);
    }
    inPaintboxMouseDown = false;
    m_layouts = MLayoutListResult();
    // 2.
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    form.setWindowTitle(form.windowTitle() + QStringLiteral(" - ") + PictorStartValues().ProjectName);
    // 4.
    OpenPictureTree();
    // 5. The project is opened by its GUID: a text that is none stops here.
    const QString guidText = PictorStartValues().ProjectGUID;
    const QUuid guid = QUuid::fromString(guidText);
    if (guid.isNull() && guidText.trimmed() != QUuid().toString(QUuid::WithBraces))
        throw std::runtime_error(QObject::tr("'%1' is not a valid GUID value").arg(guidText).toStdString());
    if (auto *access = GetDataAquisition())
        if (!access->getDB().IsProjectOpen())
            access->getDB().OpenProject(guid);
    // 6. - 8.
    LoadWindowSettings();
    clearSelection();
    m_userTexts.clear();
    dropText.clear();
    lLayoutThumbs.clear();
    for (const char *name : {"layouts_portrait_1x1.bmp", "layouts_portrait_1x2.bmp",
             "layouts_portrait_2x2.bmp", "layouts_portrait_2x3.bmp"})
        lLayoutThumbs << deliveredFile(QString::fromLatin1(name));
    // 9. - 11.
    GetActionClass()->startProgram();
    makeRenderer();
    form.PanelLeft->resize(form.PanelLeft->width() + 1, form.PanelLeft->height());
    // 12. - 16.
    LoadUserTexts();
    updateFontStyles();
    PrepareLayoutFiles();
    NewProject();
    UpdateImageTree();
    // 17.
    if (!PictorStartValues().ProjectFilename.isEmpty()) {
        LoadDocument(m_documentFileName);
    } else {
        m_documentFileName = QDir(CreateUniqueTempFolder()).filePath(QObject::tr("Pictorum.xml"));
        if (m_doc) {
            m_doc->lPicEnumText = initialPicEnumText;
            m_doc->lPageEnumText = initialPageEnumText;
        }
    }
    // 18.
    lActiveZoomState = MZoomState::zsHeight;
    SetAttachTexts(true);
    PrintDPI = 300;
    ExportDPI = 300;
    // 19. - 20. The window takes dropped files itself (its drop events).
    if (surface)
    {
        surface->fOnActivateTextEdit = [this](int) { TIEEditSelected(); };
        surface->ObjectsDropped = [this](QObject *) { ObjectsDropped(); };
    }
    // 21. - 22.
    form.sbZoomToHeight->setChecked(true);
    SetActiveZoomState(MZoomState::zsHeight);
    if (surface)
        surface->set_updateenabled(true, kActivationLock);
    m_initialized = true;
}

ProjectStructureElemTypeSet MPictorController::PictureBranchFilter()
{
    ProjectStructureElemTypeSet filter;
    for (int type = 0; type <= ProjectStructureElemTypeSet::MaxOrdinal; ++type)
        filter.include(type);
    for (ProjectStructureElemType kept : {ProjectStructureElemType::project, ProjectStructureElemType::data,
             ProjectStructureElemType::date, ProjectStructureElemType::photos})
        filter.exclude(kept);
    return filter;
}

void MPictorController::OpenPictureTree()
{
    auto *access = dynamic_cast<TProjektBildstrukturFormDataAquisitionPlugin *>(GetDataAquisition());
    m_tree = std::make_unique<TProjektBildstrukturForm>(nullptr, access);
    try {
        const QUuid guid = QUuid::fromString(PictorStartValues().ProjectGUID);
        if (!access || guid.isNull())
            throw std::runtime_error("no project");
        access->OpenedProject = MProject::open(guid, PictorStartValues().ProjectDatabase);
        if (!access->OpenedProject || !access->OpenedProject->opened) {
            access->OpenedProject.reset();
            throw std::runtime_error("project not opened");
        }
        m_tree->init(form.pImageTree);
        m_tree->setFilterTreeNodeTypes(PictureBranchFilter());
        UpdateDatabaseSizeLabel();
    } catch (const std::exception &) {
        // The tree stays as far as it was built.
    }
    m_tree->OnStartDrag = [this](QObject *) { StartDrag(); };
}

void MPictorController::makeRenderer()
{
    TImageEnVect *surface = GetFrontendClass()->Paintbox();
    if (!surface)
        return;
    m_wrapper = std::make_unique<PageWrapper>(surface);
    m_wrapper->TextRectangleBrushColor = 0x00FFFF;
    m_wrapper->TextRectangleBrushStyle = TBrushStyle::bsClear;
    m_wrapper->TextRectangleTransparency = 255;
    m_wrapper->TextRectanglePenStyle = TPenStyle::psSolid;
    m_wrapper->TextRectanglePenWidth = 1;
    m_wrapper->TextRectangleWithBox = true;
    m_wrapper->PlaceHolderImageFilename = PlaceholderPictureFile();
}

void MPictorController::LoadWindowSettings()
{
    m_settingsRead = true;
    CopyFileIfMissing(
        deliveredFile(QStringLiteral("Settings.xml")), dataFile(QStringLiteral("Settings.xml")));
    bool ok = false;
    stXMLarchive::MXmlArchive xa
        = stXMLarchive::MXmlArchive::OpenFile(dataFile(QStringLiteral("Settings.xml")), ok);
    if (!ok || !xa.readElemOpen(u"kvoSettings"))
        return;
    const pugi::xml_node root = xa.GetCurrNode();
    if (const auto left = wholeNumber(root, "splitterLeftPos"))
        form.SplitterLeft->setSizes({*left, std::max(1, form.SplitterLeft->width() - *left)});
    if (const auto tree = wholeNumber(root, "splitterTreePos"))
        loadedTreeSplitterPos = *tree;
    if (const auto thumb = wholeNumber(root, "thumbWidth"))
        loadedThumbWidth = *thumb;
}

void MPictorController::UpdateImageTree()
{
    if (!m_tree || !openedProject())
        return;
    m_tree->setViewModeVertical();
    m_tree->setSplitterPos(loadedTreeSplitterPos);
    m_tree->setThumbWidth(loadedThumbWidth);
    loadTreeFiles();
    m_tree->Execute(true);
    ShowFirstPictures();
}

void MPictorController::ShowFirstPictures()
{
    if (!m_tree)
        return;
    m_tree->Try2setFirstPictureNode();
    // Pictures this program imported are filed under no node: they show at
    // the project's root.
    QTreeWidget *tree = m_tree->getTree();
    if (!tree->currentItem() && tree->topLevelItemCount() > 0)
        m_tree->setSelectedNode(tree->topLevelItem(0));
}

void MPictorController::loadTreeFiles()
{
    if (auto *access = dynamic_cast<TProjektBildstrukturFormDataAquisitionPictor *>(GetDataAquisition()))
        access->loadTreeFiles();
}

MProject *MPictorController::openedProject() const
{
    auto *access = dynamic_cast<TProjektBildstrukturFormDataAquisitionPlugin *>(GetDataAquisition());
    return access ? access->getActProject() : nullptr;
}

// ---- closing -----------------------------------------------------------------

bool MPictorController::FormCloseQuery()
{
    if (ForceClose)
        return true;
    switch (
        prompt().message(QObject::tr("Aktuelle Daten speichern?"), form.windowTitle(), MPromptIcon::Question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, &form)) {
    case QMessageBox::Yes:
        SaveDocument(m_documentFileName);
        return true;
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void MPictorController::CloseWithSaving()
{
    SaveDocument(m_documentFileName);
    CloseWithoutSaving();
    form.close();
}

void MPictorController::CloseWithoutSaving()
{
    SaveUserTexts();
    MergeFontTypes();
    PictorResultValues().ProjectFile = m_documentFileName;
    SaveSettings();
    if (m_doc) {
        m_doc->setUsedImageList();
        m_doc.reset();
    }
    if (m_tree) {
        if (auto *access = GetDataAquisition())
            access->getDB().CloseProject();
        m_tree.reset();
    }
    startPage.reset();
}

void MPictorController::SaveUserTexts()
{
    // Texts never loaded (a failed start) would empty the user's file.
    if (!m_userTextsLoaded)
        return;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"kvoUserTexts");
    for (int i = 0; i < m_userTexts.size(); ++i) {
        xa.writeElemOpen(QStringLiteral("Texte%1").arg(i));
        const QStringList &list = m_userTexts[i];
        const int count = i == 5 ? std::min<int>(1, int(list.size())) : int(list.size());
        for (int k = 0; k < count; ++k)
            xa.WriteAttrib(QStringLiteral("Text%1").arg(k), list[k]);
        xa.writeElemClose();
    }
    xa.saveFile(dataFile(QStringLiteral("UserTexts.xml")));
}

void MPictorController::SaveSettings()
{
    // Settings never read (a failed start) would overwrite the user's.
    if (!m_settingsRead)
        return;
    if (m_tree) {
        loadedTreeSplitterPos = m_tree->SplitterPos();
        loadedThumbWidth = m_tree->ThumbWidth();
    }
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"kvoSettings");
    xa.WriteAttrib(u"splitterLeftPos", form.SplitterLeft->sizes().value(0));
    xa.WriteAttrib(u"splitterUserTextsPos", form.SplitterUserTexts->sizes().value(0));
    xa.WriteAttrib(u"splitterTreePos", loadedTreeSplitterPos);
    xa.WriteAttrib(u"thumbWidth", loadedThumbWidth);
    xa.saveFile(dataFile(QStringLiteral("Settings.xml")));
}

// ---- layout files ------------------------------------------------------------

void MPictorController::PrepareLayoutFiles()
{
    CopyFileIfMissing(GetLayoutsFile(true), GetLayoutsFile(false));
    CopyFileIfMissing(GetLayoutsFile(true), GetUserLayoutsFile());
    RefillLayoutChoice();
}

void MPictorController::RefillLayoutChoice()
{
    QComboBox *choice = form.cbLayouts;
    const int index = choice->currentIndex();
    choice->clear();
    if (m_wrapper) {
        m_layouts.picEnumText = initialPicEnumText;
        m_layouts.pageEnumText = initialPageEnumText;
        ReadLayoutList(GetUserLayoutsFile(), *m_wrapper, m_layouts);
        initialPicEnumText = m_layouts.picEnumText;
        initialPageEnumText = m_layouts.pageEnumText;
    }
    for (const TLayoutDesignerLayout &layout : std::as_const(m_layouts.layouts))
        choice->addItem(layout.Name);
    choice->setCurrentIndex(index >= 0 && index < choice->count() ? index : (choice->count() ? 0 : -1));
}

void MPictorController::MergeUsedLayouts(const QString &documentFile)
{
    bool ok = false;
    stXMLarchive::MXmlArchive user = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!ok || !user.readElemOpen(u"kvoLayouts"))
        return;
    pugi::xml_node pages = user.GetCurrNode().child("Pages");
    if (!pages)
        return;
    stXMLarchive::MXmlArchive document = stXMLarchive::MXmlArchive::OpenFile(documentFile, ok);
    if (!ok || !document.readElemOpen(u"kvoPictodoProject"))
        return;
    const pugi::xml_node used = document.GetCurrNode().child("usedLayouts");
    for (pugi::xml_node layout = used.last_child(); layout; layout = layout.previous_sibling()) {
        if (layout.type() != pugi::node_element)
            continue;
        const char *type = layout.attribute("LayoutType").value();
        bool known = false;
        for (pugi::xml_node page = pages.first_child(); page && !known; page = page.next_sibling())
            known = std::strcmp(page.attribute("LayoutType").value(), type) == 0;
        if (known)
            continue;
        pugi::xml_node copy = pages.append_copy(layout);
        pugi::xml_attribute name = copy.attribute("LayoutName");
        if (!name)
            name = copy.append_attribute("LayoutName");
        name.set_value((QString::fromUtf8(name.value()) + QStringLiteral(" (*)")).toUtf8().constData());
    }
    user.saveFile(GetUserLayoutsFile());
    RefillLayoutChoice();
}

void MPictorController::MergeFontTypes()
{
    if (!m_wrapper)
        return;
    CopyFileIfMissing(GetLayoutsFile(true), GetUserLayoutsFile());
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!ok || !xa.readElemOpen(u"kvoLayouts"))
        return;
    pugi::xml_node used = xa.GetCurrNode().child("usedFontTypes");
    if (!used)
        return;
    for (const TFontType *fontType : std::as_const(m_wrapper->FontTypes)) {
        const QString guid = fontType->lGuid.toString(QUuid::WithBraces).toUpper();
        bool known = false;
        int count = 0;
        for (pugi::xml_node child = used.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            ++count;
            xa.SetCurrNode(child);
            if (TFontType(xa).lGuid.toString(QUuid::WithBraces).toUpper() == guid)
                known = true;
        }
        if (known)
            continue;
        xa.SetCurrNode(used, pugi::xml_node());
        fontType->toXML(xa, count);
    }
    xa.saveFile(GetUserLayoutsFile());
}

// ---- user texts ----------------------------------------------------------------

void MPictorController::LoadUserTexts()
{
    m_userTexts.clear();
    const QString file = dataFile(QStringLiteral("UserTexts.xml"));
    CopyFileIfMissing(deliveredFile(QStringLiteral("UserTexts.xml")), file);
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(file, ok);
    if (ok && xa.GetCurrChildNode()) {
        const pugi::xml_node root = xa.GetCurrChildNode();
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || !child.attribute("Text0"))
                continue;
            int attributes = 0;
            for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
                ++attributes;
            QStringList list;
            for (int k = 0; k < attributes; ++k)
                list << QString::fromUtf8(
                    child.attribute(QStringLiteral("Text%1").arg(k).toUtf8().constData()).value());
            m_userTexts.append(list);
        }
    }
    m_userTextsLoaded = true;
    RebuildUserTextTabs();
}

void MPictorController::RebuildUserTextTabs()
{
    QTabWidget *tabs = form.PCUserTexts;
    if (tabs->count() != m_userTexts.size()) {
        while (tabs->count() > 0) {
            QWidget *page = tabs->widget(tabs->count() - 1);
            tabs->removeTab(tabs->count() - 1);
            delete page;
        }
        for (int i = 0; i < m_userTexts.size(); ++i) {
            auto *list = new TUserTextList;
            list->setObjectName(QStringLiteral("Tab%1").arg(i));
            list->OnStartDrag = [this] { UserTextsStartDrag(); };
            list->OnEndDrag = [this] { EndDrag(); };
            QObject::connect(list, &QListWidget::itemClicked, &form, [this] { UpdateUserTextButtons(); });
            QObject::connect(list, &QListWidget::itemPressed, &form, [this] { someWhereMousDown(); });
            tabs->addTab(list, QString());
        }
    }
    for (int i = 0; i < m_userTexts.size(); ++i) {
        const QStringList &texts = m_userTexts[i];
        tabs->setTabText(i, texts.value(0));
        auto *list = qobject_cast<QListWidget *>(tabs->widget(i));
        if (!list)
            continue;
        if (list->count() == texts.size() - 1) {
            for (int k = 1; k < texts.size(); ++k)
                list->item(k - 1)->setText(texts[k]);
        } else {
            list->clear();
            list->addItems(texts.mid(1));
        }
    }
}

int MPictorController::userTextTab() const
{
    return form.PCUserTexts->currentIndex();
}

void MPictorController::UpdateUserTextButtons()
{
    auto *list = qobject_cast<QListWidget *>(form.PCUserTexts->currentWidget());
    if (!list || list->count() == 0)
        return;
    int sel = -1;
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->isSelected())
            sel = i;
    OnUserTextSelectionChanged(sel);
    const bool editable = userTextTab() != form.PCUserTexts->count() - 1;
    for (QToolButton *b : {form.SBAdd, form.sbSortAlpha})
        b->setEnabled(editable);
    form.miAdd->setEnabled(editable);
    form.miSortAlpha->setEnabled(editable);
}

void MPictorController::SelectFirstVisibleUserText()
{
    auto *list = qobject_cast<QListWidget *>(form.PCUserTexts->currentWidget());
    if (list && list->count() > 0 && list->selectedItems().isEmpty())
        list->item(0)->setSelected(true);
    UpdateUserTextButtons();
}

void MPictorController::userTextPageChange()
{
    if (userTextTab() == kExifTab)
        FillExifTexts();
    UpdateUserTextButtons();
}
