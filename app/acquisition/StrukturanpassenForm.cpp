#include "app/acquisition/StrukturanpassenForm.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/QuiroTreeView.h"
#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/input/TouchKeyboard.h"
#include "common/system/Prompt.h"
#include "common/system/WidgetUtilities.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using T = ProjectStructureElemType;

constexpr int BaseHeight = 520;
constexpr int KeyboardHeight = 230;

QString lineBreak()
{
    return QStringLiteral("\n\r");
}

// A round mark in the colour: red for incomplete nodes, green for complete
// ones; the selected look has a dark ring.
QIcon completenessIcon(const QColor &color)
{
    const auto draw = [&](bool selected) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color);
        painter.setPen(QPen(selected ? Qt::black : color.darker(130), selected ? 2 : 1));
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        return pixmap;
    };
    QIcon icon(draw(false));
    icon.addPixmap(draw(true), QIcon::Selected);
    return icon;
}

QComboBox *nameBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QComboBox *listBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QToolButton *barButton(QWidget *parent, const char *name)
{
    QToolButton *button = toolButton(parent, name);
    button->setFixedSize(76, 76);
    StyleToolButton(button);
    return button;
}

} // namespace

int TTreeNodeStructurePairList::IdxOf(const QUuid &aGUID) const
{
    return IndexOfPairGuid(*this, aGUID, &TTreeNodeStructurePair::aMNode);
}

TStrukturanpassenForm::TStrukturanpassenForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StrukturanpassenForm"));
    setWindowTitle(tr("Struktur anpassen"));

    auto *outer = new QVBoxLayout(this);
    auto *main = new QHBoxLayout;
    outer->addLayout(main, 1);

    // Left: the labels and the tree.
    auto *left = new QVBoxLayout;
    ProjektConfigL = new QLabel(this);
    ProjektConfigL->setObjectName(QStringLiteral("ProjektConfigL"));
    aktuelleStrukturL = new QLabel(this);
    aktuelleStrukturL->setObjectName(QStringLiteral("aktuelleStrukturL"));
    StructureTree = new TQuiroTreeView(this);
    StructureTree->setObjectName(QStringLiteral("StructureTree"));
    StructureTree->setMouseTracking(true); // hot tracking
    StructureTree->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(ProjektConfigL);
    left->addWidget(aktuelleStrukturL);
    left->addWidget(StructureTree, 1);
    main->addLayout(left, 1);

    // Middle: the edit tabs or the select panel, the clipboard, accept.
    auto *middle = new QVBoxLayout;
    EditPanel = new QWidget(this);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    auto *editLayout = new QVBoxLayout(EditPanel);
    editLayout->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(EditPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    editLayout->addWidget(PageControl);

    // One tab: a column of labelled boxes, its action button, a stretch.
    struct Tab
    {
        QWidget *page;
        QVBoxLayout *layout;
        // A labelled box in a panel of its own (the type panels are hidden
        // together with their labels).
        QWidget *boxPanel(const QString &label, QComboBox *box)
        {
            auto *panel = new QWidget(page);
            auto *column = new QVBoxLayout(panel);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(new QLabel(label, panel));
            box->setParent(panel);
            column->addWidget(box);
            layout->addWidget(panel);
            return panel;
        }
        QToolButton *finish(const char *buttonName)
        {
            QToolButton *button = toolButton(page, buttonName);
            button->setMinimumHeight(36);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            layout->addWidget(button);
            layout->addStretch();
            return button;
        }
    };
    const auto tab = [this] {
        auto *page = new QWidget(PageControl);
        return Tab {page, new QVBoxLayout(page)};
    };

    Tab same = tab();
    NewKnotenBezeichnerSameLevelE = nameBox(same.page, "NewKnotenBezeichnerSameLevelE");
    same.boxPanel(tr("Bezeichnung"), NewKnotenBezeichnerSameLevelE);
    NewKnotenTypSameLevelCB = listBox(same.page, "NewKnotenTypSameLevelCB");
    SameLevelTypePanel = same.boxPanel(tr("Typ"), NewKnotenTypSameLevelCB);
    AddNodeSameLevelSB = same.finish("AddNodeSameLevelSB");
    PageControl->addTab(same.page, tr("Neu ="));

    Tab below = tab();
    NewKnotenStrukturCB = listBox(below.page, "NewKnotenStrukturCB");
    below.boxPanel(tr("Struktur"), NewKnotenStrukturCB);
    NewKnotenBezeichnerE = nameBox(below.page, "NewKnotenBezeichnerE");
    below.boxPanel(tr("Bezeichnung"), NewKnotenBezeichnerE);
    NewKnotenTypCB = listBox(below.page, "NewKnotenTypCB");
    BelowTypePanel = below.boxPanel(tr("Typ"), NewKnotenTypCB);
    AddNodeSB = below.finish("AddNodeSB");
    PageControl->addTab(below.page, tr("Neu +"));

    Tab renaming = tab();
    actKnotenBezeichnerE = nameBox(renaming.page, "actKnotenBezeichnerE");
    renaming.boxPanel(tr("Bezeichnung"), actKnotenBezeichnerE);
    RenameKnotenTypCB = listBox(renaming.page, "RenameKnotenTypCB");
    renaming.boxPanel(tr("Typ"), RenameKnotenTypCB);
    RenameNodeSB = renaming.finish("RenameNodeSB");
    PageControl->addTab(renaming.page, tr("Umbenennen"));
    middle->addWidget(EditPanel, 1);

    SelectPanel = new QWidget(this);
    SelectPanel->setObjectName(QStringLiteral("SelectPanel"));
    auto *selectLayout = new QVBoxLayout(SelectPanel);
    selectedStructureNodeL = new QLabel(SelectPanel);
    selectedStructureNodeL->setObjectName(QStringLiteral("selectedStructureNodeL"));
    selectedStructureNodeL->setWordWrap(true);
    selectLayout->addWidget(selectedStructureNodeL);
    selectLayout->addStretch();
    SelectPanel->hide();
    middle->addWidget(SelectPanel, 1);

    auto *clipboardTitle = new QLabel(tr("Zwischenablage"), this);
    ClipboardL1 = new QLabel(this);
    ClipboardL1->setObjectName(QStringLiteral("ClipboardL1"));
    ClipboardL2 = new QLabel(this);
    ClipboardL2->setObjectName(QStringLiteral("ClipboardL2"));
    middle->addWidget(clipboardTitle);
    middle->addWidget(ClipboardL1);
    middle->addWidget(ClipboardL2);

    auto *bottom = new QHBoxLayout;
    ESCBPanel = new QWidget(this);
    ESCBPanel->setObjectName(QStringLiteral("ESCBPanel"));
    auto *escLayout = new QHBoxLayout(ESCBPanel);
    escLayout->setContentsMargins(0, 0, 0, 0);
    ESCSB = toolButton(ESCBPanel, "ESCSB");
    ESCSB->setText(tr("Abbruch"));
    escLayout->addWidget(ESCSB);
    bottom->addWidget(ESCBPanel);
    AcceptSB = toolButton(this, "AcceptSB");
    AcceptSB->setText(tr("Speichern && Übernehmen"));
    AcceptSB->setMinimumSize(200, 44);
    bottom->addWidget(AcceptSB);
    middle->addLayout(bottom);
    main->addLayout(middle, 1);

    // Right: the edit bar, buttons in 82-pixel cells.
    EditBar = new QWidget(this);
    EditBar->setObjectName(QStringLiteral("EditBar"));
    EditBar->setFixedWidth(2 * 82 + 6);
    EditBar->setMinimumHeight(5 * 82 + 6);
    SortUpSB = barButton(EditBar, "SortUpSB");
    SortDownSB = barButton(EditBar, "SortDownSB");
    TastaturAnAusSB = barButton(EditBar, "TastaturAnAusSB");
    KopierenSB = barButton(EditBar, "KopierenSB");
    AsusschneidenSB = barButton(EditBar, "AsusschneidenSB");
    EinfuegenSB = barButton(EditBar, "EinfuegenSB");
    DelNodeSB = barButton(EditBar, "DelNodeSB");
    main->addWidget(EditBar);

    virtTastaturPanel = new QWidget(this);
    virtTastaturPanel->setObjectName(QStringLiteral("virtTastaturPanel"));
    auto *keyboardLayout = new QVBoxLayout(virtTastaturPanel);
    keyboardLayout->setContentsMargins(0, 0, 0, 0);
    Keyboard = new twTouchKeyboard(virtTastaturPanel);
    Keyboard->SetLayout(QStringLiteral("Standard"));
    keyboardLayout->addWidget(Keyboard);
    virtTastaturPanel->setFixedHeight(KeyboardHeight);
    virtTastaturPanel->hide();
    outer->addWidget(virtTastaturPanel);

    KontextMenu = new QMenu(this);
    KontextMenu->setObjectName(QStringLiteral("KontextMenu"));
    KontextMenu->addAction(
        tr("neues Element vom gleichen Typ anlegen"), this, [this] { PageControl->setCurrentIndex(0); });
    KontextMenu->addAction(
        tr("neues untergeordnetes Element anlegen"), this, [this] { PageControl->setCurrentIndex(1); });
    KontextMenu->addAction(tr("Element umbenennen"), this, [this] { PageControl->setCurrentIndex(2); });
    connect(StructureTree, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { KontextMenu->popup(StructureTree->viewport()->mapToGlobal(at)); });

    StructureTree->LOnQuiroNodeClick = [this](QTreeWidgetItem *item) {
        if (!item)
            return;
        StructureTree->setCurrentItem(item);
        fullRefresh();
    };
    StructureTree->LOnMyQuiroTreeViewClick = [this](QObject *) {
        if (AcceptSB->isEnabled())
            AcceptSB->click();
    };
    connect(StructureTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_editing)
            lightRefresh();
    });
    for (QComboBox *box : {NewKnotenBezeichnerSameLevelE, NewKnotenBezeichnerE, actKnotenBezeichnerE})
        connect(box, &QComboBox::editTextChanged, this, [this] { applyEnabling(); });
    for (QComboBox *box : {NewKnotenTypSameLevelCB, NewKnotenTypCB, RenameKnotenTypCB})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { applyEnabling(); });
    connect(NewKnotenStrukturCB, &QComboBox::activated, this, [this] { chooseBelowDefinition(); });
    // Enter in a name box adds when adding is allowed.
    connect(NewKnotenBezeichnerSameLevelE->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (AddNodeSameLevelSB->isEnabled())
            AddNodeSameLevelSB->click();
    });
    connect(NewKnotenBezeichnerE->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (AddNodeSB->isEnabled())
            AddNodeSB->click();
    });
    connect(AddNodeSameLevelSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onAddSameLevel);
    connect(AddNodeSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onAddBelow);
    connect(RenameNodeSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onRename);
    connect(KopierenSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onCopy);
    connect(AsusschneidenSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onCut);
    connect(EinfuegenSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onPaste);
    connect(DelNodeSB, &QToolButton::clicked, this, &TStrukturanpassenForm::onDelete);
    connect(SortUpSB, &QToolButton::clicked, this, [this] { onMove(true); });
    connect(SortDownSB, &QToolButton::clicked, this, [this] { onMove(false); });
    connect(AcceptSB, &QToolButton::clicked, this, &QDialog::accept);
    connect(ESCSB, &QToolButton::clicked, this, &QDialog::reject);
    connect(TastaturAnAusSB, &QToolButton::clicked, this,
        [this] { setKeyboardVisible(!virtTastaturPanel->isVisibleTo(this)); });

    StylePanels(this);
    resize(900, BaseHeight);
}

TStrukturanpassenForm::~TStrukturanpassenForm() = default;

void TStrukturanpassenForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_editing)
        lightRefresh();
}

bool TStrukturanpassenForm::Execute(
    const QUuid &selectedGuid, bool doShowTypes, bool handleNames, bool ShowCompleteImagesInTree)
{
    const MProjectManagement *management = GetProjectManagement();
    MProject *project = management ? management->actProject() : nullptr;
    if (!project)
        return false;
    return Execute(*project, selectedGuid, doShowTypes, handleNames, ShowCompleteImagesInTree);
}

bool TStrukturanpassenForm::Execute(MProject &project, const QUuid &selectedGuid, bool doShowTypes,
    bool handleNames, bool ShowCompleteImagesInTree)
{
    if (!project.Root)
        return false;
    m_project = &project;
    lShowCompleteImagesInTree = ShowCompleteImagesInTree;
    const bool selectionOnly = inSelectNodeforPicture && m_showSelectionPanel;
    EditPanel->setVisible(!selectionOnly);
    EditBar->setVisible(!selectionOnly);
    SelectPanel->setVisible(selectionOnly);
    handleNameDefinitions = handleNames;
    ldoShowTypes = doShowTypes;

    NameDefinitions = {};
    if (handleNameDefinitions) {
        TProjektBildstrukturFormDataAquisition *access = GetDataAquisition();
        QString names = access ? access->getPreDefinedStructureNamesFile() : QString();
        // Without the action class the data access knows no file.
        if (names.isEmpty())
            names = GetPreDefinedStructureNamesFile();
        NameDefinitions = MStructureEditing::loadNameDefinitions(names);
    }
    m_editing = std::make_unique<MStructureEditing>(project);
    TreeNodeStructurePairList.clear();
    // Names typed in an earlier run do not carry over.
    for (QComboBox *box : {NewKnotenBezeichnerSameLevelE, NewKnotenBezeichnerE, actKnotenBezeichnerE}) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->setEditText(QString());
    }
    StyleToolButton(AcceptSB);
    StyleToolButton(ESCSB);
    root = project.Root->Duplicate(true, false, false, true);

    buildTree();
    if (!TreeNodeStructurePairList.isEmpty()) {
        const int at = selectedGuid.isNull() ? 0 : TreeNodeStructurePairList.IdxOf(selectedGuid);
        StructureTree->setCurrentItem(at >= 0 ? TreeNodeStructurePairList.at(at).ATreeNode : nullptr);
        fullRefresh();
    }

    PlaceToolButton(0, 0, SortUpSB, QString(), true, tr("nach") + lineBreak() + tr("oben"));
    PlaceToolButton(0, 1, SortDownSB, QString(), true, tr("nach") + lineBreak() + tr("unten"));
    PlaceToolButton(0, 4, TastaturAnAusSB, QString(), true, QString());
    PlaceToolButton(1, 0, KopierenSB, QString(), true, tr("kopieren"));
    PlaceToolButton(1, 1, AsusschneidenSB, QString(), true, tr("aus-") + lineBreak() + tr("schneiden"));
    PlaceToolButton(1, 3, EinfuegenSB, QString(), true, tr("einfügen"));
    PlaceToolButton(1, 4, DelNodeSB, QString(), true, tr("löschen"));
    setWindowTitle(tr("Struktur bearbeiten") + QStringLiteral(" - ") + project.Header.PName);
    const QString config = project.Root->GetPropertyText(MProject::SelectedConfigCaption);
    ProjektConfigL->setText(tr("Strukturschema") + QStringLiteral(": ") + config);
    ProjektConfigL->setVisible(project.opened && !config.isEmpty());
    TProjektBildstrukturFormDataAquisition *access = GetDataAquisition();
    setKeyboardVisible(access && access->isVirtualKeyboardVisible());
    SameLevelTypePanel->setVisible(ldoShowTypes);
    BelowTypePanel->setVisible(ldoShowTypes);
    ESCBPanel->hide();
    showClipboard();

    const int result = prompt().execDialog(*this);

    if (MStructure *selected = selectedNode())
        lastSelectedNodeGUID = selected->Guid;
    // The tree goes first: it points into the nodes about to be freed.
    StructureTree->clear();
    TreeNodeStructurePairList.clear();
    if (result == QDialog::Accepted)
        root.reset();
    else
        project.setRoot(std::move(root));
    m_editing.reset();
    NameDefinitions = {};
    m_project = nullptr;
    return result == QDialog::Accepted;
}

QUuid TStrukturanpassenForm::selectNodeforPicture(bool showSelectionGUIDGUI)
{
    const MProjectManagement *management = GetProjectManagement();
    MProject *project = management ? management->actProject() : nullptr;
    return project ? selectNodeforPicture(*project, showSelectionGUIDGUI) : QUuid();
}

QUuid TStrukturanpassenForm::selectNodeforPicture(MProject &project, bool showSelectionGUIDGUI)
{
    inSelectNodeforPicture = true;
    m_showSelectionPanel = showSelectionGUIDGUI;
    const bool accepted = Execute(project, QUuid(), true, true, false);
    inSelectNodeforPicture = false;
    m_showSelectionPanel = false;
    return accepted ? lastSelectedNodeGUID : QUuid();
}

MStructure *TStrukturanpassenForm::selectedNode() const
{
    QTreeWidgetItem *item = StructureTree->currentItem();
    if (!item)
        return nullptr;
    const int at = item->data(0, Qt::UserRole).toInt();
    return at >= 0 && at < TreeNodeStructurePairList.size() ? TreeNodeStructurePairList.at(at).aMNode
                                                            : nullptr;
}

void TStrukturanpassenForm::clickNode(const QUuid &guid)
{
    selectByGuid(guid);
    fullRefresh();
}

void TStrukturanpassenForm::buildTree()
{
    const QSignalBlocker blocker(StructureTree);
    StructureTree->clear();
    TreeNodeStructurePairList.clear();
    if (!m_editing)
        return;
    const QIcon incomplete = completenessIcon(QColor(0xD0, 0x30, 0x30));
    const QIcon complete = completenessIcon(QColor(0x30, 0xA0, 0x40));
    const QList<MStructureEditing::ShownNode> shown = m_editing->shownNodes();
    for (const MStructureEditing::ShownNode &entry : shown) {
        QTreeWidgetItem *item = entry.parent < 0
            ? new QTreeWidgetItem(StructureTree)
            : new QTreeWidgetItem(TreeNodeStructurePairList.at(entry.parent).ATreeNode);
        item->setText(0, entry.node->Title);
        item->setData(0, Qt::UserRole, static_cast<int>(TreeNodeStructurePairList.size()));
        if (lShowCompleteImagesInTree)
            item->setIcon(0, MStructureEditing::isComplete(*entry.node) ? complete : incomplete);
        TreeNodeStructurePairList.append({item, entry.node});
    }
    if (!TreeNodeStructurePairList.isEmpty())
        TreeNodeStructurePairList.first().ATreeNode->setText(0, m_project->Header.PName);
    StructureTree->expandAll();
}

void TStrukturanpassenForm::selectByGuid(const QUuid &guid)
{
    const int at = guid.isNull() ? -1 : TreeNodeStructurePairList.IdxOf(guid);
    const QSignalBlocker blocker(StructureTree);
    StructureTree->setCurrentItem(at >= 0 ? TreeNodeStructurePairList.at(at).ATreeNode : nullptr);
    if (at < 0)
        StructureTree->clearSelection();
}

void TStrukturanpassenForm::rebuildKeepingSelection()
{
    const MStructure *selected = selectedNode();
    rebuildSelecting(selected ? selected->Guid : QUuid());
}

void TStrukturanpassenForm::rebuildSelecting(const QUuid &guid)
{
    buildTree();
    selectByGuid(guid);
}

void TStrukturanpassenForm::fullRefresh()
{
    refresh(true);
}

void TStrukturanpassenForm::lightRefresh()
{
    refresh(false);
}

void TStrukturanpassenForm::refresh(bool full)
{
    MStructure *S = selectedNode();
    if (S && S->Definition) {
        refreshSameLevel(*S, full);
        refreshBelow(*S);
        if (full)
            refreshRename(*S);
    }
    applyEnabling();
    refreshSelectLabel();
    if (full && S) {
        const QString type = S->Definition ? S->Definition->GetGUITitle() : QString();
        aktuelleStrukturL->setText(tr("Struktur") + QStringLiteral(" > ") + type + QStringLiteral(" ( ")
            + MStructureEditing::userTypeName(*S) + QStringLiteral(" ) "));
    }
}

void TStrukturanpassenForm::refreshSameLevel(MStructure &S, bool full)
{
    if (NewKnotenBezeichnerSameLevelE->currentText() != S.Title)
        loadSuggestions(NewKnotenBezeichnerSameLevelE, S.Type_());
    if (full) {
        fillUserTypes(NewKnotenTypSameLevelCB, S.Definition);
        NewKnotenBezeichnerSameLevelE->setEditText(S.Definition->GetGUITitle());
    }
    if (NewKnotenBezeichnerSameLevelE->count() > 0)
        NewKnotenBezeichnerSameLevelE->setEditText(NewKnotenBezeichnerSameLevelE->itemText(0));
}

void TStrukturanpassenForm::refreshBelow(MStructure &S)
{
    if (!actKnotenBezeichnerE->currentText().isEmpty() && actKnotenBezeichnerE->currentText() != S.Title)
        loadSuggestions(actKnotenBezeichnerE, S.Type_());
    m_belowDefinitions = m_editing->allowedChildDefinitions(S);
    {
        const QSignalBlocker blocker(NewKnotenStrukturCB);
        NewKnotenStrukturCB->clear();
        for (const MStructureDef *def : std::as_const(m_belowDefinitions))
            NewKnotenStrukturCB->addItem(def->GetGUITitle());
        if (NewKnotenStrukturCB->count() > 0)
            NewKnotenStrukturCB->setCurrentIndex(0);
    }
    chooseBelowDefinition();
    const bool any = NewKnotenStrukturCB->count() > 0;
    for (QWidget *w :
        {static_cast<QWidget *>(NewKnotenBezeichnerE), static_cast<QWidget *>(NewKnotenStrukturCB),
            static_cast<QWidget *>(NewKnotenTypCB), static_cast<QWidget *>(AddNodeSB)})
        w->setEnabled(any);
    if (any && NewKnotenBezeichnerE->count() > 0)
        NewKnotenBezeichnerE->setEditText(NewKnotenBezeichnerE->itemText(0));
}

void TStrukturanpassenForm::chooseBelowDefinition()
{
    const MStructureDef *def = chosenBelowDefinition();
    loadSuggestions(NewKnotenBezeichnerE, def ? def->Type_ : T::unknown);
    AddNodeSB->setText(NewKnotenStrukturCB->currentText() + QStringLiteral(" ") + tr("hinzufügen"));
    fillUserTypes(NewKnotenTypCB, def);
    applyEnabling();
}

const MStructureDef *TStrukturanpassenForm::chosenBelowDefinition() const
{
    const int at = NewKnotenStrukturCB->currentIndex();
    return at >= 0 && at < m_belowDefinitions.size() ? m_belowDefinitions.at(at) : nullptr;
}

void TStrukturanpassenForm::refreshRename(MStructure &S)
{
    fillUserTypes(RenameKnotenTypCB, S.Definition);
    actKnotenBezeichnerE->setEditText(S.Title);
    if (RenameKnotenTypCB->count() > 0)
        RenameKnotenTypCB->setCurrentIndex(
            S.CategoryID > 0 && S.CategoryID < RenameKnotenTypCB->count() ? S.CategoryID : 0);
    RenameNodeSB->setText(S.Definition->GetGUITitle() + QStringLiteral(" ") + tr("umbenennen"));
}

void TStrukturanpassenForm::fillUserTypes(QComboBox *box, const MStructureDef *def)
{
    const QSignalBlocker blocker(box);
    box->clear();
    if (def)
        for (const MStructureType &type : def->UserTypes)
            box->addItem(type.name);
    box->setEnabled(box->count() > 0);
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

void TStrukturanpassenForm::loadSuggestions(QComboBox *box, ProjectStructureElemType type)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    const auto index = static_cast<std::size_t>(type);
    if (handleNameDefinitions && index < NameDefinitions.size() && !NameDefinitions[index].isEmpty()) {
        box->addItems(NameDefinitions[index]);
        box->setCurrentIndex(0);
    } else {
        box->setEditText(text);
    }
}

void TStrukturanpassenForm::applyEnabling()
{
    if (!m_editing)
        return;
    MStructure *S = selectedNode();
    MStructureEditing::Input input;
    input.sameLevelName = NewKnotenBezeichnerSameLevelE->currentText();
    input.belowName = NewKnotenBezeichnerE->currentText();
    input.belowDefinition = chosenBelowDefinition();
    input.renameName = actKnotenBezeichnerE->currentText();
    input.renameUserType = RenameKnotenTypCB->count() > 0 ? RenameKnotenTypCB->currentIndex() : -1;
    const MStructureEditing::Enabling e = m_editing->enabling(S, input);
    DelNodeSB->setEnabled(e.remove);
    KopierenSB->setEnabled(e.copy);
    AsusschneidenSB->setEnabled(e.copy);
    EinfuegenSB->setEnabled(e.paste);
    AcceptSB->setEnabled(e.accept);
    AddNodeSameLevelSB->setEnabled(e.addSameLevel);
    AddNodeSB->setEnabled(e.addBelow);
    // An empty name only holds the add button back, not the choice.
    NewKnotenStrukturCB->setEnabled(
        e.addBelow || (NewKnotenStrukturCB->count() > 0 && input.belowName.isEmpty()));
    RenameNodeSB->setEnabled(e.rename);
    if (S && S->Definition)
        AddNodeSameLevelSB->setText(S->Definition->GetGUITitle() + QStringLiteral(" ") + tr("hinzufügen"));
}

void TStrukturanpassenForm::refreshSelectLabel()
{
    const MStructure *S = selectedNode();
    selectedStructureNodeL->setText(
        tr("selektierte Struktur") + QStringLiteral(" : ") + (S ? S->Title : QString()));
}

void TStrukturanpassenForm::showClipboard()
{
    if (!m_editing)
        return;
    ClipboardL1->setText(m_editing->ClipboardNodeTitle);
    ClipboardL2->setText(m_editing->ClipboardNodeType);
}

void TStrukturanpassenForm::setKeyboardVisible(bool visible)
{
    const bool was = virtTastaturPanel->isVisibleTo(this);
    virtTastaturPanel->setVisible(visible);
    TastaturAnAusSB->setText(tr("Tastatur") + lineBreak() + (visible ? tr("aus") : tr("an")));
    if (was != visible)
        resize(width(), BaseHeight + (visible ? KeyboardHeight : 0));
}

void TStrukturanpassenForm::onAddSameLevel()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S || !AddNodeSameLevelSB->isEnabled())
        return;
    const int userType = MStructureEditing::categoryForNewNode(
        NewKnotenTypSameLevelCB->currentIndex(), NewKnotenTypSameLevelCB->count());
    m_editing->addSameLevel(*S, NewKnotenBezeichnerSameLevelE->currentText(), userType);
    rebuildKeepingSelection();
    fullRefresh();
}

void TStrukturanpassenForm::onAddBelow()
{
    MStructure *S = selectedNode();
    const MStructureDef *target = chosenBelowDefinition();
    if (!m_editing || !S || !target || !AddNodeSB->isEnabled())
        return;
    const int userType
        = MStructureEditing::categoryForNewNode(NewKnotenTypCB->currentIndex(), NewKnotenTypCB->count());
    m_editing->addBelow(*S, *target, NewKnotenBezeichnerE->currentText(), userType);
    rebuildKeepingSelection();
    fullRefresh();
}

void TStrukturanpassenForm::onRename()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S || !S->Definition)
        return;
    const int userType = RenameKnotenTypCB->count() > 0 ? RenameKnotenTypCB->currentIndex() : -1;
    if (!m_editing->rename(*S, actKnotenBezeichnerE->currentText(), userType))
        return;
    if (QTreeWidgetItem *item = StructureTree->currentItem(); item && item != StructureTree->topLevelItem(0))
        item->setText(0, S->Title);
    lightRefresh();
}

void TStrukturanpassenForm::onCopy()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S || !KopierenSB->isEnabled())
        return;
    m_editing->copy(*S);
    showClipboard();
    applyEnabling();
}

void TStrukturanpassenForm::onCut()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S || !AsusschneidenSB->isEnabled())
        return;
    // The cut frees the node: its GUID is read before.
    const QUuid guid = S->Guid;
    m_editing->cut(*S);
    showClipboard();
    rebuildSelecting(guid);
    lightRefresh();
}

void TStrukturanpassenForm::onPaste()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S)
        return;
    if (m_editing->paste(*S) == MStructureEditing::PasteResult::Refused) {
        prompt().error(m_editing->refusedPasteMessage(*S), QString(), this);
        return;
    }
    showClipboard();
    rebuildKeepingSelection();
    lightRefresh();
}

void TStrukturanpassenForm::onDelete()
{
    MStructure *S = selectedNode();
    if (!m_editing || !S || !DelNodeSB->isEnabled())
        return;
    const QUuid guid = S->Guid;
    m_editing->remove(*S);
    rebuildSelecting(guid);
    lightRefresh();
}

void TStrukturanpassenForm::onMove(bool up)
{
    MStructure *S = selectedNode();
    if (!m_editing || !S)
        return;
    if (up)
        MStructureEditing::moveUp(*S);
    else
        MStructureEditing::moveDown(*S);
    rebuildKeepingSelection();
    lightRefresh();
}
