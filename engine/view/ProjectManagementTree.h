#pragma once

// The lower levels of the engine's project object: the state record with
// the per-project objects, and the element tree level (the tree of
// workspace, project, floor, area, rooms and elements with the current
// position in it, the element factory, deleting with what refers to an
// element, templates, help-line crossings and redrawing).
//
// The engine works on the first project, first floor and first area; "the
// area" is workspace item 0, its item 0, its item 0. Room i of the area
// belongs to stretch view i of the zoom object and carries its GUID.

#include "common/records/Records.h"
#include "engine/files/KartierungEintrag.h"
#include "engine/model/TemporaryInformationClass.h"
#include "engine/view/ProjectStates.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <set>
#include <memory>
#include <optional>

struct mRichtung;
class TImageEnVect;
class twBase;
class twRoomelement;
class twConstructionObject;
class twStructure;
class twUndoRedoObject;
class twvxCalibrationClass;
class twvxDynamicSettingsClass;
class twZoomObject;
class vx09Kartierungsverwaltung;
class ColorCacheUnit;
class TGebaeude;
class twImageOperations;

// Older names of the records.
using twProjectProjectVars = twVelunorProjectProjectVars;
using twProjectFrontendVars = twVelunorProjectFrontendVars;
using twProjectUndoRedoVars = twVelunorProjectUndoRedoVars;

// What the element factory gives a new element besides its kind.
struct MFlEigenschaften
{
    CommonStructs::MFlaechenstil Abzug;
    CommonStructs::MParams DrawParams;
};

enum class MLevelBrowse : std::uint8_t { browseUp, browseDown, browseNext, browsePrev };

struct twVelunorProjectVars
{
    twVelunorProjectVars();
    ~twVelunorProjectVars();

    twVelunorProjectProjectVars ProjectProjectVars;
    twVelunorProjectControlVars ProjectControlVars;
    twVelunorProjectActionClassVars ProjectActionClassVars;
    twVelunorProjectFrontendVars ProjectFrontendVars;
    twVelunorProjectPictureoperationVars ProjectPictureoperationVars;
    twVelunorProjectColorCacheVars ProjectColorCacheVars;
    twVelunorProjectUndoRedoVars ProjectUndoRedoVars;
    std::unique_ptr<twvxCalibrationClass> thevxCalibrationClass;
    std::unique_ptr<twvxDynamicSettingsClass> thevxDynamicSettingsClass;
    // Handed over by the snapping facade when the main form exists.
    std::unique_ptr<twZoomObject> ZoomObj;
    // The mapping manager.
    std::unique_ptr<vx09Kartierungsverwaltung> vxKartierungsverwaltung;
    // The construction previews.
    std::unique_ptr<twConstructionObject> Constr;
    // The colour cache of the transparent display.
    std::unique_ptr<ColorCacheUnit> vxColorCache;
    // The operations applied to the background picture (LImageOps).
    std::unique_ptr<twImageOperations> LImageOps;
    // The buildings; the active one is the last.
    std::vector<std::unique_ptr<TGebaeude>> BuildingsArr;
    QUuid LProjectGUID;
};

class twVelunorProject : public temporaryInformationClass
{
public:
    twVelunorProjectVars ProjectVars;
    // The records by their own names as well.
    twVelunorProjectProjectVars &ProjectProjectVars = ProjectVars.ProjectProjectVars;
    twVelunorProjectControlVars &ProjectControlVars = ProjectVars.ProjectControlVars;
    twVelunorProjectFrontendVars &ProjectFrontendVars = ProjectVars.ProjectFrontendVars;
    twVelunorProjectUndoRedoVars &ProjectUndoRedoVars = ProjectVars.ProjectUndoRedoVars;

    // The current item when it is a container (normally the current room),
    // else null.
    twStructure *CurrentWorkspace() const;

    twZoomObject *ZoomObj() const { return ProjectVars.ZoomObj.get(); }
    twvxCalibrationClass *Calibration() const { return ProjectVars.thevxCalibrationClass.get(); }
    twvxDynamicSettingsClass *DynamicSettings() const { return ProjectVars.thevxDynamicSettingsClass.get(); }
    twImageOperations *ImageOps() const { return ProjectVars.LImageOps.get(); }
    vxZeichenObjekt_InteractionClass *DrawObj() const { return ProjectVars.ProjectProjectVars.LZeichenObj; }
    void setDrawObj(vxZeichenObjekt_InteractionClass *DrawObj)
    {
        ProjectVars.ProjectProjectVars.LZeichenObj = DrawObj;
    }
};

// The repaint lock of the project's facade for the life of the object, or
// until released; nothing without a facade.
class MRepaintLock
{
public:
    MRepaintLock(vxZeichenObjekt_InteractionClass *facade, int tag);
    ~MRepaintLock() { release(); }
    MRepaintLock(const MRepaintLock &) = delete;
    MRepaintLock &operator=(const MRepaintLock &) = delete;
    void release();

private:
    vxZeichenObjekt_InteractionClass *m_facade;
    int m_tag;
};

// The queries level sits between the fields and the tree level.
#include "engine/view/ProjectManagementQueries.h" // IWYU pragma: export

class twProjectManagement : public twProjectManagementGetElementsbyAttributeClass
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagement)

public:
    ~twProjectManagement() override;

    // ---- tree and browsing -------------------------------------------------
    twStructure *Workspace() const;
    // Frees the tree; nothing is current; the default element names count
    // from 1 again.
    void Reset();
    // A new empty workspace, current, with a new project GUID; the
    // templates go.
    void PrepareNewProject();
    // The tree workspace > project "Vorlage" > floor "Ebene1" > area
    // "Bereich1" > room "Raum1", the room current; the room's undo history
    // empty unless a picture is being rectified, no snapped object, the
    // calibration idle, no stretch views, the surface empty.
    virtual void doCreateEmptyProject();
    MProjektLevel GetLevel() const;
    // Each browses the shorter path, then into its last index; on failure
    // the current item and level are what they were, and false.
    bool Browse(int ProjectID);
    bool Browse(int ProjectID, int FloorID);
    bool Browse(int ProjectID, int FloorID, int AreaID);
    bool Browse(int ProjectID, int FloorID, int AreaID, int RoomID);
    bool Browse(int ProjectID, int FloorID, int AreaID, int RoomID, int ElementID);
    // One step up into the first child, down to the owner, or to the next
    // or previous sibling.
    bool Browse(MLevelBrowse Dir);
    // The stored path again (after undo the tree objects may be new ones).
    void BrowseCurrent();
    // The area at the path; null where an index is out of range.
    twStructure *getmxStructure(int ProjectID, int FloorID, int AreaID) const;

    // ---- elements ------------------------------------------------------------
    // False below room depth; else added to the current item.
    bool Add(std::unique_ptr<twAttributObjekt> element, bool dosetLastElement);
    void AddElement(std::unique_ptr<twRoomelement> anElement);
    // The element factory by kind: false, creating nothing, for a kind that
    // has not joined the element registry with its number.
    bool Add(CommonStructs::MRaumElemente ElemType, const MFlEigenschaften &Props, int Kartierung,
        int Kartierung2, const QString &Name, CommonStructs::MElementKategorie Category, int Group,
        CommonStructs::IEVect_vx10Command ConstructionCommand);
    int getNumberofElements() const;
    twAttributObjekt *LastAddedElement() const { return ProjectVars.ProjectProjectVars.LactualElement; }
    twAttributObjekt *getLastElement() const { return LastAddedElement(); }
    void setLastElement(twAttributObjekt *element)
    {
        ProjectVars.ProjectProjectVars.LactualElement = element;
    }
    // The last added element takes the points; anElement is it, or null
    // when there is none.
    void UpdateLast(const CommonStructs::MPunktArray &Punkte, twAttributObjekt *&anElement);
    void DeleteLastElement();
    // Deletes the element from the current item, with the elements that
    // refer to it (unless it is a height point or an undo package is
    // applied).
    void DeleteElement(twAttributObjekt *anElement);
    void DeleteElement(int index);
    void deleteReferemcedElems(const QUuid &GUID);
    virtual void check_holes_and_edges(twAttributObjekt *lastelem);
    void setWallHeight(twRoomelement *aWall, double newHeight, const QList<int> &indizes, bool top);
    void create3DPrisma(twAttributObjekt *anElement, double BottomHeight, double TopHeight);
    // The elements that refer to the room item; null when it is not in the
    // current item.
    std::optional<QList<twAttributObjekt *>> GetRoomItemHoles(twRoomelement *oRoomItem) const;
    // The GUID of the first room element of the area, room by room, inside
    // which oRoomItem lies; null when there is none.
    QUuid GeometricalParent(twRoomelement *oRoomItem) const;
    void calcWallHoles() { }
    // A unique default element name; empty at this level.
    virtual QString getName(CommonStructs::MRaumElemente rtype, CommonStructs::MElementKategorie category,
        CommonStructs::IEVect_vx10Command ConstructionCommand);
    // The rooms: the items of the current item's owner; empty at this level.
    QList<twStructure *> RoomList() const override;

    // ---- templates -----------------------------------------------------------
    void AddTemplate(std::unique_ptr<twBase> element);
    void SelectTemplate(int n);
    void DeleteTemplate(int n);
    int TemplateCount() const { return int(ProjectVars.ProjectProjectVars.LTemplates.size()); }
    twBase *Template(int n) const;

    // ---- inclination and orientation of the current stretch view ---------------
    double getNeigung() const;
    void SetNeigung(double value);
    QString getOrientierung() const;
    void setOrientierung(const QString &value);
    void SetNeigungOrientierungdefiniert(bool value);

    // ---- stretches and help lines ------------------------------------------------
    bool StretchApplied() const;
    QString UniqueStretchName() const;
    // Every room element of the current item through the current stretch
    // view: into world centimetres, each redrawn and the surface refreshed;
    // or back into upward picture pixels, before the stretch changes.
    void RecalcStretch();
    void UncalcStretch();
    void UncalcStretchWithoutFlipping();
    void ResetActualCalibrationLinesFromWorkspace();
    void DelAllHelplines();
    // Makes the crossing points of the help lines still to be merged.
    void MergeHelpLines(bool Pointsvisible);

    // ---- drawing updates -------------------------------------------------------
    // Redraws every element of the current item only when forceUpdate; a
    // nested call returns at once.
    void UpdateAllDrawObjects(bool forceUpdate);
    void UpdateAllBitmapDrawObjects();

    // The undo history of the current room (not owned); none before a room
    // is current.
    twUndoRedoObject *GetCurrentUndoRedo() const { return m_currentUndoRedo; }
    void setCurrentUndoRedo(twUndoRedoObject *undoRedo) { m_currentUndoRedo = undoRedo; }

protected:
    // Makes item current at depth level with index; the current undo
    // history follows a container.
    void setCurrent(twAttributObjekt *item, int level);
    // Assigns stretch view nr of the zoom object, when it has one.
    void assignStretch(int nr);
    void markProjectChanged();
    // The factory added an element named name; the names' revision was
    // revisionBefore right before the name was set.
    virtual void noteAddedName(const QString &name, quint64 revisionBefore)
    {
        Q_UNUSED(name);
        Q_UNUSED(revisionBefore);
    }

private:
    // Deletes the item of the current item; guards against reference cycles.
    void deleteElement(twAttributObjekt *anElement);
    // The room elements of the current item the front end lets follow the
    // stretch (all of them, without the test when unchecked).
    QList<twRoomelement *> stretchedElements(bool checked) const;
    // Changes the direction record of the current stretch view.
    void changeRichtung(const std::function<void(mRichtung &)> &change);
    // The elements of the current item redrawn under the lock tag; the
    // bitmap form only textured elements, redrawn without force.
    void redrawCurrentItem(int tag, bool forceUpdate, bool texturedOnly);
    // The crossing of two help lines, when one is to be made.
    // points: the keys of the point elements of the workspace (MPunktEqualsKey).
    void mergeHelpLinePair(
        twRoomelement &h, twRoomelement &g, bool Pointsvisible, std::set<std::array<long double, 3>> &points);

    twUndoRedoObject *m_currentUndoRedo = nullptr;
    // Elements being deleted: a reference cycle (a damaged file) ends here.
    QList<const twAttributObjekt *> m_deleting;
};
