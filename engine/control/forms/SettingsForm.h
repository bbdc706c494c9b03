#pragma once

// The engine's modal settings dialog: units and roundings, construction
// aids, display quality and the energy types of the energy advisor export.
// It shows the values of the settings object, tells by the settings'
// text form whether anything differs from the state at opening (Apply), and
// on OK or Apply writes the values into the settings, tells the running
// engine and saves the settings file. Cancel takes back the units,
// roundings and energy-type edits.
//
// Pages and tabs that are never shown are not built; the settings they
// carried pass through unchanged.

#include "common/records/Enumerations.h"
#include "engine/files/EnergyType.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class twSettings;

class TSettingsForm : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)

public:
    explicit TSettingsForm(QWidget *parent = nullptr);
    ~TSettingsForm() override;

    // Shows the dialog modally; true when it was closed with OK.
    bool Execute();
    // A texture-related choice changed while Apply was enabled.
    bool bRenderViewChanged = false;

    void checkApply();
    void setApplyBtnEnabled(bool val);
    bool getApplyBtnEnabled() const;

    // Fills the dialog from the settings and writes it into settings; both
    // as Execute does them (public for the dialog's tests).
    void fillFromSettings();
    void writeInto(twSettings &settings) const;
    // OK and Apply: writes the live settings, tells the engine, saves.
    void apply();
    // Cancel: the units, roundings and energy types of the opening.
    void restore();

private:
    void buildUnitsTab(QWidget *page);
    void buildConstructionTab(QWidget *page);
    void buildQualityTab(QWidget *page);
    void buildEnergyTab(QWidget *page);

    // Units.
    enum class System { Metric, British, Imperial };
    System selectedSystem() const;
    void fillUnitLists(System system);
    void selectUnits(const std::array<int, 4> &positions);
    void selectRounding(
        QComboBox *box, CommonStructs::MRundung rounding, CommonStructs::KZahlenTyp type) const;
    CommonStructs::MRundung roundingOf(
        const QComboBox *box, CommonStructs::KZahlenTyp type, CommonStructs::MRundung stored) const;
    void selectBestRoundings();
    void updateUnitLabels();
    void systemChanged();
    void applyPreset(bool details);

    // Quality and energy types.
    int displayMode() const;
    void updateDisplayModeMemo();
    void showEnergyList();
    vmEnergyTypeListClass *currentEnergyList() const;
    void addEnergyType();
    void removeEnergyType();

    void changed() { checkApply(); }

    bool docheckApply = false;
    QString origsettings;
    bool RenderBitmapsNew = false;
    bool whilechanging = false;
    std::unique_ptr<vmEnergyTypeGroupClass> oEnergyTypeGroup;
    QStringList rdNormal;
    QStringList rdImperial;
    std::array<CommonStructs::MEinheit, 4> origUnits {};
    std::array<CommonStructs::MRundung, 4> origRoundings {};

    QTreeWidget *TV = nullptr;
    QStackedWidget *PC = nullptr;
    QTabWidget *AllgemeinPC = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *AbbruchBtn = nullptr;
    QPushButton *ApplyBtn = nullptr;

    QRadioButton *MetrischRB = nullptr;
    QRadioButton *BritischRB = nullptr;
    QCheckBox *ImperialCB = nullptr;
    QComboBox *LaengenCB = nullptr;
    QComboBox *RdLaengeCB = nullptr;
    QComboBox *FlaechenCB = nullptr;
    QComboBox *RdFlaecheCB = nullptr;
    QComboBox *VolumenCB = nullptr;
    QComboBox *RDVolumenCB = nullptr;
    QComboBox *AuswertungCB = nullptr;
    QComboBox *RdAuswertungCB = nullptr;
    QLabel *LaengenL = nullptr;
    QLabel *FlaechenL = nullptr;
    QLabel *VolumenL = nullptr;
    QLabel *AuswertungsL = nullptr;
    QPushButton *StdDetailsBtn = nullptr;
    QPushButton *StdPlanBtn = nullptr;

    QSpinBox *CaptureRangeSE = nullptr;
    QComboBox *KompassunterteilungCB = nullptr;
    QCheckBox *verkleinerteObjektivkorrekturCB = nullptr;
    QSpinBox *verkleinerteObjektivkorrekturSE = nullptr;
    QLabel *verkleinerteObjektivkorrekturL = nullptr;
    QCheckBox *PrecisionCursorEnabledCB = nullptr;
    QComboBox *PrecisionCursorLimitCB = nullptr;
    QCheckBox *ShowDynamicvxConstructionHelplinesCB = nullptr;
    QCheckBox *LineModeByDeductionOnCB = nullptr;
    QCheckBox *automatischesPruefenRichtungNeigungCB = nullptr;
    QCheckBox *BefehlswiederholCB = nullptr;
    QCheckBox *ShowMouseHintCB = nullptr;

    QButtonGroup *DisplayModeGroup = nullptr;
    std::array<QRadioButton *, 4> DisplayModeCB {};
    QPlainTextEdit *DisplayModeMemo = nullptr;

    QComboBox *EBTypeCB = nullptr;
    QTreeWidget *EBLV = nullptr;
    QLineEdit *EBTypeEdit = nullptr;
    QLineEdit *EBDescEdit = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *RemoveBtn = nullptr;
    QPushButton *StandardBtn = nullptr;
};

// The dialog created with the engine forms; null before and after.
TSettingsForm *getSettingsForm();
TSettingsForm *CreateSettingsForm();
void FreeSettingsForm();
