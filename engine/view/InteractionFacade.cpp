#include "common/system/Prompt.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/DrawObjectStyles.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <unordered_map>

using namespace CommonStructs;

int vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;

namespace {

vxZeichenObjekt_InteractionClass *g_facade = nullptr;

} // namespace

vxZeichenObjekt_InteractionClass *vxZeichenObjekt_InteractionClass::instance()
{
    return g_facade;
}

void vxZeichenObjekt_InteractionClass::setInstance(vxZeichenObjekt_InteractionClass *facade)
{
    g_facade = facade;
}

vxZeichenObjekt_InteractionClass::vxZeichenObjekt_InteractionClass(EmptyTag)
    : Antialiazer(std::make_unique<twvxAntialiazerClass>()),
      m_fang(std::make_unique<vxZeichenObjekt_vxFangObjekt_Unit>()),
      m_ownConstr(std::make_unique<twConstructionObject>())
{
    m_ownConstr->LDrawObj = this;
}

vxZeichenObjekt_InteractionClass::vxZeichenObjekt_InteractionClass()
    : vxZeichenObjekt_InteractionClass(EmptyTag {})
{
    m_ownSurface = std::make_unique<TImageEnVect>();
    m_ownSurface->visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
    registerPaintbox(m_ownSurface.get());
}

vxZeichenObjekt_InteractionClass::~vxZeichenObjekt_InteractionClass()
{
    // Each draw object leaves the array in its destructor.
    while (!LZeichenObj.empty()) {
        twDrawObject *d = LZeichenObj.back().get();
        delete d;
    }
    for (auto &d : m_detached)
        d->Owner = nullptr;
    if (g_facade == this)
        g_facade = nullptr;
}

void vxZeichenObjekt_InteractionClass::init(TImageEnVect *Zeichenform)
{
    g_facade = this;
    registerPaintbox(Zeichenform);
    MainformCreated();
    Antialiazer = std::make_unique<twvxAntialiazerClass>();
}

void vxZeichenObjekt_InteractionClass::registerPaintbox(TImageEnVect *Zeichenform)
{
    ++LZeichenObjLength;
    LZeichenObj.resize(std::size_t(LZeichenObjLength + 1));
    LZeichenObj.back() = std::make_unique<twDrawObject>(Zeichenform, this);
    registervxZeichenObjekt(LZeichenObj.back().get());
    if (!m_fang->surface)
        m_fang->surface = Zeichenform;
}

int vxZeichenObjekt_InteractionClass::registervxZeichenObjekt(const twDrawObject *) const
{
    int next = 0;
    for (const auto &d : LZeichenObj)
        if (d)
            next = std::max(next, d->LNr + 1);
    return next;
}

bool vxZeichenObjekt_InteractionClass::unregistervxZeichenObjekt(twDrawObject *vxZeichenObjekt)
{
    for (std::size_t i = 0; i < LZeichenObj.size(); ++i) {
        if (LZeichenObj[i].get() != vxZeichenObjekt)
            continue;
        std::unique_ptr<twDrawObject> taken = std::move(LZeichenObj[i]);
        if (vxZeichenObjekt->m_dying) {
            (void)taken.release(); // its destructor is running
        } else {
            taken->flushReleased();
            taken->Owner = nullptr;
            m_detached.push_back(std::move(taken));
        }
        if (i + 1 != LZeichenObj.size())
            LZeichenObj[i] = std::move(LZeichenObj.back());
        LZeichenObj.pop_back();
        --LZeichenObjLength;
        return true;
    }
    return false;
}

void vxZeichenObjekt_InteractionClass::initPB(TImageEnVect *PaintB)
{
    if (!PaintB)
        return;
    const MKartierungEintrag m = getKartierung(0, 9);
    PaintB->LSelectionColor = drawstyles::colourOf(m.GDIDisplay.Fuellfarbe);
    PaintB->LSelectionBrushStyle = drawstyles::brushOf(m.GDIDisplay.Fuellmuster);
    PaintB->LSelectionPenStyle = TPenStyle::psSolid;
    PaintB->LSelectionPenWidth = m.CommonData.RandStaerke;
    PaintB->LoldSelectionStyle = false;
    for (const auto &d : LZeichenObj)
        if (d && d->Paintbox() == PaintB)
            d->setUpdateEnabled(true, 0);
}

void vxZeichenObjekt_InteractionClass::MainformCreated()
{
    m_fang->MainformCreated(PaintBox());
}

twDrawObject *vxZeichenObjekt_InteractionClass::GetActiveDrawObject() const
{
    if (ActivePaintBoxNr == 1 && !LZeichenObj.empty())
        return LZeichenObj[0].get();
    if (ActivePaintBoxNr == 2 && LZeichenObj.size() >= 2)
        return LZeichenObj[1].get();
    return nullptr;
}

TImageEnVect *vxZeichenObjekt_InteractionClass::PaintBox() const
{
    const twDrawObject *d = GetActiveDrawObject();
    return d ? d->Paintbox() : nullptr;
}

TImageEnVect *vxZeichenObjekt_InteractionClass::PaintBox(int Nr) const
{
    return LZeichenObj.at(std::size_t(Nr))->Paintbox();
}

TImageEnVect *vxZeichenObjekt_InteractionClass::PaintBox(QObject *Sender) const
{
    if (auto *surface = qobject_cast<TImageEnVect *>(Sender))
        return surface;
    return PaintBox();
}

int vxZeichenObjekt_InteractionClass::Width() const
{
    const TImageEnVect *s = PaintBox();
    return s ? s->width() : 0;
}

int vxZeichenObjekt_InteractionClass::Height() const
{
    const TImageEnVect *s = PaintBox();
    return s ? s->height() : 0;
}

// ---- drawn items --------------------------------------------------------------------------

int vxZeichenObjekt_InteractionClass::Add(twAttributObjekt *element, const Record &record)
{
    twDrawObject *d = GetActiveDrawObject();
    if (!d)
        return -1;
    return std::visit([&](const auto &r) { return d->Add(element, r); }, record);
}

void vxZeichenObjekt_InteractionClass::Change(
    twAttributObjekt *element, int ID, int NewLayer, bool changePoints)
{
    if (twDrawObject *d = GetActiveDrawObject())
        d->Change(element, ID, NewLayer, changePoints);
}

void vxZeichenObjekt_InteractionClass::Change(
    twAttributObjekt *element, int ID, bool changePoints, const Record &record)
{
    twDrawObject *d = GetActiveDrawObject();
    if (!d)
        return;
    const MDrawItem *i = d->item(ID);
    const MLinienStatus status = i ? i->Status : MLinienStatus::mlsAktiv;
    std::visit(
        [&](const auto &r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, MLinie> || std::is_same_v<T, MBemassung>)
                d->Change(element, ID, r, changePoints, status);
            else
                d->Change(element, ID, r, changePoints);
        },
        record);
}

void vxZeichenObjekt_InteractionClass::Change(
    twAttributObjekt *element, int ID, MLinienStatus status, bool changePoints, const Record &record)
{
    twDrawObject *d = GetActiveDrawObject();
    if (!d)
        return;
    std::visit(
        [&](const auto &r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, MLinie> || std::is_same_v<T, MBemassung>) {
                d->Change(element, ID, r, changePoints, status);
            } else {
                d->Change(element, ID, r, changePoints);
                if (MDrawItem *i = d->item(ID))
                    i->Status = status;
            }
        },
        record);
}

void vxZeichenObjekt_InteractionClass::Delete(int ID)
{
    if (twDrawObject *d = GetActiveDrawObject())
        d->Delete(ID);
}

vxZeichenObjekt_InteractionClass::ReleaseBatch::ReleaseBatch(vxZeichenObjekt_InteractionClass *facade)
    : m_facade(facade)
{
    if (m_facade)
        ++m_facade->m_releaseDepth;
}

vxZeichenObjekt_InteractionClass::ReleaseBatch::~ReleaseBatch()
{
    if (!m_facade || --m_facade->m_releaseDepth > 0)
        return;
    for (const auto &d : m_facade->LZeichenObj)
        if (d)
            d->flushReleased();
}

int vxZeichenObjekt_InteractionClass::getPaintBoxID(int ID) const
{
    const twDrawObject *d = GetActiveDrawObject();
    return d ? d->getPaintBoxID(ID) : -1;
}

void vxZeichenObjekt_InteractionClass::MoveToFront(int ID, int pID)
{
    if (twDrawObject *d = GetActiveDrawObject())
        d->MoveToFront(ID, pID);
}

void vxZeichenObjekt_InteractionClass::MoveToBack(int ID, int pID)
{
    if (twDrawObject *d = GetActiveDrawObject())
        d->MoveToBack(ID, pID);
}

void vxZeichenObjekt_InteractionClass::RemoveAllObjects()
{
    if (twDrawObject *d = GetActiveDrawObject())
        d->RemoveAllObjects();
}

// ---- pass-through -------------------------------------------------------------------------

#define QD_FORWARD(call)                                                                                     \
    if (twDrawObject *d = GetActiveDrawObject())                                                             \
    d->call

void vxZeichenObjekt_InteractionClass::DelLastXOR(MElementTyp Typ)
{
    QD_FORWARD(DelLastXOR(Typ));
}

void vxZeichenObjekt_InteractionClass::CleanUpXOR()
{
    QD_FORWARD(CleanUpXOR());
}

void vxZeichenObjekt_InteractionClass::CleanUpXOR_persistent()
{
    QD_FORWARD(CleanUpXOR_persistent());
}

void vxZeichenObjekt_InteractionClass::createPrecisionCircle(const MBogen &Bogen)
{
    QD_FORWARD(createPrecisionCircle(Bogen));
}

void vxZeichenObjekt_InteractionClass::removePrecisionCircle()
{
    QD_FORWARD(removePrecisionCircle());
}

void vxZeichenObjekt_InteractionClass::Select(int x1, int y1, int x2, int y2)
{
    QD_FORWARD(Select(x1, y1, x2, y2));
}

void vxZeichenObjekt_InteractionClass::Deselect()
{
    QD_FORWARD(Deselect());
}

bool vxZeichenObjekt_InteractionClass::TestIfHelpLine(MLinie &EineLinie)
{
    twDrawObject *d = GetActiveDrawObject();
    return d && d->TestIfHelpLine(EineLinie);
}

void vxZeichenObjekt_InteractionClass::CursorMoved(const MPunkt &P, bool mitFang,
    const twCollectedPointList *CL, vxAktion LAction, bool TransformationFollows)
{
    QD_FORWARD(CursorMoved(P, mitFang, CL, LAction, TransformationFollows));
}

void vxZeichenObjekt_InteractionClass::setUpdateEnabled(bool updateEnabled, int lock)
{
    QD_FORWARD(setUpdateEnabled(updateEnabled, lock));
}

bool vxZeichenObjekt_InteractionClass::getUpdateEnabled() const
{
    const twDrawObject *d = GetActiveDrawObject();
    return d && d->getUpdateEnabled();
}

void vxZeichenObjekt_InteractionClass::ForceUpdate()
{
    QD_FORWARD(ForceUpdate());
}

void vxZeichenObjekt_InteractionClass::update()
{
    QD_FORWARD(update());
}

void vxZeichenObjekt_InteractionClass::Refresh()
{
    QD_FORWARD(PerformUpdate());
}

#undef QD_FORWARD

// ---- services -----------------------------------------------------------------------------

bool vxZeichenObjekt_InteractionClass::System2Zoom(int, MPunkt &EinPunkt) const
{
    twZoomObject *zoom = m_fang->zoom();
    return zoom && zoom->global2zoom(EinPunkt);
}

bool vxZeichenObjekt_InteractionClass::Zoom2System(int, MPunkt &EinPunkt) const
{
    twZoomObject *zoom = m_fang->zoom();
    return zoom && zoom->zoom2global(EinPunkt);
}

MPunkt vxZeichenObjekt_InteractionClass::getBildMax(int) const
{
    const twZoomObject *zoom = m_fang->zoom();
    return zoom ? zoom->BildMax() : MPunktNull;
}

MPunkt vxZeichenObjekt_InteractionClass::DoOrtho(
    int, MPunkt &P, const twCollectedPointList *CL, vxAktion LAction) const
{
    twZoomObject *zoom = m_fang->zoom();
    if (!zoom)
        return P;
    return zoom->DoOrtho(P, CL, LAction);
}

twConstructionObject *vxZeichenObjekt_InteractionClass::ConstructionObject() const
{
    if (isProjectManagementCreated())
        if (twConstructionObject *c = getProjectManagement()->Constr())
            return c;
    return m_ownConstr.get();
}

MPlaceFormInformation vxZeichenObjekt_InteractionClass::getPlaceFormInformation(int) const
{
    return previewFed() ? PlaceFormInformation : ConstructionObject()->PlaceFormInformation;
}

void vxZeichenObjekt_InteractionClass::setPlaceFormInformation(int, const MPlaceFormInformation &info)
{
    (previewFed() ? PlaceFormInformation : ConstructionObject()->PlaceFormInformation) = info;
}

MParallelshapeInformation vxZeichenObjekt_InteractionClass::getParallelshapeInformation(int) const
{
    return previewFed() ? ParallelshapeInformation : ConstructionObject()->ParallelshapeInformation;
}

MRaumElemente vxZeichenObjekt_InteractionClass::getConstructionElem(int) const
{
    return previewFed() ? ConstructionElem : ConstructionObject()->ConstructionElem;
}

bool vxZeichenObjekt_InteractionClass::CalcPreview(int Nr, const twCollectedPointList *CL,
    std::vector<std::vector<MPunkt>> &PaintPoints, const MPunkt &LastCatchPoint, vxAktion LAction) const
{
    if (previewFed())
        return CalcPreviewFunction && CalcPreviewFunction(CL, PaintPoints, LastCatchPoint, LAction);
    // The draw object hands the cursor in world coordinates; the
    // construction object takes it as the picture point.
    MPunkt cursor = LastCatchPoint;
    if (!System2Zoom(Nr, cursor))
        return false;
    return ConstructionObject()->CalcPreview(CL, PaintPoints, cursor, LAction);
}

bool vxZeichenObjekt_InteractionClass::CalcPlaceFormPreview(int Nr, const twCollectedPointList *CL,
    std::vector<std::vector<MPunkt>> &PaintPoints, const MPunkt &LastCatchPoint, bool oneForm) const
{
    if (previewFed())
        return CalcPlaceFormPreviewFunction
            && CalcPlaceFormPreviewFunction(CL, PaintPoints, LastCatchPoint,
                oneForm ? vxAktion::actPlaceForm : vxAktion::actPlaceFormbyRectangle2);
    // As for CalcPreview: the construction object takes the picture point.
    MPunkt cursor = LastCatchPoint;
    if (!System2Zoom(Nr, cursor))
        return false;
    return ConstructionObject()->CalcPlaceFormPreview(CL, PaintPoints, cursor, oneForm);
}

MKartierungEintrag vxZeichenObjekt_InteractionClass::getKartierung(int, int KartNr) const
{
    const vx09Kartierungsverwaltung *m = getKartierungsverwaltung();
    return m ? m->GetKartierung(KartNr) : MKartierungEintrag {};
}

int vxZeichenObjekt_InteractionClass::AnzahlKartierungen(int) const
{
    const vx09Kartierungsverwaltung *m = getKartierungsverwaltung();
    return m ? m->AnzahlKartierungen() : vx09Kartierungsverwaltung::kTableSize;
}

bool vxZeichenObjekt_InteractionClass::getDirectAccessNr(int, int R, int G, int B, int &Res) const
{
    const twProjectManagementClass *project = getProjectManagement();
    const ColorCacheUnit *cache = project ? project->ColorCache() : nullptr;
    if (!cache)
        return false;
    Res = cache->getDirectAccessNr(R, G, B);
    return true;
}

bool vxZeichenObjekt_InteractionClass::handle_reHBogen_like_reHLinie(int) const
{
    return twvxDynamicSettingsClass::handle_reHBogen_like_reHLinie();
}

bool vxZeichenObjekt_InteractionClass::doLayerSync(int) const
{
    return twvxDynamicSettingsClass::doLayerSync();
}

vxCalibrationAction vxZeichenObjekt_InteractionClass::getCalibrationAction(int) const
{
    if (calibrationAction)
        return calibrationAction();
    if (isProjectManagementCreated())
        if (const twvxCalibrationClass *c = getProjectManagement()->Calibration())
            return c->lCalibrationAction;
    return vxCalibrationAction::calActNone;
}

bool vxZeichenObjekt_InteractionClass::Calibrating(int Nr) const
{
    return getCalibrationAction(Nr) != vxCalibrationAction::calActNone;
}

MParams vxZeichenObjekt_InteractionClass::GetParams(int, bool Active) const
{
    if (const twSettings *s = GetSettings())
        return s->GetParams(MElementTypes::etZeichnen, Active);
    return MParams {};
}

MFangvxEinstellungen vxZeichenObjekt_InteractionClass::getFangvxEinstellungen(int) const
{
    return CurrentFangvxEinstellungen();
}

void vxZeichenObjekt_InteractionClass::updateFangvxEinstellungen(int, int Fangweite,
    const std::optional<QStringList> &fangbareObjkte, int ZoomCatchWidth, bool bNoCatchPoints)
{
    MFangvxEinstellungen &f = CurrentFangvxEinstellungen();
    f.WeltFangweite = Fangweite;
    f.fangbareObjekte = fangbareObjkte;
    f.ZoomFangweite = ZoomCatchWidth;
    f.NoCatchPoints = bNoCatchPoints;
}

void vxZeichenObjekt_InteractionClass::Aborting(int) const
{
    prompt().error(tr("Das Format dieses Bildes wird nicht unterstützt."));
}

imageview::TIEBitmap &vxZeichenObjekt_InteractionClass::antialiaze(imageview::TIEBitmap &bitmap)
{
    return Antialiazer->antialiaze(bitmap);
}

imageview::TIEBitmap &vxZeichenObjekt_InteractionClass::antialiaze(
    imageview::TIEBitmap &bitmap, CommonStructs::TColor transparentColor)
{
    return Antialiazer->antialiaze(bitmap, imageview::colorOf(imageview::TColor(transparentColor)));
}

// ---- reading ------------------------------------------------------------------------------

const MDrawItem *vxZeichenObjekt_InteractionClass::item(int id) const
{
    const twDrawObject *d = GetActiveDrawObject();
    return d ? d->item(id) : nullptr;
}

std::vector<int> vxZeichenObjekt_InteractionClass::drawingOrder() const
{
    std::vector<int> order;
    const twDrawObject *d = GetActiveDrawObject();
    if (!d || !d->Paintbox())
        return order;
    std::unordered_map<int, int> idOfHandle;
    twItemList &list = d->items();
    for (int i = 0; i < list.Count(); ++i)
        if (const MDrawItem *e = list.get(i); e && e->Handle != -1)
            idOfHandle[e->Handle] = e->ID;
    TImageEnVect *s = d->Paintbox();
    for (int k = 0; k < s->ObjectsCount(); ++k)
        if (const auto it = idOfHandle.find(s->GetObjFromIndex(k)); it != idOfHandle.end())
            order.push_back(it->second);
    return order;
}

int vxZeichenObjekt_InteractionClass::Count() const
{
    const twDrawObject *d = GetActiveDrawObject();
    return d ? d->m_liveItems : 0;
}
