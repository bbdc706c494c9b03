#pragma once

// Adds a picture (with its own calibration and room) to the engine project
// and removes the current one. One engine-wide object; the steps that
// belong to the action class and the front end are virtual so that the
// engine's working set and tests can stand in.

#include <QCoreApplication>

class twProjectManagementClass;

class PictureHandlingClass
{
    Q_DECLARE_TR_FUNCTIONS(PictureHandlingClass)

public:
    virtual ~PictureHandlingClass() = default;

    // A new picture (copyActPicture: a duplicate of the current one); the
    // new, last picture is selected and the project marked changed.
    void addPicture(bool copyActPicture);
    // After a Yes: removes the current picture, selects the one that
    // followed it (the first after the last) and marks the project changed.
    // The last remaining picture stays.
    void delActPicture();

protected:
    virtual twProjectManagementClass *project() const;
    // The new calibration with its stretch and room.
    virtual void neueKalibrierungSetzen(bool copyActPicture);
    // False when idx is out of range or fewer than two pictures exist.
    virtual bool KalibrierungLoeschen(int idx);
    virtual void selectPicture(int index);
    virtual void setProjectChanged();
};

// Without an action class, a new calibration is only a stretch view with its
// room; nothing for a null project.
void AddStretchViewAndRoom(twProjectManagementClass *project);

PictureHandlingClass *getPictureHandling();
PictureHandlingClass *CreatePictureHandling();
void FreePictureHandling();
