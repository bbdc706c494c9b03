#pragma once

// The choices of a multi-edit field: items with one flag each, and how the
// field's text picks among them.

#include <QList>
#include <QStringList>

class MMultiEditChoices
{
public:
    QStringList items;
    QList<bool> flags;

    // Appends an item, and a false flag while there are fewer flags.
    void addItem(const QString &value);
    // Copies the items, then pads the flags with false.
    void setItems(const QStringList &values);
    void setFlags(const QList<bool> &values) { flags = values; }
    // Flag i := the text is "*" or equals item i.
    void selectByText(const QString &text);
    // The item equal to the text, ignoring case; -1 for none.
    int indexOf(const QString &text) const;

private:
    void padFlags();
};
