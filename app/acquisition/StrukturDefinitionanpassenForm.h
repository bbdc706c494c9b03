#pragma once

// The modal dialog that shows a saved structure configuration and adapts
// it: which definition levels are shown or hidden, which user types each
// kind of node offers, and under which name it is saved. It works on
// copies of its own; the callers' hooks and "aktuelle Projektstruktur
// speichern" carry the changes to disk.

#include "app/acquisition/StructureDefEditing.h"
#include "app/core/QuiroActionClass.h"

#include <QDialog>
#include <QList>
#include <QUuid>

#include <functional>
#include <memory>

class MStructure;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TQuiroTreeView;

struct TTreeNodeStructureDefPair
{
    QTreeWidgetItem *ATreeNode = nullptr;
    MStructureDef *aDef = nullptr;
};

class TTreeNodeStructureDefPairList : public QList<TTreeNodeStructureDefPair>
{
public:
    int IdxOf(const QUuid &aGUID) const;
};

class TStrukturDefinitionanpassenForm : public QDialog
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TStrukturDefinitionanpassenForm(QWidget *parent = nullptr);
    ~TStrukturDefinitionanpassenForm() override;

    // True only when the dialog closes with OK, which its hidden accept
    // button never does; false at once without any configuration.
    bool Execute(bool CreateNewStructure, bool doShowTypes, bool doShowVisibility, bool doShowTypenPanel);
    // The working definition tree; valid inside the hooks.
    MStructureDef *getStructureDef() const { return structureDef.get(); }
    MStructure *getStructure() const { return structure.get(); }

    // After the working trees are made, before anything is loaded.
    TNotifyEvent preExecute;
    // Right after the modal run, before the working trees go.
    TNotifyEvent pastExecute;

    // What a click in the list, on a tree node and on the buttons do.
    void LoadSelectedConfiguration();
    void selectDefinition(QTreeWidgetItem *node);
    void SaveAsConfiguration();
    void DeleteConfiguration();
    void addType();
    void deleteType();
    void toggleVisibility();
    void setAllStates(bool visible);

    const FilenameTitlePairList &configurations() const { return FilenameTitlePairL; }
    const TTreeNodeStructureDefPairList &pairs() const { return TreeNodeStructureDefPairList; }
    MStructureDef *selectedDefinition() const;
    // The image index a tree item shows (plain or selected look).
    static int imageOf(const QTreeWidgetItem *item);

    TQuiroTreeView *StructureTree = nullptr;
    QListWidget *ProjektstrukturenLB = nullptr;
    QPushButton *SpeichernSB = nullptr;
    QPushButton *LoeschenSB = nullptr;
    QWidget *TypenP = nullptr;
    QListWidget *KnotentypenLB = nullptr;
    QPushButton *TyphinzufuegenSB = nullptr;
    QPushButton *TyploeschenSB = nullptr;
    QWidget *LegendeP = nullptr;
    QPushButton *NodevisibilitySB = nullptr;
    QComboBox *StrukturtypCB = nullptr;
    QWidget *STPanel = nullptr;
    QToolButton *STmaxSB = nullptr;
    QToolButton *STminSB = nullptr;
    QToolButton *ESCSB = nullptr;
    QToolButton *AcceptSB = nullptr;

private:
    void fillConfigurations(const QString &file);
    void buildTree();
    void fillTypeLists();
    void showTypesOf(const MStructureDef *def);
    void updateItem(QTreeWidgetItem *item);
    void updateButtons();
    MStructureDef *typeDefinition() const;
    QString selectedFile() const;

    std::unique_ptr<MStructure> structure;
    std::unique_ptr<MStructureDef> structureDef;
    TTreeNodeStructureDefPairList TreeNodeStructureDefPairList;
    FilenameTitlePairList FilenameTitlePairL;
    bool doShowTypes = true;
    bool doShowVisibility = true;
    bool CreateNewStructure = false;
};
