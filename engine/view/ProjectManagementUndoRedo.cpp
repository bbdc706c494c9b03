#include "engine/view/ProjectManagement.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/XMLObject.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalTextureElement.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ItemGroup.h"
#include "engine/view/ZoomObject.h"

using namespace CommonStructs;

namespace {

template <typename T>
T entry(const std::vector<MHistoryParameter> &p, std::size_t i)
{
    if (i < p.size()) {
        if (const T *value = std::get_if<T>(&p[i]))
            return *value;
    }
    return T {};
}

// Clears the flag while a package runs: deleting then never deletes the
// elements that refer to the deleted one.
class NoReferenceCascade
{
public:
    explicit NoReferenceCascade(bool &flag) : m_flag(flag) { m_flag = false; }
    ~NoReferenceCascade() { m_flag = true; }
    NoReferenceCascade(const NoReferenceCascade &) = delete;
    NoReferenceCascade &operator=(const NoReferenceCascade &) = delete;

private:
    bool &m_flag;
};

bool hasOcclusions()
{
    twActionClass *actions = getActionClass();
    return actions && actions->HasOcclusions();
}

} // namespace

twProjectManagementUndoRedoClass::twProjectManagementUndoRedoClass()
    : m_renderControl(std::make_unique<RenderControlClass>())
{
}

twProjectManagementUndoRedoClass::~twProjectManagementUndoRedoClass() = default;

void twProjectManagementUndoRedoClass::setRenderControl(std::unique_ptr<RenderControlClass> renderControl)
{
    m_renderControl = std::move(renderControl);
}

// ---- saving --------------------------------------------------------------------

bool twProjectManagementUndoRedoClass::saveAllowed() const
{
    const twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    return undoRedo && undoRedo->saveundoallowed() && ProjectVars.ProjectUndoRedoVars.History.LInitialized;
}

std::unique_ptr<MHistoryPaket> twProjectManagementUndoRedoClass::newPackage() const
{
    auto package = std::make_unique<MHistoryPaket>();
    package->SchrittID = ProjectVars.ProjectUndoRedoVars.History.LAktStep;
    return package;
}

MHistoryPaket *twProjectManagementUndoRedoClass::commit(std::unique_ptr<MHistoryPaket> package)
{
    MHistoryPaket *raw = package.get();
    if (twUndoRedoObject *undoRedo = GetCurrentUndoRedo())
        undoRedo->DoStep(raw);
    ProjectVars.ProjectUndoRedoVars.History.Add(std::move(package));
    return raw;
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveAddDeleteObjectforUndo(
    twAttributObjekt *LastElement, vxAktion firstAction, int NrOfNrInv, int NrOfNr)
{
    if (!LastElement || !saveAllowed() || !ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed)
        return nullptr;
    auto package = newPackage();
    package->NumberOfNextRecords = NrOfNr;
    package->NumberOfNextRecordsInvers = NrOfNrInv;
    package->ObjectName = QLatin1Char(' ') + LastElement->getName();
    package->Operation = vxAktion::actAdd;
    package->Parameter = {LastElement->getXMLRepresentation(), LastElement->getName()};
    package->InversOperation = vxAktion::actDelete;
    package->InversParameter = {LastElement->GUID(), LastElement->getName()};
    if (firstAction != vxAktion::actAdd) {
        std::swap(package->Operation, package->InversOperation);
        std::swap(package->Parameter, package->InversParameter);
    }
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveList(
    const QList<twAttributObjekt *> &theElementList, bool add)
{
    if (theElementList.isEmpty() || !saveAllowed())
        return nullptr;
    auto package = std::make_unique<MHistoryPaket>();
    // The groups first, so that undoing a delete re-creates each group
    // before its members register.
    std::vector<MHistoryParameter> triples;
    QList<twItemGroup *> groups;
    for (twAttributObjekt *element : theElementList) {
        twItemGroup *group = element ? getGroupwhithGroupElement(element->GUID(), nullptr) : nullptr;
        if (group && !groups.contains(group) && !theElementList.contains(group))
            groups.append(group);
    }
    for (twItemGroup *group : groups)
        triples.insert(triples.end(), {group->GUID(), group->getXMLRepresentation(), QUuid()});
    for (twAttributObjekt *element : theElementList) {
        if (!element)
            continue;
        const twItemGroup *group = getGroupwhithGroupElement(element->GUID(), nullptr);
        triples.insert(triples.end(),
            {element->GUID(), element->getXMLRepresentation(), group ? group->GUID() : QUuid()});
    }
    package->Operation = add ? vxAktion::actAddElementList : vxAktion::actDeleteElementList;
    package->InversOperation = add ? vxAktion::actDeleteElementList : vxAktion::actAddElementList;
    package->Parameter = triples;
    package->InversParameter = std::move(triples);
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveAddListForUndo(
    const QList<twAttributObjekt *> &theElementList)
{
    return saveList(theElementList, true);
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveDeleteListForUndo(
    const QList<twAttributObjekt *> &theElementList)
{
    return saveList(theElementList, false);
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveEditObjectforUndo(twAttributObjekt *theLastelement,
    const QString &PreString, const QString &PastString, const QString &Description)
{
    if (!theLastelement || PreString == PastString || !saveAllowed())
        return nullptr;
    auto package = newPackage();
    package->ObjectName = QLatin1Char(' ') + theLastelement->getName();
    package->Description = Description;
    package->Operation = vxAktion::actEditElement;
    package->InversOperation = vxAktion::actEditElement;
    package->Parameter = {PastString, theLastelement->GUID()};
    package->InversParameter = {PreString, theLastelement->GUID()};
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveEditObjectforUndo(
    const QList<twAttributObjekt *> &LastElementList, const QStringList &PreString,
    const QStringList &PastString, const QString &Description)
{
    const qsizetype n = std::min({LastElementList.size(), PreString.size(), PastString.size()});
    bool changed = false;
    for (qsizetype i = 0; i < n; ++i)
        changed = changed || PreString[i] != PastString[i];
    if (!changed || !LastElementList.first() || !saveAllowed())
        return nullptr;
    auto package = newPackage();
    package->ObjectName = QLatin1Char(' ') + LastElementList.first()->getName();
    package->Description = Description;
    package->Operation = vxAktion::actEditElementList;
    package->InversOperation = vxAktion::actEditElementList;
    for (qsizetype i = 0; i < n; ++i) {
        const QUuid guid = LastElementList[i] ? LastElementList[i]->GUID() : QUuid();
        package->Parameter.insert(package->Parameter.end(), {guid, PastString[i]});
        package->InversParameter.insert(package->InversParameter.end(), {guid, PreString[i]});
    }
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveChangeGeometry(
    twAttributObjekt *theElement, const QString &PreString, const QString &PastString)
{
    MHistoryPaket *package = saveChanged(theElement, PreString, PastString, vxAktion::actChangeGeometry);
    if (package)
        package->ObjectName = theElement->getName();
    return package;
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveChanged(
    twAttributObjekt *theElement, const QString &PreString, const QString &PastString, vxAktion op)
{
    // An element that came out as it went in is no step.
    if (!theElement || PreString == PastString || !saveAllowed())
        return nullptr;
    auto package = newPackage();
    package->ObjectName = theElement->getName();
    package->Operation = op;
    package->InversOperation = op;
    package->Parameter = {PastString, theElement->GUID()};
    package->InversParameter = {PreString, theElement->GUID()};
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveCurvatureforUndo(
    const QString &origFilename, const QString &newFilename, int NrOfNrInv, int NrOfNr)
{
    // A correction that left the picture file as it was is no step.
    if (!saveAllowed() || newFilename.isEmpty() || newFilename == origFilename)
        return nullptr;
    auto package = newPackage();
    package->NumberOfNextRecords = NrOfNr;
    package->NumberOfNextRecordsInvers = NrOfNrInv;
    package->ObjectName = QLatin1Char(' ') + origFilename;
    package->Operation = vxAktion::actCalcCurvature;
    package->InversOperation = vxAktion::actUnCalcCurvature;
    package->Parameter = {newFilename};
    package->InversParameter = {origFilename};
    return commit(std::move(package));
}

MHistoryPaket *twProjectManagementUndoRedoClass::saveWallCutforUndo(twAttributObjekt *w1,
    twAttributObjekt *w2, const QString &w1s, const QString &w2s, const MPunkt &Point, vxAktion firstAction,
    int NrOfNrInv, int NrOfNr, int Variante)
{
    if (!w1 || !w2 || !saveAllowed())
        return nullptr;
    auto package = newPackage();
    package->NumberOfNextRecords = NrOfNr;
    package->NumberOfNextRecordsInvers = NrOfNrInv;
    package->ObjectName = QLatin1Char(' ') + w1->getName() + QLatin1Char('&') + w2->getName();
    package->Operation = vxAktion::actCutWall;
    package->Parameter = {w1->GUID(), w2->GUID(), Point, Variante};
    package->InversOperation = vxAktion::actUnCutWall;
    package->InversParameter = {w1s, w2s, w1->GUID(), w2->GUID()};
    if (firstAction != vxAktion::actCutWall) {
        std::swap(package->Operation, package->InversOperation);
        std::swap(package->Parameter, package->InversParameter);
    }
    return commit(std::move(package));
}

// ---- undo and redo ----------------------------------------------------------------

bool twProjectManagementUndoRedoClass::Undo()
{
    twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    const bool undone = undoRedo && undoRedo->Undo();
    UpdateAllDrawObjects(false);
    if (m_renderControl)
        m_renderControl->SetRenderMode(m_renderControl->GetRenderMode());
    if (undone) {
        BrowseCurrent();
        MergeHelpLines(true);
    }
    return undone;
}

bool twProjectManagementUndoRedoClass::Redo()
{
    twZoomObject *zoom = ZoomObj();
    const MStretchParams remembered = zoom ? zoom->StretchParams() : MStretchParams {};
    twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    const bool redone = undoRedo && undoRedo->Redo();
    UpdateAllDrawObjects(false);
    if (m_renderControl)
        m_renderControl->SetRenderMode(m_renderControl->GetRenderMode());
    if (redone) {
        // The calibration stays as it was; a redone lens correction keeps
        // the picture file it showed.
        if (zoom) {
            MStretchParams kept = remembered;
            kept.Picturename = zoom->StretchParams().Picturename;
            zoom->setStretchParams(kept);
        }
        BrowseCurrent();
        MergeHelpLines(true);
    }
    return redone;
}

void twProjectManagementUndoRedoClass::UndoRedoReset()
{
    for (twStructure *room : RoomList()) {
        if (twUndoRedoObject *undoRedo = room->UndoRedoObject())
            undoRedo->Reset();
    }
    fireUndoRedoFrontendUpdate();
}

void twProjectManagementUndoRedoClass::UndoRedoDeleteLast()
{
    if (twUndoRedoObject *undoRedo = GetCurrentUndoRedo())
        undoRedo->DelLast();
}

void twProjectManagementUndoRedoClass::UndosetLastDescription(int nr, const QString &Desc)
{
    if (twUndoRedoObject *undoRedo = GetCurrentUndoRedo())
        undoRedo->setLastDescription(nr, Desc);
}

void twProjectManagementUndoRedoClass::UndocombineLastSteps(int nr)
{
    if (twUndoRedoObject *undoRedo = GetCurrentUndoRedo())
        undoRedo->combineLastSteps(nr);
}

QStringList twProjectManagementUndoRedoClass::getUndoHints() const
{
    const twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    return undoRedo ? undoRedo->getUndoHints() : QStringList();
}

QStringList twProjectManagementUndoRedoClass::getRedoHints() const
{
    const twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    return undoRedo ? undoRedo->getRedoHints() : QStringList();
}

bool twProjectManagementUndoRedoClass::HasUndo() const
{
    const twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    return undoRedo && undoRedo->getUndoCount() > 0;
}

bool twProjectManagementUndoRedoClass::HasRedo() const
{
    const twUndoRedoObject *undoRedo = GetCurrentUndoRedo();
    return undoRedo && undoRedo->getRedoCount() > 0;
}

void twProjectManagementUndoRedoClass::fireUndoRedoFrontendUpdate()
{
    if (twUndoRedoObject *undoRedo = GetCurrentUndoRedo())
        undoRedo->setUndoRedoButtonStates();
}

// ---- applying packages ----------------------------------------------------------------

twAttributObjekt *twProjectManagementUndoRedoClass::paste(const QString &xml, const QUuid &GUID)
{
    QList<twAttributObjekt *> pasted;
    twAttributObjekt *element = twXMLObject::PasteClp(xml, pasted);
    if (element)
        element->SetGUID(GUID);
    return element;
}

void twProjectManagementUndoRedoClass::deleteByGUID(const QUuid &GUID)
{
    twStructure *room = CurrentWorkspace();
    if (auto *element = room ? dynamic_cast<twAttributObjekt *>(room->GetItemByGUID(GUID)) : nullptr)
        DeleteElement(element);
}

void twProjectManagementUndoRedoClass::render(twAttributObjekt *element)
{
    if (!element)
        return;
    const auto *textured = dynamic_cast<const twGraphicalTextureElement *>(element);
    if (textured && (textured->TexturedElement() || textured->isTransparentElement()) && m_renderControl)
        m_renderControl->RenderMode_View(element, true);
    else
        element->UpdateDrawObject(false);
}

void twProjectManagementUndoRedoClass::notify(twAttributObjekt *element)
{
    if (!element || element->GetreferencedElemGUID().isNull())
        return;
    twAttributObjekt *referenced = GetItemByGUID(element->GetreferencedElemGUID());
    if (!referenced)
        return;
    referenced->SetAppearanceChanged(true);
    if (auto *bitmapElement = dynamic_cast<twGraphicalBitmapElement *>(referenced))
        bitmapElement->freeCachedBitmaps();
    if (twActionClass *actions = getActionClass())
        actions->ElementChanged(referenced);
}

void twProjectManagementUndoRedoClass::addElementList(
    const std::vector<MHistoryParameter> &p, const std::vector<MHistoryParameter> &other)
{
    QList<twAttributObjekt *> pasted;
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        const QUuid guid = entry<QUuid>(other, i);
        if (GetItemByGUID(guid))
            continue;
        twAttributObjekt *element = paste(entry<QString>(p, i + 1), guid);
        if (!element)
            continue;
        const QUuid groupGUID = entry<QUuid>(p, i + 2);
        if (!groupGUID.isNull())
            register2Group(groupGUID, element, MRaumElemente::reNone);
        notify(element);
        pasted.append(element);
    }
    for (twAttributObjekt *element : pasted) {
        element->SetAppearanceChanged(true);
        element->UpdateDrawObject(false);
        const auto *textured = dynamic_cast<const twGraphicalTextureElement *>(element);
        if (textured && (textured->TexturedElement() || textured->isTransparentElement()) && m_renderControl)
            m_renderControl->RenderMode_View(element, true);
    }
}

void twProjectManagementUndoRedoClass::deleteElementList(const std::vector<MHistoryParameter> &p)
{
    twControlObjectX *controller = getControlObject();
    QList<QUuid> groups;
    QList<QUuid> referenced;
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
        twAttributObjekt *element = GetItemByGUID(entry<QUuid>(p, i));
        if (!element)
            continue;
        if (dynamic_cast<twItemGroup *>(element)) {
            groups.append(element->GUID());
            continue;
        }
        if (!element->GetreferencedElemGUID().isNull())
            referenced.append(element->GetreferencedElemGUID());
        if (controller)
            controller->DeleteElement(element, false);
        else
            DeleteElement(element);
    }
    for (const QUuid &guid : referenced)
        render(GetItemByGUID(guid));
    for (const QUuid &guid : groups) {
        auto *group = dynamic_cast<twItemGroup *>(GetItemByGUID(guid));
        if (!group)
            continue;
        bool membersLeft = false;
        for (int i = 0; i < group->GetCount() && !membersLeft; ++i)
            membersLeft = group->Item(i) != nullptr;
        if (membersLeft)
            continue;
        if (controller)
            controller->DeleteElement(group, false);
        else
            DeleteElement(group);
    }
}

void twProjectManagementUndoRedoClass::DoOperation(const MHistoryPaket &package, bool Invers)
{
    // A mapping applied to the selection is the mapping manager's step.
    if (package.Operation == vxAktion::actEditKartierung) {
        if (vx09Kartierungsverwaltung *manager = ProjectVars.vxKartierungsverwaltung.get())
            manager->DoMappingChange(package, Invers);
        return;
    }
    const vxAktion operation = Invers ? package.InversOperation : package.Operation;
    const std::vector<MHistoryParameter> &p = Invers ? package.InversParameter : package.Parameter;
    const std::vector<MHistoryParameter> &other = Invers ? package.Parameter : package.InversParameter;
    bool occlusions = hasOcclusions();
    {
        NoReferenceCascade noCascade(ProjectVars.ProjectProjectVars.LdoDeleteReferemcedElems);
        switch (operation) {
        case vxAktion::actAdd:
            if (twAttributObjekt *element = paste(entry<QString>(p, 0), entry<QUuid>(other, 0))) {
                auto *roomElement = dynamic_cast<twRoomelement *>(element);
                if (roomElement && roomElement->is3D)
                    create3DPrisma(element, 0, 0);
                render(element);
                notify(element);
            }
            occlusions = occlusions || hasOcclusions();
            break;
        case vxAktion::actDelete: {
            twStructure *room = CurrentWorkspace();
            auto *element
                = room ? dynamic_cast<twAttributObjekt *>(room->GetItemByGUID(entry<QUuid>(p, 0))) : nullptr;
            if (element) {
                notify(element);
                DeleteElement(element);
            }
            break;
        }
        case vxAktion::actAddElementList:
            addElementList(p, other);
            occlusions = occlusions || hasOcclusions();
            break;
        case vxAktion::actDeleteElementList:
            deleteElementList(p);
            break;
        case vxAktion::actEditElementList:
            for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
                const QUuid guid = entry<QUuid>(p, i);
                deleteByGUID(guid);
                twAttributObjekt *element = paste(entry<QString>(p, i + 1), guid);
                render(element);
                notify(element);
            }
            occlusions = occlusions || hasOcclusions();
            break;
        case vxAktion::actCutWall: {
            twAttributObjekt *w1 = GetItemByGUID(entry<QUuid>(p, 0));
            twAttributObjekt *w2 = GetItemByGUID(entry<QUuid>(p, 1));
            if (w1 && w2) {
                MUndoRedoAction action;
                action.action = vxAktion::actUnCutWall;
                action.Wall1 = w1;
                action.Wall2 = w2;
                action.ClickPoint = entry<MPunkt>(p, 2);
                action.Variante = entry<int>(p, 3);
                ProjectVars.ProjectUndoRedoVars.UndoRedoActionList.push_back(action);
            }
            break;
        }
        case vxAktion::actUnCutWall: {
            const QUuid g1 = entry<QUuid>(p, 2);
            const QUuid g2 = entry<QUuid>(p, 3);
            deleteByGUID(g1);
            deleteByGUID(g2);
            render(paste(entry<QString>(p, 0), g1));
            paste(entry<QString>(p, 1), g2);
            occlusions = occlusions || hasOcclusions();
            break;
        }
        case vxAktion::actCalcCurvature:
        case vxAktion::actUnCalcCurvature:
            showCurvaturePicture(entry<QString>(p, 0));
            break;
        case vxAktion::actNone:
            break;
        default: {
            // actEditElement, actChangeGeometry and the operation of
            // saveChanged: the element again from its XML.
            const QUuid guid = entry<QUuid>(p, 1);
            deleteByGUID(guid);
            twAttributObjekt *element = paste(entry<QString>(p, 0), guid);
            render(element);
            notify(element);
            occlusions = occlusions || hasOcclusions();
            break;
        }
        }
    }
    if (occlusions && m_renderControl)
        m_renderControl->RenderMode_View(nullptr, true);
}

void twProjectManagementUndoRedoClass::showCurvaturePicture(const QString &file)
{
    twZoomObject *zoom = ZoomObj();
    if (!zoom || file.isEmpty())
        return;
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    const bool wasLoading = loadSave && loadSave->LwhileLoading;
    if (loadSave)
        loadSave->LwhileLoading = true;
    zoom->setPicture(file);
    zoom->showPicture(file);
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->ForceUpdate();
    if (loadSave)
        loadSave->LwhileLoading = wasLoading;
    if (twZoomOperationClass *zoomOperation = getZoomOperation())
        zoomOperation->ZoomGrenzen();
}

void twProjectManagementUndoRedoClass::FreePackage(MHistoryPaket &package)
{
    package.Parameter.clear();
    package.InversParameter.clear();
}

QString twProjectManagementUndoRedoClass::HistoryPackageDescription(
    const MHistoryPaket &package, bool Invers) const
{
    if (package.Operation == vxAktion::actEditKartierung)
        return package.Description;
    const vxAktion operation = Invers ? package.InversOperation : package.Operation;
    QString text;
    bool edit = false;
    switch (operation) {
    case vxAktion::actAdd:
        text = tr("Element erzeugen");
        break;
    case vxAktion::actDelete:
        text = tr("Element löschen");
        break;
    case vxAktion::actAddElementList:
        text = tr("Elemente hinzufügen");
        break;
    case vxAktion::actDeleteElementList:
        text = tr("Elemente löschen");
        break;
    case vxAktion::actEditElement:
        text = tr("Element editieren");
        edit = true;
        break;
    case vxAktion::actEditElementList:
        text = tr("Elemente editieren");
        edit = true;
        break;
    case vxAktion::actCutWall:
        text = tr("Wände verschneiden");
        break;
    case vxAktion::actUnCutWall:
        text = tr("Wandverschnitt aufheben");
        break;
    case vxAktion::actCalcCurvature:
        text = tr("Bild entzerren");
        break;
    case vxAktion::actUnCalcCurvature:
        text = tr("Bild verzerren");
        break;
    case vxAktion::actChangeGeometry:
        text = tr("Geometrie ändern");
        break;
    default:
        text = tr("unbekannter Befehl");
        break;
    }
    text += QLatin1Char(' ') + package.ObjectName;
    if (edit)
        text += QLatin1String(" (") + package.Description + QLatin1Char(')');
    return text;
}

bool twProjectManagementUndoRedoClass::register2Group(const QUuid &, twAttributObjekt *, MRaumElemente)
{
    return false;
}

bool twProjectManagementUndoRedoClass::register2Group(const QUuid &, const QUuid &, MRaumElemente)
{
    return false;
}
