#pragma once

// The engine's one project object: the element tree and the position in
// it, the working state of controller, action class and front end (the
// selection and the collected points among it), the undo history and the
// engine's per-project objects (calibration, dynamic settings, zoom object,
// mapping manager).
//
// Engine start, in this order, so that nothing reads what does not exist:
//  1. the settings (CreateSettings) and the engine's forms;
//  2. CreateProjectManagement(): the object with its records at their
//     zero values, no state initialised;
//  3. the snapping facade receives MainformCreated, creates the zoom object
//     for the main form's surface and hands it over (setZoomObject);
//  4. initialize(): reads and links the zoom object, so it refuses to run
//     before step 3;
//  5. the interaction facade is handed over (setDrawObj), after initialize,
//     which clears it, and the front end is initialised.
// Engine stop frees the object (FreeProjectManagement) after the facades
// stopped drawing; the destructor frees the sub-objects in a fixed order.

#include "engine/files/Texture.h"
#include "engine/view/ProjectManagementBuildings.h"

struct MStretchParams;

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

#include <pugixml.hpp>

class twProjectManagementClass : public twProjectManagementGebaeudestruktur
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagementClass)

public:
    // The records at their zero values; initialize sets the state.
    twProjectManagementClass();
    ~twProjectManagementClass() override;

    // Takes over the zoom object of the main form's surface.
    void setZoomObject(std::unique_ptr<twZoomObject> zoom);
    vx09Kartierungsverwaltung *Kartierungsverwaltung() const
    {
        return ProjectVars.vxKartierungsverwaltung.get();
    }
    twConstructionObject *Constr() const { return ProjectVars.Constr.get(); }
    ColorCacheUnit *ColorCache() const { return ProjectVars.vxColorCache.get(); }
    twActiveList *ActiveList() const { return ProjectVars.ProjectControlVars.LActiveList.get(); }
    twCollectedPointList *CollectedPointList() const
    {
        return ProjectVars.ProjectControlVars.LCollectedPointList.get();
    }
    // Whether the calibration is in one of its actions.
    bool CalibrationRunning() const;

    // The paint box the drawing interaction draws on now (not owned).
    TImageEnVect *PaintBox() const;
    void setPaintBox(TImageEnVect *box);

    // Sets every record to its defaults, creates the sub-objects and builds
    // the empty project. False, changing nothing, while no zoom object has
    // been handed over.
    bool initialize();

    QString ProjektFilename() const { return ProjectVars.ProjectControlVars.LFilename; }

    // ---- mappings and textures -------------------------------------------
    // The mapping of the first room element, room by room, whose mapping
    // number is Index; an empty entry when none has it.
    MKartierungEintrag GetKartierung(int Index) const;
    // The same into Value; false, Value unchanged, when none has it.
    bool GetKartierung(int Index, MKartierungEintrag &Value) const;
    // Gives that element the mapping; nothing when none has the number.
    void SetKartierung(int Index, const MKartierungEintrag &Value);
    // Whether an element of a room uses the texture.
    bool isTextureUsed(int TextureID) const;
    // The project's texture library, which elements find by texture ID.
    vmTextureListClass &Textures() { return m_textures; }
    // Every room element of every room hears of the changed mapping.
    void MappingChanged(const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart);
    // The cached bitmaps of every room.
    void freeCachedBitmaps();

    // ---- the rooms together ------------------------------------------------
    // Clears the current item, then makes the current room current again.
    void ClearActualWorkspace();
    // Every element of every room, each room with its stretch view; only
    // marked changed when forceUpdate. A nested call returns at once.
    void UpdateAllDrawObjectsAllRooms(bool forceUpdate);
    // Deletes the point elements cut off at help-line crossings.
    void deleteAllCuttedPoints();
    // Room i carries the GUID of stretch view i.
    void setSPGUIDsToRooms();
    // Moves every element of every room through the controller, each
    // element's history packages chained.
    void Move(const MPunkt &V);
    // The elements of room iRoom, which becomes current; each is asked for
    // its evaluation. -1 for a room that cannot be made current.
    int ElementCount(int iRoom);

    // ---- groups ------------------------------------------------------------
    // The element joins the group with that GUID, which the action class
    // makes (kind MR, or its group kind for reNone) when the project has
    // none; false when there is no group or the element is a member already.
    bool register2Group(
        const QUuid &GroupGUID, twAttributObjekt *elem, CommonStructs::MRaumElemente MR) override;
    bool register2Group(
        const QUuid &GroupGUID, const QUuid &elemGUID, CommonStructs::MRaumElemente MR) override;
    // False for an element of no group; a group left empty is deleted.
    bool unregisterFromGroup(twAttributObjekt *elem);

    // ---- the body of the project file (ProjectManagementFile.cpp) -------------
    // xml is positioned on the root "project"; DefaultPath is the folder of
    // the project file. Save lets every failure through to its caller.
    void Save_2011newStyle(vxstXMLarchive::MXmlArchive &xml, bool SaveItems);
    // Writes "projectsettings"; the new default building's GUID when the
    // building list was empty, else the null GUID.
    QUuid save_2011newStyle_ProjectSettings(vxstXMLarchive::MXmlArchive &xml);
    // The loaders. Each resets the project first. An element that fails to
    // load is left out and clears the load-save object's LoadingResult.
    bool Load_2011newStyle(vxstXMLarchive::MXmlArchive &xml, const QString &DefaultPath);
    bool Load_2011oldStyle(vxstXMLarchive::MXmlArchive &xml, const QString &DefaultPath);
    bool Load_Ravok3Style(vxstXMLarchive::MXmlArchive &xml, const QString &DefaultPath);
    // True when every section was present; a missing one keeps its defaults.
    bool load_2011newStyle_ProjectSettings(vxstXMLarchive::MXmlArchive &xml);
    static int getNrOfStretchViews(const vxstXMLarchive::MXmlArchive &xml);
    bool LoadAndApplyStretch(vxstXMLarchive::MXmlArchive &xml, int idx);
    // Computes the current view's transform from sp; always true.
    bool ApplyStretch(const MStretchParams &sp);
    bool LoadItems(vxstXMLarchive::MXmlArchive &xml, twStructure &Item, const MStretchParams &sp);
    bool Load_GroupNames(vxstXMLarchive::MXmlArchive &xml);
    // The "textures" section of the project settings into the texture list.
    bool loadProjectTextures(vxstXMLarchive::MXmlArchive &xml);
    bool Load_UserDefinedColors(vxstXMLarchive::MXmlArchive &xml);
    bool loadTempInformation(vxstXMLarchive::MXmlArchive &xml);
    // The picture operations start at the picture and are read from the
    // document; when they differ from before, the surface loads the picture
    // anew. Then the template of the picture and the operations replayed on
    // it as shown; nothing without a picture.
    void loadPictureOperations(const vxstXMLarchive::MXmlArchive &xml, const QString &picture);
    void showTemplatePicture(const QString &picture);
    // After a load: visibility, working room, index counters, textures,
    // help-line crossings and mirrors, room by room.
    void Load_Post(int iWorkingStretch);
    void Load_Post_IndexCounter();
    void Load_Post_Textures();

private:
    // Reset, the load-save object told; true when the loader stops here
    // with the answer in migrated: the migration's for a predecessor file,
    // false for a version text other than the current one.
    bool loadCommonStart(vxstXMLarchive::MXmlArchive &xml, const QString &DefaultPath, bool &migrated);
    // Old element IDs become GUIDs; loading ends.
    void finishLoad();
    // The views and the "measurement" element of the file being loaded,
    // found once rather than once per view.
    struct BodyNodes
    {
        bool valid = false;
        std::vector<pugi::xml_node> views;
        pugi::xml_node measurement;
    };
    BodyNodes m_bodyNodes;
    vmTextureListClass m_textures;
    // Tells the zoom object the project's calibration and folder.
    void linkZoomObject();
    // The point lists convert through whichever zoom object is current.
    void linkPointLists();
    // The first room element of the rooms whose mapping number is Index.
    twAttributObjekt *elementWithMapping(int Index) const;
};

// The one project object; none before engine start and after engine stop.
twProjectManagementClass *getProjectManagement();
bool isProjectManagementCreated();
twProjectManagementClass *CreateProjectManagement();
void FreeProjectManagement();
