#include "app/acquisition/QuiroTreeView.h"

#include <QMouseEvent>

TQuiroTreeView::TQuiroTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TQuiroTreeView::mousePressEvent(QMouseEvent *event)
{
    // Selection and focus first, so the handler sees the new current item.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem *node = itemAt(event->position().toPoint());
    if (LOnQuiroNodeClick)
        LOnQuiroNodeClick(node);
}

void TQuiroTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the generic widget handling: the tree's own would toggle the item.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && LOnMyQuiroTreeViewClick)
        LOnMyQuiroTreeViewClick(this);
}
