#pragma once

// The engine's front end turns input into picture coordinates and keeps the
// engine's commands in the user interface current. So far: the undo and
// redo commands, the count of collected construction points, the left press
// on the drawing surface and the geometry of a dropped picture.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <memory>

class QObject;
class QPoint;
class twAttributObjekt;
class twBase;
class twConstructionObject;
struct MPlaceFormInformation;

class twFrontEndClass
{
public:
    virtual ~twFrontEndClass() = default;

    // The text of the status line.
    virtual void SetStatusText(const QString &) { }

    // Shows whether the project has unsaved changes.
    virtual void showProjectChangedState() { }

    // The Excel controls: all off; the captions and enabled states of the
    // first selected room element with the send control's caption last;
    // then those of every selected room element.
    virtual void Controller_ExcelOnline_OFF() { }
    virtual void Controller_ExcelOnline_FirstCaption(const QStringList &) { }
    virtual void Controller_ExcelOnline_FirstState(const QList<bool> &) { }
    virtual void Controller_ExcelOnline_Caption(const QStringList &) { }
    virtual void Controller_ExcelOnline_State(const QList<bool> &) { }

    // The undo and redo commands: whether they can run and their captions.
    virtual void Controller_Undo(bool enabled, const QString &caption);
    virtual void Controller_Redo(bool enabled, const QString &caption);
    // The points collected for the construction under way changed.
    virtual void CollectedPointListChanged(int Count);
    // The fill switch of the user interface: whether areas are drawn filled.
    virtual bool GetFillingOn() const { return true; }
    // Whether elements keep their rendered bitmaps for the next redraw.
    virtual bool doCacheBitmas() const { return false; }

    // What the engine settings tell the user interface.
    virtual void SetOrthogonalMode(bool) { }
    virtual void InitFangweiteControls() { }
    virtual void setCaptureRange(int) { }
    virtual void setGroupNames(const QStringList &) { }
    virtual void showBanner() { }
    virtual void hideBanner() { }
    // Renders the pictures anew after a change of the display quality.
    virtual void RenderNew() { }

    // The construction command of the active tool button.
    virtual CommonStructs::IEVect_vx10Command getCommand() const
    {
        return CommonStructs::IEVect_vx10Command::vx10_unbekannt;
    }
    // Renders the textured view again (render mode 2).
    virtual void RenderTextured() { }

    // The current area, line, solar-roof and solar-module mapping numbers.
    virtual int getAreaMappingNr() const { return 30; }
    virtual int getLineMappingNr() const { return 40; }
    virtual int getSolarDachNr() const { return 108; }
    virtual int getSolarModulNr() const { return 111; }
    // The active command button, null when none; its group and command.
    virtual const QObject *GetActiveSender() const { return nullptr; }
    virtual bool isFassadenCommand(const QObject *) const { return false; }
    virtual bool isSolarCommand(const QObject *) const { return false; }
    virtual bool isAssistentCommand(const QObject *) const { return false; }
    virtual bool isObjectiveCorrectorCommand(const QObject *) const { return false; }
    virtual CommonStructs::IEVect_vx10Command getCommand(const QObject *) const
    {
        return CommonStructs::IEVect_vx10Command::vx10_unbekannt;
    }
    // The colour intensity of the view (0..255).
    virtual int getFarbeIntensity() const { return 128; }

    // The buttons of the last mouse state; the controller clears them when
    // it returns to actSelect and drops the left one after a refused point.
    Qt::MouseButtons LastMouseButtons() const { return m_lastMouseButtons; }
    void setLastMouseButtons(Qt::MouseButtons buttons) { m_lastMouseButtons = buttons; }
    // The point status of the construction under way, with its key hint.
    virtual void SetStatusInfo(int Count, const QString &Additional)
    {
        Q_UNUSED(Count);
        Q_UNUSED(Additional);
    }
    // The element status display, and clearing it.
    virtual void setElemStatus(twBase *element) { Q_UNUSED(element); }
    virtual void clearStatus() { }
    // The reference-point mode: the next point is typed as an offset from
    // the clicked one; false when the user cancelled the offset.
    virtual bool AsReferencePoint() const { return false; }
    virtual bool getDeltaPoint(const MPunkt &clicked, MPunkt &offset)
    {
        Q_UNUSED(clicked);
        Q_UNUSED(offset);
        return false;
    }
    // Takes the keyboard focus; resets its controls after a command (asks
    // the GUI state for the controls of the current step).
    virtual void SetFocus() { }
    virtual void Reset() { }
    // Renders the calibrated pictures anew after a mapping changed.
    virtual void RenderAllCalibrations() { }
    // Whether a click selects the element's whole group.
    virtual bool isGroupSelection() const { return false; }
    // Whether a solar-module occlusion is under construction.
    virtual bool IsOcclusionConstruction() const { return false; }

    // A press on the drawing surface at client point (X, Y). The left press
    // takes the typed point of the construction help when one is ready,
    // else the picture point; makes it orthogonal outside actSelect while
    // orthogonal mode is on; and hands it to the controller.
    virtual void MouseDown(
        QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // ---- what the action class's events and the engine main form call ----
    virtual void ElementCreated(twAttributObjekt *) { }
    virtual void Elementrotated(twBase *) { }
    virtual void Elementmirrored(twBase *) { }
    virtual void Elementmoved(twBase *) { }
    virtual void Elementscaled(twBase *) { }
    virtual void ElementPasteClp() { }
    // After a construction: with True the tool is left.
    virtual void PastElementConstruction(bool) { }
    virtual void ClearStatusText() { }
    virtual void SetKalibrierung(int, bool) { }
    virtual void ClearElementStatus() { }
    virtual void ProjectLoaded() { }
    virtual void PictureLoaded(const QString &) { }
    virtual void updateGUI() { }
    virtual void calibrationFinished() { }
    virtual void ProgramStarted() { }
    virtual void MainFormClose() { }
    virtual void setMouseDragging(bool dragging) { MouseDragging = dragging; }
    // A file dropped at the screen point; by default loaded as a picture
    // when no action is in progress.
    virtual void FileDrop(const QString &Filename, const QPoint &Pt);
    // Surface events the engine main form passes on.
    virtual void MouseMove(QObject *, Qt::KeyboardModifiers, int, int) { }
    virtual void MouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { }
    virtual void MouseDblClick(QObject *) { }
    virtual void pbMouseLeave() { }
    virtual void Caption(bool) { }
    // The key dispatcher; may consume the key by setting it to 0.
    virtual void Hotkey(int &Key, Qt::KeyboardModifiers Shift)
    {
        Q_UNUSED(Key);
        Q_UNUSED(Shift);
    }
    bool MouseDragging = false;
    bool Arbeitsbereichinitialisiert = false;
    bool ignoreNextLeftMouseDown = false;

    // The size and placement of a dropped picture; unchanged by default.
    virtual void GetPreDefinedDropPictureGeometry(
        const twConstructionObject &Constr, MPlaceFormInformation &information);

    // ---- what the action class's element commands ask ----------------------------
    // Rectangles are drawn by two corners rather than three points.
    virtual bool constructRectanglewith2Points() const { return false; }

private:
    Qt::MouseButtons m_lastMouseButtons;
};

// The one front end; null before engine start and after engine stop.
twFrontEndClass *getFrontEnd();
twFrontEndClass *CreateFrontEnd();
twFrontEndClass *InstallFrontEnd(std::unique_ptr<twFrontEndClass> frontEnd);
void FreeFrontEnd();
