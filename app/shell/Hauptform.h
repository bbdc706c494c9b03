#pragma once

// The main window: a page control whose pages host the other forms of the
// base application. Which pages exist follows the user's task: the start
// pages, editing a project, creating one, capturing its structure,
// importing pictures.

#include <QIcon>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QTabWidget;
class QUuid;
class TProjektBildstrukturForm;
class TProjekteFormular;

class THauptform : public QMainWindow
{
    Q_OBJECT
public:
    // Pages by their fixed number (Page0 .. Page10).
    enum Page {
        Projekte = 0,
        Projektbearbeiten = 1,
        Projektneu = 2,
        Einstellungen = 4,
        Strukturerfassen = 5,
        Sachdaten = 6,
        Fotoserfassen = 7,
        Updates = 8,
        Handbuch = 9,
        BilderimProjekt = 10
    };
    static constexpr int PageCount = 11;

    explicit THauptform(QWidget *parent = nullptr);
    ~THauptform() override;

    // The main window made last; null when none lives.
    static THauptform *instance();

    // The form a page hosts when it is shown (the window does not own it).
    void setPageForm(Page page, QWidget *form);
    // The first picture-structure view, whose tree the end of the picture
    // pages empties.
    void setPictureStructureView(TProjektBildstrukturForm *view);
    QWidget *page(Page page) const { return m_pages.value(page); }
    // The pages whose flag is set, in their fixed order, then Info.
    void initPages(const std::array<bool, PageCount> &visible);
    // Projekte, Einstellungen, Updates, Handbuch and Info; Projekte active.
    void startPages(bool doUpdateGUI);
    void editProjectPages();
    void newProjectPages();
    void StrukturerfassenPages();
    void FotoserfassenPages();
    void SachdatenerfassenPages() { }
    // Every page but "Bilder im Projekt anzeigen" (program end).
    void endPages();

    void UpdateTabs();
    void updateGUI();
    void setVersionUpdaterQueryResult(bool value);
    bool VersionUpdaterQueryResult() const { return m_versionUpdaterQueryResult; }
    bool StandardFilterChanged = false;

    // The buttons of the project pages and the end actions of the
    // structure, data and picture pages.
    void StrukturerfassungClick();
    void StrukturerfassungEndeClicked();
    void SachdatenerfassungClick() { SachdatenerfassenPages(); }
    void SachdatenerfassungEndeClicked() { editProjectPages(); }
    void FotoserfassenClick() { FotoserfassenPages(); }
    void FotoserfassenEndeClicked();
    void aendernSBClick();

    void selectProject(const QUuid &marker, const QString &fileName);
    void selectLastProject();
    void PrgrEnde();
    // While the update window reports downloads: the message, the window
    // hidden, and messages processed every second until they are done.
    void waitForDownloads();
    std::function<bool()> DownloadsInProgress;
    int downloadPollMs = 1000;

    // The steps of the first activation; later calls do nothing.
    void FormActivate();
    bool firstActivate() const { return m_firstActivate; }
    // The project modification tracker's event.
    void ProjectChanged();

    QTabWidget *PC = nullptr;
    QLabel *BuildL = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *makePage(Page page, const QString &caption);
    void hostForm(int index);
    void pageChanged(int index);
    TProjekteFormular *projectsPage() const;
    bool projectOpen() const;

    QMap<int, QWidget *> m_pages;
    QMap<int, QPointer<QWidget>> m_forms;
    QPointer<TProjektBildstrukturForm> m_pictureStructureView;
    QWidget *m_infoPage = nullptr;
    QIcon m_updatesIcon;
    bool m_firstActivate = true;
    bool m_versionUpdaterQueryResult = false;
    bool m_initPages = false;
};
