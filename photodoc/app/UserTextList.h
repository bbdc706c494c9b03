#pragma once

// The list of one user-text tab: its entries are dragged onto the texts of
// a page. The host hears when a drag starts (to note what it carries) and
// when it has ended.

#include <QListWidget>

#include <functional>

class TUserTextList : public QListWidget
{
public:
    explicit TUserTextList(QWidget *parent = nullptr);

    std::function<void()> OnStartDrag;
    std::function<void()> OnEndDrag;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
