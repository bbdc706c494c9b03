#pragma once

// What the tool form's handlers call elsewhere in the engine (the main form,
// the front end, the action class, the calibration and the picture
// handling), one virtual step each. The defaults go to what the engine has
// (the picture handling, the project, the main form); steps whose owner is
// not built yet do nothing. Tests install a recording set.

#include <QString>

class MSpeedButton;
class QAction;

class MToolFormServices
{
public:
    virtual ~MToolFormServices() = default;

    // Picture page.
    virtual void bildOeffnen() { }
    virtual void addPicture(bool duplicate);
    virtual void delActPicture();
    virtual void setProjectChanged(bool changed);
    // Navigation of the work steps.
    virtual void selectNavStep(int step);
    virtual void navStepSelected(int step);
    virtual void focusSurface();

    // Calibration.
    virtual bool actRoomCalibratedOrFilled() const;
    virtual void resetCalibration();
    virtual bool isStartPictureLoaded() const { return false; }
    virtual bool isFirstAndNotFinishedCalibration() const;
    virtual void addCalibrationGrid(double percent);
    virtual void forceUpdate();
    // The main form's handler of the calibration-way button.
    virtual void calibrationButtonClicked(const QString &buttonName);

    // Commands: the front end's click handlers, the action class, the
    // controller and the zoom operations.
    virtual void commandElementButtonClick(bool down, MSpeedButton *button, QAction *item);
    virtual void toggleButtonClick(const QString &buttonName, bool down, QAction *item);
    virtual void removeClick();
    virtual void addHelpLine();
    virtual void setActSelect();
    virtual void zoomGrenzen();
    virtual void zoomArea();
    // The action class has no pending catch of its own yet.
    virtual void fangTimerTimer() { }
    virtual void popupCommand(const QString & /*itemName*/) { }
    virtual void setVisibleElementKinds(unsigned /*kinds*/) { }
};
