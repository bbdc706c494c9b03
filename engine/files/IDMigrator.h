#pragma once

// Old files refer to elements by numeric IDs; while such a file loads, every
// element registers its ID with its GUID, and references are then turned
// into GUIDs.

#include <QUuid>

#include <utility>
#include <vector>

class IDMigrator
{
public:
    void registerBasicObject(int ID, const QUuid &GUID) { m_pairs.emplace_back(ID, GUID); }
    // The null GUID for -1, else the GUID of the first pair with that ID;
    // false (GUID unchanged) for an ID never registered.
    bool resolve(int ID, QUuid &GUID) const
    {
        if (ID == -1) {
            GUID = QUuid();
            return true;
        }
        for (const auto &[id, guid] : m_pairs) {
            if (id == ID) {
                GUID = guid;
                return true;
            }
        }
        return false;
    }
    void clear() { m_pairs.clear(); }

private:
    std::vector<std::pair<int, QUuid>> m_pairs;
};
