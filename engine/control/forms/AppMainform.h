#pragma once

// The engine's own main window. On its first activation it takes over the
// engine main form's MainPanel and main menu; it carries the action list of
// the global key commands, takes files dropped from the shell (the last one
// is loaded), and hands its life-cycle events to the action class. Hosted in
// a window of the base application it is created but never shown.

#include <QMainWindow>

class MBitmapList;
class QAction;

class TAppMainform : public QMainWindow
{
    Q_OBJECT

public:
    explicit TAppMainform(QWidget *parent = nullptr);

    // The one host main form while it exists.
    static TAppMainform *instance();

    // Global key commands by name ("aSelect", "aRefresh", ...).
    QAction *action(const QString &name) const;
    QList<QAction *> ActionList() const;
    MBitmapList *nextPrevIML = nullptr;

    bool firstActivated() const { return m_firstActivated; }
    // Moves the engine main form's MainPanel and main menu into this window.
    void updateGUI();
    void RegisterForm(QWidget *) { }
    void UnRegisterForm(QWidget *) { }
    // The files of a shell drop: only the last one is loaded, and only while
    // no action is in progress.
    void FilesDropped(const QStringList &files);
    // What the first activation does (later ones do nothing).
    void FormActivate();

protected:
    // Steps that go to the zoom operations, the front end and the
    // calibration; the window's working set and tests stand in.
    virtual void zoomCommand(const QString &actionName);
    virtual void refreshView();
    virtual void tabPressed();
    virtual void toggleOrthoMode();
    virtual void kreuz(bool horizontal);
    virtual void hilfe();

    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildActions();

    bool m_firstActivated = false;
};
