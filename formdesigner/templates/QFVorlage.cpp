// The template manager's tab pages, grids and editing commands.

#include "formdesigner/templates/QFVorlage.h"

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "formdesigner/cells/CellPanel.h"
#include "formdesigner/grid/GridView.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("twQFVorlage", text);
}

const QString ZeroGuid = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

QString guidOf(const MStructure *node)
{
    return node ? GUIDToString(node->Guid) : ZeroGuid;
}

// A scroll box that fills its parent, without horizontal scroll bar.
QScrollArea *makeScrollBox(QWidget *parent)
{
    auto *box = new QScrollArea(parent);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWidgetResizable(false);
    if (parent) {
        if (!parent->layout()) {
            auto *layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        parent->layout()->addWidget(box);
        box->setContextMenuPolicy(parent->contextMenuPolicy());
    }
    return box;
}
} // namespace

twQFVorlage::twQFVorlage(const QString &dataFolder, const QString &programFolder)
    : lTypeName(tr("Standard")), lDataFolder(dataFolder), lProgramFolder(programFolder)
{
    lDesignSet = std::make_unique<twQFDesignSet>(*this, nullptr, dataFolder, programFolder);
}

twQFVorlage::~twQFVorlage()
{
    QObject::disconnect(lTabConnection);
    // Grids before pages: a grid's view lives on its page.
    GridControls.clear();
}

void twQFVorlage::Init(QTabWidget *pctrl)
{
    pc = pctrl;
    if (!pc)
        return;
    // The user's pick of a page makes its grid the active one, as the
    // commands (save, print, level down) expect.
    QObject::disconnect(lTabConnection);
    lTabConnection = QObject::connect(pc, &QTabWidget::currentChanged, pc, [this](int index) {
        QWidget *page = pc->widget(index);
        for (int t = 0; page && t < lTabs.size(); ++t)
            if (lTabs.at(t).page == page && lActiveTab != t) {
                selectTab(lTabs.at(t).caption, QString(), lTabs.at(t).hint);
                return;
            }
    });
}

void twQFVorlage::setDesignStore(MDesignStore *store)
{
    lDesignSet = std::make_unique<twQFDesignSet>(*this, store, lDataFolder, lProgramFolder);
}

// Names.

QString twQFVorlage::typeNameOf(const MStructure *node)
{
    if (!node || !node->Definition || node->Definition->UserTypes.isEmpty())
        return {};
    const MStructureTypeList &types = node->Definition->UserTypes;
    if (node->CategoryID >= 0 && node->CategoryID < types.size())
        return types.at(node->CategoryID).name;
    return twGridControl::standardTypeText();
}

QString twQFVorlage::tabNameOf(const MStructure *node)
{
    return node->Title + QStringLiteral(" (") + typeNameOf(node) + u')';
}

QString twQFVorlage::mainTypeText(ProjectStructureElemType kind)
{
    static const char *const texts[] = {"Liegenschaft", "Grundstück", "Flurstück", "Gebäudekomplex",
        "Gebäude", "Gebäudeteil", "Geschossebene", "Geschosszone", "Raumgruppe", "Raum", "Raumzone",
        "Freianlagen", "Befestigung", "Bepflanzung", "bauliche Anlage", "Einfriedung"};
    const int k = static_cast<int>(kind);
    if (k < 1 || k > 16)
        return {};
    return tr(texts[k - 1]);
}

ProjectStructureElemType twQFVorlage::getTypeByIndex(int index)
{
    if (index < 0 || index > 15)
        return ProjectStructureElemType::unknown;
    return static_cast<ProjectStructureElemType>(index + 1);
}

// Tab pages.

void twQFVorlage::insertTab(int index, const MQFTabPage &tab)
{
    lTabs.insert(index, tab);
}

void twQFVorlage::removeTab(int index)
{
    if (index < 0 || index >= lTabs.size())
        return;
    QWidget *page = lTabs.at(index).page;
    lTabs.removeAt(index);
    if (lActiveTab >= lTabs.size())
        lActiveTab = int(lTabs.size()) - 1;
    delete page; // takes it off the page control
}

void twQFVorlage::freeGrid(int index)
{
    if (index < 0 || index >= int(GridControls.size()))
        return;
    GridControls.erase(GridControls.begin() + index);
}

int twQFVorlage::indexOfGrid(const twGridControl *grid) const
{
    for (std::size_t i = 0; i < GridControls.size(); ++i)
        if (GridControls[i].get() == grid)
            return int(i);
    return -1;
}

void twQFVorlage::updateTabAndSetVisible(MStructure *node)
{
    if (!node)
        return;
    const QString guid = guidOf(node);
    int removedAt = -1;
    for (int t = 0; t < lTabs.size(); ++t) {
        if (lTabs.at(t).hint != guid)
            continue;
        twGridControl *bound = nullptr;
        for (auto &grid : GridControls)
            if (grid->lStructureRef == node) {
                bound = grid.get();
                break;
            }
        if (bound && bound->lStructureElemType != typeNameOf(node)) {
            // The user changed the node's type: rebuild in the same place.
            freeGrid(indexOfGrid(bound));
            removeTab(t);
            removedAt = t;
            break;
        }
        lTabs[t].visible = true;
        lTabs[t].caption = tabNameOf(node);
        if (pc && lTabs[t].page) {
            const int i = pc->indexOf(lTabs[t].page);
            pc->setTabVisible(i, true);
            pc->setTabText(i, lTabs[t].caption);
        }
        return;
    }
    const std::size_t gridsBefore = GridControls.size();
    const int tabsBefore = int(lTabs.size());
    addTabPage(tabNameOf(node), node->Parent ? tabNameOf(node->Parent) : QString(),
        mainTypeText(node->Type_()), typeNameOf(node), node);
    if (GridControls.size() > gridsBefore) {
        twGridControl &grid = *GridControls.back();
        lActiveGrid = int(GridControls.size()) - 1;
        LoadDesign(grid, QString(), false, false);
        LoadData(grid);
        grid.updateGrid(true);
    }
    if (removedAt >= 0 && int(lTabs.size()) > tabsBefore) {
        const MQFTabPage tab = lTabs.takeLast();
        lTabs.insert(removedAt, tab);
        if (pc && tab.page)
            pc->tabBar()->moveTab(pc->indexOf(tab.page), removedAt);
        if (GridControls.size() > gridsBefore) {
            auto grid = std::move(GridControls.back());
            GridControls.pop_back();
            GridControls.insert(GridControls.begin() + removedAt, std::move(grid));
            lActiveGrid = removedAt;
        }
        lActiveTab = removedAt;
    }
}

void twQFVorlage::addTabPage(const QString &TabName, const QString &ParentName, const QString &mainType,
    const QString &elemType, MStructure *structure_ref)
{
    // A node without a main type (the project level) gets nothing.
    if (mainType.isEmpty())
        return;
    MQFTabPage tab;
    tab.caption = TabName;
    tab.hint = guidOf(structure_ref);
    QScrollArea *box = nullptr;
    if (pc) {
        tab.page = new QWidget;
        tab.page->setToolTip(tab.hint);
        box = makeScrollBox(tab.page);
        const int i = pc->addTab(tab.page, TabName);
        pc->setTabVisible(i, false);
    }
    lTabs.append(tab);
    createGrid(box, TabName, ParentName, mainType, elemType, structure_ref);
    lActiveTab = int(lTabs.size()) - 1;
    lTabs.last().visible = true;
    if (pc && tab.page) {
        pc->setTabVisible(pc->indexOf(tab.page), true);
        pc->setCurrentWidget(tab.page);
    }
}

twGridControl *twQFVorlage::createGrid(QScrollArea *parent, const QString &name, const QString &ParentName)
{
    twGridView *view = parent ? CreateCellGrid(parent) : nullptr;
    auto grid = std::make_unique<twGridControl>(view);
    grid->lName = name;
    grid->lParentName = ParentName;
    grid->OnSelectionChanged = [this]() {
        if (OnGridSelectionChanged)
            OnGridSelectionChanged();
    };
    grid->updateGrid(false);
    // The first row is selected, also on an empty grid, so that the first
    // add has its place.
    grid->selectCell(0, 0);
    if (!grid->lGrid.hasSelection()) {
        grid->lGrid.selCol = 0;
        grid->lGrid.selRow = 0;
    }
    GridControls.push_back(std::move(grid));
    return GridControls.back().get();
}

twGridControl *twQFVorlage::createGrid(QScrollArea *parent, const QString &name, const QString &ParentName,
    const QString &mainType, const QString &elemType, MStructure *node)
{
    twGridControl *grid = createGrid(parent, name, ParentName);
    grid->lStructureElemMainType = mainType;
    grid->lStructureElemType = elemType;
    grid->lStructureRef = node;
    return grid;
}

void twQFVorlage::delTabPage()
{
    const int t = lActiveTab;
    if (t < 0 || t >= lTabs.size())
        return;
    freeGrid(t);
    removeTab(t);
}

void twQFVorlage::cleanupTabs()
{
    for (int t = int(lTabs.size()) - 1; t >= 0; --t) {
        if (lTabs.at(t).visible)
            continue;
        const QString hint = lTabs.at(t).hint;
        for (std::size_t g = 0; g < GridControls.size(); ++g)
            if (GridControls[g]->lStructureRef && guidOf(GridControls[g]->lStructureRef) == hint) {
                freeGrid(int(g));
                break;
            }
        removeTab(t);
    }
}

void twQFVorlage::CleanupAll()
{
    while (!GridControls.empty())
        GridControls.pop_back();
    while (!lTabs.isEmpty())
        removeTab(int(lTabs.size()) - 1);
    lActiveTab = -1;
}

void twQFVorlage::cleanupGridControls()
{
    GridControls.clear();
}

void twQFVorlage::setAllGridsInvisible()
{
    for (MQFTabPage &tab : lTabs) {
        tab.visible = false;
        if (pc && tab.page)
            pc->setTabVisible(pc->indexOf(tab.page), false);
    }
}

void twQFVorlage::selectTab(const QString &caption, const QString &, const QString &guidstr)
{
    for (int t = 0; t < lTabs.size(); ++t)
        if (lTabs.at(t).caption == caption && lTabs.at(t).hint == guidstr) {
            lActiveTab = t;
            if (pc && lTabs.at(t).page)
                pc->setCurrentWidget(lTabs.at(t).page);
        }
    for (std::size_t g = 0; g < GridControls.size(); ++g) {
        const twGridControl &grid = *GridControls[g];
        if (grid.lName == caption && grid.lStructureRef && guidOf(grid.lStructureRef) == guidstr)
            lActiveGrid = int(g);
    }
}

twGridControl *twQFVorlage::GetActiveGridControl() const
{
    if (lActiveGrid < 0 || lActiveGrid >= int(GridControls.size()))
        return nullptr;
    return GridControls[std::size_t(lActiveGrid)].get();
}

QList<twGridControl *> twQFVorlage::grids()
{
    QList<twGridControl *> list;
    for (auto &grid : GridControls)
        list.append(grid.get());
    return list;
}

// Designer grids.

twGridControl *twQFVorlage::addGrid(QWidget *panel)
{
    QScrollArea *box = panel ? makeScrollBox(panel) : nullptr;
    const QString name = QStringLiteral("unknown Name");
    return createGrid(box, name, name);
}

void twQFVorlage::setGridVisibleByType(QWidget *panel, const QString &mainType, const QString &elemType)
{
    int found = -1;
    for (std::size_t g = 0; g < GridControls.size(); ++g) {
        twGridControl &grid = *GridControls[g];
        const bool match = grid.lStructureElemType == elemType && grid.lStructureElemMainType == mainType;
        grid.lGrid.visible = match;
        if (grid.view())
            grid.view()->setVisible(match);
        if (match)
            found = int(g);
    }
    if (found < 0) {
        twGridControl *grid = addGrid(panel);
        grid->lStructureElemMainType = mainType;
        grid->lStructureElemType = elemType;
        grid->lGrid.visible = true;
        if (grid->view())
            grid->view()->setVisible(true);
        found = int(GridControls.size()) - 1;
    }
    lActiveGrid = found;
}

// Editing the active grid.

bool twQFVorlage::addGuarded(const std::function<void(twGridControl &)> &add)
{
    twGridControl *grid = GetActiveGridControl();
    if (!grid)
        return false;
    try {
        add(*grid);
    } catch (const std::exception &) {
        prompt().error(tr("Fehler beim Hinzufügen des Elements!"));
        grid->RemoveLastElement();
        return false;
    }
    grid->updateGrid(true);
    grid->selectLastAddedCell();
    return true;
}

void twQFVorlage::addHeadline(const QString &Text, bool AddInSameRow)
{
    const bool same = AddInSameRow && canAddToRow();
    addGuarded([&](twGridControl &g) { g.addGridElementHeadline(Text, same); });
}

void twQFVorlage::addEdit(const QString &Text, int LineCount, bool MustHave, bool Enabled, bool AddInSameRow)
{
    twGridControl *grid = GetActiveGridControl();
    if (!grid)
        return;
    grid->addGridElementEdit(Text, LineCount, MustHave, Enabled, AddInSameRow && grid->canAddToRow());
    grid->updateGrid(true);
    grid->selectLastAddedCell();
}

void twQFVorlage::addFlow(const QString &Name, const QStringList &Texts, bool Radio, bool MustHave,
    bool Enabled, bool HasEdit, bool AddInSameRow)
{
    const bool same = AddInSameRow && canAddToRow();
    addGuarded([&](twGridControl &g) {
        if (Radio)
            g.addGridElementRadiobuttonFlow(Name, Texts, HasEdit, MustHave, Enabled, same);
        else
            g.addGridElementCheckboxFlow(Name, Texts, HasEdit, MustHave, Enabled, same);
    });
}

void twQFVorlage::addEmptyLine(int Height, bool AddInSameRow)
{
    const bool same = AddInSameRow && canAddToRow();
    addGuarded([&](twGridControl &g) { g.addGridElementEmptyLine(Height, same); });
}

void twQFVorlage::addComboBox(
    const QString &Name, const QStringList &Texts, bool MustHave, bool Enabled, bool AddInSameRow)
{
    const bool same = AddInSameRow && canAddToRow();
    addGuarded([&](twGridControl &g) { g.addGridElementCombobox(Name, Texts, MustHave, Enabled, same); });
}

void twQFVorlage::addMultimedia(
    const QString &Name, MMultimediaType type, bool MustHave, bool Enabled, bool AddInSameRow)
{
    const bool same = AddInSameRow && canAddToRow();
    addGuarded([&](twGridControl &g) { g.addGridElementMultimedia(Name, type, MustHave, Enabled, same); });
}

void twQFVorlage::deleteSelected()
{
    if (twGridControl *grid = GetActiveGridControl()) {
        grid->deleteSelected();
        grid->updateGrid(true);
    }
}

void twQFVorlage::deleteAll()
{
    twGridControl *grid = GetActiveGridControl();
    if (!grid)
        return;
    grid->deleteAll();
    // A fresh grid takes the emptied one's place, in the same scroll box.
    QScrollArea *box = nullptr;
    if (grid->view())
        box = qobject_cast<QScrollArea *>(
            grid->view()->parentWidget() ? grid->view()->parentWidget()->parentWidget() : nullptr);
    const int index = lActiveGrid;
    const QString name = grid->lName;
    const QString parentName = grid->lParentName;
    // The fresh grid stands for the same type and node, or the page's type
    // would be lost and saved as a block of no type.
    const QString mainType = grid->lStructureElemMainType;
    const QString elemType = grid->lStructureElemType;
    MStructure *node = grid->lStructureRef;
    GridControls.erase(GridControls.begin() + index);
    createGrid(box, name, parentName, mainType, elemType, node);
    auto fresh = std::move(GridControls.back());
    GridControls.pop_back();
    GridControls.insert(GridControls.begin() + index, std::move(fresh));
}

void twQFVorlage::moveLine(int step)
{
    if (twGridControl *grid = GetActiveGridControl()) {
        grid->moveLine(step);
        grid->updateGrid(true);
    }
}

void twQFVorlage::moveCell(int step)
{
    if (twGridControl *grid = GetActiveGridControl()) {
        grid->moveCell(step);
        grid->updateGrid(true);
    }
}

bool twQFVorlage::canAddToRow() const
{
    const twGridControl *grid = GetActiveGridControl();
    return grid && grid->canAddToRow();
}

void twQFVorlage::getSelectionPos(int &x, int &y) const
{
    if (const twGridControl *grid = GetActiveGridControl())
        grid->getSelectionPos(x, y);
}

void twQFVorlage::setDesignerMode(bool designerMode)
{
    for (auto &grid : GridControls) {
        grid->lGrid.enabled = !designerMode;
        grid->setCellsEnabled(!designerMode);
        grid->updateGrid(false);
    }
}

void twQFVorlage::updateGrid()
{
    if (twGridControl *grid = GetActiveGridControl())
        grid->updateGrid(false);
}

void twQFVorlage::updateAllGrids()
{
    for (auto &grid : GridControls)
        grid->updateGrid(false);
}

// Fonts.

void twQFVorlage::SetFontHeadline(const MQFFont &font)
{
    lFontHeadline = font;
    lHasFonts = true;
    lDesignSet->lHeadlineFont = font; // saved with the designs
    for (auto &grid : GridControls)
        grid->setHeadlineFont(font);
}

void twQFVorlage::SetFontText(const MQFFont &font)
{
    lFontText = font;
    lHasFonts = true;
    lDesignSet->lTextFont = font;
    for (auto &grid : GridControls)
        grid->setElementFont(font);
}

MQFFont twQFVorlage::GetFontHeadline() const
{
    if (lHasFonts || GridControls.empty())
        return lFontHeadline;
    return GridControls.front()->lFontHeadlines;
}

MQFFont twQFVorlage::GetFontText() const
{
    if (lHasFonts || GridControls.empty())
        return lFontText;
    return GridControls.front()->lFontElements;
}

// Values from outside.

void twQFVorlage::sendValue2ActiveEdit(double value)
{
    twGridControl *grid = GetActiveGridControl();
    if (!grid || !grid->view())
        return;
    twCellElement *cell = grid->GetActiveCellElement();
    if (!cell || !cell->hasActiveEdit())
        return;
    QWidget *panel = grid->view()->panelOf(*cell);
    if (!panel)
        return;
    const QString text = QLocale().toString(value, 'g', 15);
    if (auto *memo = panel->findChild<QPlainTextEdit *>())
        memo->setPlainText(text);
    else if (auto *edit = panel->findChild<QLineEdit *>())
        edit->setText(text);
}

void twQFVorlage::speakValueOnActiveEdit()
{
    if (twGridControl *grid = GetActiveGridControl())
        grid->speakValueOnActiveCellElement();
}

// Design sets.

void twQFVorlage::SaveDesigns(const QString &fileName, int gridIndex)
{
    lDesignSet->SaveDesigns(fileName, gridIndex);
}

void twQFVorlage::LoadDesigns()
{
    lDesignSet->LoadDesigns();
    SetFontHeadline(lDesignSet->lHeadlineFont);
    SetFontText(lDesignSet->lTextFont);
    lTypeName = lDesignSet->lName;
}

void twQFVorlage::LoadDesign(twGridControl &grid, const QString &path, bool skipTypeTest, bool skipLevelTest)
{
    lDesignSet->LoadDesign(grid, path, skipTypeTest, skipLevelTest);
}

void twQFVorlage::ImportDesignFromOtherType(const QString &TypeName)
{
    twGridControl *active = GetActiveGridControl();
    if (!active)
        return;
    int source = -1;
    for (std::size_t g = 0; g < GridControls.size(); ++g)
        if (GridControls[g]->lStructureElemMainType == active->lStructureElemMainType
            && GridControls[g]->lStructureElemType == TypeName) {
            source = int(g);
            break;
        }
    if (source < 0)
        return;
    if (active->cellCount() > 0
        && prompt().message(tr("Vorhandene Daten im aktuellen Blatt werden gelöscht."), QString(),
               MPromptIcon::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, nullptr)
            != QMessageBox::Ok)
        return;
    // The transfer file lives in a private folder and goes with it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return;
    const QString file = folder.filePath(QStringLiteral("transfer.txt"));
    lDesignSet->SaveDesigns(file, source);
    lDesignSet->LoadDesign(*active, file, true, true);
}

void twQFVorlage::beginTreeChange()
{
    lBoundNodes.clear();
    for (auto &grid : GridControls)
        if (grid->lStructureRef)
            lBoundNodes.emplace_back(grid.get(), grid->lStructureRef->Guid);
    if (lProject)
        lProject->beginTreeChange();
}

void twQFVorlage::endTreeChange()
{
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    for (auto &grid : GridControls) {
        const auto bound = std::find_if(lBoundNodes.cbegin(), lBoundNodes.cend(),
            [&](const auto &entry) { return entry.first == grid.get(); });
        // Only grids noted before can point into the old tree.
        if (bound != lBoundNodes.cend())
            grid->lStructureRef = root ? root->find(bound->second) : nullptr;
    }
    lBoundNodes.clear();
    if (lProject)
        lProject->endTreeChange();
}
