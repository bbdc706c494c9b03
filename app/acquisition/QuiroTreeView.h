#pragma once

// The tree control of the structure forms: reports a left click with the
// item under the mouse (none on empty space) and a double click on the tree.
// A double click never expands or collapses an item.

#include <QTreeWidget>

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
