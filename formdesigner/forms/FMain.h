#pragma once

// The form designer's main window. It arranges the panels of its two modes
// (designing, filling in), turns commands into calls of the one template
// manager and keeps its controls in step with the selection. All form
// content lives in the manager and its grids.

#include "common/records/Records.h"
#include "formdesigner/forms/LaserDevice.h"
#include "project/tree/StructureDef.h"

#include <QDialog>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class MStructure;
class TProjektBildstrukturFormDataAquisitionQuillform;
class twInkWindow2;
class twQFVorlage;
class twQFVerwaltung;
class TQFDataF;
class TFExport;
class TPrintQFGridF;
class MQFProjectAccess;
class MQFSystemTexts;
class twTouchKeyboard;

// The scroll position that keeps a selected cell at Y in view of a box of
// height H scrolled to P; P itself when nothing moves.
int QFKeepInViewPos(int Y, int P, int H);

class TFMain : public QDialog
{
    Q_OBJECT
public:
    explicit TFMain(QWidget *parent = nullptr);
    ~TFMain() override;

    // Prepares the window in the mode (designing or filling in), runs it
    // and answers whether data or designs were saved on the way out. The
    // main type and type name preselect a layout when designing.
    bool Execute(bool DesignMode, ProjectStructureElemType MainType, const QString &TypeName);
    // Execute's steps before the window is shown; false when the design
    // set failed to load and the program must end.
    bool Prepare(bool DesignMode, ProjectStructureElemType MainType, const QString &TypeName);

    void RefreshTabsAfterNodeSelect(bool skipSetAllInvisibleBefore);
    // The picture-structure view's item-clicked event.
    void ProjektBildstrukturTreeItemClicked(TProjektBildstrukturFormDataAquisitionQuillform *Sender);

    // Designing.
    void MainTypeChanged(int index);
    void TypeChanged(int index);
    void ImportFromOtherType();
    // Adds the cell of tool tab `kind` (0 to 6), in a new or the same row.
    void AddCell(int kind, bool AddInSameRow);
    void MoveLine(int step);
    void MoveCell(int step);
    void DeleteElement();
    void DeleteAll();
    void EditCell();
    void ApplyCellEdit();
    void CancelCellEdit();
    void ChooseFont(bool headline);
    void ExportLayouts(bool all);
    void ImportLayouts();
    void DeleteAllLayouts();
    void SaveAndClose();

    // Filling in.
    void StructureLevelUp();
    void StructureLevelDown();
    void Save();
    void SaveAndCloseSurvey();
    void ExportData();
    // Prints the form data of the node shown (with its children when the
    // print dialog says so).
    void PrintData();
    void LaserCommand();
    void ShowKeyboard(bool on);
    void ShowInkWindow(bool on);

    // Speech's voice choice: the voice named `speaker`, else the first (0).
    static int VoiceIndex(const QStringList &voices, const QString &speaker);
    // Hands the start file's speech settings to the input controls and
    // cells and, with speech on, starts the engine with its voice.
    static void SetupSpeech(const CommonStructs::SpeechEngineParametersP &p);

    // The picture-structure view is placed here; it stays hidden in both
    // modes, its tree serving as the selection model.
    QWidget *TreeParentPanel = nullptr;
    // The page control of the node grids (PCDesigns) and the one manager.
    QTabWidget *PageControl = nullptr;
    std::unique_ptr<twQFVorlage> QFVorlage;
    // Makes the laser device on the first laser command.
    MLaserDeviceFactory LaserFactory;
    // The open project (set by the start-up with the manager's stores).
    MQFProjectAccess *Project = nullptr;
    TFExport *ExportDialog = nullptr;
    TPrintQFGridF *PrintDialog = nullptr;
    // The source of the system fields' texts (set by the start-up).
    const MQFSystemTexts *SystemTexts = nullptr;
    // The form-data dialog of the list-based model (made once by the
    // start-up) and the one form-data administration, which Prepare makes
    // over the project's top node; its data table is the dialog's.
    TQFDataF *QFDataForm = nullptr;
    std::unique_ptr<twQFVerwaltung> QFVerwaltung;

    // Controls (the form's own names).
    QWidget *pDesignerTop = nullptr;
    QComboBox *cbMainType = nullptr;
    QComboBox *cbTypes = nullptr;
    QPushButton *SBImport = nullptr;
    QWidget *pRight = nullptr;
    QWidget *pDesignerBottom = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QPushButton *BFontHeadline = nullptr, *BFontText = nullptr;
    QPushButton *BMoveUp = nullptr, *BMoveDown = nullptr, *BMoveLeft = nullptr, *BMoveRight = nullptr;
    QPushButton *bDeleteElement = nullptr, *bDeleteAll = nullptr, *SBEditCell = nullptr;
    QPushButton *sbSaveAndClose = nullptr, *BOK = nullptr, *BAbbrechen = nullptr;
    QPushButton *AddNewRow[7] = {}, *AddSameRow[7] = {};
    QLineEdit *eName[7] = {}; // per tab; the empty cell has none
    QPlainTextEdit *reElements[7] = {}; // the three list tabs
    QCheckBox *cbMustHave[7] = {}, *cbHasEdit[7] = {};
    QSpinBox *SEEditLineCount = nullptr, *seLineHeight = nullptr;
    QComboBox *cbMultimediaType = nullptr;
    // Text inputs: the system text the field shows ("(keine)" for none).
    QComboBox *cbSystemVariable = nullptr;
    QWidget *pSurveyBottom = nullptr;
    QPushButton *sbLaser = nullptr, *sbStruktur = nullptr, *SBStrukturHoch = nullptr,
                *SBStrukturRunter = nullptr, *SBSave = nullptr, *sbExportToExcel = nullptr,
                *sbSaveAndCloseSurvey = nullptr, *sbPrint = nullptr;
    QWidget *pKeyboard = nullptr, *pInkWindow = nullptr;
    QAction *ShowKeyboardAction = nullptr, *ShowInkWindowAction = nullptr;
    // The work area's popup menu: cell entries (up, down, left, right,
    // delete, edit), filling-in entries (structure, laser, export, save,
    // level up, level down, print), the three layout file entries and
    // "delete all layouts".
    QMenu *PopupMenuDesigner = nullptr;
    QAction *PopupCell[6] = {}, *PopupSurvey[7] = {}, *PopupLayouts[3] = {};
    QAction *PopupDeleteLayouts = nullptr;
    // Shows and enables the popup entries for the mode and the active cell.
    void UpdatePopupMenu();

    // Puts a manager in place of the one made at creation (its own data
    // folder), bound like it.
    void setManager(std::unique_ptr<twQFVorlage> manager);

    bool designerMode() const { return lDesignerMode; }
    bool laserConnected() const { return LaserConnectionAvail; }
    bool savedOnCloseFlag() const { return savedOnClose; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildDesignerTop();
    void makeVerwaltung();
    void buildDesignerBottom();
    void buildSurveyBottom();
    void buildPopupMenu();
    void SetDesignerMode(bool designing);
    bool loadDesigns(const QString &fileName);
    void FillTypeList(ProjectStructureElemType kind);
    void showCurrentGrid();
    void gridSelectionChanged();
    void keepSelectionInView();
    void SetToolsEnabled(bool on);
    void setToolCaptions();
    void togglePanel(QWidget *panel, QWidget *other, QAction *otherAction, bool on);
    MStructure *selectedNode() const;
    void selectNode(MStructure *node);
    QString captionPath(MStructure *node) const;

    bool lDesignerMode = false;
    std::unique_ptr<MLaserDevice> LaserDevicesForm1;
    bool LaserConnectionAvail = false;
    bool forceClose = false;
    int lastTypeIndex = 0;
    bool savedOnClose = false;
    int editedKind = -1;
    int panelHeight = 0; // height lent to the keyboard or ink panel
};
