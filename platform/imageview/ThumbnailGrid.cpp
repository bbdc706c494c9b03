#include "platform/imageview/ThumbnailGrid.h"

#include <QImageReader>
#include <QMimeData>

#include <memory>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

enum Role { FileRole = Qt::UserRole, GuidRole, InfoRole, TransparencyRole };

// Paints the item at its transparency.
class FadingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Selected items sit on a yellow frame, as a thumbnail kit marks them.
        QStyleOptionViewItem plain = option;
        plain.state.setFlag(QStyle::State_Selected, false);
        painter->save();
        painter->setOpacity(index.data(TransparencyRole).toInt() / 255.0);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->restore();
        if (option.state.testFlag(QStyle::State_Selected)) {
            painter->save();
            painter->setPen(QPen(QColor(255, 210, 0), 4));
            painter->drawRect(option.rect.adjusted(2, 2, -2, -2));
            painter->restore();
        }
    }
};

} // namespace

MThumbnailGrid::MThumbnailGrid(QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setUniformItemSizes(true);
    setSpacing(4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new FadingDelegate(this));
    SetThumbSize(128, 128);
}

QIcon MThumbnailGrid::iconFor(const QString &fileName) const
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(iconSize(), Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

int MThumbnailGrid::AppendFile(const QString &fileName, const QUuid &guid, int info)
{
    auto *entry = new QListWidgetItem(iconFor(fileName), QString(), this);
    entry->setData(FileRole, fileName);
    entry->setData(GuidRole, guid);
    entry->setData(InfoRole, info);
    entry->setData(TransparencyRole, 255);
    return count() - 1;
}

QString MThumbnailGrid::ImageFileName(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->data(FileRole).toString() : QString();
}

void MThumbnailGrid::SetImageFileName(int index, const QString &fileName)
{
    if (QListWidgetItem *entry = item(index)) {
        entry->setData(FileRole, fileName);
        entry->setIcon(iconFor(fileName));
    }
}

QUuid MThumbnailGrid::ImageGuid(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->data(GuidRole).toUuid() : QUuid();
}

int MThumbnailGrid::ImageInfo(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->data(InfoRole).toInt() : 0;
}

int MThumbnailGrid::ImageTransparency(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->data(TransparencyRole).toInt() : 0;
}

void MThumbnailGrid::SetImageTransparency(int index, int transparency)
{
    if (QListWidgetItem *entry = item(index))
        entry->setData(TransparencyRole, std::clamp(transparency, 0, 255));
}

void MThumbnailGrid::ReloadImage(int index)
{
    if (QListWidgetItem *entry = item(index))
        entry->setIcon(iconFor(entry->data(FileRole).toString()));
}

QList<int> MThumbnailGrid::SelectedIndexes() const
{
    QList<int> result;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            result.append(i);
    return result;
}

int MThumbnailGrid::IndexOfFile(const QString &fileName) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(FileRole).toString() == fileName)
            return i;
    return -1;
}

void MThumbnailGrid::SetThumbSize(int width, int height)
{
    setIconSize(QSize(width, height));
    setGridSize(QSize(width + 12, height + 12));
    for (int i = 0; i < count(); ++i)
        ReloadImage(i);
}

QSize MThumbnailGrid::ImageOriginalSize(int index) const
{
    QImageReader reader(ImageFileName(index));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

void MThumbnailGrid::RemoveImage(int index)
{
    delete takeItem(index);
}

QMimeData *MThumbnailGrid::PictureMimeData(const QUuid &guid)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(PictureMimeType), guid.toByteArray());
    return data.release();
}

QUuid MThumbnailGrid::PictureOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(QLatin1String(PictureMimeType)))
        return {};
    return QUuid::fromString(QString::fromLatin1(data->data(QLatin1String(PictureMimeType))));
}

QStringList MThumbnailGrid::mimeTypes() const
{
    return {QLatin1String(PictureMimeType)};
}

QMimeData *MThumbnailGrid::mimeData(const QList<QListWidgetItem *> &items) const
{
    // The item being dragged: the current one when selected, else the first.
    const QListWidgetItem *dragged = currentItem() && items.contains(currentItem()) ? currentItem()
        : items.isEmpty()                                                           ? nullptr
                                                                                    : items.first();
    return dragged ? PictureMimeData(dragged->data(GuidRole).toUuid()) : nullptr;
}

int MThumbnailGrid::IndexOfGuid(const QUuid &guid) const
{
    for (int i = 0; i < count(); ++i)
        if (ImageGuid(i) == guid)
            return i;
    return -1;
}

void MThumbnailGrid::ScrollPage(bool down)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + (down ? bar->pageStep() : -bar->pageStep()));
}

void MThumbnailGrid::startDrag(Qt::DropActions supportedActions)
{
    if (OnStartDrag)
        OnStartDrag();
    QListWidget::startDrag(supportedActions);
}
