#pragma once

// What the tool form's handlers call elsewhere in the engine (the main form,
// the front end, the action class, the calibration, the picture handling
// and the mapping manager), one virtual step each. The defaults go to the
// objects that own each step. Tests install a recording set.

#include <QImage>
#include <QString>

class MSpeedButton;
class QAction;
class QObject;

// What a mapping image of the tool form shows: the sample and, as its hint,
// the mapping's name.
struct MMappingSample
{
    QImage image;
    QString hint;
};

class MToolFormServices
{
public:
    virtual ~MToolFormServices() = default;

    // Picture page.
    virtual void bildOeffnen();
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
    virtual bool isStartPictureLoaded() const;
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
    // The snapping timer's tick: the action class runs the pending catch.
    virtual void fangTimerTimer();
    // An item of a popup menu was chosen (or, for "KartierungOwnerDrawPMPopup",
    // the mapping popup opens); component is the control it was opened on.
    virtual void popupCommand(const QString &itemName, QObject *component);
    // The visible object kinds of the current surface (set members 1 to 14).
    virtual void setVisibleElementKinds(unsigned kinds);

    // Mapping images ("MappingFl1" .. "MappingFl9", "MappingL1" ..
    // "MappingL9", "SolarDach1" .. "SolarDach3", "SolarModule1" ..
    // "SolarModule3"): the sample each shows, and a click that chooses the
    // mapping behind it.
    virtual MMappingSample mappingSample(const QString &imageName) const;
    virtual void mappingImageClicked(const QObject *image);
};
