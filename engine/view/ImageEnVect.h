#pragma once

// The drawing surface: the vector view over the picture on which the engine
// shows its elements. It adds to every object the engine's parameters (draw
// order, mappings, surface role, visibility, activity, construction command),
// draws bitmaps, texts and the filled surfaces with their holes in its two
// painting passes, and keeps the mouse hint, the centre-point marker, the
// selection rectangle and the drag information.
//
// What the view underneath leaves to this class, and how it is settled here:
// - Fills: each surface of a mapping is filled as its screen polygon (winding
//   rule); a hole that meets it cuts it exactly, as a region. Polygons have
//   no point limit.
// - The mouse hint and the centre marker are ordinary objects; the hint is
//   made visible and always shown (draw order 1024), whatever the template
//   held before.
// - Texts in the system's style are drawn at the screen zoom; in the plain
//   style at the normalized font size.

#include "engine/view/PolygonHashtableEntry.h"
#include "engine/view/SurfaceFillState.h"
#include "engine/view/VectorRecords.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The surface's object record: the view's record with the engine's
// parameters.
struct KvoVectObject : imageview::VectObject
{
    std::unique_ptr<imageview::VectObject> clone() const override
    {
        return std::make_unique<KvoVectObject>(*this);
    }
    void assign(const imageview::VectObject &from) override
    {
        assignBase(from);
        kvoParams = static_cast<const KvoVectObject &>(from).kvoParams;
    }
    MKvoParams kvoParams;
};

// The objects of one mapping, surfaces in front (see TPolygonHashtableEntry).
struct SurfaceBucket : TBucketList<KvoVectObject *>
{
    int pnr = 0;
    bool pused = false;
};

class TImageEnVect : public imageview::TImageEnVectBasicClass
{
    Q_OBJECT

public:
    using TColor = imageview::TColor;
    using TBrushStyle = imageview::TBrushStyle;
    using TPenStyle = imageview::TPenStyle;
    using TIEVObjectKind = imageview::TIEVObjectKind;
    using IEVect_vx10Command = CommonStructs::IEVect_vx10Command;
    using IEVect_vx10CommandSet = CommonStructs::IEVect_vx10CommandSet;

    static constexpr int kMappings = 1021; // -1 .. 1019
    static constexpr int kDrawOrders = 1025; // 0 .. 1024

    explicit TImageEnVect(QWidget *parent = nullptr);
    ~TImageEnVect() override;

    KvoVectObject *GetKvoObj(int handle) { return static_cast<KvoVectObject *>(GetObj(handle)); }

    // The colour cache's tables for tinting areas over the picture (not
    // owned; set by the colour cache, null until then).
    const cachedColorValuesArray *PcachedColors = nullptr;
    const std::uint8_t *pRGBMiddleValueTable = nullptr;

    // Attribute setters: handle -1 writes the template and never repaints,
    // any other handle repaints once after the change.
    void SetObjRenderWithAlphaChannel(int handle, bool value);
    void SetObjFFPDirectAccessNr(int handle, int value);
    void SetObjFFPAlphaBitmapOperation(int handle, MAlphaBitmapOperation value);
    void SetObjIsActive(int handle, bool value);
    // Throws std::range_error for a value outside 0..1024, before any change.
    void SetObjDrawOrder(int handle, int value);
    void SetObjBrushStyle2(int handle, TBrushStyle value);
    void SetObjxAbzug(int handle, MSurfaceType value);
    void SetObjVisible(int handle, bool value);
    void SetObjConstructionCommand(int handle, IEVect_vx10Command value);
    void SetObjBrushColor2(int handle, TColor value);
    // Values outside -1..1019 are ignored.
    void SetObjGroupNr(int handle, int value);
    void SetObjGroupNr2(int handle, int value);

    // Several attributes written under one look-up: the template (-1)
    // never repaints, any other handle once. write gets the record; the
    // checked fields go through setDrawOrder and setGroupNrs.
    template <typename F>
    void SetObjAttributes(int handle, F &&write)
    {
        KvoVectObject *obj = GetKvoObj(handle);
        if (!obj)
            return;
        write(*obj);
        if (handle != -1)
            Update();
    }
    // As SetObjDrawOrder, on a record in hand.
    void setDrawOrder(KvoVectObject &obj, int value);
    // As SetObjGroupNr and SetObjGroupNr2, on a record in hand.
    void setGroupNrs(KvoVectObject &obj, int nr, int nr2);
    // AddNewObject, the new object's draw order then order(the draw order
    // it took from the template); one repaint.
    template <typename F>
    int AddNewObjectOrdered(F &&order)
    {
        const auto [handle, raw] = addFromTemplate();
        auto &obj = static_cast<KvoVectObject &>(*raw);
        setDrawOrder(obj, order(obj.kvoParams.DrawOrder));
        Update();
        return handle;
    }

    IEVEctFloodFillingParams getFloodFillingParams(int nr);
    void SetFloodFillingParams(int nr, const IEVEctFloodFillingParams &params);

    // Updates.
    void PerformUpdate();
    void ForceUpdate() override;
    void resetDisplay();
    double getNormalizedFontSize() const;

    // Hint, centre marker, selection rectangle.
    void SetMouseHint(const QString &value);
    QString MouseHint() const { return LHintText; }
    int hintHandle() const { return LHintindex; }
    void Setzoomtopoint(bool value);
    bool zoomtopoint() const { return lzoomcentered; }
    void ZeichneCenterpunkt();
    int centerPointHandle() const { return centerpointHandle; }
    void Select2(double x1, double y1, double x2, double y2);
    int selectionRectangleHandle() const { return LSelectionRectangleIndex; }
    void DeSelect() override;

    // Drawing onto another target (printing, export).
    void DrawVectsTo(QPainter &canvas, const QRect &printRect, double penFactor, bool withFilling,
        double textFactor, bool withSelection, bool antialias);
    void DrawVectsTo(QImage &target, const QRect &printRect, double penFactor, bool withFilling,
        double textFactor, bool withSelection, bool antialias);

    // Visibility of commands.
    static IEVect_vx10CommandSet completeVisibleConstructionCommandSet();
    static IEVect_vx10CommandSet getAlwaysVisibleConstructionCommandSet();
    static bool isAlwaysVisibleConstructionCommand(int command);
    bool isVisibleCommand(const imageview::VectObject &obj) override;
    bool isVisibleCommand(IEVect_vx10Command command) const;

    bool isDrawable(TIEVObjectKind kind, int index) override;

    // Drag information.
    void setDragging(bool value);
    bool isDragging() const { return lDragging; }
    // A new list; the caller owns it.
    std::unique_ptr<DragInformationList> getObjectsAt(int x, int y);
    void DragOver(QObject *source, int x, int y, bool &accept) override;
    void DragDrop(QObject *source, int x, int y) override;

    // Public fields the engine writes directly.
    bool LOrthoMode = false;
    // Zoom limits (percent), set when a picture is loaded.
    int zoomMaxp = 0;
    int zoomMinp = 0;
    bool LForceUpdateenabled = true;
    bool LDrawBitmaps = true;
    bool LPaintVectElemswithUpdate = false;
    TBrushStyle LSelectionBrushStyle = TBrushStyle::bsSolid;
    TColor LSelectionColor = 0;
    int LSelectionPenWidth = 0;
    TPenStyle LSelectionPenStyle = TPenStyle::psSolid;
    const QImage *LSelectionBrushBitmap = nullptr;
    bool LoldSelectionStyle = false;
    bool LNoGlobalImitCheck = false;
    std::array<bool, kDrawOrders> UsedDrawOrders {};
    int minusedKart = 1021;
    int maxusedKart = -2;
    bool ResetTextEditingAllowed = true;
    bool DrawObjectText_Quiro_Style = true;
    IEVect_vx10CommandSet visibleElements;
    imageview::TIEVObjectKindSet visibleElementKinds;
    bool ClipPolygonsToBitmap = false;
    bool showBounding = true;
    bool showFilling = true;
    bool showBitmapAsBrush = false;
    bool LFontSizeNormalized = true;
    std::array<bool, kMappings> dopreDraw {};
    double CenterPunktDurchmesser = 5;
    TColor CenterPunktFarbe = 0x0000FF;
    QPointF Zoompoint;
    DragInformationList DragEnteredObjects;

    TObjectAddedEvent ObjectAdded;
    std::function<void(const TDragInformation &)> DragObjectEnter;
    std::function<void(const TDragInformation &)> DragObjectLeave;
    std::function<void(const TDragInformation &, int, int)> DragObjectDrop;
    std::function<void(QObject *)> ObjectsDropped;

    // Switches of the view's bitmap handling, global to the program.
    static bool doEncapsulateBMP;
    static bool Draw24BitBitmaps;
    static bool Draw1BitBitmaps;

protected:
    std::unique_ptr<imageview::VectObject> createObjectRecord() const override;
    int AddObjectRecord(std::unique_ptr<imageview::VectObject> obj) override;
    QRectF GetSelectedObjectsRect() override;
    void ShowMouseHintObject(int x, int y) override;
    int drawIndexOf(const imageview::VectObject &obj) const override;
    bool getDrawBitmaps() override { return LDrawBitmaps; }
    void PaintObjectsPass1(
        QPainter &canvas, bool flag, const imageview::DrawDest &dest, QImage *back) override;
    void PaintObjectsPass2(
        QPainter &canvas, bool flag, const imageview::DrawDest &dest, QImage *back) override;
    TColor getSelectionColor() override { return LSelectionColor; }
    bool getoldSelectionStyle() override { return LoldSelectionStyle; }
    TPenStyle getSelectionPenStyle() override { return LSelectionPenStyle; }
    int getSelectionPenWidth() override { return LSelectionPenWidth; }
    TBrushStyle getSelectionBrushStyle() override { return LSelectionBrushStyle; }
    bool getNoGlobalImitCheck() override { return LNoGlobalImitCheck; }
    void DrawLabelBox(QPainter &canvas, int x, int y, const QString &text, int fontHeight) override;
    bool invisibleElementKinds(TIEVObjectKind kind) override { return visibleElementKinds.contains(kind); }
    bool getResetTextEditingAllowed() override { return ResetTextEditingAllowed; }
    bool getOrthoMode() override { return LOrthoMode; }

private:
    friend class SurfacePainter;

    void widenUsedMappings(int value);
    // Throws std::range_error outside 0..1024, else marks the order used.
    void markDrawOrder(int value);
    static constexpr bool isMappingNr(int value) { return value >= -1 && value <= 1019; }
    // Sets field to value when it is a mapping number.
    void takeGroupNr(int &field, int value);
    bool objectHit(const KvoVectObject &obj, int bx, int by) const;
    bool layerHit(const imageview::PictureLayer &layer, int bx, int by) const;

    // Painting (SurfacePainting.cpp).
    void BuildPolygonHashtable();
    void FillAllMappings(
        QPainter &canvas, bool fill, bool overlay, const imageview::DrawDest &dest, bool flag);
    void FillMappingSurfaces(SurfaceBucket &entry, int mapping, QPainter &canvas, int right, int bottom,
        bool flag, bool overlay, bool fill, const imageview::DrawDest &dest);
    // The object's polygon on the target, closed and cut to what is painted,
    // and its box; false when the object is not filled or cut (too few
    // points, invisible, off the view, open, nothing of it painted).
    bool fillPolygon(const KvoVectObject &obj, const imageview::DrawDest &dest, bool flag, QPolygon &polygon,
        QRect &bounds);
    void DrawKindsOfOrder(TIEVObjectKind kind, QPainter &canvas, int pass, const imageview::DrawDest &dest,
        int order, bool flag);
    void KvoDrawObject(QPainter &canvas, const KvoVectObject &obj, bool re, const imageview::DrawDest &dest);

    bool lDragging = false;
    bool inForceUpdate = false;
    bool Ldoshowhint = false;
    int LHintindex = -1;
    QString LHintText;
    int centerpointHandle = -10;
    bool lzoomcentered = false;
    int LSelectionRectangleIndex = -1;

    SurfaceBucket globalHoleList;
    std::vector<SurfaceBucket> PolygoneHashtable; // index mapping + 1

    SurfaceFillState m_fill;
};
