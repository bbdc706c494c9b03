// The vector view's layers as a page view uses them: the current layer, the
// layer list by GUID, sized and blended layer painting, the owner lock of
// the update state, the one-time capture, the extent, zoom at a point, the
// mouse wheel and the per-layer picture snapshots.

#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <QStyle>

#include <algorithm>
#include <cmath>

namespace imageview {

QStringList renderOperationNames()
{
    return {QCoreApplication::translate("imageview", "Normal"),
        QCoreApplication::translate("imageview", "Negation")};
}

QSize PictureLayer::pictureSize() const
{
    if (pictureSource && (image.isNull() || image.cacheKey() == pictureSourceKey))
        return pictureSource->size();
    return image.size();
}

bool PictureLayer::readPicture(const QSize &atMost)
{
    if (!pictureSource || (!image.isNull() && image.cacheKey() != pictureSourceKey))
        return false;
    const QSize own = pictureSource->size();
    if (own.isEmpty())
        return false;
    // Never more than the picture's own size, never less than one pixel.
    const QSize wanted = own.scaled(atMost.boundedTo(own).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio)
                             .expandedTo(QSize(1, 1));
    if (!image.isNull() && image.width() >= wanted.width() && image.height() >= wanted.height())
        return false;
    QImage read = pictureSource->read(wanted);
    if (read.isNull())
        return false;
    image = read;
    pictureSourceKey = image.cacheKey();
    return true;
}

QRectF PictureLayer::pictureRect() const
{
    const QRectF box(PosX, PosY, displayWidth(), displayHeight());
    const QSize own = pictureSize();
    if (!laspectRatio || own.isEmpty())
        return box;
    const QSizeF size = QSizeF(own).scaled(box.size(), Qt::KeepAspectRatio);
    // 0, 1 or 2 halves of the room left over.
    const auto offset = [](int align, double room) { return std::clamp(align, 0, 2) * room / 2; };
    return QRectF(QPointF(box.left() + offset(LAspectRationPictureLeftAlign, box.width() - size.width()),
                      box.top() + offset(LAspectRationPictureTopAlign, box.height() - size.height())),
        size);
}

void TImageEnProc::SaveUndo(const QString &)
{
    const PictureLayer *layer = m_view.currentLayer();
    if (!saveundoenabled || !layer)
        return;
    m_undo[layer->GUID].append(layer->image);
}

void TImageEnProc::Undo()
{
    PictureLayer *layer = m_view.currentLayer();
    if (!layer)
        return;
    auto it = m_undo.find(layer->GUID);
    if (it == m_undo.end() || it->isEmpty())
        return;
    layer->image = it->takeLast();
    m_view.Update();
}

int TImageEnProc::UndoCount() const
{
    const PictureLayer *layer = m_view.currentLayer();
    return layer ? int(m_undo.value(layer->GUID).size()) : 0;
}

void TImageEnProc::ClearAllUndo()
{
    if (const PictureLayer *layer = m_view.currentLayer())
        m_undo.remove(layer->GUID);
}

void TImageEnProc::forgetLayer(const QUuid &guid)
{
    m_undo.remove(guid);
}

int TImageEnVectBasicClass::LayersAdd()
{
    m_layers.push_back(makePictureLayer(QImage(), 0, 0));
    m_layersCurrent = LayersCount() - 1;
    Update();
    return m_layersCurrent;
}

void TImageEnVectBasicClass::SetLayersCurrent(int index)
{
    if (index >= 0 && index < LayersCount())
        m_layersCurrent = index;
}

int TImageEnVectBasicClass::LayerIndexOfGUID(const QUuid &guid) const
{
    for (int i = 0; i < LayersCount(); ++i) {
        if (m_layers[std::size_t(i)].GUID == guid)
            return i;
    }
    return -1;
}

bool TImageEnVectBasicClass::setLayersCurrentbyGUID(const QUuid &guid)
{
    const int index = LayerIndexOfGUID(guid);
    SetLayersCurrent(index);
    return index >= 0;
}

void TImageEnVectBasicClass::LayersRemove(int index)
{
    if (index < 0 || index >= LayersCount())
        return;
    m_proc->forgetLayer(m_layers[std::size_t(index)].GUID);
    m_layers.erase(m_layers.begin() + index);
    if (m_layersCurrent >= LayersCount())
        m_layersCurrent = std::max(0, LayersCount() - 1);
    Update();
}

void TImageEnVectBasicClass::LayersClear()
{
    for (const PictureLayer &l : m_layers)
        m_proc->forgetLayer(l.GUID);
    m_layers.clear();
    m_layersCurrent = 0;
    Update();
}

PictureLayer *TImageEnVectBasicClass::currentLayer()
{
    if (m_layersCurrent < 0 || m_layersCurrent >= LayersCount())
        return nullptr;
    return &m_layers[std::size_t(m_layersCurrent)];
}

QString TImageEnVectBasicClass::GetFilename(int index) const
{
    return index >= 0 && index < LayersCount() ? layer(index).LFilename : QString();
}

void TImageEnVectBasicClass::Blank()
{
    if (!m_layers.empty())
        m_layers[0].image = QImage();
    Update();
}

void TImageEnVectBasicClass::setMaxLayerWidth(int value)
{
    m_maxLayerWidth = std::max(0, value);
    syncScrollBars();
}

void TImageEnVectBasicClass::setMaxLayerHeight(int value)
{
    m_maxLayerHeight = std::max(0, value);
    syncScrollBars();
}

void TImageEnVectBasicClass::ZoomAt(int x, int y, double zoomPercent, bool centre)
{
    if (zoomPercent <= 0)
        return;
    const double bx = x * 100.0 / m_zoom + m_viewX;
    const double by = y * 100.0 / m_zoom + m_viewY;
    m_zoom = zoomPercent;
    const double sx = centre ? width() / 2.0 : x;
    const double sy = centre ? height() / 2.0 : y;
    m_viewX = bx - sx * 100.0 / m_zoom;
    m_viewY = by - sy * 100.0 / m_zoom;
    syncScrollBars();
    ForceUpdate();
}

void TImageEnVectBasicClass::set_updateenabled(bool enabled, int owner)
{
    if (owner != 0 && m_updateOwner != 0 && owner != m_updateOwner)
        return;
    m_updateEnabled = enabled;
    m_updateOwner = enabled ? 0 : owner;
}

void TImageEnVectBasicClass::ForcePaint()
{
    if (m_doSaveBackgroundPicture && m_captureTarget)
        composeView();
    ++m_repaintCount;
    update();
}

QImage TImageEnVectBasicClass::composeView()
{
    QImage view = renderView();
    if (m_doSaveBackgroundPicture && m_captureTarget) {
        *m_captureTarget = view;
        m_captureTarget = nullptr;
        m_doSaveBackgroundPicture = false;
    }
    return view;
}

void TImageEnVectBasicClass::paintLayers(QPainter &painter)
{
    const QTransform toScreen = bitmapToScreen();
    const QRectF visible = toScreen.inverted().mapRect(QRectF(rect()));
    painter.save();
    painter.setTransform(toScreen);
    for (PictureLayer &l : m_layers) {
        if (!l.Visible)
            continue;
        const QRect box = l.displayRect();
        if (box.isEmpty() || !visible.intersects(box))
            continue;
        if (l.pictureSource) {
            // Read at the size shown (but for the layer's own size).
            const QSizeF shown = toScreen.mapRect(l.pictureRect()).size();
            const QSize atMost = l.ResizedWidth != 0 || l.ResizedHeight != 0 || l.laspectRatio
                ? QSize(int(std::ceil(shown.width())), int(std::ceil(shown.height())))
                : l.pictureSize();
            l.readPicture(atMost);
        }
        if (l.Operation == TIERenderOperation::ielNegation) {
            // Difference with white is 255 minus what lies below.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(box, Qt::white);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            continue;
        }
        if (l.image.isNull() || l.Transparency <= 0)
            continue;
        // Layers at their own size keep the plain drawing of the picture.
        const bool scaled = l.ResizedWidth != 0 || l.ResizedHeight != 0 || l.laspectRatio;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
        painter.setOpacity(std::min(255, l.Transparency) / 255.0);
        if (scaled)
            painter.drawImage(l.pictureRect(), l.image);
        else
            painter.drawImage(QPointF(l.PosX, l.PosY), l.image);
        painter.setOpacity(1);
    }
    painter.restore();
}

void TImageEnVectBasicClass::SetCursor(int cursor)
{
    m_cursorNumber = cursor;
    setCursor(Qt::ArrowCursor);
}

void TImageEnVectBasicClass::SetLayersGripStyle(
    TColor outlineColour, TColor fillColour, TBrushStyle brushStyle, int gripSize, TIEGripShape shape)
{
    m_gripStyle = TIELayersGripStyle {outlineColour, fillColour, brushStyle, gripSize, shape};
}

void TImageEnVectBasicClass::wheelEvent(QWheelEvent *event)
{
    if (MouseWheelParams.Action == TIEMouseWheelParamsAction::iemwNone) {
        QWidget::wheelEvent(event);
        return;
    }
    double steps = event->angleDelta().y() / 120.0;
    if (MouseWheelParams.InvertDirection)
        steps = -steps;
    if (MouseWheelParams.Action == TIEMouseWheelParamsAction::iemwVScroll) {
        const double viewHeight = height() * 100.0 / m_zoom;
        const double dy = -steps * MouseWheelParams.Value / 100.0 * viewHeight;
        const double maxY = std::max(0.0, extentHeight() - viewHeight);
        setViewXY(m_viewX, std::clamp(m_viewY + dy, 0.0, maxY));
    } else {
        setZoom(m_zoom * (1 + steps * MouseWheelParams.Value / 100.0));
    }
    event->accept();
}

void TImageEnVectBasicClass::setScrollBarsVisible(bool horizontal, bool vertical)
{
    auto make = [this](QScrollBar *&bar, Qt::Orientation orientation, bool horizontalBar) {
        if (bar)
            return;
        bar = new QScrollBar(orientation, this);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this, horizontalBar](int value) {
            if (m_syncingScrollBars)
                return;
            if (horizontalBar)
                setViewXY(value, m_viewY);
            else
                setViewXY(m_viewX, value);
        });
    };
    if (horizontal)
        make(m_hScroll, Qt::Horizontal, true);
    if (vertical)
        make(m_vScroll, Qt::Vertical, false);
    m_hScrollWanted = horizontal;
    m_vScrollWanted = vertical;
    syncScrollBars();
}

void TImageEnVectBasicClass::syncScrollBars()
{
    if (!m_hScroll && !m_vScroll)
        return;
    m_syncingScrollBars = true;
    const double shownWidth = width() * 100.0 / m_zoom;
    const double shownHeight = height() * 100.0 / m_zoom;
    const auto sync = [](QScrollBar *bar, bool wanted, double extent, double shown, double value) {
        if (!bar)
            return false;
        bar->setRange(0, std::max(0, int(std::ceil(extent - shown))));
        bar->setPageStep(std::max(1, int(shown)));
        bar->setSingleStep(std::max(1, int(shown / 20)));
        bar->setValue(int(std::lround(value)));
        // Shown only while there is something to scroll to.
        const bool show = wanted && bar->maximum() > 0;
        bar->setVisible(show);
        return show;
    };
    const bool h = sync(m_hScroll, m_hScrollWanted, extentWidth(), shownWidth, m_viewX);
    const bool v = sync(m_vScroll, m_vScrollWanted, extentHeight(), shownHeight, m_viewY);
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (h)
        m_hScroll->setGeometry(0, height() - thickness, width() - (v ? thickness : 0), thickness);
    if (v)
        m_vScroll->setGeometry(width() - thickness, 0, thickness, height() - (h ? thickness : 0));
    m_syncingScrollBars = false;
}

void TImageEnVectBasicClass::resizeEvent(QResizeEvent *event)
{
    if (preUserWMSizeEvent)
        preUserWMSizeEvent();
    QWidget::resizeEvent(event);
    syncScrollBars();
    if (pastUserWMSizeEvent)
        pastUserWMSizeEvent();
}

} // namespace imageview
