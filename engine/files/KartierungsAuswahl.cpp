// Applying a mapping to the selected elements, as one undo step.

#include "engine/files/Kartierungsverwaltung.h"

#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/HistoryPaket.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ProjectManagement.h"

#include <QComboBox>

using CommonStructs::vxAktion;

vx09Kartierungsverwaltung::MappingState vx09Kartierungsverwaltung::stateOf(const twAttributObjekt &element)
{
    MappingState state;
    state.nr = element.getKartierungNr();
    if (element.hasSonderKartierung())
        state.special = element.getsonderKartierung();
    return state;
}

void vx09Kartierungsverwaltung::restore(twAttributObjekt &element, const MappingState &state)
{
    if (state.special) {
        // The special number was released when the mapping was replaced.
        if (!isSonderKartierungNr(state.nr))
            SonderKartLoaded(state.nr);
        element.setKartierungNr(state.nr);
        element.setzesonderKartierung(*state.special);
    } else {
        element.setKartierungNr(state.nr);
    }
    element.SetAppearanceChanged(true);
}

void vx09Kartierungsverwaltung::CardToChoice(int iKart)
{
    twProjectManagementClass *project = getProjectManagement();
    twActiveList *selection = project ? project->ActiveList() : nullptr;
    if (!selection || selection->Count() == 0)
        return;
    const twStructure *room = project->CurrentWorkspace();

    // The elements to change: for each selected one, first the elements that
    // refer to it with the same mapping, then the element itself.
    std::vector<twAttributObjekt *> elements;
    auto add = [&](twAttributObjekt *element) {
        if (element && std::find(elements.begin(), elements.end(), element) == elements.end())
            elements.push_back(element);
    };
    for (int i = 0; i < selection->Count(); ++i) {
        auto *selected = dynamic_cast<twAttributObjekt *>(selection->getElement(i));
        if (!selected)
            continue;
        if (room) {
            for (twAttributObjekt *referring : room->getallElemsWithReferenceTo(selected->GUID())) {
                if (!selection->isActive(referring)
                    && referring->getKartierungNr() == selected->getKartierungNr())
                    add(referring);
            }
        }
        add(selected);
    }
    if (elements.empty())
        return;

    std::vector<MappingChange> changes;
    for (twAttributObjekt *element : elements) {
        MappingChange change {element->GUID(), stateOf(*element), {}};
        element->setKartierungNr(iKart);
        element->SetAppearanceChanged(true);
        change.after = stateOf(*element);
        changes.push_back(std::move(change));
    }
    m_mappingChanges.push_back(std::move(changes));

    auto package = std::make_unique<MHistoryPaket>();
    package->SchrittID = project->ProjectUndoRedoVars.History.LAktStep;
    package->Operation = vxAktion::actEditKartierung;
    package->InversOperation = vxAktion::actEditKartierung;
    package->Parameter = {double(m_mappingChanges.size() - 1)};
    package->InversParameter = package->Parameter;
    package->Description = tr("Eigenschaften ändern");
    if (twUndoRedoObject *undoRedo = project->GetCurrentUndoRedo())
        undoRedo->DoStep(package.get());
    project->ProjectUndoRedoVars.History.Add(std::move(package));

    selection->Clear();
    if (twvxDynamicSettingsClass *dynamic = project->DynamicSettings())
        dynamic->SetProjectChanged(true);
}

void vx09Kartierungsverwaltung::CardByControlToChoice(const QObject *Sender)
{
    int nr = 19;
    if (const auto *combo = qobject_cast<const QComboBox *>(Sender)) {
        bool ok = false;
        const int stored = combo->currentIndex() >= 0 ? combo->currentData().toInt(&ok) : 0;
        if (ok)
            nr = stored;
    }
    CardToChoice(nr);
}

void vx09Kartierungsverwaltung::DoMappingChange(const MHistoryPaket &package, bool Invers)
{
    const twProjectManagementClass *project = getProjectManagement();
    twBase *workspace = project ? project->ProjectProjectVars.LWorkspace.get() : nullptr;
    if (!workspace || package.Parameter.empty())
        return;
    const auto *index = std::get_if<double>(&package.Parameter.front());
    if (!index || *index < 0 || *index >= double(m_mappingChanges.size()))
        return;
    const std::vector<MappingChange> &changes = m_mappingChanges[std::size_t(*index)];
    // Backwards when undoing, so that the referring elements come last.
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const MappingChange &change = Invers ? changes[changes.size() - 1 - k] : changes[k];
        if (auto *element = dynamic_cast<twAttributObjekt *>(workspace->GetItemByGUID(change.guid)))
            restore(*element, Invers ? change.before : change.after);
    }
}
