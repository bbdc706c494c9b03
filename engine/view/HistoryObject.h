#pragma once

// The project's history store: it owns every history package recorded in
// the project.

#include "engine/model/HistoryPaket.h"

#include <memory>
#include <vector>

// Frees the packages with itself (or when cleared), never while an undo
// history may hold them.
class twHistoryObject
{
public:
    ~twHistoryObject();

    int LAktStep = 0; // copied into SchrittID of each new package
    bool LInitialized = false; // elements record transformations only then

    void Add(std::unique_ptr<MHistoryPaket> package);
    int Count() const { return int(m_packages.size()); }
    MHistoryPaket *Item(int i) const { return m_packages.at(std::size_t(i)).get(); }

private:
    std::vector<std::unique_ptr<MHistoryPaket>> m_packages;
};
