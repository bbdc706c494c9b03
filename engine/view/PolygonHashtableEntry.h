#pragma once

// The growable lists of the surface fill: a bucket of the objects of one
// mapping and the list of filled regions. Inserted entries stand at the
// front, in the order inserted, before every added one.

#include "engine/view/VectorObject.h"

#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class TBucketList
{
public:
    TBucketList() : pListe(pBucketSize) { }

    void add(T aobj)
    {
        if (pListeFrei == 0) {
            pListe.resize(pListe.size() + pBucketSize);
            pListeFrei += pBucketSize;
        }
        ++pListeIndx;
        pListe[std::size_t(pListeIndx)] = std::move(aobj);
        --pListeFrei;
    }

    // Appends, then swaps the new entry with the one at the insertion place.
    void insert(T aobj)
    {
        add(std::move(aobj));
        std::swap(pListe[std::size_t(pInsertIndx)], pListe[std::size_t(pListeIndx)]);
        ++pInsertIndx;
    }

    int Count() const { return pListeIndx + 1; }

    // An index outside the storage throws std::out_of_range.
    const T &Item(int indx) const
    {
        if (indx < 0 || std::size_t(indx) >= pListe.size())
            throw std::out_of_range("TBucketList: index outside the storage");
        return pListe[std::size_t(indx)];
    }

    // Empties the list; the storage keeps its size.
    void clear()
    {
        pListeIndx = -1;
        pInsertIndx = 0;
        pListeFrei = int(pListe.size());
    }

    int StorageSize() const { return int(pListe.size()); }

private:
    static constexpr int pBucketSize = 25; // growth step
    std::vector<T> pListe;
    int pInsertIndx = 0;
    int pListeFrei = pBucketSize;
    int pListeIndx = -1;
};

// The objects of one mapping; pnr and pused are the surface's.
class TPolygonHashtableEntry : public TBucketList<PIEVObject>
{
public:
    int pnr = 0; // the mapping the bucket belongs to
    bool pused = false; // the bucket has something to fill
};

using TRegionList = TBucketList<MRegionDrawItem>;
