#include "photodoc/app/UserTextList.h"

TUserTextList::TUserTextList(QWidget *parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void TUserTextList::startDrag(Qt::DropActions supportedActions)
{
    if (OnStartDrag)
        OnStartDrag();
    // Returns when the text has been dropped or the drag given up.
    QListWidget::startDrag(supportedActions | Qt::CopyAction | Qt::MoveAction);
    if (OnEndDrag)
        OnEndDrag();
}
