#pragma once

// A grid of picture thumbnails: each item shows a picture file, carries a
// GUID and an info value, and can be faded. Multi-selection and dragging as
// a list view does them.

#include <QListWidget>
#include <QUuid>

#include <functional>

class QMimeData;

class MThumbnailGrid : public QListWidget
{
public:
    explicit MThumbnailGrid(QWidget *parent = nullptr);

    // What a dragged thumbnail carries: its picture's GUID.
    static constexpr const char *PictureMimeType = "application/x-quiro-picture";
    static QMimeData *PictureMimeData(const QUuid &guid);
    // The GUID that such drag data carries; null for any other.
    static QUuid PictureOf(const QMimeData *data);

    // Appends an item showing the file; answers its index.
    int AppendFile(const QString &fileName, const QUuid &guid = QUuid(), int info = 0);
    int ImageCount() const { return count(); }
    QString ImageFileName(int index) const;
    void SetImageFileName(int index, const QString &fileName);
    QUuid ImageGuid(int index) const;
    int ImageInfo(int index) const;
    // 255 opaque ... 0 invisible.
    int ImageTransparency(int index) const;
    void SetImageTransparency(int index, int transparency);
    // Reads the item's file again.
    void ReloadImage(int index);
    // Indexes of the selected items in view order.
    QList<int> SelectedIndexes() const;
    // The first item showing that file, or carrying that GUID; -1.
    int IndexOfFile(const QString &fileName) const;
    int IndexOfGuid(const QUuid &guid) const;
    // Scrolls one page down (or up).
    void ScrollPage(bool down);
    // Pixel size of the item's picture as its file holds it (upright).
    QSize ImageOriginalSize(int index) const;
    // Takes the item out of the view.
    void RemoveImage(int index);
    void SetThumbSize(int width, int height);
    QSize ThumbSize() const { return iconSize(); }

    // Told when a drag of the selected items begins.
    std::function<void()> OnStartDrag;

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QIcon iconFor(const QString &fileName) const;
};
