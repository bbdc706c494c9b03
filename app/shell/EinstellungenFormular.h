#pragma once

// The settings page: every control writes its setting into the one
// settings object at once, which saves "Settings.xml"; there is no OK.

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QPushButton;
class MSAPI5Engine;
class MPluginButtons;

class TEinstellungenFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TEinstellungenFormular(QWidget *parent = nullptr);
    ~TEinstellungenFormular() override;

    void init(QWidget *ParentP);
    void ProjectChanged() { }
    // The installed voices (tests replace the lister).
    static inline std::function<QStringList()> VoiceLister;

    QRadioButton *AlleProjekteRB = nullptr;
    QRadioButton *JahrProjekteRB = nullptr;
    QRadioButton *MonatProjekteRB = nullptr;
    QRadioButton *TonAusRB = nullptr;
    QRadioButton *TonAnRB = nullptr;
    QRadioButton *SoundRBs[4] = {};
    QPushButton *AnspielenSB = nullptr;
    QLabel *FingerL = nullptr;
    QRadioButton *TastaturAnRB = nullptr;
    QRadioButton *TastaturAusRB = nullptr;
    QLineEdit *DropboxlPathE = nullptr;
    QPushButton *DropboxPathSB = nullptr;
    QLineEdit *ProjectPathE = nullptr;
    QPushButton *ProjectPathSB = nullptr;
    QToolButton *QFPluginSB = nullptr;
    QPushButton *StrukturEinstellenSB = nullptr;
    QCheckBox *SpeechChecks[6] = {};
    QComboBox *VoiceCB = nullptr;
    QSpinBox *VolumeSE = nullptr;
    QSpinBox *PitchSE = nullptr;
    QSpinBox *SpeedSE = nullptr;
    QComboBox *StrukturebeneCB = nullptr;
    QListWidget *KnotentypenLB = nullptr;
    QPushButton *TypHinzufuegenSB = nullptr;
    QPushButton *TypLoeschenSB = nullptr;
    QCheckBox *BoolChecks[3] = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStandardFilter(int value);
    void speechToGUI();
    void guiToSpeech();
    void play();
    int typeIndex() const;
    void refreshTypes();
    void editStructureTypes();

    QWidget *EinstellungenParentPanel = nullptr;
    MPluginButtons *m_pluginButtons = nullptr;
    bool playTonSBenabled = false;
    bool SpeechEngineParameters2GUIEnabled = true;
    QString TypesNameFileName;
    double TypesNameFileVersion = 0;
};
