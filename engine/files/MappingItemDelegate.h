#pragma once

// Draws the items of a mapping combo or list box as samples: the road is the
// front end's CBDrawItem, as for any owner-drawn mapping box.

#include <QStyledItemDelegate>

class MappingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // box: the combo or list box whose items are drawn.
    MappingItemDelegate(QObject *box, QObject *parent);
    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QObject *m_box;
};
