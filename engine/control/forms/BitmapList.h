#pragma once

// A list of bitmaps that a form owns and its controls read (the faces of the
// previous/next buttons, the navigator's images).

#include <QList>
#include <QObject>
#include <QPixmap>

class MBitmapList : public QObject
{
    Q_OBJECT

public:
    explicit MBitmapList(QObject *parent = nullptr) : QObject(parent) { }

    int count() const { return int(bitmaps.size()); }
    // A null pixmap for an index outside the list.
    QPixmap bitmap(int index) const
    {
        return index >= 0 && index < bitmaps.size() ? bitmaps.at(index) : QPixmap();
    }

    QList<QPixmap> bitmaps;
};
