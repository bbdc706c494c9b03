#pragma once

// The one controller of the photo report: it owns the document, the page
// renderer, the picture tree and the working lists of the program run. Its
// first activation builds the whole working state; its close steps write
// the user's files and the result values. The main window forwards every
// control event to it; the window's handlers call virtual operations, so a
// test can record them.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"
#include "photodoc/layouts/LayoutList.h"
#include "photodoc/model/FontType.h"
#include "photodoc/print/PrinterMetrics.h"
#include "project/db/DBRecords.h"
#include "project/tree/StructureDef.h"
#include "photodoc/view/PageViewController.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <pugixml.hpp>

namespace stXMLarchive {
class MXmlArchive;
}
class MProject;
class QAction;
class QMimeData;
class QPrinter;
class TAuswertungF;
class TProjektBildstrukturForm;

namespace photodoc {
class PageWrapper;
class TDocumentElement;
class TPageElementGroup;
class TPageElementImage;
enum class PageFormat : std::uint8_t;
} // namespace photodoc

enum class MZoomState { zsWidth, zsHeight };

class MPictorController : public photodoc::TPageViewController
{
public:
    explicit MPictorController(TAuswertungF &form);
    ~MPictorController() override;
    MPictorController(const MPictorController &) = delete;
    MPictorController &operator=(const MPictorController &) = delete;

    // Lifecycle.
    virtual void FormActivate();
    // Whether the window may close; asks unless ForceClose.
    virtual bool FormCloseQuery();
    virtual void CloseWithSaving();
    virtual void CloseWithoutSaving();

    // Keys of the main window.
    virtual void FormKeyDown(int &key, Qt::KeyboardModifiers shift);
    virtual void FormKeyUp(int &key, Qt::KeyboardModifiers shift);

    // Page view.
    void PaintboxMouseDown(
        QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void PaintboxMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
        bool doubleClick) override;
    void PaintboxDblClick(QObject *sender) override;
    void PaintboxDeactivateTextEdit(QObject *sender) override;
    void PaintboxDeactivateTextEdit(QObject *sender, int handle) override;
    void PaintboxKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift) override;
    virtual void someWhereMousDown();
    virtual void someWhereClicked();
    // The in-place editor: caret after the last character, nothing selected.
    void TIEEditSelected();

    // Document commands.
    virtual void NewProject();
    virtual void SaveDocument(const QString &fileName);
    virtual void LoadDocument(const QString &fileName);
    void SaveSettings();
    void UpdateImageTree();
    virtual void DeleteSelected();
    void ResetGraphicalElement(int id, bool flag);
    virtual void editElement();
    virtual void copyFromSelection();
    virtual void cutFromSelection();
    virtual void pasteToSelection();
    void SetAttachTexts(bool value);
    bool AttachTexts() const { return lAttachTexts; }
    virtual void updateHideFrames();
    void updateFontStyles();
    void UpdateDatabaseSizeLabel();
    virtual void ShowInfoForm();
    virtual void showManual();
    virtual void showHomepage();
    static QString GetFileVersionText();
    // The picture tree's node-type filter: it removes every type it names,
    // so naming all but the picture branch's types (and the root's, under
    // which the branch hangs) leaves Daten › day › Fotos.
    static ProjectStructureElemTypeSet PictureBranchFilter();

    // Pages.
    // Inserts count pages of the chosen layout before page position.
    virtual void insertPagesAt(int position, int count);
    virtual void InsertPagesAfter();
    // Asks, then deletes the active page.
    virtual void DeletePage();
    void DeleteActivePage();
    virtual void JumpToAPage();
    // The page-number edit: Enter shows the page it names.
    void EPageNoKeyUp(int key);
    // The edit's number kept within 1 .. page count, written back; minus 1.
    // Throws std::invalid_argument when it is no whole number.
    int ReadPageNumberEntry();
    virtual void setStartPage();
    virtual void setStartImageNo();
    void UpdateNumberingPanel();
    virtual void bApplyClick();
    // The format of the active page (the check box "Quer").
    virtual void SwitchFormat(photodoc::PageFormat newFormat);
    virtual void SetActivePage(int page);
    // The document's active page and page count; 0 without a document.
    int ActivePage() const;
    int PageCount() const;
    void UpdatePageUpDown();
    MZoomState ActiveZoomState() const { return lActiveZoomState; }
    virtual void SetActiveZoomState(MZoomState value);

    // User texts.
    void LoadUserTexts();
    void RebuildUserTextTabs();
    void UpdateUserTextButtons();
    virtual void SelectFirstVisibleUserText();
    virtual void userTextPageChange();
    virtual void AddUserText();
    virtual void DeleteUserText();
    // Moves the last selected text of the active tab by delta (-1 up, 1 down).
    virtual void MoveText(int delta);
    virtual void SortAlpha();
    // Tabs: a new tab "neu" after the active one, delete and rename the active one.
    virtual void InsertPage();
    virtual void DelUserText();
    virtual void RenamePage();
    void OnUserTextSelectionChanged(int itemIdx);
    void UpdateUserTextPopup();
    void SelectUserText(int index);
    // The EXIF tab from the highlighted picture of the page, or from a file.
    void FillExifTexts();
    void FillExifTextsFrom(const QString &fileName);
    // What a drag of that item of that tab carries: the text (empty: the
    // drop takes the selected entry) and its role.
    struct MUserTextDrag
    {
        QString text;
        CommonStructs::IEVect_vx10Command command = CommonStructs::IEVect_vx10Command::vx10_Text;
    };
    MUserTextDrag UserTextDrag(int tab, int item) const;
    // Start of a drag from the active tab: dropText and the template's role.
    void UserTextsStartDrag();
    static constexpr int kExifTab = 5;

    // Opens the picture tree's current picture, as a double click there does.
    virtual void OpenTreePicture();
    // The project the picture tree shows; null when it did not open.
    MProject *openedProject() const;

    // Drag and drop (PictorControllerDrag.cpp).
    // Files dropped on the window arrive as URLs; true when any was taken.
    virtual bool Drop(const QMimeData *data, QPoint point);
    // A drag from the picture tree starts and any drag ends.
    void StartDrag();
    void EndDrag();
    void DragObjectEnter(const TDragInformation &DragInfo) override;
    void DragObjectLeave(const TDragInformation &DragInfo) override;
    bool isdragOverAccept(int x, int y) override;
    void DragObjectDrop(const TDragInformation &DragInfo, int x, int y) override;
    // The main window's drag-over test.
    bool DragOver() const;
    void ObjectsDropped();
    // Checks the files in under the tree's current node, in name order.
    void ImportDroppedFiles(QStringList files);
    // Pictures the tree checked in again: new small copies, new names.
    void PicturesChanged(const QList<CommonStructs::TUpdatedFile> &updated);
    void RecheckOutDocumentPictures();
    void RecheckOutGroupPictures(photodoc::TPageElementGroup &group);
    // The check-out folder: in a private (0700) folder of this run.
    QString GetPictorTempFolder();
    TIEVObjectKind activeDragItemKind = TIEVObjectKind::iekNONE;
    QList<TIEVObjectKind> activeDragOverKind;
    QList<int> activeDragOverID;
    QList<QUuid> activeDragOverGUID;

    // Printing and export (PictorControllerPrint.cpp).
    // The print dialog, then the chosen pages through the print preview.
    virtual void Print();
    // Pages first .. last (from 1) through the preview onto the printer.
    void PrintPages(QPrinter &printer, int first, int last);
    // What the preview hides on every page (entry 0) and shows per page.
    struct MPrintLists
    {
        QList<QList<QUuid>> layers;
        QList<QList<int>> objects;
    };
    MPrintLists PrintLists(int first, int last) const;
    // The quality from the combo box's index (0 .. 2) or a menu entry.
    void SetDPI(int index);
    void SetDPIMenue(QAction *sender);
    void UpdateExportQualityControls();
    virtual void Export2Word();
    virtual void Export2PDF();
    void RunExport(const QStringList &arguments, int first, int last);
    void PreparePicturesForExport(int first, int last);
    void CheckOutFullPicture(photodoc::TPageElementImage &image);
    // The Export program beside this one.
    static QString ExportProgram();
    // Metrics the preview takes instead of the printer's (tests).
    std::optional<TPrinterMetrics> PrinterMetricsOverride;
    MFileResolution DefExportResolution = MFileResolution::resFull;

    // Selection.
    QUuid selectedLayerObjectID() const { return lselectedLayerObjectID; }
    void setSelectedLayerObjectID(const QUuid &value) { lselectedLayerObjectID = value; }
    int selectedGraphObjectID() const { return lselectedGraphObjectID; }
    void setSelectedGraphObjectID(int value);
    void clearSelection();

    // The label's colour for a database of that size: red above 1.8 GB,
    // yellow above 1.5 GB, else none (transparent).
    static QColor databaseSizeColour(qint64 bytes);
    // The font list's index after a refill from count names.
    static int fontListIndex(int previous, int count);

    // Layout files.
    // Appends the designed page as a new layout; the file's font types join
    // fontTypes (kept by the renderer) and texts of a look-alike font type
    // take the stored one's GUID.
    void SaveLayoutToUserLayouts(photodoc::TPageElementGroup &group, QList<photodoc::TFontType *> &fontTypes);
    virtual void DeleteSelectedLayout();
    // The extended layout designer: start dialog, designer, writing back.
    virtual void ExecuteExtendedLayoutDesigner();
    virtual void RenameCurrentLayout();
    // The factory reset: delivered layouts and texts, re-applied to the pages.
    virtual void Werkseinstellungen();
    void ReapplyUserPageLayouts();
    void ReapplyUserHeader();
    void ReapplyUserFooter();
    void PrepareLayoutFiles();
    void RefillLayoutChoice();
    void MergeUsedLayouts(const QString &documentFile);
    void MergeFontTypes();
    void SaveUserTexts();
    void LoadWindowSettings();

    // State, as the window and the other commands read it.
    photodoc::TDocumentElement *Doc() const { return m_doc.get(); }
    photodoc::PageWrapper *PWrapper() const { return m_wrapper.get(); }
    TProjektBildstrukturForm *ProjektBildstruktur() const { return m_tree.get(); }
    const QList<photodoc::TLayoutDesignerLayout> &layoutList() const { return m_layouts.layouts; }
    const QList<QStringList> &userTextList() const { return m_userTexts; }
    QList<QStringList> &userTextList() { return m_userTexts; }
    QString DocumentFileName() const { return m_documentFileName; }
    bool initialized() const { return m_initialized; }

    bool ForceClose = false;
    bool ControlDown = false;
    bool skip_VK_DELETE = false;
    bool skip_VK_PageDownUP = false;
    bool DragEntered = false;
    QPoint LastCBMousePos;
    int PrintDPI = 300;
    int ExportDPI = 300;
    int loadedTreeSplitterPos = 0;
    int loadedThumbWidth = 0;
    QString initialPicEnumText;
    QString initialPageEnumText;
    QString dropText;
    QStringList lLayoutThumbs;
    QStringList bufferedFiles;
    photodoc::MGuidStringPairList bufferedImagesSmall;
    photodoc::MGuidStringPairList bufferedImagesFull;
    // The maker's web site; empty: nothing opens.
    QString HomepageAddress;

protected:
    TAuswertungF &form;

private:
    void initialize();
    // Keeps the text of an element edited in place (blanks reset it).
    void storeEditedText(int id, const QString &text);
    void writeDocument(const QString &fileName);
    // Where a save of the unread document goes: asked once; empty when the
    // user gives no other name.
    QString replacementDocumentFile();
    // The document file the exporter reads.
    QString exportDocumentFile();
    // Selects the tree's first node with pictures, else its root.
    void ShowFirstPictures();
    // The tree's files read (again) before it is rebuilt.
    void loadTreeFiles();
    void OpenPictureTree();
    void makeRenderer();
    void selectPressedLayer(const TDragInformation &object, Qt::MouseButton button, bool &found);
    bool selectPressedText(const TDragInformation &object, Qt::MouseButton button, bool &found);
    int userTextTab() const;
    void ApplyPageLayout(
        photodoc::TPageElementGroup &page, stXMLarchive::MXmlArchive &xa, pugi::xml_node node);
    void ReapplyHeaderFooter(bool header);
    void ApplyHeaderFooterLayout(
        photodoc::TPageElementGroup &group, stXMLarchive::MXmlArchive &xa, pugi::xml_node node);
    void repaintPages();
    // Checks a picture's mid-resolution copy out, buffers it and hands both
    // names (full size, small) to apply; nothing when nothing came.
    void checkOutSmall(const QUuid &picture, const std::function<void(const QString &, const QString &)> &apply);
    void exportTo(const QString &kind, const QString &extension, const QString &filter);
    // The GUID of the layout chosen in cbLayouts, braced; empty for none.
    QString chosenLayoutGuid() const;

    bool inPaintboxMouseDown = false;
    bool firstActivate = true;
    bool m_initialized = false;
    bool m_userTextsLoaded = false;
    bool m_settingsRead = false;
    bool lAttachTexts = true;
    MZoomState lActiveZoomState = MZoomState::zsHeight;
    QUuid lselectedLayerObjectID;
    int lselectedGraphObjectID = -1;
    QString m_documentFileName;
    // The document file last loaded when it could not be read completely
    // (never written over), and the file the user chose instead.
    QString m_unreadDocumentFile;
    QString m_replacementDocumentFile;
    // Where the last Word or PDF export went.
    QString m_lastExportFolder;
    QString m_pictorTempRoot;

    std::unique_ptr<photodoc::PageWrapper> m_wrapper;
    std::unique_ptr<photodoc::TDocumentElement> m_doc;
    std::unique_ptr<photodoc::TPageElementGroup> startPage;
    std::unique_ptr<TProjektBildstrukturForm> m_tree;
    photodoc::MLayoutListResult m_layouts;
    QList<QStringList> m_userTexts;
};
