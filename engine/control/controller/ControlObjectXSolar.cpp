// Solar modules: a rectangle on a roof filled with modules, and the
// first point of a free module area checked against its roof.

#include "engine/control/controller/ControlObjectX.h"

#include "common/system/Prompt.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/ElementStructure.h"

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

using controlaccess::project;

namespace {

enum LockTag { tagPlaceModules = 8106001 };

void noRoofMessage()
{
    prompt().message(twControlObjectX::tr("Solarmodule können nur auf Dachflächen gezeichnet werden."),
        QString(), MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

bool isRoof(const twAttributObjekt *e)
{
    if (!e || e->State().Status == CommonStructs::MStatus::MSTinvisible)
        return false;
    const IEVect_vx10Command cc = e->getConstructionCommand();
    return isSolarRoofCommand(cc) || isHFRoofCommand(cc);
}

bool holds(twAttributObjekt *roof, const MPunkt &p)
{
    return roof->isInside(p) || roof->onEdge(p);
}

QList<twAttributObjekt *> roofs()
{
    QList<twAttributObjekt *> list;
    twProjectManagementClass *pm = project();
    if (twStructure *room = pm ? pm->CurrentWorkspace() : nullptr)
        for (int i = 0; i < room->Count(); ++i)
            if (isRoof(room->GetItem(i)))
                list.append(room->GetItem(i));
    return list;
}

// Restores a flag of the project on every path.
class MFlagRestore
{
public:
    MFlagRestore(bool &flag, bool value) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~MFlagRestore() { m_flag = m_saved; }
    MFlagRestore(const MFlagRestore &) = delete;
    MFlagRestore &operator=(const MFlagRestore &) = delete;

private:
    bool &m_flag;
    bool m_saved;
};

} // namespace

bool twControlObjectX::SetInAdd_CheckElemReference_SoModule_Roof(
    const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4) const
{
    for (twAttributObjekt *roof : roofs())
        if (holds(roof, P1) && holds(roof, P2) && holds(roof, P3) && holds(roof, P4))
            return true;
    return false;
}

bool twControlObjectX::SetInAdd_CheckElemReference_SoModulePolygon_Roof(const MPunkt &Point)
{
    twProjectManagementClass *pm = project();
    twAttributObjekt *element = pm ? pm->LastAddedElement() : nullptr;
    if (!element || !isSolarModuleFreeCommand(element->getConstructionCommand()))
        return true;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    v.LRefferencedElem = nullptr;
    // A selected roof that holds the point is the reference, as for holes.
    twActiveList *selection = pm->ActiveList();
    auto *selected = selection && selection->Count() == 1
        ? dynamic_cast<twAttributObjekt *>(selection->getFirstElement())
        : nullptr;
    if (selected && selected != element && isRoof(selected) && holds(selected, Point)) {
        v.LRefferencedElem = selected;
        return true;
    }
    twAttributObjekt *best = nullptr;
    double bestArea = -1.7e308;
    for (twAttributObjekt *roof : roofs()) {
        if (roof == element || !holds(roof, Point))
            continue;
        const double area = roof->GetBaseArea();
        if (area > bestArea) {
            bestArea = area;
            best = roof;
        }
    }
    if (!best) {
        noRoofMessage();
        return false;
    }
    v.LRefferencedElem = best;
    FlashElement(best);
    return true;
}

void twControlObjectX::PlaceModuleFormByRectangle(const MPlaceFormInformation &information)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    MPlaceFormInformation pfi = information;
    // A size or pitch not above 0 would divide by zero or never end.
    if (!(pfi.dx > 0) || !(pfi.dy > 0) || !(pfi.dx + pfi.x > 0) || !(pfi.dy + pfi.y > 0))
        return;
    bool &drawLast = pm->ProjectVars.ProjectProjectVars.LdoUpdateLastUpdateDrawObject;
    drawLast = false;
    const double a = (pfi.p2.x - pfi.p1.x) / (pfi.dx + pfi.x);
    const double b = (pfi.p2.y - pfi.p1.y) / (pfi.dy + pfi.y);
    pfi.nx = a > 0 ? int(std::trunc(a)) + 1 : int(std::trunc(a)) - 1;
    pfi.ny = b > 0 ? int(std::trunc(b)) + 1 : int(std::trunc(b)) - 1;
    const vxAktion action = Aktion();
    pfi.createdModulesCount = 0;
    PlaceModuleForm(pfi);
    // A single module reported its own refusal.
    const bool single = pfi.nx == 1 && pfi.ny == 1;
    if (pfi.createdModulesCount == 0 && !single)
        noRoofMessage();
    drawLast = true;
    if (pfi.createdModulesCount > 0)
        if (twActionClass *ac = getActionClass())
            ac->Groupcreated(pm->LastAddedElement(), action);
}

void twControlObjectX::PlaceModuleForm(MPlaceFormInformation &pfi)
{
    twProjectManagementClass *pm = project();
    if (!pm || pfi.nx == 0 || pfi.ny == 0)
        return;
    vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
    twConstructionObject *constr = pm->Constr();
    twActionClass *ac = getActionClass();
    const twFrontEndClass *fe = getFrontEnd();
    QList<twAttributObjekt *> created;
    bool &undoAllowed = pm->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed;
    {
        MUpdateLock lock(tagPlaceModules);
        if (facade)
            facade->setForceUpdateenabled(false);
        MFlagRestore noUndo(undoAllowed, false);
        const bool single = pfi.nx == 1 && pfi.ny == 1;
        // The corner a single module grows from, and which way.
        double fx = 1, fy = 1;
        MPunkt origin = pfi.p1;
        if (single) {
            switch (pfi.placeDirection) {
            case MPlaceDirection::leftup:
                fy = -1;
                break;
            case MPlaceDirection::rightdown:
                fx = -1;
                break;
            case MPlaceDirection::rightup:
                fx = fy = -1;
                break;
            case MPlaceDirection::middle:
                // The whole module centred on the click.
                origin = MPunktXYZ(pfi.p1.x - pfi.dx / 2, pfi.p1.y - pfi.dy / 2, pfi.p1.z);
                break;
            case MPlaceDirection::leftdown:
                break;
            }
        }
        const QUuid group = QUuid::createUuid();
        const int stepX = pfi.nx > 0 ? 1 : -1, stepY = pfi.ny > 0 ? 1 : -1;
        const vx09Kartierungsverwaltung *mappings = pm->Kartierungsverwaltung();
        const int mapping = mappings
            ? mappings->GetCurrentMapping(MRaumElemente::reRechteck, MElementKategorie::KatKonstruktion)
            : 0;
        MPunkt start = pfi.p1;
        if (pfi.nx < 0)
            start.x -= pfi.dx;
        if (pfi.ny < 0)
            start.y -= pfi.dy;
        for (int i = 0; i != pfi.nx; i += stepX) {
            for (int j = 0; j != pfi.ny; j += stepY) {
                pfi.actx = i;
                pfi.acty = j;
                MPunkt c;
                double w = pfi.dx, h = pfi.dy;
                if (single) {
                    c = origin;
                    w *= fx;
                    h *= fy;
                } else {
                    c = MPunktXYZ(start.x + i * (pfi.dx + pfi.x), start.y + j * (pfi.dy + pfi.y), start.z);
                }
                const CommonStructs::MPunktArray corners {c, MPunktXYZ(c.x + w, c.y, c.z),
                    MPunktXYZ(c.x + w, c.y + h, c.z), MPunktXYZ(c.x, c.y + h, c.z)};
                // The corners are tested first, so a module off every roof
                // is never made.
                if (!SetInAdd_CheckElemReference_SoModule_Roof(
                        corners[0], corners[1], corners[2], corners[3])) {
                    if (single)
                        noRoofMessage();
                    continue;
                }
                const QString name = getElementClassifying()
                    ? getElementClassifying()->Category_Element_2Name(MRaumElemente::reRechteck,
                        MElementKategorie::KatKonstruktion,
                        fe ? fe->getCommand() : IEVect_vx10Command::vx10_unbekannt, false,
                        CommonStructs::twRElementFormen::ShapeRechteck)
                    : QString();
                if (!pm->Add(MRaumElemente::reRechteck, MFlEigenschaften {}, mapping, -1, name,
                        MElementKategorie::KatKonstruktion, 0, IEVect_vx10Command::vx10_unbekannt))
                    continue;
                twAttributObjekt *module = pm->LastAddedElement();
                pm->register2Group(group, module, MRaumElemente::reNone);
                module->addTemporaryInformation(QStringLiteral("x=%1").arg(i));
                module->addTemporaryInformation(QStringLiteral("y=%1").arg(j));
                module->addTemporaryInformation(QStringLiteral("nx=%1").arg(pfi.nx));
                module->addTemporaryInformation(QStringLiteral("ny=%1").arg(pfi.ny));
                {
                    MFlagRestore drawLast(
                        pm->ProjectVars.ProjectProjectVars.LdoUpdateLastUpdateDrawObject, false);
                    pm->UpdateLast(corners, module);
                }
                ++pfi.createdModulesCount;
                if (constr)
                    constr->PlaceFormInformation = pfi;
                if (ac)
                    ac->ElementCreated(module, false);
                created.append(module);
            }
        }
        {
            MFlagRestore recording(undoAllowed, true);
            if (!created.isEmpty())
                pm->saveAddListForUndo(created);
        }
    }
    if (ac)
        ac->CheckOcclusionView();
    if (RenderControlClass *render = pm->RenderControl())
        for (twAttributObjekt *module : created)
            render->RenderMode_View(module, true);
    if (facade) {
        facade->setForceUpdateenabled(true);
        facade->ForceUpdate();
    }
}
