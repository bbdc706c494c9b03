#include "engine/view/HistoryObject.h"

#include "engine/control/controller/ControlObjectX.h"
#include "engine/model/Base.h"
#include "engine/view/ProjectManagement.h"

namespace {

twBase *packageElement(const MHistoryPaket &package)
{
    twProjectManagementClass *project = getProjectManagement();
    twBase *workspace = project ? project->ProjectProjectVars.LWorkspace.get() : nullptr;
    return workspace ? workspace->GetItemByGUID(package.ObjectGUID) : nullptr;
}

void freePackage(MHistoryPaket &package)
{
    if (package.ObjectGUID.isNull())
        twProjectManagementUndoRedoClass::FreePackage(package);
    else
        twBase::FreePackage(package);
}

} // namespace

bool applyHistoryPackage(const MHistoryPaket &package, bool Invers)
{
    if (package.ObjectGUID.isNull()) {
        twProjectManagementClass *project = getProjectManagement();
        if (!project)
            return false;
        project->DoOperation(package, Invers);
        return true;
    }
    twBase *element = packageElement(package);
    if (!element)
        return false;
    element->DoOperation(package, Invers);
    return true;
}

bool historyPackageTargetExists(const MHistoryPaket &package)
{
    return package.ObjectGUID.isNull() || packageElement(package);
}

twHistoryObject::~twHistoryObject()
{
    for (auto it = m_packages.rbegin(); it != m_packages.rend(); ++it)
        freePackage(**it);
    for (auto &package : m_refused)
        freePackage(*package);
}

void twHistoryObject::NextStep()
{
    if (!LInitialized)
        return;
    ++LAktStep;
    LLastStep = LAktStep;
}

void twHistoryObject::Add(std::unique_ptr<MHistoryPaket> package)
{
    if (!package)
        return;
    if (!globalUndoRedoAllowed || !LInitialized) {
        m_refused.push_back(std::move(package));
        return;
    }
    m_packages.push_back(std::move(package));
    NextStep();
}

bool twHistoryObject::DoStepBackwards()
{
    // Below step 0 every later step number would be shifted.
    if (LAktStep <= 0)
        return false;
    bool applied = false;
    // Applying may add packages; walk a copy of the current list.
    std::vector<MHistoryPaket *> packages;
    for (const auto &p : m_packages)
        packages.push_back(p.get());
    for (auto it = packages.rbegin(); it != packages.rend(); ++it) {
        if ((*it)->SchrittID + 1 == LAktStep && applyHistoryPackage(**it, true))
            applied = true;
    }
    --LAktStep;
    return applied;
}

bool twHistoryObject::DoStepForwards()
{
    bool applied = false;
    std::vector<MHistoryPaket *> packages;
    for (const auto &p : m_packages)
        packages.push_back(p.get());
    for (MHistoryPaket *p : packages) {
        if (p->SchrittID == LAktStep && applyHistoryPackage(*p, false) && LAktStep < LLastStep)
            applied = true;
    }
    ++LAktStep;
    return applied;
}

void twHistoryObject::RepeatOperation(const QString &OP)
{
    const twProjectManagementClass *project = getProjectManagement();
    twControlObjectX *controller = getControlObject();
    if (!project || !controller)
        return;
    for (auto it = m_packages.rbegin(); it != m_packages.rend(); ++it) {
        const MHistoryPaket &p = **it;
        if (!historyPackageTargetExists(p))
            continue;
        const QString description = p.ObjectGUID.isNull() ? project->HistoryPackageDescription(p, false)
                                                          : twBase::HistoryPackageDescription(p, false);
        if (description == OP) {
            controller->DoOperation(p, false);
            return;
        }
    }
}
