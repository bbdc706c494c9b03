#pragma once

// A project object whose current container is a room of the element kinds
// of ContainerKinds.h; freed with the scope.

#include "engine/view/ProjectManagement.h"
#include "ContainerKinds.h"

namespace containertest {

struct CurrentRoom
{
    CurrentRoom() : project(CreateProjectManagement())
    {
        room.SPGUID = QUuid::createUuid();
        project->ProjectVars.ProjectProjectVars.LCurrItem = &room;
    }
    ~CurrentRoom()
    {
        if (twProjectManagementClass *current = getProjectManagement())
            current->ProjectVars.ProjectProjectVars.LCurrItem = nullptr;
        FreeProjectManagement();
    }
    CurrentRoom(const CurrentRoom &) = delete;
    CurrentRoom &operator=(const CurrentRoom &) = delete;

    RegisteredKinds kinds;
    twStructure room {QStringLiteral("room"), nullptr};
    twProjectManagementClass *project;
};

} // namespace containertest
