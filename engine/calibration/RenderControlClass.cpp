#include "engine/calibration/RenderControlClass.h"

#include "engine/calibration/DeformObject.h"
#include "engine/calibration/StretchParams.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/MappingKinds.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::IEVect_vx10CommandSet;
using CommonStructs::MSurfaceTypeTyp;
using C = IEVect_vx10Command;

namespace {

constexpr CommonStructs::TColor kBlack = 0x000000;
constexpr CommonStructs::TColor kMagenta = 0xFF00FF;

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

// The commands that line and colour mode show and presentation hides.
const IEVect_vx10CommandSet &constructionSet()
{
    static const IEVect_vx10CommandSet set {C::vx10_Linienbemassung, C::vx10_Punkt,
        C::vx10_Konstruktionslinie, C::vx10_KonstruktionslinieDiagonal, C::vx10_KonstruktionslinieWaagerecht,
        C::vx10_ReferenzPunkt, C::vx10_Programmsteuerung, C::vx10_Programmsteuerung_Hilfslinienschnittpunkt,
        C::vx10_Kalibrierung_Helpline, C::vx10_Kalibrierung_X, C::vx10_Kalibrierung_Y, C::vx10_Kalibrierung};
    return set;
}

bool isSolarModule(C cc)
{
    return cc == C::vx10_SoModuleFree || cc == C::vx10_SoModuleGroup || cc == C::vx10_SoModuleSingle
        || cc == C::vx10_SoModuleOcclusion;
}

MSurfaceTypeTyp surfaceType(const twAttributObjekt *e)
{
    return e->abzug().Typ;
}

bool getsAreaBitmap(const twAttributObjekt *e)
{
    const MSurfaceTypeTyp t = surfaceType(e);
    return t == MSurfaceTypeTyp::FlNormal || t == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

MKartierungEintrag mappingOf(const twAttributObjekt *e)
{
    if (e->hasSonderKartierung())
        return e->getsonderKartierung();
    twProjectManagementClass *p = project();
    vx09Kartierungsverwaltung *manager = p ? p->Kartierungsverwaltung() : nullptr;
    return manager ? manager->GetKartierung(e->getKartierungNr()) : MKartierungEintrag {};
}

// The box of the element's outline in picture pixels; false when a point
// does not convert.
bool pictureBounds(twAttributObjekt *e, MPunkt &lo, MPunkt &hi)
{
    twZoomObject *zoom = elementservices::zoom();
    twDeformObject::PointArray points = twDeformObject::elementPoints(e);
    if (!zoom || points.empty())
        return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        MPunkt p = points[i];
        if (!zoom->global2zoom(p))
            return false;
        if (i == 0) {
            lo = hi = p;
            continue;
        }
        lo.x = std::min(lo.x, p.x);
        lo.y = std::min(lo.y, p.y);
        hi.x = std::max(hi.x, p.x);
        hi.y = std::max(hi.y, p.y);
    }
    return true;
}

// The box of the element's points in world coordinates.
void worldBounds(twAttributObjekt *e, MPunkt &lo, MPunkt &hi)
{
    const twDeformObject::PointArray points = twDeformObject::elementPoints(e);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MPunkt &p = points[i];
        lo = i ? MPunktXY(std::min(lo.x, p.x), std::min(lo.y, p.y)) : p;
        hi = i ? MPunktXY(std::max(hi.x, p.x), std::max(hi.y, p.y)) : p;
    }
}

std::vector<twBase *> asBases(const QList<twAttributObjekt *> &list)
{
    return std::vector<twBase *>(list.begin(), list.end());
}

class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

int RenderControlClass::storedMode(int requested)
{
    if (requested < 2)
        return LineMode;
    if (requested == 3 || requested == 2)
        return ColourMode;
    return PresentationMode;
}

int RenderControlClass::GetRenderMode() const
{
    const twSettings *settings = GetSettings();
    return settings ? settings->GetRenderMode() : m_renderMode;
}

bool RenderControlClass::isTexturRenderMode() const
{
    const int mode = GetRenderMode();
    return mode >= 2 && mode <= 4;
}

void RenderControlClass::SetRenderMode(int mode)
{
    bRenderMode_View = false;
    const int value = storedMode(mode);
    twFrontEndClass *front = getFrontEnd();
    if (value == GetRenderMode()) {
        applyFillState(front ? front->GetFillingOn() : true);
        if (front)
            front->RendermodeControls();
    } else {
        if (twSettings *settings = GetSettings())
            settings->SetRenderMode(value);
        m_renderMode = value;
        checkElementVisibility();
        if (front) {
            front->RenderAllCalibrations();
            front->RendermodeControls();
        }
    }
    if (twActionClass *actions = getActionClass())
        actions->RenderModeChanged(value);
}

void RenderControlClass::applyFillState(bool filling)
{
    twProjectManagementClass *p = project();
    vx09Kartierungsverwaltung *manager = p ? p->Kartierungsverwaltung() : nullptr;
    if (!manager)
        return;
    for (int i = 0; i < manager->AnzahlKartierungen(); ++i) {
        MKartierungEintrag entry = manager->GetKartierung(i);
        if (entry.GDIDisplay.FuellungAn == filling)
            continue;
        entry.GDIDisplay.FuellungAn = filling;
        manager->SetKartierung(i, entry);
    }
}

void RenderControlClass::RenderMode_View(int mode)
{
    lastRenderMode = -1;
    SetRenderMode(mode == 3 ? 2 : mode);
    if (twFrontEndClass *front = getFrontEnd())
        front->forceRepaint();
}

void RenderControlClass::checkElementVisibility()
{
    twProjectManagementClass *p = project();
    twvxDynamicSettingsClass *dyn = p ? p->DynamicSettings() : nullptr;
    if (!dyn)
        return;
    IEVect_vx10CommandSet visible = dyn->visibleElements();
    for (int i = 0; i < 80; ++i) {
        const C cc = C(i);
        if (!constructionSet().contains(cc))
            continue;
        if (GetRenderMode() == PresentationMode)
            visible.remove(cc);
        else
            visible.insert(cc);
    }
    dyn->SetvisibleElements(visible);
}

void RenderControlClass::resetElementVisibility()
{
    twProjectManagementClass *p = project();
    if (twvxDynamicSettingsClass *dyn = p ? p->DynamicSettings() : nullptr)
        dyn->SetvisibleElements(twvxDynamicSettingsClass::getCompleteVisibleSet());
}

bool RenderControlClass::checkParentElement(twBase *element)
{
    twProjectManagementClass *p = project();
    if (!element || !p)
        return true;
    if (auto *parent
        = dynamic_cast<twGraphicalBitmapElement *>(p->GetItemByGUID(element->GetreferencedElemGUID())))
        parent->freeCachedBitmaps();
    return true;
}

void RenderControlClass::RenderMode_View(twBase *anElement, bool ParentElementBitmapRefresh)
{
    if (bRenderMode_View)
        return;
    twProjectManagementClass *p = project();
    if (!p)
        return;
    BusyCursor busy;
    bRenderMode_View = true;

    QList<twAttributObjekt *> toRender;
    QList<twAttributObjekt *> occlusions;
    bool all = anElement == nullptr;
    if (anElement) {
        auto *room = dynamic_cast<twRoomelement *>(anElement);
        if (room && surfaceType(room) == MSurfaceTypeTyp::FlNormal) {
            toRender.append(room);
            p->GetOcclusions(occlusions);
        } else if (room) {
            twAttributObjekt *parent = p->GetItemByGUID(room->GetreferencedElemGUID());
            if (parent) {
                if (ParentElementBitmapRefresh)
                    if (auto *bitmapParent = dynamic_cast<twGraphicalBitmapElement *>(parent))
                        bitmapParent->freeCachedBitmaps();
                toRender.append(parent);
                occlusions.append(room);
            } else {
                all = true;
            }
        }
    }
    if (all)
        p->GetTexturedElementsAndOcclusions(toRender, occlusions);

    for (twAttributObjekt *e : std::as_const(toRender)) {
        MUpdateLock lock(12);
        RenderMode_View_Create(e, occlusions);
    }
    if (all && p->DynamicSettings() && p->DynamicSettings()->UpdateDrawObjectEnabled())
        p->UpdateAllDrawObjects(false);
    bRenderMode_View = false;
}

void RenderControlClass::RenderMode_View(const QList<twBase *> &elements)
{
    for (twBase *e : elements)
        RenderMode_View(e, true);
}

void RenderControlClass::RenderMode_View_ActiveElementsOnly()
{
    twProjectManagementClass *p = project();
    twControlObjectX *control = getControlObject();
    twActiveList *active = control ? control->ActiveList() : nullptr;
    twStructure *room = p ? p->CurrentWorkspace() : nullptr;
    if (!active || !room)
        return;
    for (int i = 0; i < active->Count(); ++i) {
        auto *e = dynamic_cast<twRoomelement *>(active->getElement(i));
        if (!e || e->isPointObject() || surfaceType(e) == MSurfaceTypeTyp::FlAbzug_derselbenFarbe)
            continue;
        if (e->IsAreaElement())
            RenderMode_View_Create(e, room->getallElemsWithReferenceTo(e->GUID()));
    }
}

void RenderControlClass::RenderMode_View_Create(
    twAttributObjekt *element, const QList<twAttributObjekt *> &occlusions)
{
    auto *e = dynamic_cast<twRoomelement *>(element);
    if (!e || !e->IsAreaElement())
        return;
    if (isSolarModule(e->getConstructionCommand())) {
        if (!renderOnlyCuttedSolarModules || e->rerenderSolarBitmap()) {
            MUpdateLock lock(120);
            renderSolarModule(e, occlusions);
        }
        e->setRerenderSolarBitmap(false);
        return;
    }
    if (renderOnlyCuttedSolarModules)
        return;
    if (mappingOf(e).TextureDisplay.TextureIDREF == -1 && e->TextureIDREF() == -1)
        renderColoured(e, occlusions);
    else
        renderTextured(e, occlusions);
}

QImage RenderControlClass::colourMask(
    twAttributObjekt *element, const QList<twAttributObjekt *> &holes, int factor)
{
    MPunkt lo;
    MPunkt hi;
    if (!pictureBounds(element, lo, hi))
        return {};
    const int w = int(std::lround(factor * (hi.x - lo.x)));
    const int h = int(std::lround(factor * (hi.y - lo.y)));
    if (w < 1 || h < 1)
        return {};
    QImage mask(w, h, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(1);
    const std::vector<twBase *> cut = asBases(holes);
    if (!twDeformObject::cp_cuttostencil(mask, element, Qt::black, &cut))
        return {};
    return mask;
}

void RenderControlClass::renderColoured(twRoomelement *e, const QList<twAttributObjekt *> &occlusions)
{
    Q_UNUSED(occlusions);
    const MKartierungEintrag mapping = mappingOf(e);
    if (!isFarbKart(mapping) || !isTexturRenderMode() || !getsAreaBitmap(e)) {
        e->clearBitmap();
        return;
    }
    if (e->isAssignedBitmapavailable()) {
        e->xrestoreBitmap();
        return;
    }
    QList<twAttributObjekt *> holes;
    twProjectManagementClass *p = project();
    if (p && twvxDynamicSettingsClass::doGetTexturedElementHoles(e))
        if (const MOptionalElementList refs = p->GetTexturedElementHoles(e))
            holes = *refs;
    const QImage mask = colourMask(e, holes, std::max(1, elementservices::ColorationResolutionFactor()));
    if (mask.isNull()) {
        e->clearBitmap();
        return;
    }
    e->xsetBitmap(
        &mask, QString(), TPixelFormat::pf1bit, kBlack, true, mapping.TransparentDisplay.Alpha, true, true);
}

void RenderControlClass::renderTextured(twRoomelement *e, const QList<twAttributObjekt *> &occlusions)
{
    const twItemTexture &texture = e->Texture();
    QImage source;
    if (texture.isFlaechenTextur())
        source = getFarbverlaufBitmap(texture.GetFilename());
    else if (texture.Bitmap())
        source = *texture.Bitmap();
    if (source.isNull() || !isTexturRenderMode() || !getsAreaBitmap(e)) {
        e->clearBitmap();
        return;
    }
    if (e->isAssignedBitmapavailable()) {
        e->xrestoreBitmap();
        return;
    }
    MPunkt lo;
    MPunkt hi;
    if (!pictureBounds(e, lo, hi)) {
        e->clearBitmap();
        return;
    }
    QImage bitmap;
    if (texture.isFlaechenTextur()) {
        const QRect box(QPoint(int(std::lround(lo.x)), int(std::lround(lo.y))),
            QSize(int(std::lround(std::fabs(hi.x - lo.x))), int(std::lround(std::fabs(hi.y - lo.y)))));
        bitmap = source.copy(box).convertToFormat(QImage::Format_RGB888);
    } else {
        bitmap = source.convertToFormat(QImage::Format_RGB888);
        if (texture.Intensity() > 0) {
            texture.Hue(bitmap);
            texture.doBrightness(bitmap);
        }
        MPunkt worldLo;
        MPunkt worldHi;
        worldBounds(e, worldLo, worldHi);
        texture.Resample(bitmap, lo, hi, worldLo, worldHi);
        bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
        twProjectManagementClass *p = project();
        twZoomObject *zoom = elementservices::zoom();
        // A stitched calibration already is in picture space.
        if (p && zoom && zoom->IsStretchApplied()
            && zoom->StretchParams().CalibrationByValueMethod != MCalibrationByValue::calByStitcher) {
            bitmap = twDeformObject::getStretchBitmapToElementBitmap(bitmap, e);
            if (bitmap.isNull())
                return;
        }
    }
    QList<twAttributObjekt *> cut = occlusions;
    if (twProjectManagementClass *p = project())
        if (const MOptionalElementList refs = p->GetTexturedElementHoles(e))
            cut.append(*refs);
    if (!texture.isFlaechenTextur() && texture.ResolutionFactor() != 1.0)
        twDeformObject::Resample(bitmap, texture.ResolutionFactor(), twDeformObject::textureFilter());
    const std::vector<twBase *> holes = asBases(cut);
    if (bitmap.isNull() || !twDeformObject::cp_cuttostencil(bitmap, e, Qt::magenta, &holes)) {
        e->clearBitmap();
        return;
    }
    e->xsetBitmap(&bitmap, QString(), TPixelFormat::pf24bit, kMagenta, texture.showAlphaCanal(),
        texture.Alpha(), false, true);
}

void RenderControlClass::renderSolarModule(twRoomelement *e, const QList<twAttributObjekt *> &occlusions)
{
    if (!isTexturRenderMode()) {
        e->clearBitmap();
        return;
    }
    e->checkCachedBitmaps(true);
    if (e->isAssignedBitmapavailable()) {
        e->xrestoreBitmap();
        return;
    }
    if (e->getConstructionCommand() == C::vx10_SoModuleOcclusion)
        return;
    const twItemTexture &texture = e->Texture();
    QImage bitmap;
    if (texture.isFlaechenTextur()) {
        MPunkt lo;
        MPunkt hi;
        if (!pictureBounds(e, lo, hi))
            return;
        bitmap = getFarbverlaufBitmap(texture.GetFilename())
                     .copy(int(std::lround(lo.x)), int(std::lround(lo.y)), int(std::lround(hi.x - lo.x)),
                         int(std::lround(hi.y - lo.y)));
    } else if (texture.Bitmap()) {
        bitmap = twDeformObject::getStretchBitmapToElementBitmap(
            texture.Bitmap()->convertToFormat(QImage::Format_RGB888), e);
    }
    if (bitmap.isNull())
        return;
    bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
    const std::vector<twBase *> holes = asBases(occlusions);
    if (!twDeformObject::cp_cuttostencil(bitmap, e, Qt::magenta, &holes))
        return;
    e->xsetBitmap(&bitmap, QString(), TPixelFormat::pf24bit, kMagenta, true, texture.Alpha(), false, true);
}

QImage RenderControlClass::getFarbverlaufBitmap(const QString &path)
{
    twZoomObject *zoom = elementservices::zoom();
    if (!zoom)
        return {};
    const MPunkt size = zoom->BildMax();
    const int w = int(std::lround(size.x));
    const int h = int(std::lround(size.y));
    auto hit = std::find_if(Farbverlaufbitmaps.begin(), Farbverlaufbitmaps.end(),
        [&](const CachedTexture &c) { return c.Filename == path; });
    if (hit == Farbverlaufbitmaps.end()) {
        Farbverlaufbitmaps.push_back({path, QImage(path)});
        hit = std::prev(Farbverlaufbitmaps.end());
    }
    if (hit->theBitmap.isNull())
        return {};
    if (hit->theBitmap.size() != QSize(w, h))
        twDeformObject::Resample(hit->theBitmap, w, h, imageview::TResampleFilter::rfNone);
    return hit->theBitmap.copy();
}
