#pragma once

// The engine's action class receives the engine's events and passes them on
// to the front end, the GUI state and the host. So far: the events of the
// undo history.

#include <QList>
#include <QString>

#include <memory>

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "engine/files/KartierungEintrag.h"

#include <vector>

class twAttributObjekt;
class twBase;

class twActionClass
{
public:
    virtual ~twActionClass() = default;

    // The project-changed flag was stored (nothing to do here yet).
    virtual void SetProjectChanged() { }

    // Whether the project holds solar-module occlusions (read before an
    // undo or redo step changes an element).
    virtual bool HasOcclusions() { return false; }
    // An undo or redo step changed the element.
    virtual void Undoed(twBase *element, bool hadOcclusions);
    virtual void Redoed(twBase *element, bool hadOcclusions);
    // The zoom object loaded the picture of the current stretch view.
    virtual void NewStretchPictureLoaded(const QString &file) { Q_UNUSED(file); }

    // Whether corner points of the element are what the selection aims at.
    virtual bool HasCornerPointSelection(const twBase *element) const
    {
        Q_UNUSED(element);
        return false;
    }
    // A point, or the edge at that index, of the element became selected.
    virtual void PointSelected(twBase *element) { Q_UNUSED(element); }
    virtual void EdgeSelected(twBase *element, int edge)
    {
        Q_UNUSED(element);
        Q_UNUSED(edge);
    }

    // The project object's notifications: an element is about to be freed,
    // the structure nodes (rooms) changed, a room was selected, an empty
    // project was made.
    virtual void ElementDestroyed(twBase *element) { Q_UNUSED(element); }
    virtual void ProjectStructureChanged() { }
    virtual void RoomSelected(int nr) { Q_UNUSED(nr); }
    virtual void createEmptyProject() { }
    // An element's appearance changed without an edit of its own (its
    // referencing element came back by undo or redo).
    virtual void ElementChanged(twBase *element) { Q_UNUSED(element); }
    // A new element of the kind with the mapping number in the current room,
    // made the last added element; null when the kind cannot be made.
    virtual twAttributObjekt *AddElement(CommonStructs::MRaumElemente kind, int mapping);
    // The kind of a group that the user makes.
    virtual CommonStructs::MRaumElemente getGroupItemType() const
    {
        return CommonStructs::MRaumElemente::reItemGroup;
    }

    // The controller's events: the action changed (after a switch without
    // error), actSelect was set, a construction started or was completed,
    // an element was selected, everything was deselected, elements were
    // removed, a polygon point was inserted or deleted, an edge deleted;
    // the current command ends (ESC) or is reset.
    virtual void ActionChanged(CommonStructs::vxAktion oldAction, CommonStructs::vxAktion newAction)
    {
        Q_UNUSED(oldAction);
        Q_UNUSED(newAction);
    }
    virtual void actSelect_Set() { }
    virtual void startElementConstruction() { }
    virtual void PastElementConstruction() { }
    virtual void ElementSelected(twBase *element) { Q_UNUSED(element); }
    // Around selecting the members of a group together.
    virtual void preGroupselected() { }
    virtual void pastGroupselected() { }
    virtual void AllElementsDeselected() { }
    virtual void ElementRemoved() { }
    virtual void Pointinserted() { }
    virtual void Pointdeleted() { }
    virtual void Edgedeleted() { }
    virtual void ESC(int Nr) { Q_UNUSED(Nr); }
    virtual void ResetCommand() { }
    // A placed group of solar modules (its last module and the action that
    // prepared the placement), an element created with or without the
    // occlusion check, and the check of the occlusion view.
    virtual void Groupcreated(twBase *element, CommonStructs::vxAktion action)
    {
        Q_UNUSED(element);
        Q_UNUSED(action);
    }
    virtual void ElementCreated(twBase *element, bool checkOcclusion)
    {
        Q_UNUSED(element);
        Q_UNUSED(checkOcclusion);
    }
    virtual void CheckOcclusionView() { }
    // Finishing and transformations: whether the element under construction
    // may be finished, the transformed elements, and the pointer back over
    // the command bar after a group insertion.
    virtual bool doFinishConstruction(twBase *element)
    {
        Q_UNUSED(element);
        return true;
    }
    virtual void elemListmoved(const QList<twAttributObjekt *> &elements, const MPunkt &vector)
    {
        Q_UNUSED(elements);
        Q_UNUSED(vector);
    }
    virtual void Elementmoved(twBase *element) { Q_UNUSED(element); }
    virtual void Elementrotated(twBase *element) { Q_UNUSED(element); }
    virtual void Elementscaled(twBase *element) { Q_UNUSED(element); }
    virtual void Elementmirrored(twBase *element) { Q_UNUSED(element); }
    virtual void opbMouseEnter() { }
    // The press as a corner of a selection rectangle; the properties of
    // the selection asked for; whether a solar module group is selected.
    virtual bool SelectElementsByRectangle(Qt::KeyboardModifiers Shift)
    {
        Q_UNUSED(Shift);
        return false;
    }
    virtual bool QueryProperties(bool fromDoubleClick)
    {
        Q_UNUSED(fromDoubleClick);
        return false;
    }
    virtual bool ModuleGroupSelected() const { return false; }
    // The mode of handing a mapping over, and whether an element may take
    // one.
    virtual void SetMoveCardTo(bool on) { Q_UNUSED(on); }
    virtual bool IsMoveCardElement(const twBase *element) const
    {
        Q_UNUSED(element);
        return true;
    }
    // Selects the element under the world point (the controller's click
    // selection unless a derived class knows better).
    virtual void SelectElementByPoint(const MPunkt &Point);

    // The seven colour mappings of the transparent display: alpha 128,
    // fills black, red, blue, green, yellow, white and grey.
    virtual std::vector<MKartierungEintrag> getFarbkarts() const;

    // The command of the element that the migration of an older project
    // registers in a group right now.
    CommonStructs::IEVect_vx10Command ProjectMigartorConstructionCommand
        = CommonStructs::IEVect_vx10Command::vx10_unbekannt;
};

// The one action class; null before engine start and after engine stop.
twActionClass *getActionClass();
twActionClass *CreateActionClass();
twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass);
void FreeActionClass();
