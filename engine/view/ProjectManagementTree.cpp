#include "engine/view/ProjectManagementTree.h"

#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Gebaeude.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/ActiveList.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalTextureElement.h"
#include "engine/model/MathObject.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <utility>

using namespace CommonStructs;

twVelunorProjectVars::twVelunorProjectVars() = default;
twVelunorProjectVars::~twVelunorProjectVars() = default;

twStructure *twVelunorProject::CurrentWorkspace() const
{
    return dynamic_cast<twStructure *>(ProjectVars.ProjectProjectVars.LCurrItem);
}

MRepaintLock::MRepaintLock(vxZeichenObjekt_InteractionClass *facade, int tag) : m_facade(facade), m_tag(tag)
{
    if (m_facade)
        m_facade->setUpdateEnabled(false, m_tag);
}

void MRepaintLock::release()
{
    if (m_facade)
        m_facade->setUpdateEnabled(true, m_tag);
    m_facade = nullptr;
}

twProjectManagement::~twProjectManagement() = default;

// ---- tree and browsing -----------------------------------------------------------

twStructure *twProjectManagement::Workspace() const
{
    return dynamic_cast<twStructure *>(ProjectVars.ProjectProjectVars.LWorkspace.get());
}

void twProjectManagement::Reset()
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    // Nothing may point into the tree while it goes.
    project.LCurrItem = nullptr;
    project.LactualElement = nullptr;
    m_currentUndoRedo = nullptr;
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->CatchObject()->LastObject = nullptr;
    // The selection too: the next SetAllInactive would read freed elements.
    if (twActiveList *selection = ProjectVars.ProjectControlVars.LActiveList.get())
        selection->Clear();
    {
        // The whole drawing goes: its items leave the surface together.
        const vxZeichenObjekt_InteractionClass::ReleaseBatch release(DrawObj());
        project.LWorkspace.reset();
    }
    // The default element names count from 1 again.
    if (twSettings *settings = GetSettings())
        settings->InitializeDefNames();
    project.LCurrLevel = 0;
}

void twProjectManagement::PrepareNewProject()
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    auto workspace = std::make_unique<twStructure>(QStringLiteral("workspace"), DrawObj());
    workspace->Setname(tr("Arbeitsbereich"));
    project.LCurrItem = workspace.get();
    project.LWorkspace = std::move(workspace);
    project.LCurrLevel = 0;
    project.LdoUpdateLastUpdateDrawObject = true;
    setLastElement(nullptr);
    project.LCurrIndex.fill(0);
    project.LTemplates.clear();
    project.LCurrTemplate = -1;
    ProjectVars.LProjectGUID = QUuid::createUuid();
}

void twProjectManagement::doCreateEmptyProject()
{
    MRepaintLock lock(DrawObj(), 1743);
    Reset();
    PrepareNewProject();
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    twStructure *parent = Workspace();
    const std::pair<QString, QString> levels[] = {
        {QStringLiteral("project"), tr("Vorlage")},
        {QStringLiteral("floor"), tr("Ebene") + u'1'},
        {QStringLiteral("area"), tr("Bereich") + u'1'},
        {QStringLiteral("room"), tr("Raum") + u'1'},
    };
    for (const auto &[kind, name] : levels) {
        auto child = std::make_unique<twStructure>(kind, DrawObj());
        child->Setname(name);
        twStructure *made = child.get();
        parent->Add(std::move(child));
        parent = made;
    }
    twStructure *room = parent;
    project.LCurrLevel = 0;
    project.LCurrIndex.fill(0);
    project.LCurrItem = Workspace();
    Browse(0, 0, 0, 0);
    const twvxLoadSaveClass *loadSave = getLoadSaveClass();
    if (!(loadSave && loadSave->LadenBeimBildentzerren) && m_currentUndoRedo)
        m_currentUndoRedo->Reset();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->CatchObject()->LastObject = nullptr;
    if (Calibration())
        Calibration()->SetCalibrationAction(vxCalibrationAction::calActNone);
    if (twZoomObject *zoom = ZoomObj()) {
        zoom->StretchClear();
        // A fresh view carries 90 and "N", marked as not defined.
        SetNeigung(90);
        setOrientierung(QStringLiteral("N"));
        SetNeigungOrientierungdefiniert(false);
        room->SPGUID = zoom->StretchParamsByIndex(0).GUID;
    }
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->RemoveAllObjects();
    else if (TImageEnVect *box = project.LPaintBox.data())
        box->RemoveAllObjects();
    if (twActionClass *action = getActionClass())
        action->ProjectStructureChanged();
}

MProjektLevel twProjectManagement::GetLevel() const
{
    const int level = ProjectVars.ProjectProjectVars.LCurrLevel;
    if (level < 0 || level > 5)
        return MProjektLevel::levUnknown;
    return MProjektLevel(level + 1);
}

void twProjectManagement::setCurrent(twAttributObjekt *item, int level)
{
    ProjectVars.ProjectProjectVars.LCurrItem = item;
    ProjectVars.ProjectProjectVars.LCurrLevel = level;
    if (auto *container = dynamic_cast<twStructure *>(item)) {
        if (container->UndoRedoObject())
            m_currentUndoRedo = container->UndoRedoObject();
    }
}

namespace {

// The container reached by browsing the path, or null; the path is at most
// the four container levels.
twStructure *childContainer(twStructure *parent, int index)
{
    return parent ? dynamic_cast<twStructure *>(parent->GetItem(index)) : nullptr;
}

} // namespace

bool twProjectManagement::Browse(int ProjectID)
{
    return Browse(ProjectID, -1, -1, -1, -1);
}

bool twProjectManagement::Browse(int ProjectID, int FloorID)
{
    return Browse(ProjectID, FloorID, -1, -1, -1);
}

bool twProjectManagement::Browse(int ProjectID, int FloorID, int AreaID)
{
    return Browse(ProjectID, FloorID, AreaID, -1, -1);
}

bool twProjectManagement::Browse(int ProjectID, int FloorID, int AreaID, int RoomID)
{
    return Browse(ProjectID, FloorID, AreaID, RoomID, -1);
}

// -1 past the first index ends the path: the shorter forms.
bool twProjectManagement::Browse(int ProjectID, int FloorID, int AreaID, int RoomID, int ElementID)
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    twAttributObjekt *const savedItem = project.LCurrItem;
    const int savedLevel = project.LCurrLevel;
    twUndoRedoObject *const savedUndo = m_currentUndoRedo;
    const int path[] = {ProjectID, FloorID, AreaID, RoomID, ElementID};
    twStructure *container = Workspace();
    for (int depth = 1; depth <= 5; ++depth) {
        const int index = path[depth - 1];
        if (depth > 1 && index == -1)
            return true;
        twAttributObjekt *item = container && index >= 0 ? container->GetItem(index) : nullptr;
        if (!item) {
            project.LCurrItem = savedItem;
            project.LCurrLevel = savedLevel;
            m_currentUndoRedo = savedUndo;
            return false;
        }
        setCurrent(item, depth);
        project.LCurrIndex[std::size_t(depth)] = index;
        container = dynamic_cast<twStructure *>(item);
    }
    return true;
}

bool twProjectManagement::Browse(MLevelBrowse Dir)
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    twAttributObjekt *const item = project.LCurrItem;
    const int level = project.LCurrLevel;
    auto *owner = item ? dynamic_cast<twStructure *>(item->Owner()) : nullptr;
    switch (Dir) {
    case MLevelBrowse::browseUp: {
        auto *container = dynamic_cast<twStructure *>(item);
        if (!container || GetLevel() == MProjektLevel::levElement || container->Count() < 1)
            return false;
        setCurrent(container->GetItem(0), level + 1);
        project.LCurrIndex[std::size_t(level + 1)] = 0;
        return true;
    }
    case MLevelBrowse::browseDown:
        if (GetLevel() == MProjektLevel::levArbeitsbereich || !owner)
            return false;
        setCurrent(owner, level - 1);
        return true;
    case MLevelBrowse::browseNext:
    case MLevelBrowse::browsePrev: {
        if (level <= 0 || level > 5 || !owner)
            return false;
        int &index = project.LCurrIndex[std::size_t(level)];
        const int next = Dir == MLevelBrowse::browseNext ? index + 1 : index - 1;
        if (next < 0 || next > owner->Count() - 1)
            return false;
        index = next;
        setCurrent(owner->GetItem(next), level);
        return true;
    }
    }
    return false;
}

void twProjectManagement::BrowseCurrent()
{
    const twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    const auto &i = project.LCurrIndex;
    switch (project.LCurrLevel) {
    case 1:
        Browse(i[1]);
        break;
    case 2:
        Browse(i[1], i[2]);
        break;
    case 3:
        Browse(i[1], i[2], i[3]);
        break;
    case 4:
        Browse(i[1], i[2], i[3], i[4]);
        break;
    case 5:
        Browse(i[1], i[2], i[3], i[4], i[5]);
        break;
    default:
        break;
    }
}

twStructure *twProjectManagement::getmxStructure(int ProjectID, int FloorID, int AreaID) const
{
    return childContainer(childContainer(childContainer(Workspace(), ProjectID), FloorID), AreaID);
}

// ---- elements ----------------------------------------------------------------------

bool twProjectManagement::Add(std::unique_ptr<twAttributObjekt> element, bool dosetLastElement)
{
    twStructure *current = CurrentWorkspace();
    if (!element || ProjectVars.ProjectProjectVars.LCurrLevel > 4 || !current)
        return false;
    twAttributObjekt *raw = element.get();
    current->Add(std::move(element));
    if (dosetLastElement)
        setLastElement(raw);
    return true;
}

void twProjectManagement::AddElement(std::unique_ptr<twRoomelement> anElement)
{
    if (twStructure *current = CurrentWorkspace())
        current->Add(std::move(anElement));
}

bool twProjectManagement::Add(MRaumElemente ElemType, const MFlEigenschaften &Props, int Kartierung,
    int Kartierung2, const QString &Name, MElementKategorie Category, int Group,
    IEVect_vx10Command ConstructionCommand)
{
    std::unique_ptr<twAttributObjekt> element
        = twElementRegistry::instance().createAttributed(ElemType, DrawObj());
    if (!element)
        return false;
    element->SetElementCategory(Category);
    element->setAuswertungsGruppierungsNr(Group);
    IEVect_vx10Command command = ConstructionCommand;
    if (command == IEVect_vx10Command::vx10_unbekannt) {
        const twControlObjectX *control = getControlObject();
        if (control && control->Aktion() == vxAktion::actConstructRolladenkaesten)
            command = IEVect_vx10Command::vx10_HFRolladenkasten;
        else if (const twFrontEndClass *frontEnd = getFrontEnd())
            command = frontEnd->getCommand();
    }
    element->setConstructionCommand(command);
    auto *roomElement = dynamic_cast<twRoomelement *>(element.get());
    if (roomElement)
        roomElement->Setabzug(Props.Abzug);
    const QString name = Name.isEmpty() ? getName(ElemType, Category, command) : Name;
    const quint64 revisionBefore = twAttributObjekt::NamesRevision();
    element->Setname(name);
    if (roomElement) {
        roomElement->setKartierungNr(Kartierung);
        roomElement->setKartierung2Nr(Kartierung2 < 0 ? -1 : Kartierung2);
    }
    element->setDrawParams(Props.DrawParams);
    element->SetWichtung(MWichtung::wichtP100);
    if (!Add(std::move(element), true))
        return false;
    noteAddedName(name, revisionBefore);
    return true;
}

int twProjectManagement::getNumberofElements() const
{
    const twStructure *current = CurrentWorkspace();
    return current ? current->ItemCount() : 0;
}

void twProjectManagement::UpdateLast(const MPunktArray &Punkte, twAttributObjekt *&anElement)
{
    anElement = nullptr;
    twAttributObjekt *last = LastAddedElement();
    if (!last)
        return;
    MRepaintLock lock(DrawObj(), 1115);
    last->UpdateLast(Punkte);
    if (ProjectVars.ProjectProjectVars.LdoUpdateLastUpdateDrawObject)
        last->UpdateDrawObject(false);
    auto *roomElement = dynamic_cast<twRoomelement *>(last);
    if (roomElement && roomElement->Schnittpunktliste()) {
        MergeHelpLines(true);
        setLastElement(last);
    }
    anElement = LastAddedElement();
    if (ProjectVars.ProjectProjectVars.LanElementConstructed)
        ProjectVars.ProjectProjectVars.LanElementConstructed(anElement);
    lock.release();
}

void twProjectManagement::DeleteLastElement()
{
    twStructure *current = CurrentWorkspace();
    if (ProjectVars.ProjectProjectVars.LCurrLevel > 4 || !current || current->Count() == 0)
        return;
    twAttributObjekt *last = current->GetItem(current->Count() - 1);
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj()) {
        if (facade->CatchObject()->LastObject == last)
            facade->CatchObject()->LastObject = nullptr;
    }
    // A selected last element must not stay in the selection once freed.
    if (twActiveList *selection = ProjectVars.ProjectControlVars.LActiveList.get())
        selection->ClearFromList(last);
    current->Delete(current->Count() - 1);
    setLastElement(nullptr);
}

void twProjectManagement::DeleteElement(twAttributObjekt *anElement)
{
    deleteElement(anElement);
}

void twProjectManagement::DeleteElement(int index)
{
    if (twStructure *current = CurrentWorkspace())
        deleteElement(current->GetItem(index));
}

void twProjectManagement::deleteElement(twAttributObjekt *anElement)
{
    if (!anElement || m_deleting.contains(anElement))
        return;
    m_deleting.append(anElement);
    // Read before the container frees the element.
    const MRaumElemente kind = anElement->getRaumelementeTyp();
    if (kind != MRaumElemente::reHeightpoint)
        deleteReferemcedElems(anElement->GUID());
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj()) {
        if (facade->CatchObject()->LastObject == anElement)
            facade->CatchObject()->LastObject = nullptr;
    }
    if (twActionClass *action = getActionClass())
        action->ElementDestroyed(anElement);
    if (LastAddedElement() == anElement)
        setLastElement(nullptr);
    // A freed element must not stay selected.
    if (twActiveList *selection = ProjectVars.ProjectControlVars.LActiveList.get())
        selection->ClearFromList(anElement);
    m_deleting.removeOne(anElement);
    twStructure *current = CurrentWorkspace();
    if (current)
        current->Delete(anElement);
    if (kind == MRaumElemente::reLoch && current) {
        const MRaumElementeSet floorsAndCeilings {MRaumElemente::reBoden, MRaumElemente::reDecke};
        for (twAttributObjekt *e : current->getallElemsfromType(floorsAndCeilings))
            check_holes_and_edges(e);
    }
}

void twProjectManagement::deleteReferemcedElems(const QUuid &GUID)
{
    if (!ProjectVars.ProjectProjectVars.LdoDeleteReferemcedElems)
        return;
    // Asked anew after each deletion, which may take further elements.
    for (;;) {
        twStructure *current = CurrentWorkspace();
        if (!current)
            return;
        twAttributObjekt *found = nullptr;
        for (int i = 0; i < current->Count() && !found; ++i) {
            twAttributObjekt *item = current->GetItem(i);
            if (dynamic_cast<twRoomelement *>(item) && !m_deleting.contains(item)
                && item->GetreferencedElemGUID() == GUID && item->GUID() != GUID)
                found = item;
        }
        if (!found)
            return;
        deleteElement(found);
    }
}

void twProjectManagement::check_holes_and_edges(twAttributObjekt *)
{
    MRepaintLock lock(DrawObj(), 1157);
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->update();
}

void twProjectManagement::setWallHeight(
    twRoomelement *aWall, double newHeight, const QList<int> &indizes, bool top)
{
    if (!aWall)
        return;
    for (int i = 0; i < aWall->PointCount(); ++i) {
        if (!indizes.contains(i))
            continue;
        MXPunkt p;
        aWall->GetPoint(i, p);
        (top ? p.obereHoehe : p.untereHoehe) = newHeight;
        aWall->SetPoint(i, p);
    }
}

void twProjectManagement::create3DPrisma(twAttributObjekt *anElement, double BottomHeight, double TopHeight)
{
    auto *roomElement = dynamic_cast<twRoomelement *>(anElement);
    if (!roomElement)
        return;
    for (int i = 0; i < roomElement->PointCount(); ++i) {
        MXPunkt p;
        roomElement->GetPoint(i, p);
        p.untereHoehe = BottomHeight;
        p.obereHoehe = TopHeight;
        roomElement->SetPoint(i, p);
    }
}

std::optional<QList<twAttributObjekt *>> twProjectManagement::GetRoomItemHoles(twRoomelement *oRoomItem) const
{
    twStructure *current = CurrentWorkspace();
    if (!oRoomItem || !current || !current->GetItemByGUID(oRoomItem->GUID()))
        return std::nullopt;
    return current->getallElemsWithReferenceTo(oRoomItem->GUID());
}

QUuid twProjectManagement::GeometricalParent(twRoomelement *oRoomItem) const
{
    const twStructure *area = getmxStructure(0, 0, 0);
    for (int r = 0; oRoomItem && area && r < area->Count(); ++r) {
        const auto *room = dynamic_cast<const twStructure *>(area->GetItem(r));
        for (int i = 0; room && i < room->Count(); ++i) {
            auto *candidate = dynamic_cast<twRoomelement *>(room->GetItem(i));
            if (candidate && candidate != oRoomItem && oRoomItem->isInside(candidate))
                return candidate->GUID();
        }
    }
    return QUuid();
}

QString twProjectManagement::getName(MRaumElemente, MElementKategorie, IEVect_vx10Command)
{
    return QString();
}

QList<twStructure *> twProjectManagement::RoomList() const
{
    return {};
}

// ---- templates ------------------------------------------------------------------------

void twProjectManagement::AddTemplate(std::unique_ptr<twBase> element)
{
    if (!element)
        return;
    ProjectVars.ProjectProjectVars.LTemplates.push_back(std::move(element));
    SelectTemplate(TemplateCount() - 1);
}

twBase *twProjectManagement::Template(int n) const
{
    return n >= 0 && n < TemplateCount() ? ProjectVars.ProjectProjectVars.LTemplates[std::size_t(n)].get()
                                         : nullptr;
}

namespace {

void setStatus(twBase &element, MStatus status)
{
    MStatusInfo state = element.State();
    state.Status = status;
    element.setzeStatus(state);
}

} // namespace

void twProjectManagement::SelectTemplate(int n)
{
    int &current = ProjectVars.ProjectProjectVars.LCurrTemplate;
    if (twBase *selected = Template(current))
        setStatus(*selected, MStatus::MSTinvisible);
    if (twBase *chosen = Template(n)) {
        setStatus(*chosen, MStatus::MSTnone);
        current = n;
    } else {
        current = -1;
    }
}

void twProjectManagement::DeleteTemplate(int n)
{
    if (!Template(n))
        return;
    auto &templates = ProjectVars.ProjectProjectVars.LTemplates;
    templates.erase(templates.begin() + n);
    ProjectVars.ProjectProjectVars.LCurrTemplate = templates.empty() ? -1 : 0;
}

// ---- inclination and orientation ----------------------------------------------------------

double twProjectManagement::getNeigung() const
{
    return ZoomObj() ? ZoomObj()->currentStretchParams().Richtung.Neigung : 0;
}

void twProjectManagement::changeRichtung(const std::function<void(mRichtung &)> &change)
{
    if (!ZoomObj())
        return;
    MStretchParams sp = ZoomObj()->StretchParams();
    change(sp.Richtung);
    ZoomObj()->setStretchParams(sp);
}

void twProjectManagement::SetNeigung(double value)
{
    changeRichtung([value](mRichtung &r) {
        r.Neigung = value;
        r.definiert = true;
    });
}

QString twProjectManagement::getOrientierung() const
{
    return ZoomObj() ? ZoomObj()->currentStretchParams().Richtung.Richtung : QString();
}

void twProjectManagement::setOrientierung(const QString &value)
{
    changeRichtung([&value](mRichtung &r) {
        r.Richtung = value;
        r.definiert = true;
    });
}

void twProjectManagement::SetNeigungOrientierungdefiniert(bool value)
{
    changeRichtung([value](mRichtung &r) { r.definiert = value; });
}

// ---- stretches and help lines ------------------------------------------------------------

bool twProjectManagement::StretchApplied() const
{
    return ZoomObj() && ZoomObj()->IsStretchApplied();
}

QString twProjectManagement::UniqueStretchName() const
{
    return ZoomObj() ? ZoomObj()->UniqueStretchName(tr("Kalibrierung")) : tr("Kalibrierung");
}

QList<twRoomelement *> twProjectManagement::stretchedElements(bool checked) const
{
    QList<twRoomelement *> elements;
    const twStructure *current = CurrentWorkspace();
    const twFrontEndClass *frontEnd = checked ? getFrontEnd() : nullptr;
    for (int i = 0; current && i < current->Count(); ++i) {
        auto *element = dynamic_cast<twRoomelement *>(current->GetItem(i));
        if (element && (!frontEnd || frontEnd->douncalcrecalcStretch(element)))
            elements.append(element);
    }
    return elements;
}

void twProjectManagement::RecalcStretch()
{
    for (twRoomelement *element : stretchedElements(true)) {
        element->RecalcStretch();
        element->UpdateDrawObject(false);
    }
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->update();
}

void twProjectManagement::UncalcStretch()
{
    for (twRoomelement *element : stretchedElements(true))
        element->UncalcStretch();
}

void twProjectManagement::UncalcStretchWithoutFlipping()
{
    for (twRoomelement *element : stretchedElements(false))
        element->uncalcStretchWithoutFlipping();
}

void twProjectManagement::ResetActualCalibrationLinesFromWorkspace()
{
    twStructure *current = CurrentWorkspace();
    if (!current)
        return;
    for (int i = current->Count() - 1; i >= 0; --i) {
        twAttributObjekt *item = current->GetItem(i);
        if (!item)
            continue;
        const IEVect_vx10Command cc = item->getConstructionCommand();
        if (cc == IEVect_vx10Command::vx10_Kalibrierung_X || cc == IEVect_vx10Command::vx10_Kalibrierung_Y
            || cc == IEVect_vx10Command::vx10_Kalibrierung_ScaleLine) {
            item->clearTemporaryInformation();
            deleteElement(item);
        }
    }
}

void twProjectManagement::DelAllHelplines()
{
    twStructure *current = CurrentWorkspace();
    if (!current)
        return;
    MRepaintLock lock(DrawObj(), 11232);
    // Deleting a help line takes its crossing points along: the index is
    // kept within the list.
    for (int i = current->Count() - 1; i >= 0; i = std::min(i - 1, current->Count() - 1)) {
        auto *line = dynamic_cast<twRoomelement *>(current->GetItem(i));
        if (line && line->Schnittpunktliste()
            && line->getConstructionCommand() != IEVect_vx10Command::vx10_Kalibrierung_Helpline)
            deleteElement(line);
    }
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->update();
    MergeHelpLines(true);
}

void twProjectManagement::MergeHelpLines(bool Pointsvisible)
{
    twStructure *current = CurrentWorkspace();
    if (!current || !twvxDynamicSettingsClass::doMergeHelpLines())
        return;
    bool &allowed = ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed;
    const bool savedAllowed = allowed;
    allowed = false;
    QList<twRoomelement *> lines;
    // The places of the workspace's point elements, looked up for every
    // pair instead of a scan of the workspace.
    std::set<std::array<long double, 3>> points;
    for (int i = 0; i < current->Count(); ++i) {
        auto *element = dynamic_cast<twRoomelement *>(current->GetItem(i));
        if (!element)
            continue;
        if (element->Schnittpunktliste())
            lines.append(element);
        if (element->isPointObject() && element->PointCount() > 0) {
            MXPunkt p;
            element->GetPoint(0, p);
            points.insert(MPunktEqualsKey(p.Punkt));
        }
    }
    for (twRoomelement *h : std::as_const(lines)) {
        if (!h->doCalcMergedHelplines())
            continue;
        for (twRoomelement *g : std::as_const(lines))
            mergeHelpLinePair(*h, *g, Pointsvisible, points);
        h->setDoCalcMergedHelplines(false);
    }
    allowed = savedAllowed;
}

void twProjectManagement::mergeHelpLinePair(
    twRoomelement &h, twRoomelement &g, bool Pointsvisible, std::set<std::array<long double, 3>> &points)
{
    if (!h.helpLineReady() || !g.helpLineReady() || h.PointCount() < 2 || g.PointCount() < 2)
        return;
    MXPunkt h0, h1, g0, g1;
    h.GetPoint(0, h0);
    h.GetPoint(1, h1);
    g.GetPoint(0, g0);
    g.GetPoint(1, g1);
    MPunkt crossing;
    if (!twMathObject::GeradenSchnittpunkt(h0.Punkt, h1.Punkt, g0.Punkt, g1.Punkt, crossing))
        return;
    if (points.count(MPunktEqualsKey(crossing)))
        return;
    if (twZoomObject *zoom = ZoomObj()) {
        MPunkt onPicture = crossing;
        zoom->LastError = MFehler::errNone;
        const bool converted = zoom->global2zoom(onPicture);
        const MPunkt bildMax = zoom->BildMax();
        constexpr double margin = 20;
        if (!converted || zoom->LastError == MFehler::errBadPoint || onPicture.x < -margin
            || onPicture.y < -margin || onPicture.x > bildMax.x + margin || onPicture.y > bildMax.y + margin)
            return;
    }
    std::unique_ptr<twAttributObjekt> made
        = twElementRegistry::instance().createAttributed(MRaumElemente::rePunkt, DrawObj());
    auto *point = dynamic_cast<twRoomelement *>(made.get());
    if (!point)
        return;
    point->setHelpLineCrossing(h.getName() + u'/' + g.getName());
    point->setFixed(true);
    point->addTemporaryInformation(tr("intersectionpoint"));
    point->setConstructionCommand(IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt);
    point->SetElementCategory(MElementKategorie::KatProgrammSteuerung);
    if (!Add(std::move(made), true))
        return;
    h.Schnittpunktliste()->append(point);
    if (&g != &h)
        g.Schnittpunktliste()->append(point);
    point->UpdateLast({crossing});
    point->setVisible(Pointsvisible);
    if (point->PointCount() > 0) {
        MXPunkt placed;
        point->GetPoint(0, placed);
        points.insert(MPunktEqualsKey(placed.Punkt));
    }
}

// ---- drawing updates ------------------------------------------------------------------------

void twProjectManagement::assignStretch(int nr)
{
    twZoomObject *zoom = ZoomObj();
    if (zoom && nr >= 0 && nr < zoom->StretchParamsCount())
        zoom->AssignStretchview(nr);
}

void twProjectManagement::markProjectChanged()
{
    if (twvxDynamicSettingsClass *settings = DynamicSettings())
        settings->SetProjectChanged(true);
}

namespace {

bool calibrationIdle(const twvxCalibrationClass *calibration)
{
    return !calibration || calibration->lCalibrationAction == vxCalibrationAction::calActNone;
}

} // namespace

void twProjectManagement::UpdateAllDrawObjects(bool forceUpdate)
{
    redrawCurrentItem(1614, forceUpdate, false);
}

void twProjectManagement::UpdateAllBitmapDrawObjects()
{
    redrawCurrentItem(15482, true, true);
}

void twProjectManagement::redrawCurrentItem(int tag, bool forceUpdate, bool texturedOnly)
{
    bool &guard = ProjectVars.ProjectProjectVars.LinUpdateResult;
    if (guard)
        return;
    guard = true;
    MRepaintLock lock(DrawObj(), tag);
    if (calibrationIdle(Calibration()) && ProjectVars.ProjectProjectVars.LCurrLevel == 4)
        assignStretch(ProjectVars.ProjectProjectVars.LCurrIndex[4]);
    if (twStructure *current = CurrentWorkspace(); current && forceUpdate) {
        for (int i = 0; i < current->Count(); ++i) {
            twAttributObjekt *item = current->GetItem(i);
            if (texturedOnly && !dynamic_cast<twGraphicalTextureElement *>(item))
                continue;
            const bool changed = item->AppearanceChanged();
            item->SetAppearanceChanged(true);
            item->UpdateDrawObject(!texturedOnly);
            item->SetAppearanceChanged(changed);
        }
    }
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->update();
    guard = false;
}
