#pragma once

// The main window: a page control whose pages host the other forms of the
// base application. So far it shows the start pages; the project, structure
// and picture page sets come with their forms.

#include <QMainWindow>
#include <QMap>
#include <QPointer>

class QLabel;
class QTabWidget;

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

    explicit THauptform(QWidget *parent = nullptr);
    ~THauptform() override;

    // The form a page hosts when it is shown (the window does not own it).
    void setPageForm(Page page, QWidget *form);
    // Projekte, Einstellungen, Updates, Handbuch and Info; Projekte active.
    void startPages(bool doUpdateGUI);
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

private:
    QWidget *makePage(Page page, const QString &caption);
    void hostForm(int index);

    QMap<int, QWidget *> m_pages;
    QMap<int, QPointer<QWidget>> m_forms;
    QWidget *m_infoPage = nullptr;
    bool m_firstActivate = true;
};
