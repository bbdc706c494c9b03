#pragma once

// Old files refer to elements by numeric IDs; while such a file loads, every
// element registers its ID with its GUID, and references are then turned
// into GUIDs.

#include <QUuid>

#include <unordered_map>
#include <utility>
#include <vector>

class IDMigrator
{
public:
    // Duplicates are kept in the list; look-ups answer the first one.
    void registerBasicObject(int ID, const QUuid &GUID)
    {
        m_pairs.emplace_back(ID, GUID);
        m_first.try_emplace(ID, GUID);
    }
    // The null GUID for -1 (even when -1 was registered) and for an ID never
    // registered, else the GUID of the first pair with that ID.
    QUuid resolve(int ID) const
    {
        if (ID == -1)
            return QUuid();
        const auto found = m_first.find(ID);
        return found == m_first.end() ? QUuid() : found->second;
    }
    // The same into GUID; false when the ID was never registered.
    bool resolve(int ID, QUuid &GUID) const
    {
        GUID = resolve(ID);
        return ID == -1 || m_first.count(ID) > 0;
    }
    void clear()
    {
        m_pairs.clear();
        m_first.clear();
    }
    int count() const { return int(m_pairs.size()); }
    const std::vector<std::pair<int, QUuid>> &entries() const { return m_pairs; }

private:
    std::vector<std::pair<int, QUuid>> m_pairs;
    std::unordered_map<int, QUuid> m_first;
};

// The one migrator of the running engine; null before CreateIDMigrator and
// after FreeIDMigrator.
IDMigrator *getIDMigrator();
IDMigrator *CreateIDMigrator();
void FreeIDMigrator();
