#include "engine/model/UndoRedoObject.h"

#include "engine/view/ProjectManagement.h"

#include <algorithm>

twSnake::twSnake(int Anzahl)
    : UList(std::size_t(std::max(Anzahl, 1)), nullptr), RList(std::size_t(std::max(Anzahl, 1)), nullptr),
      MaxElement(std::max(Anzahl, 1)), UAktuell(MaxElement - 1), RAktuell(MaxElement - 1)
{
}

void twSnake::push(std::vector<MHistoryPaket *> &ring, int &position, MHistoryPaket *hp)
{
    position = (position + 1) % int(ring.size());
    ring[std::size_t(position)] = hp;
}

void twSnake::Add(MHistoryPaket *hp)
{
    push(UList, UAktuell, hp);
    clearRedoList();
}

bool twSnake::UndoEnabled() const
{
    return std::any_of(UList.begin(), UList.end(), [](MHistoryPaket *p) { return p != nullptr; });
}

bool twSnake::RedoEnabled() const
{
    return std::any_of(RList.begin(), RList.end(), [](MHistoryPaket *p) { return p != nullptr; });
}

int twSnake::undoCount() const
{
    return int(std::count_if(UList.begin(), UList.end(), [](MHistoryPaket *p) { return p != nullptr; }));
}

int twSnake::redoCount() const
{
    return int(std::count_if(RList.begin(), RList.end(), [](MHistoryPaket *p) { return p != nullptr; }));
}

void twSnake::clearUndoList()
{
    std::fill(UList.begin(), UList.end(), nullptr);
    UAktuell = MaxElement - 1;
}

void twSnake::clearRedoList()
{
    std::fill(RList.begin(), RList.end(), nullptr);
    RAktuell = MaxElement - 1;
}

twUndoRedoObject::twUndoRedoObject()
{
    if (twProjectManagementClass *project = getProjectManagement()) {
        project->ProjectUndoRedoVars.globalUndoRedoAllowed = true;
        project->ProjectFrontendVars.changeEnableStateAllowed = true;
    }
}

void twUndoRedoObject::DoStep(MHistoryPaket *package)
{
    const twProjectManagementClass *project = getProjectManagement();
    if (project && project->ProjectUndoRedoVars.globalUndoRedoAllowed)
        Snake.Add(package);
}
