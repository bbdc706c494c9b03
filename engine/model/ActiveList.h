#pragma once

// The selected (active) elements. Every change enables or disables the
// commands of the user interface that need a selection. The list does not
// own the elements.

#include "common/records/Enumerations.h"

#include <QList>

#include <memory>

class twBase;

class twActiveList
{
public:
    void Add(twBase *Item);
    void Insert(int index, twBase *Item);
    // Throws std::out_of_range for an invalid index.
    void Delete(int index);
    // The index the item had, -1 when it was not in the list.
    int Remove(twBase *Item);
    void Clear();
    // Removes every occurrence; true when there was one.
    bool ClearFromList(twBase *aBase);

    int Count() const { return int(m_items.size()); }
    bool Enabled() const { return !m_items.isEmpty(); }
    bool OneOrMoreElemsActivated() const { return Enabled(); }
    // Whether an attributed element in the list has the command.
    bool contains(CommonStructs::IEVect_vx10Command cc) const;
    // Null for an index out of range.
    twBase *getElement(int nr) const;
    twBase *getFirstElement() const { return getElement(0); }
    bool isActive(const twBase *element) const;
    // Null when nothing is selected, else a new list of the same items.
    std::unique_ptr<QList<twBase *>> getElements() const;

private:
    void notify() const;

    QList<twBase *> m_items; // not owned
};
