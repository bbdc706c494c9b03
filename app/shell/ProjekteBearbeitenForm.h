#pragma once

// The first page of an open project: shows and edits its header (date,
// editor, name), its structure configuration, dwell time and database size,
// and closes the project, writing changed header values back.

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;
class MPluginButtons;
class TKvoMultiEdit;

class TProjekteBearbeitenForm : public QWidget
{
    Q_OBJECT
public:
    // Above this size the database panel turns yellow.
    static constexpr qint64 LargeDatabaseBytes = 1500000000;

    explicit TProjekteBearbeitenForm(QWidget *parent = nullptr);

    void init(QWidget *ParentP);
    void CloseProject();
    void TabPressed();
    void updateGUI() { }
    void ProjectChanged() { }
    // The dwell time, file name and size; the panel's colour by the size.
    void updateDwellTime();

    TKvoMultiEdit *ProjektdatumE = nullptr;
    TKvoMultiEdit *ProjektbearbeiterE = nullptr;
    TKvoMultiEdit *ProjektbezeichnungE = nullptr;
    QLabel *ProjektstrukturL = nullptr;
    QLabel *Page2CtrlProjektverweildauerL = nullptr;
    QWidget *Panel25 = nullptr;
    QToolButton *AnlegenAbbrechenSB = nullptr;
    QToolButton *FotoseinlesenSB = nullptr;
    QToolButton *StrukturerfassenSB = nullptr;
    QList<QToolButton *> PluginSBs;
    QTimer *Timer1 = nullptr;

private:
    void dateChanged();

    QWidget *PageCtrl2Panel = nullptr;
    MPluginButtons *m_pluginButtons = nullptr;
    bool inProjektdatumEChange = false;
    bool ProjektdatumEChanged = false;
};
