#pragma once

// Integer IDs for the drawing records the draw object keeps for elements
// (lines, points, arcs, texts, areas, bitmaps, dimension lines, rubber-band
// items). An ID stays valid until it is released; released IDs are handed
// out again, the most recently released first, before the list grows. The
// list owns its records: a record goes with its own members (an arc's
// reference points, a text's strings, an area's corners).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

template <typename Record>
class twvxZeichenObjektIDListe
{
public:
    // Kind of record the list holds: 1 plain records, 2 bitmaps, 3 item
    // pairs, 4 arcs, 5 texts, 6 areas.
    explicit twvxZeichenObjektIDListe(int Typ) : LTyp(Typ) { }

    int Typ() const { return LTyp; }

    // Reuses the most recently released ID, else appends.
    int Add(std::unique_ptr<Record> ap)
    {
        if (!NilItemIndexListe.empty()) {
            const int id = NilItemIndexListe.back();
            NilItemIndexListe.pop_back();
            IDListe.at(std::size_t(id)) = std::move(ap);
            return id;
        }
        IDListe.push_back(std::move(ap));
        ++LCount;
        return int(IDListe.size()) - 1;
    }

    // The record of an ID; null for a released one. An ID outside the list
    // throws std::out_of_range.
    Record *get(int index) const { return IDListe.at(slot(index)).get(); }

    // Puts obj into the slot without releasing anything: the record that was
    // there goes back to the caller.
    std::unique_ptr<Record> setObj(int index, std::unique_ptr<Record> obj)
    {
        std::unique_ptr<Record> previous = std::move(IDListe.at(slot(index)));
        IDListe[slot(index)] = std::move(obj);
        return previous;
    }

    // Slots handed out by growing, less those removed by Delete.
    int Count() const { return LCount; }

    // Releases the record; its ID is handed out again later.
    void del(int index)
    {
        IDListe.at(slot(index)).reset();
        NilItemIndexListe.push_back(index);
    }

    // Releases the record and removes its slot: every higher ID moves down
    // by one. Meant for lists without released IDs above index.
    void Delete(int index)
    {
        del(index);
        NilItemIndexListe.erase(
            std::remove(NilItemIndexListe.begin(), NilItemIndexListe.end(), index), NilItemIndexListe.end());
        IDListe.erase(IDListe.begin() + std::ptrdiff_t(index));
        --LCount;
    }

    void clear()
    {
        NilItemIndexListe.clear();
        IDListe.clear();
        LCount = 0;
    }

private:
    std::size_t slot(int index) const
    {
        if (index < 0 || std::size_t(index) >= IDListe.size())
            throw std::out_of_range("twvxZeichenObjektIDListe: no such ID");
        return std::size_t(index);
    }

    int LCount = 0;
    int LTyp = 0;
    std::vector<std::unique_ptr<Record>> IDListe;
    std::vector<int> NilItemIndexListe;
};
