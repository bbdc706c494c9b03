#include "engine/model/UndoRedoObject.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/model/Base.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>

twSnake::twSnake(int Anzahl)
    : UList(std::size_t(std::max(Anzahl, 1)), nullptr), RList(std::size_t(std::max(Anzahl, 1)), nullptr),
      MaxElement(std::max(Anzahl, 1)), UAktuell(MaxElement - 1), RAktuell(MaxElement - 1)
{
}

void twSnake::push(std::vector<MHistoryPaket *> &ring, int &position, MHistoryPaket *hp) const
{
    position = (position + 1) % MaxElement;
    ring[std::size_t(position)] = hp;
}

void twSnake::back(int &position) const
{
    position = (position + MaxElement - 1) % MaxElement;
}

void twSnake::Add(MHistoryPaket *hp)
{
    push(UList, UAktuell, hp);
    clearRedoList();
}

MHistoryPaket *twSnake::moveNewest(
    std::vector<MHistoryPaket *> &from, int &fromPosition, std::vector<MHistoryPaket *> &to, int &toPosition)
{
    MHistoryPaket *hp = from[std::size_t(fromPosition)];
    if (!hp)
        return nullptr;
    push(to, toPosition, hp);
    from[std::size_t(fromPosition)] = nullptr;
    back(fromPosition);
    return hp;
}

MHistoryPaket *twSnake::Undo()
{
    return moveNewest(UList, UAktuell, RList, RAktuell);
}

MHistoryPaket *twSnake::Redo()
{
    return moveNewest(RList, RAktuell, UList, UAktuell);
}

bool twSnake::UndoEnabled() const
{
    return std::any_of(UList.begin(), UList.end(), [](MHistoryPaket *p) { return p != nullptr; });
}

bool twSnake::RedoEnabled() const
{
    return std::any_of(RList.begin(), RList.end(), [](MHistoryPaket *p) { return p != nullptr; });
}

QString twSnake::getUndoHint() const
{
    const MHistoryPaket *hp = getActUndoHP();
    return hp ? twBase::HistoryPackageDescription(*hp, false) : tr("keine Aktion");
}

QString twSnake::getRedoHint() const
{
    const MHistoryPaket *hp = getActRedoHP();
    return hp ? twBase::HistoryPackageDescription(*hp, true) : tr("keine Aktion");
}

void twSnake::DelLast()
{
    if (!UList[std::size_t(UAktuell)])
        return;
    UList[std::size_t(UAktuell)] = nullptr;
    back(UAktuell);
}

std::vector<MHistoryPaket *> twSnake::walk(const std::vector<MHistoryPaket *> &ring, int position) const
{
    std::vector<MHistoryPaket *> result;
    for (int n = 0; n < MaxElement && ring[std::size_t(position)]; ++n) {
        result.push_back(ring[std::size_t(position)]);
        back(position);
    }
    return result;
}

std::vector<MHistoryPaket *> twSnake::getUndoHPs() const
{
    return walk(UList, UAktuell);
}

std::vector<MHistoryPaket *> twSnake::getRedoHPs() const
{
    return walk(RList, RAktuell);
}

void twSnake::setLastDescription(int nr, const QString &Description)
{
    const std::vector<MHistoryPaket *> newest = getUndoHPs();
    for (int j = 0; j < nr && j < int(newest.size()); ++j)
        newest[std::size_t(j)]->Description = Description;
}

void twSnake::combineLastSteps(int nr)
{
    const std::vector<MHistoryPaket *> newest = getUndoHPs();
    for (int j = 0; j < nr && j < int(newest.size()); ++j) {
        newest[std::size_t(j)]->NumberOfNextRecords = nr - j - 1;
        newest[std::size_t(j)]->NumberOfNextRecordsInvers = j;
    }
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
    if (!package || !project || !project->ProjectUndoRedoVars.globalUndoRedoAllowed)
        return;
    Snake.Add(package);
    setUndoRedoButtonStates();
}

void twUndoRedoObject::replay(const MHistoryPaket &package, bool Invers)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    if (package.ObjectGUID.isNull()) {
        project->DoOperation(package, Invers);
    } else if (twBase *workspace = project->ProjectProjectVars.LWorkspace.get()) {
        // An element that is no longer there is skipped.
        if (twBase *element = workspace->GetItemByGUID(package.ObjectGUID)) {
            twActionClass *actions = getActionClass();
            const bool occlusions = actions && actions->HasOcclusions();
            element->DoOperation(package, Invers);
            if (actions) {
                if (Invers)
                    actions->Undoed(element, occlusions);
                else
                    actions->Redoed(element, occlusions);
            }
        }
    }
    setUndoRedoButtonStates();
}

bool twUndoRedoObject::run(bool Invers)
{
    twProjectManagementClass *project = getProjectManagement();
    if (project)
        project->ProjectUndoRedoVars.whileUndoRedo = true;
    bool &allowed = Invers ? saveundoallowedb : saveredoallowedb;
    allowed = false;
    MHistoryPaket *first = Invers ? Snake.Undo() : Snake.Redo();
    if (first) {
        replay(*first, Invers);
        const int followers = Invers ? first->NumberOfNextRecords : first->NumberOfNextRecordsInvers;
        for (int i = 0; i < followers; ++i) {
            MHistoryPaket *next = Invers ? Snake.Undo() : Snake.Redo();
            if (!next)
                break;
            replay(*next, Invers);
        }
    }
    allowed = true;
    if (project)
        project->ProjectUndoRedoVars.whileUndoRedo = false;
    return first != nullptr;
}

bool twUndoRedoObject::Undo()
{
    return run(true);
}

bool twUndoRedoObject::Redo()
{
    return run(false);
}

void twUndoRedoObject::Reset()
{
    Snake = twSnake(kSteps);
    setUndoRedoButtonStates();
}

void twUndoRedoObject::DelLast()
{
    if (!Snake.getActUndoHP())
        return;
    Snake.DelLast();
    setUndoRedoButtonStates();
}

void twUndoRedoObject::setUndoRedoButtonStates()
{
    const twProjectManagementClass *project = getProjectManagement();
    twFrontEndClass *frontEnd = getFrontEnd();
    if (!project || !project->ProjectFrontendVars.changeEnableStateAllowed || !frontEnd)
        return;
    auto caption = [](const QString &command, const QString &hint) {
        return hint.isEmpty() ? command : command + QLatin1String(" (") + hint + QLatin1Char(')');
    };
    frontEnd->Controller_Undo(Snake.UndoEnabled(), caption(tr("Rückgängig"), getUndoHint()));
    frontEnd->Controller_Redo(Snake.RedoEnabled(), caption(tr("Wiederherstellen"), getRedoHint()));
}

QString twUndoRedoObject::hint(const MHistoryPaket *hp, bool Invers) const
{
    if (!hp)
        hp = Invers ? Snake.getActRedoHP() : Snake.getActUndoHP();
    if (!hp)
        return tr("keine Aktion");
    if (hp->ObjectGUID.isNull()) {
        const twProjectManagementClass *project = getProjectManagement();
        return project ? project->HistoryPackageDescription(*hp, Invers) : tr("keine Aktion");
    }
    return twBase::HistoryPackageDescription(*hp, false);
}

QString twUndoRedoObject::getUndoHint(const MHistoryPaket *hp) const
{
    return hint(hp, false);
}

QString twUndoRedoObject::getRedoHint(const MHistoryPaket *hp) const
{
    return hint(hp, true);
}

QStringList twUndoRedoObject::getUndoHints() const
{
    QStringList hints;
    const std::vector<MHistoryPaket *> steps = Snake.getUndoHPs();
    for (std::size_t i = 0; i < steps.size();
         i += std::size_t(std::max(steps[i]->NumberOfNextRecords, 0)) + 1)
        hints.append(getUndoHint(steps[i]));
    return hints;
}

QStringList twUndoRedoObject::getRedoHints() const
{
    QStringList hints;
    const std::vector<MHistoryPaket *> steps = Snake.getRedoHPs();
    for (std::size_t i = 0; i < steps.size();
         i += std::size_t(std::max(steps[i]->NumberOfNextRecordsInvers, 0)) + 1)
        hints.append(getRedoHint(steps[i]));
    return hints;
}
