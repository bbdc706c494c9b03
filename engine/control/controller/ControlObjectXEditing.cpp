// The controller's further editing: the mapping handed over, the fixing
// state, the empty project, the reduced selection, the armed placements of
// texts and markers, and the distance lines.

#include "engine/control/controller/ControlObjectX.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/GraphicalBitmapElement.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::vxAktion;

using controlaccess::catcher;
using controlaccess::project;
using controlaccess::vars;

namespace {

void endMoveCardTo(twControlObjectX &control, twActionClass *ac)
{
    control.SetAction(vxAktion::actSelect);
    if (ac)
        ac->SetMoveCardTo(false);
}

void resetControls()
{
    if (LogicalControlClass *lc = getLogicalControl())
        lc->Reset(1, true);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Reset();
}

} // namespace

void twControlObjectX::UpdateInfo()
{
    twProjectManagementClass *pm = project();
    twActiveList *selection = pm ? pm->ActiveList() : nullptr;
    if (!selection)
        return;
    if (pm->ProjectVars.ProjectFrontendVars.ShowElemInfo) {
        for (int i = selection->Count() - 2; i >= 0; --i) {
            twBase *e = selection->getElement(i);
            CommonStructs::MStatusInfo si = e->State();
            si.Status = MStatus::MSTnone;
            si.ElementTyp = MElementTyp::elemAll;
            e->SetState(si);
            selection->Delete(i);
        }
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->Refresh();
    }
    for (int i = 0; i < selection->Count(); ++i)
        ShowElementStatus(selection->getElement(i));
}

void twControlObjectX::SetActive(const MPunkt &Point)
{
    if (twCatchObject *c = catcher()) {
        MPunkt screen = Point;
        if (twZoomObject *zoom = project()->ZoomObj())
            zoom->global2zoom(screen);
        c->CursorPos = screen;
    }
    SetInSelect(Point, false, false, true);
}

void twControlObjectX::SetInMoveCardTo(const MPunkt &Point, bool &UpdateMeasuredValues, int key)
{
    Q_UNUSED(UpdateMeasuredValues);
    Q_UNUSED(key);
    twProjectManagementClass *pm = project();
    twActionClass *ac = getActionClass();
    twActiveList *selection = pm ? pm->ActiveList() : nullptr;
    if (!selection || selection->Count() == 0) {
        endMoveCardTo(*this, ac);
        return;
    }
    auto *source = dynamic_cast<twAttributObjekt *>(selection->getFirstElement());
    SetAllInactive(false);
    if (ac)
        ac->SelectElementByPoint(Point);
    auto *target = dynamic_cast<twAttributObjekt *>(selection->getFirstElement());
    if (!source || !target || target == source) {
        if (source)
            SetActive(static_cast<twBase *>(source));
        endMoveCardTo(*this, ac);
        return;
    }
    if (ac && !ac->IsMoveCardElement(target)) {
        SetAllInactive(false);
        SetActive(static_cast<twBase *>(source));
        if (ac)
            ac->SetMoveCardTo(true);
        return;
    }
    QList<twAttributObjekt *> changed {target};
    if (auto *room = dynamic_cast<twRoomelement *>(target))
        if (const auto holes = pm->GetRoomItemHoles(room))
            changed.append(*holes);
    QStringList before, after;
    const vx09Kartierungsverwaltung *mappings = pm->Kartierungsverwaltung();
    for (twAttributObjekt *e : changed) {
        before.append(e->preEdit());
        if (e == target)
            if (auto *bitmap = dynamic_cast<twGraphicalBitmapElement *>(e))
                bitmap->clearBitmap();
        if (source->hasSonderKartierung()) {
            e->setsonderKartierung(source->getsonderKartierung());
        } else {
            e->setKartierungNr(source->getKartierungNr());
            e->setTextureIDREF(source->TextureIDREF());
        }
        after.append(e->pastEdit());
        // An untextured element is rendered again only when its mapping
        // brings a texture.
        const bool textured
            = mappings && mappings->GetKartierung(e->getKartierungNr()).TextureDisplay.TextureIDREF != -1;
        if (e->TextureIDREF() != -1 || textured)
            e->SetAppearanceChanged(true);
        e->UpdateDrawObject(true);
    }
    SetInactive(target);
    SetActive(static_cast<twBase *>(source));
    pm->saveEditObjectforUndo(changed, before, after, tr("Eigenschaften ändern"));
    endMoveCardTo(*this, ac);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->RenderAllCalibrations();
}

bool twControlObjectX::ElementFixingState(bool ToggleState, bool KalRect)
{
    Q_UNUSED(KalRect);
    const twCatchObject *c = catcher();
    auto *room = c ? dynamic_cast<twRoomelement *>(c->LastObject) : nullptr;
    if (!room)
        return false;
    const bool state = room->fixed();
    if (ToggleState)
        room->setFixed(!state);
    return state;
}

void twControlObjectX::CreateEmptyProject()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (twActiveList *selection = pm->ActiveList())
        while (selection->Count() > 0)
            selection->Delete(selection->Count() - 1);
    pm->doCreateEmptyProject();
    if (twActionClass *ac = getActionClass())
        ac->createEmptyProject();
    if (twSettings *s = GetSettings())
        s->AlphaChannelPerc = 100;
}

void twControlObjectX::AddTextElem()
{
    armPlacement(MRaumElemente::reText, vxAktion::actPlaceText1);
}

void twControlObjectX::AddMarkerElem()
{
    armPlacement(MRaumElemente::reMarkierungsObjekt, vxAktion::actSetMarker1);
}

void twControlObjectX::armPlacement(MRaumElemente kind, vxAktion firstAction)
{
    twProjectManagementClass *pm = project();
    twAttributObjekt *last = pm ? pm->LastAddedElement() : nullptr;
    if (!last || last->getRaumelementeTyp() != kind) {
        resetControls();
        return;
    }
    SetAction(firstAction);
    if (twZoomObject *zoom = pm->ZoomObj())
        zoom->doNextElemOrtho = true;
    if (twConstructionObject *constr = pm->Constr()) {
        constr->PlaceFormInformation.amorphusElem = last;
        constr->PlaceFormInformation.placeForm = true;
        constr->PlaceFormInformation.CurrentAction = Aktion();
    }
}

void twControlObjectX::SetShowDistance(const MPunkt &Point, bool Select1, bool Measure)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    auto *room = dynamic_cast<twRoomelement *>(Catch_Object(Point, Select1, Measure));
    if (!room)
        return;
    MPunkt lo, hi;
    room->GetConstraints(lo, hi);
    constexpr double length = 1000.0;
    auto addLine = [&](const MPunkt &from, const MPunkt &to, int mapping) {
        if (!pm->Add(MRaumElemente::reHLinie, MFlEigenschaften {}, mapping, mapping, QString(),
                CommonStructs::MElementKategorie::KatUndefiniert, 0,
                CommonStructs::IEVect_vx10Command::vx10_unbekannt))
            return;
        twAttributObjekt *line = pm->LastAddedElement();
        line->Temporary = false;
        line->addTemporaryInformation(QStringLiteral("Abstandslinie"));
        pm->UpdateLast({from, to}, line);
    };
    for (const MPunkt &corner : {lo, hi}) {
        addLine(corner, MPunktXYZ(corner.x + length, corner.y, corner.z), 12);
        addLine(corner, MPunktXYZ(corner.x, corner.y + length, corner.z), 12);
        addLine(MPunktXY(corner.x, corner.y), MPunktXY(corner.x + length, corner.y), 11);
        addLine(MPunktXY(corner.x, corner.y), MPunktXY(corner.x, corner.y + length), 11);
    }
    pm->MergeHelpLines(false);
    pm->UpdateAllDrawObjects(false);
    SetAction(vxAktion::actSelect);
}
