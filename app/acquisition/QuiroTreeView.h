#pragma once

// The tree control of the structure forms: reports a left click with the
// item under the mouse (none on empty space) and a double click on the tree.
// A double click never expands or collapses an item.

#include <QTreeWidget>
#include <QUuid>

#include <functional>

class TQuiroTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    using OnQuiroNodeClick = std::function<void(QTreeWidgetItem *node)>;
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TQuiroTreeView(QWidget *parent = nullptr);

    OnQuiroNodeClick LOnQuiroNodeClick;
    TNotifyEvent LOnMyQuiroTreeViewClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The index of the first pair of a tree's pair list whose object (member of
// the pair) has that GUID; -1.
template <typename List, typename Member>
int IndexOfPairGuid(const List &list, const QUuid &guid, Member member)
{
    for (int i = 0; i < list.size(); ++i) {
        const auto *object = list.at(i).*member;
        if (object && object->Guid == guid)
            return i;
    }
    return -1;
}
