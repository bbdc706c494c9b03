#pragma once

// The vector view under the engine's drawing surface: a picture (QImage) with
// picture layers, zoom and scroll as one transform, and a list of vector
// objects addressed by stable integer handles. The drawing surface derives
// from it and overrides its hooks.
//
// What this view settles itself:
// - Handles are given out in ascending order from 0 and never reused while
//   the view lives. Handle -1 is the template record, copied into every new
//   object; -2 is the object added last (none once it is removed). Any other
//   handle that is not an object of this view is ignored by every call.
// - Setters write the record; on a real handle they then call Update(), which
//   repaints once unless the update state is off (set_updateenabled(false));
//   on the template they never repaint.
// - Coordinates: screen = (bitmap - view origin) x zoom / 100; the picture
//   starts at the top left of the control. Integer screen-to-bitmap
//   conversion rounds down.
// - Layers: layer 0 is the picture; further layers lie over it at their
//   position, drawn in order when visible, each with a GUID of its own, at
//   their resized size, with their transparency and render operation. One
//   of them is current. The visible canvas spans the picture and the extent
//   set with setMaxLayerWidth and setMaxLayerHeight.
// - Painting runs PaintObjectsPass1, the basic objects, PaintObjectsPass2 and
//   the basic objects in second-pass mode. Basic objects are lines, boxes,
//   ellipses, circles, arcs and polyline outlines, drawn in list order with
//   their pen (width in screen pixels, 0 is one pixel) and, except polylines,
//   their brush; polyline points are scaled from their base box into the
//   object's box. Texts and bitmaps are not basic objects: the passes draw
//   them through DrawTextObject and DrawBitmapObject. Each basic object must
//   pass isVisibleCommand, invisibleElementKinds and isDrawable, and lie in
//   the visible picture rectangle unless it has ievnoCheckBounds, the paint
//   flag is set or getNoGlobalImitCheck holds.
// - Second-pass mode draws the selection marks: a frame round the box of
//   every selected object in the selection pen, with eight grips filled in
//   the selection brush in the old selection style, and round several
//   selected objects the frame of GetSelectedObjectsRect.
// - There is no in-place text editing and no animated rubber-band line of the
//   view's own; the hooks that serve them belong to the surface.

#include "common/enginehelpers/DrawingCodes.h"
#include "common/records/Enumerations.h"
#include "platform/imageview/IEBitmap.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QUuid>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class QPainter;
class QMouseEvent;
class QPlainTextEdit;
class QScrollBar;
class QPainterPath;

namespace imageview {

// A colour as the stored files keep it: $00BBGGRR.
using TColor = std::uint32_t;
QColor colorOf(TColor color);
TColor tcolorOf(const QColor &color);

enum class TIEVObjectKind : std::uint8_t {
    iekNONE,
    iekLINE,
    iekBOX,
    iekELLIPSE,
    iekARC,
    iekBITMAP,
    iekTEXT,
    iekRULER,
    iekPOLYLINE,
    iekANGLE,
    iekMEMO,
    iekLINELABEL,
    iekEXTENDED,
    iekFILLINGS,
    iekCIRCLE,
    iekUNKNOWN,
    iekLAYERBITMAP,
};
using TIEVObjectKindSet = CommonStructs::MEnumSet<TIEVObjectKind, 32>;

// The pen styles of the mapping files, drawn through ToQtPenStyle.
using ::TPenStyle;
enum class TBrushStyle : std::uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};
enum class TIEAlignment : std::uint8_t { iejLeft, iejRight, iejCenter, iejJustify };

enum class TIEVStyleFlag : std::uint8_t {
    ievsSelectable,
    ievsMoveable,
    ievsSizeable,
    ievsVisible,
    ievnoCheckBounds,
    ievClosePoly,
    ievWithBox,
    ievBoundingline,
};
using TIEVStyle = CommonStructs::MEnumSet<TIEVStyleFlag, 8>;

// Pen width on another target (printing, export) under the pen factor.
int DrawDestPenWidth(int penWidth, double factor);
Qt::BrushStyle qtBrushStyle(TBrushStyle style);

struct TIEVObjectKoords
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The box the polygon points are given in; they are scaled from it to
    // the object's box.
    double PolyBaseX1 = 0, PolyBaseY1 = 0, PolyBaseX2 = 0, PolyBaseY2 = 0;
    std::vector<QPointF> PolyPoints;
    bool PolyClosed = false;
};

struct TIEVObjectStyle
{
    TColor PenColor = 0;
    TPenStyle PenStyle = TPenStyle::psSolid;
    int PenWidth = 1;
    TColor BrushColor = 0xFFFFFF;
    TBrushStyle BrushStyle = TBrushStyle::bsClear;
    TColor BrushColor2 = 0xFFFFFF;
    TBrushStyle BrushStyle2 = TBrushStyle::bsClear;
    TIEVStyle Style {TIEVStyleFlag::ievsSelectable, TIEVStyleFlag::ievsMoveable, TIEVStyleFlag::ievsSizeable,
        TIEVStyleFlag::ievsVisible};
    QString Text;
    QString FontName = QStringLiteral("Arial");
    int FontHeight = 20;
    double FontAngle = 0;
    TIEAlignment TextAlign = TIEAlignment::iejLeft;
    // 1 bold, 2 italic, 4 underline, 8 strike-out, added.
    std::uint8_t FontStyles = 0;
    // Of a text: 255 opaque .. 0 invisible.
    int Transparency = 255;
};

struct TIEVObjectControl
{
    int BitmapIdx = -1;
    int ID = -1;
};

// One vector object. The surface derives its record from it.
struct VectObject
{
    virtual ~VectObject() = default;
    virtual std::unique_ptr<VectObject> clone() const { return std::make_unique<VectObject>(*this); }
    // Copies every field of from, an object of the same type, into this one,
    // reusing this one's storage; the view's bookkeeping stays.
    virtual void assign(const VectObject &from) { assignBase(from); }

    TIEVObjectKoords Koords;
    TIEVObjectStyle ObjStyle;
    TIEVObjectKind Kind = TIEVObjectKind::iekNONE;
    TIEVObjectControl control;

    int polyCount() const { return int(Koords.PolyPoints.size()); }
    // Polygon point i in bitmap coordinates (scaled from the base box into
    // the object's box; a scale whose divisor is 0 is 1).
    QPointF polyPointInBitmap(int i) const;

protected:
    void assignBase(const VectObject &from)
    {
        const int handle = m_handle;
        const std::size_t at = m_orderPos;
        *this = from;
        m_handle = handle;
        m_orderPos = at;
    }

private:
    friend class TImageEnVectBasicClass;
    // Kept by the view holding the object: its handle (-1 outside a view)
    // and its place in the view's list order.
    int m_handle = -1;
    std::size_t m_orderPos = 0;
};

// How a layer is blended over the layers below it.
enum class TIERenderOperation : std::uint8_t {
    ielNormal,
    // The layer's box shows the negative of what lies below it.
    ielNegation,
};
// The texts of the render operations, in their order.
QStringList renderOperationNames();

// A layer picture read only when it is first needed, at no more than the
// size asked for, keeping its proportions.
class LayerPictureSource
{
public:
    virtual ~LayerPictureSource() = default;
    // The picture's own size; empty when it cannot be read.
    virtual QSize size() const = 0;
    virtual QImage read(const QSize &atMost) const = 0;
};

struct PictureLayer
{
    QImage image;
    int PosX = 0;
    int PosY = 0;
    bool Visible = true;
    QUuid GUID;
    // 0 = the picture's own size.
    int ResizedWidth = 0;
    int ResizedHeight = 0;
    // -1 until a caller has placed something on the layer.
    int LLayerNr = -1;
    QString LFilename;
    TIERenderOperation Operation = TIERenderOperation::ielNormal;
    bool lresizeable = true;
    QString temporaryInformation;
    // 255 opaque .. 0 invisible.
    int Transparency = 255;
    bool Selectable = true;
    bool Locked = false;
    bool VisibleBox = true;
    bool renderWithAlphaChannel = false;
    // The picture keeps its proportions inside the box; the alignments are
    // 0 left (top), 1 centre, 2 right (bottom).
    bool laspectRatio = false;
    int LAspectRationPictureLeftAlign = 0;
    int LAspectRationPictureTopAlign = 0;
    // While set and image is null or was read from it, painting reads the
    // picture from here at no more than the size it is shown at.
    std::shared_ptr<const LayerPictureSource> pictureSource;
    qint64 pictureSourceKey = 0;

    // The shown size: the resized size when it is not 0, else the picture's.
    int displayWidth() const { return ResizedWidth != 0 ? ResizedWidth : pictureSize().width(); }
    int displayHeight() const { return ResizedHeight != 0 ? ResizedHeight : pictureSize().height(); }
    QRect displayRect() const { return QRect(PosX, PosY, displayWidth(), displayHeight()); }
    // The picture's size: its source's while image is null or read from it.
    QSize pictureSize() const;
    // Reads image from the source when it is missing or smaller than
    // atMost allows; false when there is nothing to read.
    bool readPicture(const QSize &atMost);
    // Where the picture is drawn inside the display box.
    QRectF pictureRect() const;
};

// A visible layer with a new GUID and the defaults above.
PictureLayer makePictureLayer(const QImage &image, int posX, int posY);

// Mouse interactions of the view.
enum class TIEMouseInteractItem : std::uint8_t {
    miMoveLayers,
    miResizeLayers,
    miRotateLayers,
    miSelect,
    miScroll,
    miZoom,
};
using TIEMouseInteract = CommonStructs::MEnumSet<TIEMouseInteractItem, 8>;

enum class TIEMouseWheelParamsAction : std::uint8_t { iemwNone, iemwVScroll, iemwZoom };
struct TIEMouseWheelParams
{
    TIEMouseWheelParamsAction Action = TIEMouseWheelParamsAction::iemwNone;
    bool InvertDirection = false;
    // Per wheel step: percent of the view's height scrolled, or of the zoom.
    int Value = 10;
};

enum class TIEGripShape : std::uint8_t { iegsBox, iegsCircle };
struct TIELayersGripStyle
{
    TColor outlineColour = 0;
    TColor fillColour = 0xFFFFFF;
    TBrushStyle brushStyle = TBrushStyle::bsSolid;
    int gripSize = 5;
    TIEGripShape shape = TIEGripShape::iegsBox;
};

// The kit's default cursor number.
constexpr int kDefaultCursor = 1785;

class TImageEnVectBasicClass;

// The view's image processor: snapshots of a layer's picture, kept per
// layer (by GUID) and acting on the current layer.
class TImageEnProc
{
public:
    explicit TImageEnProc(TImageEnVectBasicClass &view) : m_view(view) { }
    // Snapshots are taken only while this is true.
    bool saveundoenabled = false;
    // A snapshot of the current layer's picture; source names the origin.
    void SaveUndo(const QString &source = QStringLiteral("image"));
    // The current layer's picture back from its last snapshot, which is
    // dropped; no redo is kept.
    void Undo();
    int UndoCount() const;
    void ClearAllUndo();
    // No redo snapshots are kept, so there is nothing to drop.
    void ClearAllRedo() { }
    // Drops the snapshots of a layer that is removed.
    void forgetLayer(const QUuid &guid);

private:
    TImageEnVectBasicClass &m_view;
    QHash<QUuid, QList<QImage>> m_undo;
};

// A target other than the screen: printing and export to a picture.
struct DrawDest
{
    bool IsUsed = false;
    int Left = 0, Top = 0, Right = 1, Bottom = 1;
    double XFactor = 1, YFactor = 1;
    double PenFactor = 1;
    bool withFilling = true;
    double TextFactor = 1;
    bool WithSelection = true;
    bool AntiAlias = false;
};

class TImageEnVectBasicClass : public QWidget
{
    Q_OBJECT

public:
    explicit TImageEnVectBasicClass(QWidget *parent = nullptr);
    ~TImageEnVectBasicClass() override;

    // Picture and layers.
    void setPicture(const QImage &picture);
    const QImage &picture() const;
    int pictureWidth() const { return picture().width(); }
    int pictureHeight() const { return picture().height(); }
    int LayersCount() const { return int(m_layers.size()); }
    PictureLayer &layer(int index) { return m_layers[std::size_t(index)]; }
    const PictureLayer &layer(int index) const { return m_layers[std::size_t(index)]; }
    int addLayer(const QImage &image, int posX, int posY);

    // Layers as the page view uses them. LayersClear removes every layer,
    // layer 0 too; the next LayersAdd makes a new layer 0.
    int LayersAdd();
    int LayersCurrent() const { return m_layersCurrent; }
    // An index outside the layers is ignored.
    void SetLayersCurrent(int index);
    int LayerIndexOfGUID(const QUuid &guid) const;
    bool setLayersCurrentbyGUID(const QUuid &guid);
    void LayersRemove(int index);
    void LayersClear();
    // The current layer; null without layers.
    PictureLayer *currentLayer();
    QString GetFilename(int index) const;
    // Empties the view's picture (layer 0's).
    void Blank();
    void SetLayersSync(bool on) { m_layersSync = on; }
    bool layersSync() const { return m_layersSync; }
    TImageEnProc &Proc() { return *m_proc; }

    // The extent the layers span, in picture pixels; the visible canvas
    // covers it as well as the picture.
    void setMaxLayerWidth(int value);
    void setMaxLayerHeight(int value);
    int maxLayerWidth() const { return m_maxLayerWidth; }
    int maxLayerHeight() const { return m_maxLayerHeight; }
    int extentWidth() const { return std::max(pictureWidth(), m_maxLayerWidth); }
    int extentHeight() const { return std::max(pictureHeight(), m_maxLayerHeight); }
    // Zoom keeping the picture point under control point (x, y) in place,
    // or moving it to the centre of the control.
    void ZoomAt(int x, int y, double zoomPercent, bool centre);

    // Zoom (percent) and scroll (bitmap coordinates of the top left corner).
    double Zoom() const { return m_zoom; }
    void setZoom(double percent);
    double ViewX() const { return m_viewX; }
    double ViewY() const { return m_viewY; }
    void setViewXY(double x, double y);
    // Ranges and positions of the scroll bars from the zoom, view and picture.
    void UpdateScrollBars() { syncScrollBars(); }
    // The zoom at which the whole picture fits the control.
    double FitZoom() const;
    QTransform bitmapToScreen() const;
    double XBmp2ScrD(double x) const { return (x - m_viewX) * m_zoom / 100.0; }
    double YBmp2ScrD(double y) const { return (y - m_viewY) * m_zoom / 100.0; }
    int XBmp2Scr(double x) const;
    int YBmp2Scr(double y) const;
    int XScr2Bmp(int x) const;
    int YScr2Bmp(int y) const;
    // The visible picture rectangle in control coordinates.
    int xCanvasStart() const;
    int yCanvasStart() const;
    int dxCanvas() const;
    int dyCanvas() const;

    // Update state and repaints.
    // Owner 0: always takes effect.
    void set_updateenabled(bool enabled) { set_updateenabled(enabled, 0); }
    // Takes effect when owner is 0, holds the switch or no owner holds it;
    // switching off then records the owner, switching on frees the switch.
    void set_updateenabled(bool enabled, int owner);
    bool updateEnabled() const { return m_updateEnabled; }
    int updateOwner() const { return m_updateOwner; }
    // The one-time capture: with a target set and the switch on, the next
    // paint copies the composed view into the target, then clears both.
    void SetBackgroundPictureTarget(QImage *target) { m_captureTarget = target; }
    void SetdoSaveBackgroundPicture(bool on) { m_doSaveBackgroundPicture = on; }
    bool doSaveBackgroundPicture() const { return m_doSaveBackgroundPicture; }
    // Composes the view now (capturing when armed) and schedules a repaint.
    void ForcePaint();
    // Repaints when the update state is on.
    void Update();
    // Repaints asked for so far (the surface's tests count them).
    int repaintCount() const { return m_repaintCount; }
    virtual void ForceUpdate();

    // Objects.
    int AddNewObject();
    void RemoveObject(int handle);
    // The same as removing each in turn, in one pass over the list and with
    // one repaint.
    void RemoveObjects(std::span<const int> handles);
    void RemoveAllObjects();
    int ObjectsCount() const { return int(m_order.size() - m_orderGaps); }
    int GetObjFromIndex(int index) const;
    VectObject *GetObj(int handle);
    const VectObject *GetObj(int handle) const;
    void setAllObjectsHidden(bool hidden);
    bool allObjectsHidden() const { return m_allHidden; }

    void SetObjKind(int handle, TIEVObjectKind kind);
    void SetObjRect(int handle, double x1, double y1, double x2, double y2);
    void SetObjLeft(int handle, double value);
    void SetObjTop(int handle, double value);
    void SetObjWidth(int handle, double value);
    void SetObjHeight(int handle, double value);
    void SetObjPenColor(int handle, TColor color);
    void SetObjPenStyle(int handle, TPenStyle style);
    void SetObjPenWidth(int handle, int width);
    void SetObjBrushColor(int handle, TColor color);
    void SetObjBrushStyle(int handle, TBrushStyle style);
    void SetObjStyle(int handle, TIEVStyle style);
    void SetObjText(int handle, const QString &text);
    void SetObjFontName(int handle, const QString &name);
    void SetObjFontHeight(int handle, int height);
    void SetObjFontAngle(int handle, double angle);
    void SetObjTextAlign(int handle, TIEAlignment align);
    void SetObjFontStyles(int handle, std::uint8_t styles);
    void SetObjTransparency(int handle, int transparency);
    // Points in bitmap coordinates; the base box and the object's box become
    // their bounding box.
    void SetObjPolylinePoints(int handle, std::span<const QPointF> points);
    void SetObjPolylinePoints(int handle, std::initializer_list<QPointF> points)
    {
        SetObjPolylinePoints(handle, std::span<const QPointF>(points.begin(), points.size()));
    }
    void SetObjBitmapIdx(int handle, int index);
    // Puts the object in front of (behind) the object ref, or of all
    // objects when ref names none.
    void SetObjFrontOf(int handle, int ref);
    void SetObjBackTo(int handle, int ref);

    // The bitmaps that objects refer to by index.
    int addObjectBitmap(TIEBitmap bitmap);
    TIEBitmap *objectBitmap(int index);
    int objectBitmapCount() const { return int(m_bitmaps.size()); }

    // Selection.
    void AddSelObject(int handle);
    bool isSelected(int handle) const { return m_selected.contains(handle); }
    const QList<int> &selectedObjects() const { return m_selected; }
    virtual void DeSelect();

    // The whole drawing as the control shows it.
    QImage renderView();
    // The visible layers, bottom first, onto a painter in control
    // coordinates; layers outside the control are skipped.
    void paintLayers(QPainter &painter);

    // In-place editing of a text object: an editor over the object's box
    // holds its text; ending writes the text back (unless cancelled with
    // Escape). A mouse press on the view ends it when
    // getResetTextEditingAllowed holds; so does the editor losing the focus.
    void SetObjTextEditMode(int handle);
    int GetObjTextEditMode() const { return m_textEditHandle; }
    bool IsEditMode() const { return m_textEditHandle != -1; }
    void EndTextEdit(bool keepText = true);
    QPlainTextEdit *textEditor() const { return m_textEditor; }
    // Told of a mouse press after the view's own handling of it.
    std::function<void(QMouseEvent *)> OnMouseDown;
    // Told with the object's handle when editing starts and when it ends.
    std::function<void(int)> fOnActivateTextEdit;
    std::function<void(int)> OnDeactivateTextEdit;

    // Display and mouse settings.
    TColor Background = 0x808080;
    void SetCursor(int cursor);
    int cursorNumber() const { return m_cursorNumber; }
    void SetLayersGripStyle(
        TColor outlineColour, TColor fillColour, TBrushStyle brushStyle, int gripSize, TIEGripShape shape);
    const TIELayersGripStyle &layersGripStyle() const { return m_gripStyle; }
    // Every mouse interaction as if the Alt key were held.
    bool fForceALTkey = false;
    TIEMouseInteract MouseInteract;
    TIEMouseWheelParams MouseWheelParams;
    bool ldodrawGadgets = true;
    bool LayersRotationAntialias = true;
    // Element bitmaps drawn smoothed when scaled.
    bool LBitmapAntialiazeMode = true;
    // Lines, outlines and texts of the vector objects drawn smoothed on
    // screen; fillings stay hard-edged either way.
    bool LVectorAntialiazeMode = false;
    bool LLayerMouseMoveEnabled = false;
    bool lLayersVisibleBox = false;
    bool LresetMaxLayerValues = true;
    bool LChangeMouseCursorOnlayer = true;
    bool EnableInteractionHints = true;

    // Scroll bars over the control's right and bottom edges, off until
    // switched on, then shown while there is something to scroll to; they
    // move the view over the picture and the extent.
    void setScrollBarsVisible(bool horizontal, bool vertical);
    QScrollBar *horizontalScrollBar() const { return m_hScroll; }
    QScrollBar *verticalScrollBar() const { return m_vScroll; }
    // Told after the zoom changed (with the zoom before) and after the
    // view moved or zoomed.
    std::function<void(double)> OnZoomChanged;
    std::function<void()> OnViewChange;
    // Told before and after the control changes its size.
    std::function<void()> preUserWMSizeEvent;
    std::function<void()> pastUserWMSizeEvent;
    // Runs the two passes and the basic objects onto a painter.
    void paintObjects(QPainter &painter, bool flag, const DrawDest &dest, QImage *backBitmap);

    // The view's own drawing of a bitmap object (optionally clipped to a
    // path) and of a text object, into the given box of the target.
    void DrawBitmapObject(
        QPainter &painter, const VectObject &obj, const QRectF &box, const QPainterPath *clip = nullptr);
    void DrawTextObject(QPainter &painter, const VectObject &obj, const QRectF &box, double fontScale);
    // Width of a text in the picture canvas's font.
    int canvasTextWidth(const QString &text) const;

protected:
    // Hooks, called by the view at the points named in the class comment.
    virtual std::unique_ptr<VectObject> createObjectRecord() const;
    virtual int AddObjectRecord(std::unique_ptr<VectObject> obj);
    virtual QRectF GetSelectedObjectsRect();
    virtual void ShowMouseHintObject(int x, int y);
    virtual bool isDrawable(TIEVObjectKind kind, int index);
    virtual int drawIndexOf(const VectObject &) const { return 0; }
    virtual bool getDrawBitmaps() { return true; }
    virtual void PaintObjectsPass1(QPainter &, bool, const DrawDest &, QImage *) { }
    virtual void PaintObjectsPass2(QPainter &, bool, const DrawDest &, QImage *) { }
    virtual TColor getSelectionColor() { return 0xFF00FF; }
    virtual bool getoldSelectionStyle() { return false; }
    virtual TPenStyle getSelectionPenStyle() { return TPenStyle::psSolid; }
    virtual int getSelectionPenWidth() { return 1; }
    virtual TBrushStyle getSelectionBrushStyle() { return TBrushStyle::bsSolid; }
    virtual bool getNoGlobalImitCheck() { return false; }
    virtual void DrawLabelBox(QPainter &, int, int, const QString &, int) { }
    virtual bool invisibleElementKinds(TIEVObjectKind) { return true; }
    virtual double DVXBmp2Scr(double x, bool usezoom, double mul);
    virtual double DVYBmp2Scr(double y, bool usezoom, double mul);
    virtual bool isVisibleCommand(const VectObject &) { return true; }
    virtual bool getResetTextEditingAllowed() { return true; }
    virtual bool getOrthoMode() { return false; }
    // Drag and drop over the control, in control coordinates.
    virtual void DragOver(QObject *source, int x, int y, bool &accept);
    virtual void DragDrop(QObject *source, int x, int y);

    // Objects in list order, for the surface's passes.
    const std::vector<VectObject *> &objectList() const
    {
        compactOrder();
        return m_order;
    }
    int handleOf(const VectObject *obj) const { return obj ? obj->m_handle : -1; }
    // AddNewObject without the repaint, with the record made.
    std::pair<int, VectObject *> addFromTemplate();
    VectObject &templateObject() { return *m_template; }

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage composeView();
    void syncScrollBars();
    template <typename F>
    void change(int handle, F &&write);
    void moveInOrder(int handle, int ref, bool front);
    void drawBasicObjects(QPainter &painter, bool flag, const DrawDest &dest, bool secondPass);
    void drawBasicObject(QPainter &painter, const VectObject &obj, const DrawDest &dest);
    void drawSelection(QPainter &painter, const DrawDest &dest);
    QPointF toTarget(double x, double y, const DrawDest &dest);
    void ensureTemplate();

    std::vector<PictureLayer> m_layers;
    double m_zoom = 100;
    double m_viewX = 0;
    double m_viewY = 0;
    bool m_updateEnabled = true;
    int m_repaintCount = 0;
    bool m_allHidden = false;

    // The objects by ascending handle. A removed object leaves a gap that
    // goes at the next compaction; its record waits among the spares for
    // the next object added, so a drawing loaded again allocates nothing.
    struct Entry
    {
        int handle;
        std::unique_ptr<VectObject> obj;
    };
    Entry *entryOf(int handle);
    void dropEntry(Entry &entry);
    // Neither the selection nor "the last added" name a removed object.
    void forgetHandle(int handle);
    // Closes the entries' gaps once they are many.
    void compactEntries();
    void keepSpare(std::unique_ptr<VectObject> obj);
    // Closes the gaps removals left in m_order.
    void compactOrder() const;
    // Every object's place after the order changed.
    void renumberOrder() const;

    std::unique_ptr<VectObject> m_template;
    std::vector<Entry> m_entries;
    std::size_t m_entryGaps = 0;
    std::vector<std::unique_ptr<VectObject>> m_spares;
    // RemoveObjects' scratch, kept: a drawing freed again allocates none.
    std::vector<std::unique_ptr<VectObject>> m_removing;
    std::vector<const VectObject *> m_removingKeys;
    // List order; removed objects leave null until compactOrder.
    mutable std::vector<VectObject *> m_order;
    mutable std::size_t m_orderGaps = 0;
    int m_nextHandle = 0;
    int m_lastAdded = -1;
    std::vector<TIEBitmap> m_bitmaps;
    QList<int> m_selected;

    int m_layersCurrent = 0;
    int m_updateOwner = 0;
    QImage *m_captureTarget = nullptr;
    bool m_doSaveBackgroundPicture = false;
    int m_maxLayerWidth = 0;
    int m_maxLayerHeight = 0;
    bool m_layersSync = true;
    int m_cursorNumber = kDefaultCursor;
    TIELayersGripStyle m_gripStyle;
    std::unique_ptr<TImageEnProc> m_proc;
    QScrollBar *m_hScroll = nullptr;
    QScrollBar *m_vScroll = nullptr;
    int m_textEditHandle = -1;
    QPlainTextEdit *m_textEditor = nullptr;
    bool m_hScrollWanted = false;
    bool m_vScrollWanted = false;
    bool m_syncingScrollBars = false;
};

} // namespace imageview
