// The designer's main window over the fixture project: the designing
// commands through the template manager, the filling-in navigation, the
// close question, the input panels and the laser meter.

#include "helpers/FormDataFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include "app/acquisition/StrukturanpassenForm.h"
#include "app/input/InkSettings.h"
#include "app/input/helpers/FakeInput.h"
#include "formdesigner/cells/CellElement.h"
#include "formdesigner/forms/FExport.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/forms/QFDataF.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/startup/QFValues.h"
#include "formdesigner/templates/DesignSet.h"
#include "formdesigner/templates/QFVerwaltung.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using QuillformTest::FormDataProject;

namespace {

class FakeLaser : public MLaserDevice
{
public:
    void Connect() override { }
    void init(const QString &) override { }
    void LaserExecute(int) override
    {
        ++executed;
        OnLaserConnectionChanged(true);
        OnLaserValueReceived(3.25);
    }
    void LaserReconnect() override { }
    void LaserDisconnect() override
    {
        ++disconnected;
        OnLaserConnectionChanged(false);
    }
    void setAutoConnect(bool) override { }
    int executed = 0;
    int disconnected = 0;
};

class MainWindow : public FormDataProject
{
protected:
    void SetUp() override
    {
        FormDataProject::SetUp();
        main = makeWindow();
    }
    // A window over the fixture's data folder and project.
    std::unique_ptr<TFMain> makeWindow()
    {
        auto window = std::make_unique<TFMain>();
        window->resize(1000, 700);
        auto manager = std::make_unique<twQFVorlage>(dataFolder(), QString());
        manager->setProjectAccess(stores.get());
        manager->setDesignStore(stores.get());
        window->setManager(std::move(manager));
        window->Project = stores.get();
        return window;
    }
    void TearDown() override
    {
        main.reset();
        FormDataProject::TearDown();
    }
    std::unique_ptr<TFMain> main;
};

TEST_F(MainWindow, DesigningBuildsLayoutsThroughTheManager)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    EXPECT_TRUE(main->designerMode());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Sachdaten konfigurieren"));
    ASSERT_EQ(main->cbMainType->count(), 16);
    EXPECT_EQ(main->cbMainType->itemText(0), QStringLiteral("Liegenschaft"));
    EXPECT_EQ(main->cbMainType->itemText(15), QStringLiteral("Einfriedung"));
    EXPECT_EQ(main->cbMainType->currentText(), QStringLiteral("Raum"));
    EXPECT_EQ(main->cbTypes->itemText(main->cbTypes->count() - 1), QStringLiteral("<neuen Typ anlegen...>"));
    EXPECT_EQ(main->cbTypes->currentText(), QStringLiteral("Büro"));
    EXPECT_TRUE(main->SBImport->isEnabled());
    twGridControl *office = main->QFVorlage->GetActiveGridControl();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->lStructureElemType, QStringLiteral("Büro"));
    EXPECT_EQ(office->lStructureElemMainType, QStringLiteral("Raum"));

    // The seven tools, in a new row each.
    const int before = office->cellCount();
    for (int kind = 0; kind < 7; ++kind)
        main->AddCell(kind, false);
    EXPECT_EQ(office->cellCount(), before + 7);
    EXPECT_TRUE(prompt->asked.isEmpty());

    // An empty entry list is refused with the message, nothing added.
    main->reElements[4]->setPlainText(QString());
    main->AddCell(4, false);
    EXPECT_EQ(office->cellCount(), before + 7);
    EXPECT_EQ(prompt->messages(),
        QStringList({QStringLiteral("Fügen Sie mindestens ein Element in die Auflistung ein.")}));

    // Page delete asks; Cancel keeps, OK clears.
    prompt->asked.clear();
    prompt->buttons = {QMessageBox::Cancel, QMessageBox::Ok};
    main->DeleteAll();
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->cellCount(), before + 7);
    main->DeleteAll();
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->cellCount(), 0);
    main->show();
    SaveTestShot(*main, QStringLiteral("quillform_main_designing"));
}

TEST_F(MainWindow, NewTypeQueryAddsOnlyNewNames)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    const int count = main->cbTypes->count();
    const int office = main->cbTypes->currentIndex();
    const QStringList names = {QString(), QStringLiteral("Büro")};
    for (const QString &name : names) {
        prompt->texts = {name};
        main->cbTypes->setCurrentIndex(count - 1);
        main->TypeChanged(count - 1);
        EXPECT_EQ(main->cbTypes->count(), count) << name.toStdString();
        EXPECT_EQ(main->cbTypes->currentIndex(), office) << name.toStdString();
    }
    prompt->texts = {QStringLiteral("Labor")};
    main->cbTypes->setCurrentIndex(count - 1);
    main->TypeChanged(count - 1);
    ASSERT_EQ(main->cbTypes->count(), count + 1);
    EXPECT_EQ(main->cbTypes->currentText(), QStringLiteral("Labor"));
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureElemType, QStringLiteral("Labor"));
    // The new type is in the types file too.
    const auto types
        = adapter->getProjectStructureElemTypeStructureTypeListFromFile(ProjectStructureElemType::room);
    ASSERT_TRUE(types.has_value());
    EXPECT_GE(types->indexOf(QStringLiteral("Labor"), false), 0);
}

TEST_F(MainWindow, CloseQuestionAnswers)
{
    const struct
    {
        QMessageBox::StandardButton answer;
        bool stays, saved;
    } cases[] = {
        {QMessageBox::Cancel, true, false}, {QMessageBox::No, false, false}, {QMessageBox::Yes, false, true}};
    for (const auto &c : cases) {
        const std::unique_ptr<TFMain> made = makeWindow();
        TFMain &window = *made;
        ScriptedPromptGuard prompt;
        ASSERT_TRUE(window.Prepare(false, ProjectStructureElemType::unknown, QString()));
        window.show();
        prompt->buttons = {c.answer};
        window.close();
        EXPECT_EQ(prompt->messages(), QStringList({QStringLiteral("Aktuelle Daten speichern?")}));
        EXPECT_EQ(window.isVisible(), c.stays) << int(c.answer);
        EXPECT_EQ(window.savedOnCloseFlag(), c.saved) << int(c.answer);
    }
}

TEST_F(MainWindow, FillingInWithoutALastNodeOpensOnTheFirstNodeWithAForm)
{
    ScriptedPromptGuard prompt;
    ASSERT_EQ(stores->selectedNode(), nullptr);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    MStructure *node = stores->selectedNode();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(twQFVorlage::mainTypeText(node->Type_()).isEmpty());
    EXPECT_TRUE(main->windowTitle().contains(u'[')) << main->windowTitle().toStdString();
    EXPECT_TRUE(prompt->asked.isEmpty());
}

TEST_F(MainWindow, FillingInMovesThroughTheLevels)
{
    ScriptedPromptGuard prompt;
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    EXPECT_FALSE(main->designerMode());
    EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("Sachdaten erfassen [")));
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral("Haus A - EG - Küche]")))
        << main->windowTitle().toStdString();
    ASSERT_NE(main->QFVorlage->GetActiveGridControl(), nullptr);
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureRef, room1);
    EXPECT_EQ(main->PageControl->count(), 2); // both rooms of the floor

    main->StructureLevelDown(); // a room has no children
    EXPECT_EQ(stores->selectedNode(), room1);
    main->StructureLevelUp();
    EXPECT_EQ(stores->selectedNode(), floor);
    main->StructureLevelUp();
    EXPECT_EQ(stores->selectedNode(), building);
    main->StructureLevelUp(); // directly below the root: stays
    EXPECT_EQ(stores->selectedNode(), building);
    main->StructureLevelDown();
    EXPECT_EQ(stores->selectedNode(), floor);
    main->show();
    SaveTestShot(*main, QStringLiteral("quillform_main_filling_in"));
}

TEST_F(MainWindow, MakesTheOneFormDataAdministration)
{
    ScriptedPromptGuard prompt;
    TQFDataF dataForm;
    main->QFDataForm = &dataForm;
    EXPECT_EQ(main->QFVerwaltung, nullptr);
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    twQFVerwaltung *admin = main->QFVerwaltung.get();
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->lTopNode, stores->projectRoot());
    EXPECT_EQ(admin->fGetSelectedNode(), room1);
    EXPECT_EQ(admin->fGetActiveGrid(), dataForm.dataTable());

    // Both work on the manager's patterns: one item gives two table rows.
    twQFPatterns &patterns = main->QFVorlage->patterns();
    patterns.Add(
        QStringLiteral("Zustand"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformString, qfvarNone, false);
    patterns.ApplyList();
    admin->PrepareGrid();
    EXPECT_EQ(dataForm.dataTable()->rows.size(), 2);
    dataForm.Prepare(nullptr);
    EXPECT_EQ(dataForm.CurrGrid()->rowCount(), 2);
    dataForm.StoreData(nullptr);

    // A new manager frees the administration that read the old one.
    main->setManager(std::make_unique<twQFVorlage>(dataFolder(), QString()));
    EXPECT_EQ(main->QFVerwaltung, nullptr);
}

TEST_F(MainWindow, KeepInViewScrollsOnlyOutsideTheMiddle)
{
    const struct
    {
        int y, p, h, expected;
    } cases[] = {
        {500, 400, 300, 400}, // inside: unchanged
        {420, 400, 300, 320}, // just below the top (y < 1.1 p): scrolls
        {700, 400, 300, 600}, // below 0.9 h
        {100, 0, 300, 0}, // at the top, inside
    };
    for (const auto &c : cases)
        EXPECT_EQ(QFKeepInViewPos(c.y, c.p, c.h), c.expected) << c.y << ' ' << c.p << ' ' << c.h;
}

TEST_F(MainWindow, InputPanelsTakeAFifthAndGiveItBack)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    main->show();
    QCoreApplication::processEvents();
    const int full = main->pRight->height();
    main->ShowInkWindow(true);
    EXPECT_TRUE(main->pInkWindow->isVisible());
    EXPECT_EQ(main->pInkWindow->height(), full / 5);
    main->ShowKeyboard(true); // the ink window goes first
    EXPECT_FALSE(main->pInkWindow->isVisible());
    EXPECT_FALSE(main->ShowInkWindowAction->isChecked());
    EXPECT_TRUE(main->pKeyboard->isVisible());
    EXPECT_EQ(main->pRight->height() + main->pKeyboard->height(), full);
    main->ShowKeyboard(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->pKeyboard->isVisible());
    EXPECT_EQ(main->pRight->height(), full);
}

TEST_F(MainWindow, LaserWithoutDeviceFailsIntoTheMessage)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    main->LaserCommand();
    EXPECT_EQ(prompt->messages(),
        QStringList({QStringLiteral(
            "Ein Kommunikationsfehler mit der Lasermessgeräte-Schnittstelle ist aufgetreten!")}));
    EXPECT_FALSE(main->laserConnected());
    EXPECT_EQ(main->sbLaser->text(), QStringLiteral("Laser verbinden"));

    // A device that answers: connected, then disconnected on the next command.
    auto made = std::make_unique<FakeLaser>();
    FakeLaser *laser = made.get();
    TFMain window;
    window.LaserFactory = [&made]() -> std::unique_ptr<MLaserDevice> { return std::move(made); };
    window.LaserCommand();
    EXPECT_EQ(laser->executed, 1);
    EXPECT_TRUE(window.laserConnected());
    EXPECT_EQ(window.sbLaser->text(), QStringLiteral("Laser trennen"));
    window.LaserCommand();
    EXPECT_EQ(laser->disconnected, 1);
    EXPECT_EQ(window.sbLaser->text(), QStringLiteral("Laser verbinden"));
}

} // namespace

namespace {

TEST_F(MainWindow, DeletingAllLayoutsKeepsABackupAndReloads)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    const QDir folder(dataFolder());
    // Cancel keeps the file; Yes moves it aside, twice under two names.
    prompt->buttons = {QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Yes};
    main->DeleteAllLayouts();
    EXPECT_TRUE(folder.exists(QStringLiteral("Designs.txt")));
    main->DeleteAllLayouts();
    EXPECT_FALSE(folder.exists(QStringLiteral("Designs.txt")));
    main->SaveAndClose(); // writes the set again
    EXPECT_TRUE(folder.exists(QStringLiteral("Designs.txt")));
    EXPECT_TRUE(main->savedOnCloseFlag());
    main->DeleteAllLayouts();
    const QStringList baks = folder.entryList({QStringLiteral("Designs.txt.*.bak")}, QDir::Files);
    EXPECT_EQ(baks.size(), 2) << baks.join(u' ').toStdString();
    for (const QString &bak : baks)
        EXPECT_FALSE(bak.contains(u'/')) << bak.toStdString();
    // The window still shows the current type's grid.
    ASSERT_NE(main->QFVorlage->GetActiveGridControl(), nullptr);
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureElemType, QStringLiteral("Büro"));
}

TEST_F(MainWindow, ABrokenDesignSetIsMovedAsideNotDeleted)
{
    const QString file = QDir(dataFolder()).filePath(QStringLiteral("Designs.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Standard\n31.12.26\n19:00:00\nVerdana\nzehn\n");
    f.close();
    ScriptedPromptGuard prompt;
    prompt->buttons = {QMessageBox::Ok};
    EXPECT_FALSE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    ASSERT_EQ(prompt->messages().size(), 1);
    EXPECT_TRUE(
        prompt->messages().at(0).startsWith(QStringLiteral("Fehler beim Laden der Sachdatenkonfiguration.")));
    EXPECT_FALSE(QFile::exists(file));
    const QStringList aside
        = QDir(dataFolder()).entryList({QStringLiteral("Designs.txt.*.broken")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1);
}

TEST_F(MainWindow, EditingACellLocksTheToolsUntilApplied)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    main->QFVorlage->deleteAll();
    main->AddCell(1, false); // a text input
    main->show();
    main->EditCell();
    EXPECT_FALSE(main->cbMainType->isEnabled());
    EXPECT_FALSE(main->bDeleteAll->isVisible());
    EXPECT_TRUE(main->BOK->isVisible());
    EXPECT_EQ(main->PageControl1->currentIndex(), 1);
    EXPECT_EQ(main->eName[1]->text(), QStringLiteral("Eingabefeld"));
    SaveTestShot(*main, QStringLiteral("quillform_main_cell_edit"));
    main->eName[1]->setText(QStringLiteral("Länge"));
    main->ApplyCellEdit();
    EXPECT_TRUE(main->cbMainType->isEnabled());
    EXPECT_FALSE(main->BOK->isVisible());
    QStringList texts;
    QList<int> ints;
    QList<bool> flags;
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->GetSelectedCellData(texts, ints, flags), 1);
    EXPECT_EQ(texts.value(0), QStringLiteral("Länge"));
}

} // namespace

namespace {

TEST_F(MainWindow, ALaserValueGoesIntoTheActiveEdit)
{
    ScriptedPromptGuard prompt;
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    main->show();
    twGridControl *grid = main->QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    bool found = false;
    for (int y = 0; y < grid->lGrid.rowCount() && !found; ++y)
        for (int x = 0; x < grid->lGrid.colCount() && !found; ++x) {
            grid->selectCell(x, y);
            const twCellElement *cell = grid->GetActiveCellElement();
            found = cell && cell->Guid() == QuillformTest::LengthCell;
        }
    ASSERT_TRUE(found);
    main->LaserFactory = []() -> std::unique_ptr<MLaserDevice> { return std::make_unique<FakeLaser>(); };
    main->LaserCommand();
    main->Save();
    twCellElementEdit *length = editOf(*grid, QuillformTest::LengthCell);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->EditText(), QLocale().toString(3.25));
}

} // namespace

namespace {

// Selects the grid cell of that GUID; false when the grid has none.
bool selectCellOf(twGridControl &grid, const QUuid &guid)
{
    for (int y = 0; y < grid.lGrid.rowCount(); ++y)
        for (int x = 0; x < grid.lGrid.colCount(); ++x) {
            grid.selectCell(x, y);
            const twCellElement *cell = grid.GetActiveCellElement();
            if (cell && cell->Guid() == guid)
                return true;
        }
    return false;
}

TEST_F(MainWindow, FontsAndLayoutFilesGoThroughThePrompt)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    // Cancel keeps the font; OK stores the chosen one for headlines or texts.
    const int headlineSize = main->QFVorlage->GetFontHeadline().toQFont().pointSize();
    prompt->dialogResults = {QDialog::Rejected, QDialog::Accepted, QDialog::Accepted};
    int pointSize = 23;
    prompt->onDialog = [&pointSize](QDialog &dialog) {
        auto *fonts = qobject_cast<QFontDialog *>(&dialog);
        ASSERT_NE(fonts, nullptr);
        QFont font = fonts->currentFont();
        font.setPointSize(pointSize++);
        fonts->setCurrentFont(font);
        fonts->accept();
    };
    main->ChooseFont(true);
    EXPECT_EQ(main->QFVorlage->GetFontHeadline().toQFont().pointSize(), headlineSize);
    main->ChooseFont(true);
    EXPECT_EQ(main->QFVorlage->GetFontHeadline().toQFont().pointSize(), 24);
    main->ChooseFont(false);
    EXPECT_EQ(main->QFVorlage->GetFontText().toQFont().pointSize(), 25);
    prompt->onDialog = nullptr;

    // The current layout alone, then all; a cleared page comes back by import.
    main->AddCell(0, false);
    main->AddCell(1, false);
    const auto activeCells = [this]() { return main->QFVorlage->GetActiveGridControl()->cellCount(); };
    const int cells = activeCells();
    ASSERT_GT(cells, 0);
    const QString one = dir.filePath(QStringLiteral("one.twv"));
    const QString all = dir.filePath(QStringLiteral("all.twv"));
    prompt->texts = {one, all};
    main->ExportLayouts(false);
    // A second main type gets grids of its own; all of them are exported.
    main->cbMainType->setCurrentIndex(0);
    main->MainTypeChanged(0);
    main->ExportLayouts(true);
    const qsizetype gridsExported = qsizetype(main->QFVorlage->GridControls.size());
    ASSERT_GT(gridsExported, 1);
    main->cbMainType->setCurrentIndex(9);
    main->MainTypeChanged(9);
    main->cbTypes->setCurrentIndex(main->cbTypes->findText(QStringLiteral("Büro")));
    main->TypeChanged(main->cbTypes->currentIndex());
    ASSERT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureElemType, QStringLiteral("Büro"));
    ASSERT_TRUE(QFile::exists(one));
    ASSERT_TRUE(QFile::exists(all));
    // The chosen fonts are saved with the layouts (lines 5 and 14).
    const QStringList lines = twQFDesignSet::splitLines(twQFDesignSet::readText(all));
    ASSERT_GT(lines.size(), 14);
    EXPECT_EQ(lines[4], QStringLiteral("24"));
    EXPECT_EQ(lines[13], QStringLiteral("25"));
    // A cleared page keeps its type, so the exported layout finds it again.
    const std::size_t grids = main->QFVorlage->GridControls.size();
    prompt->buttons = {QMessageBox::Ok};
    main->DeleteAll();
    EXPECT_EQ(activeCells(), 0);
    EXPECT_EQ(main->QFVorlage->GridControls.size(), grids);
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureElemType, QStringLiteral("Büro"));
    EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->lStructureElemMainType, QStringLiteral("Raum"));
    prompt->texts = {one};
    main->ImportLayouts();
    EXPECT_EQ(activeCells(), cells);
    int files = 0;
    for (const auto &asked : prompt->asked)
        files += asked.kind == MScriptedPrompt::Asked::Kind::File;
    EXPECT_EQ(files, 3);
    const auto blocks = [](const QString &file) {
        return twQFDesignSet::splitBlocks(twQFDesignSet::splitLines(twQFDesignSet::readText(file))).size();
    };
    EXPECT_EQ(blocks(one), 1);
    EXPECT_EQ(blocks(all), gridsExported);
    // No file chosen: nothing is written.
    prompt->texts.clear();
    QFile::remove(one);
    main->ExportLayouts(false);
    EXPECT_FALSE(QFile::exists(one));
}

TEST_F(MainWindow, SameRowButtonsFollowTheRowsRoom)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    main->QFVorlage->deleteAll();
    const auto sameRowEnabled = [this]() {
        int on = 0;
        for (const QPushButton *b : main->AddSameRow)
            on += b->isEnabled();
        return on;
    };
    // A row takes four cells.
    main->AddCell(0, false);
    EXPECT_EQ(sameRowEnabled(), 7);
    main->AddCell(6, true);
    main->AddCell(6, true);
    EXPECT_EQ(sameRowEnabled(), 7);
    main->AddCell(6, true);
    EXPECT_FALSE(main->QFVorlage->canAddToRow());
    EXPECT_EQ(sameRowEnabled(), 0);
    main->DeleteElement();
    EXPECT_EQ(sameRowEnabled(), main->QFVorlage->canAddToRow() ? 7 : 0);
}

TEST_F(MainWindow, SaveAndCloseWritesTheDesignSetAndTheDefinitionsNode)
{
    ScriptedPromptGuard prompt;
    adapter->QFDefinitionssatzNode = addNode(
        adapter->getProjectRoot(), QStringLiteral("QF-Definitionssatz"), ProjectStructureElemType::building);
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    main->eName[0]->setText(QStringLiteral("Neuer Kopf"));
    main->AddCell(0, false);
    main->show();
    main->SaveAndClose();
    EXPECT_TRUE(prompt->asked.isEmpty()); // closes without the question
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->savedOnCloseFlag());
    const QString local = twQFDesignSet::readText(QDir(dataFolder()).filePath(QStringLiteral("Designs.txt")));
    EXPECT_TRUE(local.contains(QStringLiteral("Neuer Kopf")));
    const QString stored = adapter->QFDefinitionssatzNode->GetPropertyText(QStringLiteral("QFDesign"));
    EXPECT_TRUE(stored.contains(QStringLiteral("Neuer Kopf")));
    adapter->QFDefinitionssatzNode = nullptr;
}

TEST_F(MainWindow, FilledValuesAreSavedLoadedAndTheLastNodeReselected)
{
    ScriptedPromptGuard prompt;
    stores->selectNode(room2);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    twGridControl *grid = main->QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->lStructureRef, room2);
    editOf(*grid, QuillformTest::LengthCell)->setEditText(QStringLiteral("7,5"));
    main->Save();
    EXPECT_TRUE(
        propertiesNamed(*room2, QStringLiteral("QFData")).value(0).svalue.contains(QStringLiteral("7,5")));

    // A second run starts elsewhere and comes back to the bathroom with its value.
    stores->selectNode(building);
    const std::unique_ptr<TFMain> again = makeWindow();
    ASSERT_TRUE(again->Prepare(false, ProjectStructureElemType::unknown, QString()));
    EXPECT_EQ(stores->selectedNode(), room2);
    EXPECT_TRUE(again->windowTitle().endsWith(QStringLiteral("EG - Bad]")))
        << again->windowTitle().toStdString();
    twGridControl *shown = again->QFVorlage->GetActiveGridControl();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->lStructureRef, room2);
    EXPECT_EQ(editOf(*shown, QuillformTest::LengthCell)->EditText(), QStringLiteral("7,5"));
}

TEST_F(MainWindow, ExportSavesFirstThenRunsTheExportDialog)
{
    ScriptedPromptGuard prompt;
    TFExport exportDialog;
    main->ExportDialog = &exportDialog;
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    twGridControl *grid = main->QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    editOf(*grid, QuillformTest::LengthCell)->setEditText(QStringLiteral("3"));
    prompt->dialogResults = {QDialog::Rejected};
    bool savedBefore = false;
    prompt->onDialog = [this, &savedBefore](QDialog &) {
        savedBefore = !propertiesNamed(*room1, QStringLiteral("QFData")).isEmpty();
    };
    main->sbExportToExcel->click();
    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked.first().text, QStringLiteral("TFExport"));
    EXPECT_TRUE(savedBefore);
}

TEST_F(MainWindow, StructureButtonSelectsTheChosenNode)
{
    ScriptedPromptGuard prompt;
    // The structure dialog works on the project management's open project.
    MProjectManagement *management = quiro::CreateProjectManagement();
    management->setActProject(adapter->getActProject());
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    const QUuid bath = room2->Guid;
    // Cancel changes nothing; OK on the bathroom selects it.
    prompt->dialogResults = {QDialog::Rejected, QDialog::Accepted};
    prompt->onDialog = [bath](QDialog &dialog) {
        auto *structure = qobject_cast<TStrukturanpassenForm *>(&dialog);
        ASSERT_NE(structure, nullptr);
        structure->clickNode(bath);
    };
    const QUuid kitchen = room1->Guid;
    main->sbStruktur->click();
    // The cancel put the dialog's backup in place of the whole tree: the
    // selection and every grid now point into that tree, not the freed one.
    MStructure *root = adapter->getProjectRoot();
    ASSERT_NE(stores->selectedNode(), nullptr);
    EXPECT_EQ(stores->selectedNode()->Guid, kitchen);
    EXPECT_EQ(stores->selectedNode(), root->find(kitchen));
    ASSERT_FALSE(main->QFVorlage->GridControls.empty());
    for (const auto &grid : main->QFVorlage->GridControls)
        if (grid->lStructureRef) {
            EXPECT_EQ(grid->lStructureRef, root->find(grid->lStructureRef->Guid));
        }
    main->sbStruktur->click();
    ASSERT_EQ(prompt->asked.size(), 2);
    EXPECT_EQ(prompt->asked.first().text, QStringLiteral("TStrukturanpassenForm"));
    ASSERT_NE(stores->selectedNode(), nullptr);
    EXPECT_EQ(stores->selectedNode()->Guid, bath);
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral("EG - Bad]")))
        << main->windowTitle().toStdString();
    management->setActProject(nullptr);
    quiro::FreeProjectManagement();
}

TEST_F(MainWindow, SpeechFollowsTheStartFileAndSpeaksTheLaserValue)
{
    main.reset();
    FakeSpeechGuard speech({QStringLiteral("Anna"), QStringLiteral("Tom")});
    auto &params = QFStartValues().SpeechParameters;
    const CommonStructs::SpeechEngineParametersP before = params;
    params.enabled = true;
    params.LaserMeasurement = true;
    params.Speaker = QStringLiteral("Tom");
    params.Volume = 7;
    main = makeWindow();
    ASSERT_FALSE(speech.log->selected.isEmpty());
    EXPECT_EQ(speech.log->selected.last(), 1); // Tom, not the voice after him
    EXPECT_TRUE(CellSpeechParameters().LaserMeasurement);
    EXPECT_TRUE(InkWindow2::SpeechOutputEnabled);

    ScriptedPromptGuard prompt;
    stores->selectNode(room1);
    ASSERT_TRUE(main->Prepare(false, ProjectStructureElemType::unknown, QString()));
    twGridControl *grid = main->QFVorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(selectCellOf(*grid, QuillformTest::LengthCell));
    main->LaserFactory = []() -> std::unique_ptr<MLaserDevice> { return std::make_unique<FakeLaser>(); };
    main->LaserCommand();
    EXPECT_TRUE(speech.log->said.join(u' ').contains(QLocale().toString(3.25)))
        << speech.log->said.join(u'|').toStdString();
    main->Save();
    EXPECT_TRUE(
        propertiesNamed(*room1, QStringLiteral("QFData")).value(0).svalue.contains(QLocale().toString(3.25)));
    main.reset();
    EXPECT_EQ(InkWindow2::GlobalSpeechEngine(), nullptr); // freed with the window
    params = before;
    TFMain::SetupSpeech(params);
}

} // namespace
namespace {

TEST_F(MainWindow, WithoutUserTypesOnlyTheNewTypeEntryAndNoImport)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    // A types file whose definitions have no user types at all.
    MStructureDef *definitions = adapter->getProjectRoot()->Definition;
    for (MStructureDef *def : definitions->getAsList())
        def->UserTypes.clear();
    QDir().mkpath(QFileInfo(adapter->TypesFile()).path());
    ProjectModificationClass::saveData(
        adapter->TypesFile(), nullptr, definitions, QStringLiteral("Types"), 1.0, true, true);
    main->cbMainType->setCurrentIndex(0);
    main->MainTypeChanged(0);
    ASSERT_EQ(main->cbTypes->count(), 1);
    EXPECT_EQ(main->cbTypes->itemText(0), QStringLiteral("<neuen Typ anlegen...>"));
    EXPECT_FALSE(main->SBImport->isEnabled());
    // Opening on such a main type asks for no new type: only the user's
    // own pick of the entry does.
    prompt->asked.clear();
    const std::unique_ptr<TFMain> again = makeWindow();
    ASSERT_TRUE(again->Prepare(true, ProjectStructureElemType::room, QString()));
    for (const auto &a : prompt->asked)
        EXPECT_NE(a.kind, MScriptedPrompt::Asked::Kind::Input) << a.text.toStdString();
}

TEST_F(MainWindow, MoveAndDeleteButtonsWorkOnTheSelectedCell)
{
    ScriptedPromptGuard prompt;
    ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
    main->QFVorlage->deleteAll();
    main->eName[0]->setText(QStringLiteral("A"));
    main->AddCell(0, false);
    main->eName[0]->setText(QStringLiteral("B"));
    main->AddCell(0, true);
    main->eName[0]->setText(QStringLiteral("C"));
    main->AddCell(0, false);
    twGridControl *grid = main->QFVorlage->GetActiveGridControl();
    // The names of each row's cells, left to right, rows joined by "/".
    const auto layout = [grid]() {
        QList<const twCellElement *> cells;
        for (const auto &c : grid->CellElements)
            cells << c.get();
        std::sort(cells.begin(), cells.end(),
            [](auto *a, auto *b) { return std::pair(a->Y(), a->X()) < std::pair(b->Y(), b->X()); });
        QString text;
        int row = -1;
        for (const twCellElement *c : cells) {
            if (row >= 0)
                text += c->Y() == row ? QStringLiteral(",") : QStringLiteral("/");
            text += c->Name();
            row = c->Y();
        }
        return text;
    };
    ASSERT_EQ(layout(), QStringLiteral("A,B/C"));
    main->BMoveUp->click(); // C, selected last, takes its row up
    EXPECT_EQ(layout(), QStringLiteral("C/A,B"));
    for (const auto &c : grid->CellElements) {
        if (c->Name() == QStringLiteral("B")) {
            ASSERT_TRUE(selectCellOf(*grid, c->Guid()));
        }
    }
    main->BMoveLeft->click();
    EXPECT_EQ(layout(), QStringLiteral("C/B,A"));
    main->bDeleteElement->click();
    EXPECT_EQ(layout(), QStringLiteral("C/A"));
}

} // namespace

namespace {

TEST_F(MainWindow, PopupEntriesFollowTheModeAndTheActiveCell)
{
    const auto shown = [](const auto &actions) {
        int n = 0;
        for (QAction *a : actions)
            n += a->isVisible();
        return n;
    };
    {
        ScriptedPromptGuard prompt;
        ASSERT_TRUE(main->Prepare(true, ProjectStructureElemType::room, QStringLiteral("Büro")));
        main->QFVorlage->deleteAll();
        main->UpdatePopupMenu();
        EXPECT_EQ(shown(main->PopupCell), 6);
        EXPECT_FALSE(main->PopupCell[4]->isEnabled()); // no cell yet
        EXPECT_EQ(shown(main->PopupSurvey), 0);
        EXPECT_TRUE(main->PopupLayouts[2]->isVisible());
        EXPECT_TRUE(main->PopupDeleteLayouts->isVisible());
        main->AddCell(0, false);
        main->UpdatePopupMenu();
        ASSERT_TRUE(main->PopupCell[4]->isEnabled());
        main->PopupCell[4]->trigger(); // "Zelle löschen"
        EXPECT_EQ(main->QFVorlage->GetActiveGridControl()->cellCount(), 0);
    }
    const std::unique_ptr<TFMain> filling = makeWindow();
    ScriptedPromptGuard prompt;
    stores->selectNode(room1);
    ASSERT_TRUE(filling->Prepare(false, ProjectStructureElemType::unknown, QString()));
    filling->UpdatePopupMenu();
    EXPECT_EQ(shown(filling->PopupCell), 0);
    EXPECT_EQ(shown(filling->PopupSurvey), 7);
    EXPECT_FALSE(filling->PopupLayouts[0]->isVisible());
    EXPECT_TRUE(filling->PopupDeleteLayouts->isVisible());
    filling->PopupSurvey[4]->trigger(); // "übergeordnete Struktur"
    EXPECT_EQ(stores->selectedNode(), floor);
}

} // namespace
