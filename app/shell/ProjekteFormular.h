#pragma once

// The projects page: the projects of the project folder in three columns
// (year, month, name) with paging, three filters, and the project commands.
// It works on the project access and shows its filtered list.

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class QToolButton;
class TKvoMultiEdit;
class QUuid;

class TProjekteFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekteFormular(QWidget *parent = nullptr);
    ~TProjekteFormular() override;

    // The one projects page; null when none lives.
    static TProjekteFormular *instance();

    void init(QWidget *ParentP);
    void updateGUI();
    void fillPrjListBox();
    void ProjectChanged();
    void checkProjectSelection();
    void enabledisableBtns();

    void PrjListBoxSelect(int idx);
    void setPrjListBoxItemIndex(int idx);
    int getPrjListBoxItemIndex() const;
    int ProjectsCount() const { return static_cast<int>(xyProjects1.size()); }
    int getPrjListBoxItemStart() const { return PrjListBoxItemStart; }
    void setPrjListBoxItemStart(int value);
    // The rows that fit (measured from the real row height, or the injected
    // count); -1 without columns or while the program ends.
    int getPrjListBoxMaxItemsCount();
    void setInjectedRowCount(std::optional<int> count) { m_injectedRows = count; }
    int getGUIDindex(const QUuid &guid, const QString &fileName) const;

    void NewProject();
    void LoadProject();
    void SaveProject();
    void DeleteProject();
    void resetToStandardFilter();

    bool FireFilterzuruecksetzenSB = false;

    QListWidget *xPrjListBox1 = nullptr;
    QListWidget *xPrjListBox2 = nullptr;
    QListWidget *xPrjListBox3 = nullptr;
    QToolButton *PagePrevSB = nullptr;
    QToolButton *PageNextSB = nullptr;
    QLabel *completeProjectsL = nullptr;
    QLabel *freeDiskSizeL = nullptr;
    QLabel *filteredProjectsL = nullptr;
    QLabel *selectedProjectL = nullptr;
    TKvoMultiEdit *FilterSuchtextE = nullptr;
    TKvoMultiEdit *FilterJahrE = nullptr;
    TKvoMultiEdit *FilterMonatE = nullptr;
    QToolButton *FilterzuruecksetzenSB = nullptr;
    QToolButton *PrjNeuBB = nullptr;
    QToolButton *PrjOeffnenBB = nullptr;
    QToolButton *PrjSchliessenBB = nullptr;
    QToolButton *PrjLoeschenBB = nullptr;
    QToolButton *PrjSpeichernBB = nullptr;
    QToolButton *PrjLadenBB = nullptr;
    QToolButton *Prj2DropBoxSB = nullptr;
    QToolButton *Prj2PublicDropBoxSB = nullptr;
    QToolButton *DropBoxOeffnenSB = nullptr;
    QToolButton *PrgrEndeSB = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *PfadeinstellungenSB = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showProjects();
    void updatePageButtons();
    void openSelected();
    void closeProject();
    QToolButton *commandButton(const char *name, const QString &caption, int column, int row);

    QWidget *PageCtrl1Panel = nullptr;
    QStringList xyProjects1, xyProjects2, xyProjects3, xyProjects4, xyProjects5;
    int PrjListBoxItemStart = 0;
    int lastPrjListBoxMaxItemsCount = 0;
    int ignoreMBDown = 0;
    bool fillPrjListBoxEnabled = false;
    std::optional<int> m_injectedRows;
};
