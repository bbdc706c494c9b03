#pragma once

// The thumbnail list of the page view's layers: 125 x 125 thumbnails with
// the layer's file name on top. A selection made by the program is reported
// through ImageSelect exactly as a click is. Each layer's thumbnail is kept
// until its picture or its text changes.

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QSet>
#include <QUuid>

namespace photodoc {

class TLayerView : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int kThumbSize = 125;

    explicit TLayerView(QWidget *parent = nullptr);

    void Clear() { clear(); }
    // Appends the thumbnail of a layer's picture; answers its index.
    int AppendLayer(const QUuid &layerGuid, const QImage &picture, const QString &topText);
    int ImageCount() const { return count(); }
    // Selects the thumbnail and reports it through ImageSelect.
    void SelectImage(int index);
    // Thumbnails made so far (the cache's misses).
    int thumbnailsMade() const { return m_made; }
    // The top texts on a background of that colour (mode on) or on the
    // thumbnail itself.
    void setInitialTopText(bool mode, const QColor &colour);
    bool linitialTopTextMode = false;
    QColor linitialTopTextColor = Qt::gray;
    // Drops the thumbnails of layers that are gone.
    void forgetThumbnailsExcept(const QSet<QUuid> &layers);

signals:
    void ImageSelect(int index);

private:
    QPixmap thumbnail(const QImage &picture, const QString &topText) const;
    void report(int index);

    struct Cached
    {
        qint64 pictureKey = 0;
        QString text;
        QPixmap pixmap;
    };
    QHash<QUuid, Cached> m_cache;
    int m_made = 0;
    bool m_reporting = false;
};

} // namespace photodoc
