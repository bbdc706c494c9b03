#pragma once

// The page on which a new project is entered: editor, name and structure
// configuration; the date is shown. Saving asks the projects page to create
// the project, which reads these values back.

#include "app/core/QuiroActionClass.h"

#include <QWidget>

class QComboBox;
class QToolButton;
class TKvoMultiEdit;

class TProjekteAnlegenForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekteAnlegenForm(QWidget *parent = nullptr);
    ~TProjekteAnlegenForm() override;

    // The one create page; null when none lives.
    static TProjekteAnlegenForm *instance();

    void init(QWidget *ParentP);
    void updateGUI();
    QString getSelectedConfig() const;
    QString getSelectedConfigurationsFile() const;
    void TabPressed();
    void ProjectChanged() { }

    TKvoMultiEdit *ProjektdatumE = nullptr;
    TKvoMultiEdit *ProjektbearbeiterE = nullptr;
    TKvoMultiEdit *ProjektbezeichnungE = nullptr;
    QComboBox *ConfigsCB = nullptr;
    QToolButton *ProjektanlegenSB = nullptr;
    QToolButton *AnlegenAbbrechenSB = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();
    void create();
    void leave();

    QWidget *PageCtrl3Panel = nullptr;
    FilenameTitlePairList FilenameTitlePairL;
};
