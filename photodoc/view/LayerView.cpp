#include "photodoc/view/LayerView.h"

#include <QFontMetrics>
#include <QPainter>

namespace photodoc {

TLayerView::TLayerView(QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(kThumbSize, kThumbSize));
    setGridSize(QSize(kThumbSize + 8, kThumbSize + 8));
    setSpacing(1);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(128, 128, 128); }"
                       "QListWidget::item { border: 3px solid transparent; }"
                       "QListWidget::item:selected { border: 3px solid red; background: transparent; }"));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { report(row(item)); });
}

QPixmap TLayerView::thumbnail(const QImage &picture, const QString &topText) const
{
    QPixmap pixmap(kThumbSize, kThumbSize);
    pixmap.fill(QColor(128, 128, 128));
    QPainter painter(&pixmap);
    if (!picture.isNull()) {
        const QSize size = picture.size().scaled(kThumbSize - 2, kThumbSize - 2, Qt::KeepAspectRatio);
        const QRect box(QPoint((kThumbSize - size.width()) / 2, (kThumbSize - size.height()) / 2), size);
        painter.drawImage(box, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (!topText.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        const int h = QFontMetrics(font).height() + 2;
        if (linitialTopTextMode)
            painter.fillRect(QRect(0, 0, kThumbSize, h), linitialTopTextColor);
        painter.setPen(Qt::white);
        const QString text = QFontMetrics(font).elidedText(topText, Qt::ElideMiddle, kThumbSize - 4);
        painter.drawText(QRect(2, 1, kThumbSize - 4, h), Qt::AlignCenter, text);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, kThumbSize - 1, kThumbSize - 1);
    return pixmap;
}

int TLayerView::AppendLayer(const QUuid &layerGuid, const QImage &picture, const QString &topText)
{
    Cached &cached = m_cache[layerGuid];
    if (cached.pixmap.isNull() || cached.pictureKey != picture.cacheKey() || cached.text != topText) {
        cached.pictureKey = picture.cacheKey();
        cached.text = topText;
        cached.pixmap = thumbnail(picture, topText);
        ++m_made;
    }
    auto *item = new QListWidgetItem(QIcon(cached.pixmap), QString(), this);
    item->setToolTip(topText);
    return row(item);
}

void TLayerView::setInitialTopText(bool mode, const QColor &colour)
{
    linitialTopTextMode = mode;
    linitialTopTextColor = colour;
    m_cache.clear();
}

void TLayerView::forgetThumbnailsExcept(const QSet<QUuid> &layers)
{
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (layers.contains(it.key()))
            ++it;
        else
            it = m_cache.erase(it);
    }
}

void TLayerView::SelectImage(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    report(index);
}

void TLayerView::report(int index)
{
    // A handler that selects again must not report a second time.
    if (m_reporting || index < 0)
        return;
    m_reporting = true;
    emit ImageSelect(index);
    m_reporting = false;
}

} // namespace photodoc
