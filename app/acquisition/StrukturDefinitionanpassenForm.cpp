#include "app/acquisition/StrukturDefinitionanpassenForm.h"

#include "app/acquisition/ConfigurationNames.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/QuiroTreeView.h"
#include "app/core/ShellUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/WidgetUtilities.h"
#include "project/tree/Structure.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

using namespace StructureDefEditing;

constexpr int ImageRole = Qt::UserRole + 1;

// The six state images: 0..2 the selected look of fixed, normal and
// invisible, 3..5 their plain look.
const std::array<QPixmap, 6> &stateImages()
{
    static const std::array<QPixmap, 6> images = [] {
        std::array<QPixmap, 6> result;
        for (int i = 0; i < 6; ++i) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            const bool selected = i < 3;
            if (selected) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x00, 0x37, 0x7B));
                painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
            }
            const QColor ink = selected ? Qt::white : QColor(0x40, 0x40, 0x40);
            switch (i % 3) {
            case 0: // fixed: a filled square
                painter.setPen(ink);
                painter.setBrush(selected ? Qt::white : QColor(0x80, 0x80, 0x80));
                painter.drawRect(QRectF(4.5, 4.5, 7, 7));
                break;
            case 1: // shown: a filled circle
                painter.setPen(ink);
                painter.setBrush(selected ? QColor(0x9C, 0xE0, 0x9C) : QColor(0x30, 0xA0, 0x40));
                painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
                break;
            default: // hidden: an empty circle
                painter.setPen(QPen(ink, 1.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
                break;
            }
            result[static_cast<std::size_t>(i)] = pixmap;
        }
        return result;
    }();
    return images;
}

QIcon stateIcon(MStructureState state)
{
    QIcon icon(stateImages()[static_cast<std::size_t>(stateImage(state, false))]);
    icon.addPixmap(stateImages()[static_cast<std::size_t>(stateImage(state, true))], QIcon::Selected);
    return icon;
}

TProjektBildstrukturFormDataAquisition *access()
{
    return GetDataAquisition();
}

} // namespace

int TTreeNodeStructureDefPairList::IdxOf(const QUuid &aGUID) const
{
    return IndexOfPairGuid(*this, aGUID, &TTreeNodeStructureDefPair::aDef);
}

TStrukturDefinitionanpassenForm::TStrukturDefinitionanpassenForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StrukturDefinitionanpassenForm"));
    setWindowTitle(tr("Projektstruktur einstellen"));

    auto *outer = new QHBoxLayout(this);
    StructureTree = new TQuiroTreeView(this);
    StructureTree->setObjectName(QStringLiteral("StructureTree"));
    outer->addWidget(StructureTree, 3);

    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("gespeicherte Projektstruktur"), this));
    ProjektstrukturenLB = new QListWidget(this);
    ProjektstrukturenLB->setObjectName(QStringLiteral("ProjektstrukturenLB"));
    side->addWidget(ProjektstrukturenLB, 2);
    SpeichernSB = new QPushButton(tr("aktuelle Projektstruktur speichern"), this);
    SpeichernSB->setObjectName(QStringLiteral("SpeichernSB"));
    LoeschenSB = new QPushButton(tr("Projektstruktur löschen"), this);
    LoeschenSB->setObjectName(QStringLiteral("LoeschenSB"));
    side->addWidget(SpeichernSB);
    side->addWidget(LoeschenSB);

    TypenP = new QWidget(this);
    TypenP->setObjectName(QStringLiteral("TypenP"));
    auto *types = new QVBoxLayout(TypenP);
    types->setContentsMargins(0, 6, 0, 0);
    types->addWidget(new QLabel(tr("Sachdaten Typliste"), TypenP));
    KnotentypenLB = new QListWidget(TypenP);
    KnotentypenLB->setObjectName(QStringLiteral("KnotentypenLB"));
    types->addWidget(KnotentypenLB);
    TyphinzufuegenSB = new QPushButton(TypenP);
    TyphinzufuegenSB->setObjectName(QStringLiteral("TyphinzufuegenSB"));
    TyploeschenSB = new QPushButton(TypenP);
    TyploeschenSB->setObjectName(QStringLiteral("TyploeschenSB"));
    types->addWidget(TyphinzufuegenSB);
    types->addWidget(TyploeschenSB);
    side->addWidget(TypenP, 3);

    LegendeP = new QWidget(this);
    LegendeP->setObjectName(QStringLiteral("LegendeP"));
    auto *legend = new QVBoxLayout(LegendeP);
    legend->setContentsMargins(0, 6, 0, 0);
    legend->addWidget(new QLabel(tr("Filter"), LegendeP));
    NodevisibilitySB = new QPushButton(LegendeP);
    NodevisibilitySB->setObjectName(QStringLiteral("NodevisibilitySB"));
    legend->addWidget(NodevisibilitySB);
    side->addWidget(LegendeP);

    StrukturtypCB = new QComboBox(this);
    StrukturtypCB->setObjectName(QStringLiteral("StrukturtypCB"));
    StrukturtypCB->hide();

    STPanel = new QWidget(this);
    STPanel->setObjectName(QStringLiteral("STPanel"));
    STPanel->setFixedSize(2 * 82 + 6, 82 + 6);
    STmaxSB = new QToolButton(STPanel);
    STmaxSB->setObjectName(QStringLiteral("STmaxSB"));
    STminSB = new QToolButton(STPanel);
    STminSB->setObjectName(QStringLiteral("STminSB"));
    for (QToolButton *button : {STmaxSB, STminSB})
        button->setFixedSize(76, 76);
    side->addWidget(STPanel);

    auto *closing = new QHBoxLayout;
    AcceptSB = new QToolButton(this);
    AcceptSB->setObjectName(QStringLiteral("AcceptSB"));
    AcceptSB->hide();
    ESCSB = new QToolButton(this);
    ESCSB->setObjectName(QStringLiteral("ESCSB"));
    ESCSB->setMinimumSize(170, 40);
    closing->addWidget(AcceptSB);
    closing->addWidget(ESCSB);
    side->addLayout(closing);
    outer->addLayout(side, 2);

    STmaxSB->setText(tr("ST max"));
    STminSB->setText(tr("ST min"));
    ESCSB->setText(tr("Anpassung schließen"));
    AcceptSB->setText(tr("Struktur übernehmen"));

    StructureTree->LOnQuiroNodeClick = [this](QTreeWidgetItem *node) {
        if (node)
            selectDefinition(node);
    };
    // A node reached by the keyboard is selected as a clicked one.
    connect(StructureTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            selectDefinition(current);
    });
    connect(ProjektstrukturenLB, &QListWidget::itemClicked, this, [this] { LoadSelectedConfiguration(); });
    connect(KnotentypenLB, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(SpeichernSB, &QPushButton::clicked, this, &TStrukturDefinitionanpassenForm::SaveAsConfiguration);
    connect(LoeschenSB, &QPushButton::clicked, this, &TStrukturDefinitionanpassenForm::DeleteConfiguration);
    connect(TyphinzufuegenSB, &QPushButton::clicked, this, &TStrukturDefinitionanpassenForm::addType);
    connect(TyploeschenSB, &QPushButton::clicked, this, &TStrukturDefinitionanpassenForm::deleteType);
    connect(
        NodevisibilitySB, &QPushButton::clicked, this, &TStrukturDefinitionanpassenForm::toggleVisibility);
    connect(STmaxSB, &QToolButton::clicked, this, [this] { setAllStates(true); });
    connect(STminSB, &QToolButton::clicked, this, [this] { setAllStates(false); });
    connect(ESCSB, &QToolButton::clicked, this, &QDialog::reject);
    connect(AcceptSB, &QToolButton::clicked, this, &QDialog::accept);

    StylePanels(this);
    resize(760, 560);
}

TStrukturDefinitionanpassenForm::~TStrukturDefinitionanpassenForm() = default;

bool TStrukturDefinitionanpassenForm::Execute(
    bool createNew, bool showTypes, bool showVisibility, bool doShowTypenPanel)
{
    fillConfigurations(QString());
    if (FilenameTitlePairL.isEmpty())
        return false;
    structure = std::make_unique<MStructure>();
    structureDef = std::make_unique<MStructureDef>();
    if (preExecute)
        preExecute(this);
    TreeNodeStructureDefPairList.clear();
    CreateNewStructure = createNew;
    doShowTypes = showTypes;
    doShowVisibility = showVisibility;

    LegendeP->setVisible(doShowVisibility);
    STPanel->setVisible(doShowVisibility);
    TypenP->setVisible(doShowTypenPanel);
    StyleToolButton(AcceptSB);
    StyleToolButton(ESCSB);
    PlaceToolButton(0, 0, STmaxSB, QString(), true, tr("maximale") + QStringLiteral("\n\r") + tr("Struktur"));
    PlaceToolButton(1, 0, STminSB, QString(), true, tr("minimale") + QStringLiteral("\n\r") + tr("Struktur"));
    STmaxSB->setEnabled(true);
    STminSB->setEnabled(true);

    LoadSelectedConfiguration();

    const int result = prompt().execDialog(*this);
    if (pastExecute)
        pastExecute(this);
    StructureTree->clear();
    TreeNodeStructureDefPairList.clear();
    StrukturtypCB->clear();
    if (TProjektBildstrukturFormDataAquisition *data = access())
        data->CancelProjectStructure(structure, structureDef, false);
    structure.reset();
    structureDef.reset();
    return result == QDialog::Accepted;
}

void TStrukturDefinitionanpassenForm::LoadSelectedConfiguration()
{
    TProjektBildstrukturFormDataAquisition *data = access();
    const int row = ProjektstrukturenLB->currentRow();
    const QString file = selectedFile();
    if (data) {
        LoeschenSB->setEnabled(data->isConfigDeleteable(FilenameTitlePairL, row));
        // The tree refers to the working trees about to be replaced.
        StructureTree->clear();
        TreeNodeStructureDefPairList.clear();
        try {
            data->CancelProjectStructure(structure, structureDef, false);
            double version = 0;
            QString name;
            data->LoadProjectStructure(FilenameTitlePairL, row, false, structureDef, structure, doShowTypes,
                doShowVisibility, version, name);
            std::unique_ptr<MStructureDef> types;
            if (structureDef
                && data->LoadProjectStructureTypes(
                    data->getselectedConfigurationsTypeFile(), types, name, version)
                && types)
                structureDef->AssignUserTypesRecursiv(types.get());
        } catch (const std::exception &) {
            // What was read is shown.
        }
    }
    if (!structureDef)
        structureDef = std::make_unique<MStructureDef>();
    if (!structure)
        structure = std::make_unique<MStructure>();
    fillConfigurations(file);
    buildTree();
    fillTypeLists();
}

void TStrukturDefinitionanpassenForm::fillConfigurations(const QString &file)
{
    const QString wanted = file.isEmpty() ? selectedFile() : file;
    if (TProjektBildstrukturFormDataAquisition *data = access())
        data->fillConfigFileTo(FilenameTitlePairL, nullptr, ProjektstrukturenLB);
    for (int i = 0; i < FilenameTitlePairL.size(); ++i)
        if (FilenameTitlePairL.at(i).Filename == wanted)
            ProjektstrukturenLB->setCurrentRow(i);
    TProjektBildstrukturFormDataAquisition *data = access();
    LoeschenSB->setEnabled(
        data && data->isConfigDeleteable(FilenameTitlePairL, ProjektstrukturenLB->currentRow()));
}

QString TStrukturDefinitionanpassenForm::selectedFile() const
{
    const int row = ProjektstrukturenLB->currentRow();
    return row >= 0 && row < FilenameTitlePairL.size() ? FilenameTitlePairL.at(row).Filename : QString();
}

void TStrukturDefinitionanpassenForm::buildTree()
{
    const QSignalBlocker blocker(StructureTree);
    StructureTree->clear();
    TreeNodeStructureDefPairList.clear();
    for (const ShownDef &entry : shownDefinitions(structureDef.get())) {
        QTreeWidgetItem *item = entry.parent < 0
            ? new QTreeWidgetItem(StructureTree)
            : new QTreeWidgetItem(TreeNodeStructureDefPairList.at(entry.parent).ATreeNode);
        item->setData(0, Qt::UserRole, static_cast<int>(TreeNodeStructureDefPairList.size()));
        TreeNodeStructureDefPairList.append({item, entry.def});
        updateItem(item);
    }
    StructureTree->expandAll();
}

void TStrukturDefinitionanpassenForm::updateItem(QTreeWidgetItem *item)
{
    const int at = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (at < 0 || at >= TreeNodeStructureDefPairList.size())
        return;
    const MStructureDef &def = *TreeNodeStructureDefPairList.at(at).aDef;
    item->setText(0, nodeText(def));
    item->setIcon(0, stateIcon(def.state));
    item->setData(0, ImageRole, static_cast<int>(def.state));
}

int TStrukturDefinitionanpassenForm::imageOf(const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    const auto state = static_cast<MStructureState>(item->data(0, ImageRole).toInt());
    const QTreeWidget *tree = item->treeWidget();
    return stateImage(state, tree && tree->currentItem() == item);
}

void TStrukturDefinitionanpassenForm::fillTypeLists()
{
    QList<ShownDef> shown;
    for (const TTreeNodeStructureDefPair &pair : std::as_const(TreeNodeStructureDefPairList))
        shown.append({pair.aDef, -1});
    typeDefinitions(shown).AddTo(StrukturtypCB);
    KnotentypenLB->clear();
    if (StrukturtypCB->count() > 0) {
        StrukturtypCB->setCurrentIndex(0);
        showTypesOf(typeDefinition());
    }
    if (!TreeNodeStructureDefPairList.isEmpty())
        selectDefinition(TreeNodeStructureDefPairList.first().ATreeNode);
    updateButtons();
}

MStructureDef *TStrukturDefinitionanpassenForm::typeDefinition() const
{
    return static_cast<MStructureDef *>(StrukturtypCB->currentData().value<void *>());
}

void TStrukturDefinitionanpassenForm::showTypesOf(const MStructureDef *def)
{
    KnotentypenLB->clear();
    if (def)
        for (const MStructureType &type : def->UserTypes)
            KnotentypenLB->addItem(type.name);
    updateButtons();
}

MStructureDef *TStrukturDefinitionanpassenForm::selectedDefinition() const
{
    const QTreeWidgetItem *item = StructureTree->currentItem();
    const int at = item ? item->data(0, Qt::UserRole).toInt() : -1;
    return at >= 0 && at < TreeNodeStructureDefPairList.size() ? TreeNodeStructureDefPairList.at(at).aDef
                                                               : nullptr;
}

void TStrukturDefinitionanpassenForm::selectDefinition(QTreeWidgetItem *node)
{
    StructureTree->setCurrentItem(node);
    MStructureDef *def = selectedDefinition();
    if (!def)
        return;
    // A definition whose title an earlier one took has no entry: the list
    // keeps the types shown before.
    for (int i = 0; i < StrukturtypCB->count(); ++i) {
        const auto *candidate
            = static_cast<const MStructureDef *>(StrukturtypCB->itemData(i).value<void *>());
        if (candidate && candidate->Guid == def->Guid) {
            StrukturtypCB->setCurrentIndex(i);
            showTypesOf(candidate);
            break;
        }
    }
    TyphinzufuegenSB->setText(def->Title + QStringLiteral(" - ") + tr("Typ hinzufügen"));
    TyploeschenSB->setText(def->Title + QStringLiteral(" - ") + tr("Typ löschen"));
    const VisibilityButton button = visibilityButton(*def);
    NodevisibilitySB->setText(button.caption);
    NodevisibilitySB->setEnabled(button.enabled);
    updateButtons();
}

void TStrukturDefinitionanpassenForm::updateButtons()
{
    const QListWidgetItem *item = KnotentypenLB->currentItem();
    TyploeschenSB->setEnabled(item && item->isSelected() && item->text() != standardTypeName());
    TyphinzufuegenSB->setEnabled(true);
}

void TStrukturDefinitionanpassenForm::toggleVisibility()
{
    MStructureDef *def = selectedDefinition();
    if (!doShowVisibility || !def)
        return;
    CycleDefinitionState(*def);
    updateItem(StructureTree->currentItem());
    selectDefinition(StructureTree->currentItem());
}

void TStrukturDefinitionanpassenForm::setAllStates(bool visible)
{
    QList<ShownDef> shown;
    for (const TTreeNodeStructureDefPair &pair : std::as_const(TreeNodeStructureDefPairList))
        shown.append({pair.aDef, -1});
    SetAllDefinitionStates(shown, visible);
    for (const TTreeNodeStructureDefPair &pair : std::as_const(TreeNodeStructureDefPairList))
        updateItem(pair.ATreeNode);
    if (StructureTree->currentItem())
        selectDefinition(StructureTree->currentItem());
}

void TStrukturDefinitionanpassenForm::addType()
{
    MStructureDef *def = typeDefinition();
    QString name;
    if (!def || !prompt().inputText(tr("Neuer Typ"), tr("Eingabe : "), name, this))
        return;
    if (addUserType(*def, name))
        showTypesOf(def);
}

void TStrukturDefinitionanpassenForm::deleteType()
{
    MStructureDef *def = typeDefinition();
    const QListWidgetItem *item = KnotentypenLB->currentItem();
    if (!def || !item || !TyploeschenSB->isEnabled())
        return;
    if (deleteUserType(*def, item->text()))
        showTypesOf(def);
}

void TStrukturDefinitionanpassenForm::SaveAsConfiguration()
{
    TProjektBildstrukturFormDataAquisition *data = access();
    if (!data)
        return;
    QStringList titles;
    for (const FilenameTitlePair &pair : std::as_const(FilenameTitlePairL))
        titles.append(pair.Title);
    const QString name
        = AskNewConfigurationName(tr("Neuer Konfigurationsname : "), tr("Eingabe : "), titles, this);
    if (name.isEmpty())
        return;
    const QString file
        = NewConfigurationFileName(data->get_ProjectConfigsPathInUserDataPath(true), data->getLanguage());
    FilenameTitlePairL.append({name, file});
    ProjektstrukturenLB->addItem(name);
    ProjektstrukturenLB->setCurrentRow(ProjektstrukturenLB->count() - 1);
    try {
        data->SaveProjectStructure(FilenameTitlePairL, static_cast<int>(FilenameTitlePairL.size()) - 1, false,
            structureDef.get(), structure.get(), doShowTypes, doShowVisibility,
            TProjektBildstrukturFormDataAquisition::getInternalVersion(), name);
    } catch (const std::exception &) {
        prompt().error(tr("Die Konfiguration konnte nicht gespeichert werden."), QString(), this);
    }
    fillConfigurations(file);
    buildTree();
    fillTypeLists();
}

void TStrukturDefinitionanpassenForm::DeleteConfiguration()
{
    TProjektBildstrukturFormDataAquisition *data = access();
    if (!data || !data->deleteStructure(FilenameTitlePairL, ProjektstrukturenLB->currentRow()))
        return;
    fillConfigurations(QString());
    buildTree();
    fillTypeLists();
}
