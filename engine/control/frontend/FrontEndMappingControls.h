#pragma once

// What the front end records and offers around mappings: the mapping
// chosen for the next lines, areas, solar roofs and modules, the sixteen
// user-defined colours, the evaluation group names of the tool form's
// group box, and the 3D default values typed into the main form's boxes.

#include <QChar>
#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class twFrontEndMappingControls
{
public:
    twFrontEndMappingControls();

    // A click on mapping image n (lines and areas 1 to 9, roofs and modules
    // 1 to 3) chooses the mapping behind it; other images change nothing.
    void selectMappingLine(int image);
    void selectMappingArea(int image);
    void selectSolarDach(int image);
    void selectSolarModul(int image);
    int getLineMappingNr() const { return LLineMappingNr; }
    int getAreaMappingNr() const { return LAreaMappingNr; }
    int getSolarDachNr() const { return LSolarDachNr; }
    int getSolarModulNr() const { return LSolarModulNr; }
    static int getFarbeIntensity() { return 128; }
    // The mapping behind image (1 .. images) of a row whose first image
    // shows mapping first; false, leaving mapping, for another image.
    static bool mappingOfImage(int first, int images, int image, int &mapping);
    // The image number at the end of an image's object name ("MappingL3"
    // gives 3); 0 when it has none.
    static int imageNumber(const QString &objectName);
    // The mapping behind a mapping image by its name ("MappingFl3" 32,
    // "MappingL1" 40, "SolarDach2" 109, "SolarModule3" 113); -1 for any
    // other name.
    static int mappingOfImageName(const QString &objectName);
    // The mapping controls are redrawn after a choice.
    std::function<void()> onMappingControlsChanged;

    // "ColorA=FFFFFF" .. "ColorP=FFFFFF" in the settings.
    static void initdefault_UserDefinedColor();
    // The colour dialog's custom colours from the settings' sixteen strings.
    static void initUserDefinedColors();
    // Stores the colour and refreshes the save controls; the project's
    // changed state stays as it is.
    static void set_UserDefinedColor(int nr, const QString &val);
    static QString get_UserDefinedColor(int nr);
    // The colour of a "ColorX=BBGGRR" string (blue first); invalid when the
    // text has another form.
    static QColor userColor(const QString &entry);

    // The tool form's group box ("Auswertungsgruppe").
    void setGroupBox(QComboBox *box) { GruppierungCB = box; }
    int get_act_Group() const;
    // The item text, or "Gruppe <index + 1>" past the items.
    QString get_Groupname(int index) const;
    // Clears the box, adds the names in order and selects the first.
    void setGroupNames(const QStringList &names);

    // A default-value box changed: its text, in the display unit, goes in
    // centimetres into the 3D default field of that box's name.
    static void Controller_Grundriss_EntryCBChange(const QString &boxName, const QString &text);
    // The key filter of those boxes: Key becomes 0 when refused.
    static void Controller_Grundriss_EntryCBKeyPress(const QString &text, QChar &Key);

private:
    // The mapping behind image (1 .. images) of a row starting at first.
    void choose(int &field, int first, int images, int image);

    int LLineMappingNr;
    int LAreaMappingNr;
    int LSolarDachNr;
    int LSolarModulNr;
    QPointer<QComboBox> GruppierungCB;
};
