#include "engine/files/MappingItemDelegate.h"

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"

#include <QPainter>

MappingItemDelegate::MappingItemDelegate(QObject *box, QObject *parent)
    : QStyledItemDelegate(parent), m_box(box)
{
}

void MappingItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool focused = option.state & QStyle::State_Selected;
    if (twFrontEndClass *front = getFrontEnd())
        front->CBDrawItem(*painter, m_box, index.row(), option.rect, focused);
    else if (const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung())
        manager->DrawKartierungControls(*painter, m_box, index.row(), option.rect, focused);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

QSize MappingItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Room for a square sample beside the text.
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return {text.width() + text.height() + 2, std::max(text.height(), 18)};
}
