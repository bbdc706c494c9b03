#pragma once

// The list dialog's choice, without its widgets: which item buttons are
// down, how a click changes that in each mode, and what the edit shows.

#include <QList>
#include <QStringList>

class MChoiceSelection
{
public:
    // The items and which of them start down.
    void init(const QStringList &items, const QList<bool> &selected);

    bool MultiSelect = false;
    bool NoInput = false;
    bool multiselectDisabled = false;

    const QStringList &items() const { return items_; }
    bool isDown(int index) const { return down_.value(index); }
    QList<bool> down() const { return down_; }
    void setDown(int index, bool down);
    // One exclusive group: exactly one down after a click.
    bool exclusive() const { return (NoInput && !MultiSelect) || (MultiSelect && multiselectDisabled); }

    // A click on item index; answers the edit's new text.
    QString click(int index);
    // "*" for none or all down, "..." for several, else the first down.
    QString multiText() const;
    // "Alle": all up when all are down, else all down.
    QString toggleAll();
    // "Eins": only the first down.
    QString selectOne();

private:
    QStringList items_;
    QList<bool> down_;
};
