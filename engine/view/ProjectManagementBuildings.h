#pragma once

// The undo level and the buildings level of the project object. A project
// documents one or more buildings; each stretch view belongs to one through
// its BuildingGUID. The active building is the last of the list. Stored in
// the project settings as "BldngStrctre" (one "Gbde" per building, in list
// order) and "PrjGUID" (the project's GUID).

#include "engine/view/ProjectManagementUndoRedo.h"

namespace vxstXMLarchive {
class MXmlArchive;
}

class twProjectManagementGebaeudestruktur : public twProjectManagementUndoRedoClass
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagementGebaeudestruktur)

public:
    ~twProjectManagementGebaeudestruktur() override;

    void clearBuildingStructure();
    // One building "Standardgebäude" with a new GUID and model room GUID.
    void initEmptyProjectBuildingStructure();
    // The empty project with its default building; the action class hears
    // of it.
    void doCreateEmptyProject() override;

    int GetBuildingCount() const { return int(ProjectVars.BuildingsArr.size()); }
    int GetactBuidlingIdx() const { return GetBuildingCount() - 1; }
    // Null outside the list.
    TGebaeude *getBuilding(int idx) const;
    // The active building's name, GUID and model room GUID. On an empty list
    // the name is empty, the GUIDs are null and the setters do nothing.
    QString GetBuidlingName() const;
    void setBuildingName(const QString &val);
    QUuid GetBuidlingGUID() const;
    // Moves the stretch views of the active building along to the new GUID.
    void setBuildingGuid(const QUuid &val);
    QUuid GetModelRoomGUID() const;
    void setModelRoomGuid(const QUuid &val);
    // Asks for the name of a new building, which becomes the active one;
    // false, changing nothing, for an empty answer or a cancel.
    bool addNewBuilding();
    bool moveUpBuilding(int idx);
    bool moveDownBuilding(int idx);

    // Writes "BldngStrctre"; with no building one default building with a
    // new GUID, which is the answer (else the null GUID).
    QUuid saveBuildingStructure(vxstXMLarchive::MXmlArchive &xml) const;
    // Replaces the list by the file's; without "BldngStrctre" the default
    // building, and false.
    bool loadBuildingStructure(vxstXMLarchive::MXmlArchive &xml);
    void saveProjectGUID(vxstXMLarchive::MXmlArchive &xml) const;
    // False, the GUID unchanged, without "PrjGUID".
    bool loadProjectGUID(vxstXMLarchive::MXmlArchive &xml);

private:
    TGebaeude *activeBuilding() const;
};
