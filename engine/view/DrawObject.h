#pragma once

// The one channel through which the engine draws. Elements hand the
// interaction facade world records (lines, dimensions, points, arcs, texts,
// areas, pictures) and keep the ID it answers; the facade passes each call
// to the draw object of the active paint box, which keeps the world copy,
// makes a screen copy for snapping and picking, and builds the surface
// object. The draw object also draws what follows the cursor: rubber bands,
// the selection rectangle, the precision circle and the snap symbol.
//
// Repainting is switched by an owner-tagged lock, not a counter: a lock set
// with tag L is lifted only with tag L or tag 0, and lifting never repaints.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/elements/ConstructionRecords.h"
#include "engine/elements/ZeichenObjektRaumelementObjekt.h"
#include "engine/files/KartierungEintrag.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawItems.h"
#include "engine/view/vxAntialiazerClass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

class TImageEnVect;
class twAttributObjekt;
class twCollectedPointList;
class twConstructionObject;
class twZoomObject;
class vxZeichenObjekt_InteractionClass;

// Screen geometry a change has converted already, for the screen copy.
struct MConvertedScreenGeometry
{
    const CommonStructs::MLinie *line = nullptr;
    const CommonStructs::MFlaeche *area = nullptr;
};

class twDrawObject
{
public:
    // surface may be null: the draw object then keeps its items without
    // surface objects.
    twDrawObject(TImageEnVect *Zeichenform, vxZeichenObjekt_InteractionClass *facade);
    virtual ~twDrawObject();
    twDrawObject(const twDrawObject &) = delete;
    twDrawObject &operator=(const twDrawObject &) = delete;

    // ---- drawn items (world records in, IDs out) --------------------------------------
    int Add(twAttributObjekt *element, const CommonStructs::MLinie &Line);
    int Add(twAttributObjekt *element, const CommonStructs::MBemassung &Dim);
    int Add(twAttributObjekt *element, const CommonStructs::MZeichenpunkt &Point);
    int Add(twAttributObjekt *element, const CommonStructs::MBogen &Arc);
    int Add(twAttributObjekt *element, const CommonStructs::MText &Text);
    // -1 for an area without corners.
    int Add(twAttributObjekt *element, const CommonStructs::MFlaeche &Area);
    int Add(twAttributObjekt *element, const MBitmap &Bitmap);

    void Change(twAttributObjekt *element, int ID, int NewLayer, bool changePoints);
    void Change(twAttributObjekt *element, int ID, const CommonStructs::MLinie &NewLine, bool changePoints,
        MLinienStatus Stat);
    void Change(twAttributObjekt *element, int ID, const CommonStructs::MBemassung &NewDim, bool changePoints,
        MLinienStatus Stat);
    void Change(
        twAttributObjekt *element, int ID, const CommonStructs::MZeichenpunkt &NewPoint, bool changePoints);
    void Change(twAttributObjekt *element, int ID, const CommonStructs::MBogen &NewArc, bool changePoints);
    void Change(twAttributObjekt *element, int ID, const CommonStructs::MText &NewText, bool changePoints);
    void Change(twAttributObjekt *element, int ID, const CommonStructs::MFlaeche &NewArea, bool changePoints);
    void Change(twAttributObjekt *element, int ID, const MBitmap &NewBitmap, bool changePoints);

    void Delete(int ID);
    // Carries out the deletes held back while the facade releases a whole
    // drawing, in the order they were asked for.
    void flushReleased();
    int getPaintBoxID(int ID) const;
    void MoveToFront(int ID, int pID);
    void MoveToBack(int ID, int pID);
    void RemoveAllObjects();

    // ---- screen geometry ------------------------------------------------------------
    MPunkt getView(const MPunkt &P, bool &valid);
    std::vector<MPunkt> getView(const CommonStructs::MLinie &Line);
    std::vector<MPunkt> getView(const CommonStructs::MBemassung &Dim, bool doglobal2zoom);
    std::vector<MPunkt> getView(const CommonStructs::MText &Text);
    // Converts the corners in place and sets Groesse; every corner, then the
    // first again.
    std::vector<MPunkt> getView(CommonStructs::MFlaeche &Area);
    std::vector<MPunkt> getView(const CommonStructs::MBogen &Arc);

    // ---- rubber bands ---------------------------------------------------------------
    int AddXOR(const CommonStructs::MLinie &Line, bool useKartierung);
    int AddXOR(const CommonStructs::MBogen &Bogen);
    int AddXOR(const CommonStructs::MRechteck &Rechteck);
    int AddXOR(const CommonStructs::MFlaeche &Area);
    int AddXOR(const MBitmap &Bitmap);
    int AddXOR(const MCatchInformation &CatchInformation);
    int AddXOR_persistent(const CommonStructs::MBogen &Bogen);
    void ChangeXOR(int ID, const CommonStructs::MLinie &NewLine);
    void DelXOR(int Nr, twXORListe &aList);
    void DelXOR_persistent(int Nr);
    void DelLastXOR(CommonStructs::MElementTyp Typ);
    void CleanUpXOR();
    void CleanUpXOR_persistent();
    // A closed dotted polygon of picture points; its handle.
    int ZeichneXORPolygon(const std::vector<MPunkt> &PL);
    void createPrecisionCircle(const CommonStructs::MBogen &Bogen);
    void removePrecisionCircle();
    void Select(int x1, int y1, int x2, int y2);
    void Deselect();
    bool TestIfHelpLine(CommonStructs::MLinie &EineLinie);
    // P in picture pixels; CL the collected points (may be null).
    void CursorMoved(const MPunkt &P, bool mitFang, const twCollectedPointList *CL,
        CommonStructs::vxAktion LAction, bool TransformationFollows);

    // ---- repainting -----------------------------------------------------------------
    bool getUpdateEnabled() const;
    void setUpdateEnabled(bool updateEnabled, int lock);
    int updateLock() const { return LupdateenabledLock; }
    void update();
    void ForceUpdate();
    void PerformUpdate();
    void Refresh();
    void Reset() { }
    void Resample(int newWidth, int newHeight);
    static CommonStructs::TColor GetBackgroundColor() { return 0xFFFFFF; }

    // ---- reading ------------------------------------------------------------------------
    MDrawItem *item(int ID) const;
    twItemList &items() const;
    TImageEnVect *Paintbox() const { return m_surface; }
    vxZeichenObjektvxRaumelementObjektClass &roomElementAdapter()
    {
        return vxZeichenObjektvxRaumelementObjekt;
    }
    MPunkt cursorVector() const { return m_cursorVector; }

    std::array<int, 4> LSelectionRectangleIndex {-1, -1, -1, -1};
    bool LdoPictureOp = false;
    bool aXORPolygonpainted = false;
    bool LZeichnenAktiv = false;
    bool LDoUpdateContstructPreview = true;
    QString LLastDisplayedImage;
    int LNr = 0;
    int XORPolygonID = -1;
    int LPrecisionCircleIndex = -1;
    MPunkt LlastMouseMovePoint;
    vxZeichenObjekt_InteractionClass *Owner = nullptr;

    // The preview of a construction under way, as the construction object
    // gives it: point lists of world points. Empty until one is set.
    using PreviewFunction
        = std::function<bool(const twCollectedPointList *CL, std::vector<std::vector<MPunkt>> &PaintPoints,
            const MPunkt &cursor, CommonStructs::vxAktion LAction)>;

private:
    friend class vxZeichenObjekt_InteractionClass;

    template <typename R>
    int addItem(twAttributObjekt *element, CommonStructs::MElementTyp kind, const R &record);
    template <typename R>
    MDrawItem *itemOf(int ID, twAttributObjekt *element);
    void draw(MDrawItem &item);
    void drawPoint(MDrawItem &item);
    void drawLine(MDrawItem &item);
    void drawDimension(MDrawItem &item);
    void drawText(MDrawItem &item);
    void drawArea(MDrawItem &item);
    void drawBitmap(MDrawItem &item);
    void drawArc(MDrawItem &item);
    // Converts the corners in place and sets Groesse.
    void areaToView(CommonStructs::MFlaeche &Area);
    // The converted corners as the surface's ring (every corner, then the
    // first again), in storage the draw object keeps.
    const std::vector<QPointF> &ringOf(const CommonStructs::MFlaeche &screen);
    void removeScreenCopy(MDrawItem &item);
    void removeScreenCopy(CommonStructs::MElementTyp kind, int screenIndex);
    using Converted = MConvertedScreenGeometry;
    void refreshScreenCopy(MDrawItem &item, Converted converted = {});
    bool visible(const MDrawItem &item) const;
    void setPointAttributes(int h, const CommonStructs::MZeichenpunkt &p);
    void setLineAttributes(int h, const CommonStructs::MParams &params, bool boundingline);
    void setDimensionAttributes(int h, const CommonStructs::MParams &params);
    void setTextAttributes(int h, const CommonStructs::MText &t);
    void setAreaAttributes(int h, const CommonStructs::MFlaeche &a);
    void setArcAttributes(int h, const CommonStructs::MBogen &b);
    void finishChange(MDrawItem &item, CommonStructs::MPrioritaet prio, Converted converted = {});
    // The world line on the screen: its points converted, a help line
    // stretched over the picture.
    CommonStructs::MLinie lineOnScreen(const CommonStructs::MLinie &world);
    void toScreen(CommonStructs::MLinie &line);
    // The template as the surface's new object, in the priority's draw order.
    int makeObject(CommonStructs::MPrioritaet prio);
    // The arc's polyline in zoom coordinates and its area in the world.
    std::vector<MPunkt> arcPolyline(const CommonStructs::MBogen &world, bool &help, double &area);
    void loadPicture(const MBitmap &b);
    void paintOnDXFLayer(const CommonStructs::MParams &params, const MPunkt &a, const MPunkt &b);
    // The GUID of the current stretch view, stamped on every screen copy.
    QUuid fangStretchGUID() const;

    // Rubber bands (DrawObjectXOR.cpp).
    int addXOREntry(twXORListe &list, CommonStructs::MElementTyp kind, MDrawRecord record);
    int drawXORLine(CommonStructs::MLinie line);
    int DrawXORArc(const CommonStructs::MBogen &Bogen);
    int DrawSnapSymbol(const MCatchInformation &Info);
    int DrawBitmapSymbol(const MBitmap &Bitmap);
    int drawSymbol(const MPunkt &P, const MPunkt *extension, CommonStructs::IEVect_vx10Command command);
    void ApplyAnchorCode(MPunkt &P, const MPunkt &Vector) const;
    bool RedrawXOREntries(const MPunkt &Vector);
    bool DrawPreview(const twCollectedPointList *CL, CommonStructs::vxAktion LAction,
        bool TransformationFollows, const MPunkt &cursor);
    bool DrawPreviewPolylines(
        std::vector<std::vector<MPunkt>> &PaintPoints, CommonStructs::vxAktion LAction, bool placeForm);
    void removeXORObjects(twXORListe &list);
    void lockedPaint(const std::function<void()> &work);

    bool System2Zoom(MPunkt &p) const;
    bool Zoom2System(MPunkt &p) const;
    vxZeichenObjekt_vxFangObjekt_Unit &fang() const;

    // Records of deleted items and screen copies, kept for the next ones:
    // a drawing deleted and drawn again allocates none.
    template <typename R>
    std::vector<std::unique_ptr<R>> &spares();
    template <typename R>
    std::unique_ptr<R> takeSpare();
    template <typename R>
    void keepSpare(std::unique_ptr<R> record);
    std::tuple<std::vector<std::unique_ptr<MDrawItem>>, std::vector<std::unique_ptr<CommonStructs::MZeichenpunkt>>,
        std::vector<std::unique_ptr<CommonStructs::MLinie>>, std::vector<std::unique_ptr<CommonStructs::MBogen>>,
        std::vector<std::unique_ptr<CommonStructs::MText>>, std::vector<std::unique_ptr<CommonStructs::MFlaeche>>,
        std::vector<std::unique_ptr<MBitmap>>, std::vector<std::unique_ptr<CommonStructs::MBemassung>>>
        m_spares;
    std::vector<QPointF> m_ring;

    QPointer<TImageEnVect> m_surfaceGuard;
    TImageEnVect *m_surface = nullptr;
    vxZeichenObjektvxRaumelementObjektClass vxZeichenObjektvxRaumelementObjekt;
    bool m_dying = false;
    int LupdateenabledLock = 0;
    bool m_updateEnabled = true;
    int m_dxfLayer = -1;
    MPunkt m_cursorVector;
    int m_liveItems = 0;
    // Items deleted while the facade releases, with their IDs: gone for
    // every reader, their surface objects and screen copies still to go.
    std::vector<std::pair<int, std::unique_ptr<MDrawItem>>> m_released;
    // What the release reads of each item before it goes, kept between
    // releases: freeing a drawing again allocates nothing.
    std::vector<std::pair<CommonStructs::MElementTyp, int>> m_releasedCopies;
    std::vector<int> m_releasedHandles;
};

class vxZeichenObjekt_InteractionClass
{
    Q_DECLARE_TR_FUNCTIONS(vxZeichenObjekt_InteractionClass)

public:
    // The records the element side hands over in one form.
    using Record = std::variant<CommonStructs::MLinie, CommonStructs::MBemassung, CommonStructs::MBogen,
        CommonStructs::MText, CommonStructs::MFlaeche>;
    using Item = MDrawItem;
    struct EmptyTag
    {
    };

    // A facade with one draw object on a hidden surface of its own, for
    // elements drawn without a window (loading, tests, exports).
    vxZeichenObjekt_InteractionClass();
    // No draw object registered.
    explicit vxZeichenObjekt_InteractionClass(EmptyTag);
    ~vxZeichenObjekt_InteractionClass();
    vxZeichenObjekt_InteractionClass(const vxZeichenObjekt_InteractionClass &) = delete;
    vxZeichenObjekt_InteractionClass &operator=(const vxZeichenObjekt_InteractionClass &) = delete;

    // ---- registration ---------------------------------------------------------------
    void init(TImageEnVect *Zeichenform);
    void registerPaintbox(TImageEnVect *Zeichenform);
    int registervxZeichenObjekt(const twDrawObject *) const;
    bool unregistervxZeichenObjekt(twDrawObject *vxZeichenObjekt);
    void initPB(TImageEnVect *PaintB);
    void MainformCreated();
    twDrawObject *GetActiveDrawObject() const;
    TImageEnVect *PaintBox() const;
    TImageEnVect *PaintBox(int Nr) const;
    TImageEnVect *PaintBox(QObject *Sender) const;
    int PaintBoxCount() const { return LZeichenObjLength; }
    int Width() const;
    int Height() const;
    // The number of the active paint box, counted from 1.
    static int ActivePaintBoxNr;
    vxZeichenObjekt_vxFangObjekt_Unit &fangObjekt() { return *m_fang; }
    twCatchObject *CatchObject() const { return m_fang->CatchObject(); }

    // ---- drawn items ----------------------------------------------------------------
    template <typename R>
    int Add(twAttributObjekt *element, const R &record)
    {
        twDrawObject *d = GetActiveDrawObject();
        return d ? d->Add(element, record) : -1;
    }
    int Add(twAttributObjekt *element, const Record &record);
    void Change(twAttributObjekt *element, int ID, int NewLayer, bool changePoints);
    template <typename R>
    void Change(twAttributObjekt *element, int ID, const R &record, bool changePoints)
    {
        if (twDrawObject *d = GetActiveDrawObject())
            d->Change(element, ID, record, changePoints);
    }
    template <typename R>
    void Change(twAttributObjekt *element, int ID, const R &record, bool changePoints, MLinienStatus Stat)
    {
        if (twDrawObject *d = GetActiveDrawObject())
            d->Change(element, ID, record, changePoints, Stat);
    }
    // The element side's forms: the record as a variant.
    void Change(twAttributObjekt *element, int ID, bool changePoints, const Record &record);
    void Change(
        twAttributObjekt *element, int ID, MLinienStatus status, bool changePoints, const Record &record);
    void Delete(int ID);
    // While one lives, deletes are held back and carried out together when
    // the last one ends: a whole drawing goes in one pass over the surface.
    // Items go for every reader at once; IDs are handed out again only after.
    class ReleaseBatch
    {
    public:
        explicit ReleaseBatch(vxZeichenObjekt_InteractionClass *facade);
        ~ReleaseBatch();
        ReleaseBatch(const ReleaseBatch &) = delete;
        ReleaseBatch &operator=(const ReleaseBatch &) = delete;

    private:
        vxZeichenObjekt_InteractionClass *m_facade;
    };
    bool releasing() const { return m_releaseDepth > 0; }
    int getPaintBoxID(int ID) const;
    void MoveToFront(int ID, int pID = -1);
    void MoveToBack(int ID, int pID = -1);
    void RemoveAllObjects();

    // ---- pass-through to the active draw object ---------------------------------------
    template <typename... A>
    int AddXOR(A &&...a)
    {
        twDrawObject *d = GetActiveDrawObject();
        return d ? d->AddXOR(std::forward<A>(a)...) : -1;
    }
    void DelLastXOR(CommonStructs::MElementTyp Typ);
    void CleanUpXOR();
    void CleanUpXOR_persistent();
    void createPrecisionCircle(const CommonStructs::MBogen &Bogen);
    void removePrecisionCircle();
    void Select(int x1, int y1, int x2, int y2);
    void Deselect();
    bool TestIfHelpLine(CommonStructs::MLinie &EineLinie);
    void CursorMoved(const MPunkt &P, bool mitFang, const twCollectedPointList *CL,
        CommonStructs::vxAktion LAction, bool TransformationFollows);
    // Does nothing without an active draw object.
    void setUpdateEnabled(bool updateEnabled, int lock);
    bool getUpdateEnabled() const;
    void ForceUpdate();
    void update();
    // The surface's PerformUpdate.
    void Refresh();

    // ---- the active draw object's fields -------------------------------------------------
    bool GetzeichnenAktiv() const;
    void SetzeichnenAktiv(bool value);
    bool GetDoUpdateContstructPreview() const;
    void SetDoUpdateContstructPreview(bool value);
    bool GetdoPictureOperation() const;
    void SetdoPictureOperation(bool value);
    QString GetLastDisplayedImage() const;
    void SetLastDisplayedImage(const QString &value);
    int GetPrecisionCircleIndex() const;
    MPunkt GetLastMouseMovePoint() const;

    // ---- settings of the active paint box, applied to its surface -------------------------
    void setZoom(double val);
    double getZoom() const;
    void setViewX(int val);
    void setViewY(int val);
    int getViewX() const;
    int getViewY() const;
    void setCursor(const QCursor &cursor);
    void setzoomtopoint(bool val);
    void setOrthoMode(bool val);
    void setMouseHint(const QString &MH);
    void clear();
    void setPaintVectElemswithUpdate(bool val);
    void setForceUpdateenabled(bool val);
    void PaintboxFit();
    void UpdateScrollBars();
    void Select2(int x1, int y1, int x2, int y2);
    // Qt paints every widget through its back buffer: the flag is kept for
    // those who ask, the painting is the same either way.
    void setPaintBoxDoublebuffered(bool val);
    bool paintBoxDoublebuffered() const { return fDoubleBuffer; }
    void setPaintBoxBackground(CommonStructs::TColor RGB);

    // ---- services for elements and draw objects ---------------------------------------
    bool System2Zoom(int Nr, MPunkt &EinPunkt) const;
    bool Zoom2System(int Nr, MPunkt &EinPunkt) const;
    template <typename T>
    bool IsVisible(int, const T &) const
    {
        return true;
    }
    MPunkt getBildMax(int Nr) const;
    MPunkt DoOrtho(int Nr, MPunkt &P, const twCollectedPointList *CL, CommonStructs::vxAktion LAction) const;
    bool CalcPreview(int Nr, const twCollectedPointList *CL, std::vector<std::vector<MPunkt>> &PaintPoints,
        const MPunkt &LastCatchPoint, CommonStructs::vxAktion LAction) const;
    bool CalcPlaceFormPreview(int Nr, const twCollectedPointList *CL,
        std::vector<std::vector<MPunkt>> &PaintPoints, const MPunkt &LastCatchPoint, bool oneForm) const;
    // The construction under way, as the construction object keeps it (or
    // the stand-ins below while a preview feed is set).
    MPlaceFormInformation getPlaceFormInformation(int) const;
    void setPlaceFormInformation(int, const MPlaceFormInformation &info);
    MParallelshapeInformation getParallelshapeInformation(int) const;
    CommonStructs::MRaumElemente getConstructionElem(int) const;
    // The project's construction object, else this facade's own.
    twConstructionObject *ConstructionObject() const;
    MKartierungEintrag getKartierung(int Nr, int KartNr) const;
    int AnzahlKartierungen(int Nr) const;
    bool getDirectAccessNr(int Nr, int R, int G, int B, int &Res) const;
    bool handle_reHBogen_like_reHLinie(int Nr) const;
    bool doLayerSync(int Nr) const;
    vxCalibrationAction getCalibrationAction(int Nr) const;
    bool Calibrating(int Nr) const;
    CommonStructs::MParams GetParams(int Nr, bool Active) const;
    MFangvxEinstellungen getFangvxEinstellungen(int Nr) const;
    int getWeltFangweite(int Nr) const { return getFangvxEinstellungen(Nr).WeltFangweite; }
    void updateFangvxEinstellungen(int Nr, int Fangweite, const std::optional<QStringList> &fangbareObjkte,
        int ZoomCatchWidth, bool bNoCatchPoints);
    static double GetVirtualPictureFrameWidth(int) { return 20.0; }
    static int CornerSize(int) { return 6; }
    static int PointDrawSize(int) { return 6; }
    void Aborting(int Nr) const;

    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &bitmap);
    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &bitmap, CommonStructs::TColor transparentColor);

    // The exports multiply stretched coordinates by this factor after
    // shifting them by the stretch's offset.
    double ExportScaleFactor = 1.0;

    // A preview feed that stands in for the construction object while set
    // (drawing tests feed fixed polylines); the facade then answers the
    // kind, form placement and parallel shape from the fields below.
    twDrawObject::PreviewFunction CalcPreviewFunction;
    twDrawObject::PreviewFunction CalcPlaceFormPreviewFunction;
    MPlaceFormInformation PlaceFormInformation;
    MParallelshapeInformation ParallelshapeInformation;
    CommonStructs::MRaumElemente ConstructionElem = CommonStructs::MRaumElemente::reNone;
    // The calibration object used without a project object.
    std::function<vxCalibrationAction()> calibrationAction;

    // ---- reading the active draw object's items ---------------------------------------
    const Item *item(int id) const;
    template <typename T>
    const T *record(int id) const
    {
        const Item *i = item(id);
        return i ? i->as<T>() : nullptr;
    }
    // Item IDs in the surface's paint order, back to front.
    std::vector<int> drawingOrder() const;
    // Items alive.
    int Count() const;

    // The facade of the running engine; null when none.
    static vxZeichenObjekt_InteractionClass *instance();
    static void setInstance(vxZeichenObjekt_InteractionClass *facade);

private:
    int m_releaseDepth = 0;
    int LZeichenObjLength = -1;
    bool fDoubleBuffer = true;
    // Draw objects unregistered by a caller who did not free them.
    std::vector<std::unique_ptr<twDrawObject>> m_detached;
    std::vector<std::unique_ptr<twDrawObject>> LZeichenObj;
    std::unique_ptr<twvxAntialiazerClass> Antialiazer;
    std::unique_ptr<vxZeichenObjekt_vxFangObjekt_Unit> m_fang;
    std::unique_ptr<TImageEnVect> m_ownSurface;
    std::unique_ptr<twConstructionObject> m_ownConstr;
    bool previewFed() const { return CalcPreviewFunction || CalcPlaceFormPreviewFunction; }
};
