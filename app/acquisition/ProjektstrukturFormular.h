#pragma once

// The page "Struktur erfassen": lists the saved structure configurations
// and creates, renames, adapts and deletes them, and edits the node tree
// of the open project or of a configuration. Its top panel is moved into a
// panel of the main window. "neu" and editing a configuration work on
// private project objects: the open project is never touched by them.

#include "app/core/QuiroActionClass.h"

#include <QWidget>

class MProject;
class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;
class TStrukturDefinitionanpassenForm;
class TStrukturanpassenForm;

class TProjektstrukturFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TProjektstrukturFormular(QWidget *parent = nullptr);
    ~TProjektstrukturFormular() override;

    // Moves the page's panel into ParentP.
    void init(QWidget *ParentP);
    void Execute(MProject *openedProject);
    void updateGUI();
    void ProjectChanged();

    void NewConfiguration();
    void RenameConfiguration();
    void EditConfigurationDefinition();
    void EditStructureOrConfiguration();
    void DeleteConfiguration();
    void EndCapture();

    // The list index of the configuration chosen in the drop-down; -1.
    int selectedIndex() const;
    const FilenameTitlePairList &configurations() const { return FilenameTitlePairL; }
    void selectFile(const QString &file);

    TStrukturDefinitionanpassenForm *definitionDialog() const { return m_definition; }
    TStrukturanpassenForm *editingDialog() const { return m_editing; }

    QWidget *StrukturerfassenParentPanel = nullptr;
    QComboBox *ConfigsCB = nullptr;
    QTextEdit *Memo1 = nullptr;
    QWidget *ButtonPanel = nullptr;
    QToolButton *StrukturNeuSB = nullptr;
    QToolButton *StrukturAnpassenSB = nullptr;
    QToolButton *StrukturLoeschenSB = nullptr;
    QToolButton *StrukturUmbenennenSB = nullptr;
    QToolButton *StructureSB = nullptr;
    QToolButton *AnlegenAbbrechenSB = nullptr;

signals:
    // "Arbeitsbereich schließen": with a project that opens the capture
    // ends, otherwise the start pages and the settings tab are shown.
    void structureCaptureEnded();
    void startPagesRequested();

private:
    void setButtonStates();
    bool runDefinitionDialog(bool createNew);

    FilenameTitlePairList FilenameTitlePairL;
    bool inTreeChange = false;
    TStrukturDefinitionanpassenForm *m_definition = nullptr;
    TStrukturanpassenForm *m_editing = nullptr;
};
