// The action class's display and control commands: render modes and
// brightness of the mappings, the mapping of the selection, the zoom limits
// of the surface.

#include "engine/control/actions/ActionClass.h"

#include "engine/calibration/PictureOperationInterface.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/PointObject.h"
#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalBitmapElement.h"
#include "engine/model/RoomElement.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>

using CommonStructs::vxAktion;

namespace {

enum LockTag { tagAssignMapping = 1125, tagReInitPaintbox = 1126 };

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

// The zoom limits of the surface for a picture of the size: at most 40
// times the fit, at least a quarter of it.
void setZoomLimits(TImageEnVect &box, double width, double height)
{
    const double fit = box.FitZoom();
    const double cw = std::max(1, box.width()), ch = std::max(1, box.height());
    box.zoomMaxp = int(std::lrint(std::max(width * fit * 40 / cw, height * fit * 40 / ch)));
    box.zoomMinp = int(std::lrint(fit / 4));
}

} // namespace

void twActionClass::setDisplayMode(int Mode, bool doRenderNew)
{
    // The display modes above 2 smooth the element bitmaps; lines and
    // texts are smoothed in every mode.
    if (TImageEnVect *box = services().surface()) {
        box->LBitmapAntialiazeMode = Mode > 2;
        box->LVectorAntialiazeMode = true;
    }
    if (!doRenderNew)
        return;
    if (twProjectManagementClass *p = project())
        p->freeCachedBitmaps();
    if (twFrontEndClass *fe = getFrontEnd())
        fe->RenderNew();
}

void twActionClass::resetDisplay()
{
    if (TImageEnVect *box = services().surface())
        box->resetDisplay();
}

void twActionClass::RenderMode_Intensity(int lightness)
{
    twProjectManagementClass *p = project();
    vx09Kartierungsverwaltung *mappings = p ? p->Kartierungsverwaltung() : nullptr;
    if (!mappings)
        return;
    ColorCacheUnit *cache = p->ColorCache();
    for (int i = 0; i < mappings->AnzahlKartierungen(); ++i) {
        MKartierungEintrag k = mappings->GetKartierung(i);
        k.TransparentDisplay.Brightness = lightness;
        mappings->SetKartierung(i, k);
        if (cache)
            cache->SetKartierung(i, k);
    }
    if (cache)
        if (TImageEnVect *box = services().surface())
            cache->buildcachedValues(box);
    if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
        facade->update();
    if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance())
        tools->drawMappingImages();
}

void twActionClass::RenderMappingUpdate()
{
    RenderMode_Intensity(128);
    services().renderAll();
    if (twProjectManagementClass *p = project())
        p->UpdateAllDrawObjectsAllRooms(true);
    const twControlObjectX *control = getControlObject();
    if (control && control->Aktion() == vxAktion::actColorPick)
        if (LogicalControlClass *logical = getLogicalControl())
            logical->Reset(1, false);
}

void twActionClass::MappingChanged(
    const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart, bool doRenderMode_Intensity)
{
    if (twProjectManagementClass *p = project())
        p->MappingChanged(oldKart, newKart);
    if (doRenderMode_Intensity)
        RenderMode_Intensity(128);
    else if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance())
        tools->drawMappingImages();
}

void twActionClass::SetAlphaVal(int val)
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    settings->LDisplaySettings.AlphaChannelPerc = val;
    twvxPictureOperationInterface::SetAlphaChannel(false, false);
}

void twActionClass::SetMoveCardTo(bool on)
{
    if (twFrontEndClass *fe = getFrontEnd())
        fe->SetMoveCardTo(on);
}

void twActionClass::AssignCurrentMappingtoActiveElements()
{
    twProjectManagementClass *p = project();
    const vx09Kartierungsverwaltung *mappings = p ? p->Kartierungsverwaltung() : nullptr;
    twStructure *room = p ? p->CurrentWorkspace() : nullptr;
    if (!mappings || !room)
        return;
    const int nr = mappings->GetCurrentMapping(
        CommonStructs::MRaumElemente::reNone, CommonStructs::MElementKategorie::KatKonstruktion);
    const MKartierungEintrag mapping = mappings->GetKartierung(nr);
    {
        MUpdateLock lock(tagAssignMapping);
        auto assign = [&mapping](twAttributObjekt *e) {
            e->setKartierung(mapping);
            e->UpdateDrawObject(true);
        };
        for (twBase *b : twActionClass::activeElements()) {
            auto *e = dynamic_cast<twRoomelement *>(b);
            if (!e)
                continue;
            assign(e);
            for (twAttributObjekt *r : room->getallElemsWithReferenceTo(e->GUID()))
                if (dynamic_cast<twRoomelement *>(r))
                    assign(r);
        }
    }
    services().repaint();
}

void twActionClass::BitmapActiveElementsnil()
{
    services().setBusyCursor(true);
    for (twBase *b : twActionClass::activeElements()) {
        auto *e = dynamic_cast<twAttributObjekt *>(b);
        if (!e)
            continue;
        auto *bitmap = dynamic_cast<twGraphicalBitmapElement *>(e);
        if (bitmap && dynamic_cast<twRoomelement *>(e) && !dynamic_cast<twPointObject *>(e)
            && e->State().Status != CommonStructs::MStatus::MSTmeasure)
            bitmap->clearBitmap();
        e->SetAppearanceChanged(true);
        e->UpdateDrawObject(true);
    }
    services().setBusyCursor(false);
}

void twActionClass::ReInitPaintbox()
{
    TImageEnVect *box = services().surface();
    if (!box)
        return;
    {
        MUpdateLock lock(tagReInitPaintbox);
        setZoomLimits(*box, box->pictureWidth(), box->pictureHeight());
        if (twProjectManagementClass *p = project())
            if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
                facade->PaintboxFit();
    }
}

void twActionClass::PicturemaxPointChanged()
{
    TImageEnVect *box = services().surface();
    twProjectManagementClass *p = project();
    const twZoomObject *zoom = p ? p->ZoomObj() : nullptr;
    if (!box || !zoom)
        return;
    const MPunkt max = zoom->BildMax();
    setZoomLimits(*box, max.x, max.y);
    if (box->Zoom() < box->zoomMinp || box->Zoom() > box->zoomMaxp)
        if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
            facade->PaintboxFit();
}

void twActionClass::Reset()
{
    twProjectManagementClass *p = project();
    if (vxZeichenObjekt_InteractionClass *facade = p ? p->DrawObj() : nullptr)
        facade->Deselect();
}

namespace {

// One undo or redo step of the controller (its single clicks while a
// construction runs, else the project's history), without rendering the
// view between the elements it changes.
void historyStep(twActionClassServices &services, bool undo)
{
    twProjectManagementClass *p = project();
    twControlObjectX *control = getControlObject();
    if (!p || !control)
        return;
    bool &render = p->ProjectVars.ProjectActionClassVars.doRenderView;
    services.setBusyCursor(true);
    render = false;
    if (undo)
        control->Undo();
    else
        control->Redo();
    services.setBusyCursor(false);
    if (!control->OneOrMorePointsConstructed())
        if (LogicalControlClass *logical = getLogicalControl())
            logical->Reset(1, false);
    render = true;
}

} // namespace

void twActionClass::Undo()
{
    historyStep(services(), true);
}

void twActionClass::Redo()
{
    historyStep(services(), false);
}
