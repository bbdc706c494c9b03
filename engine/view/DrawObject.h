#pragma once

// The draw object between the elements and the drawing surface: elements
// hand it the records of what they draw (lines, dimensions, arcs, texts,
// areas) and keep the identifiers it answers. It holds every drawn item in
// drawing order, so the paint boxes and tests read the same table; it also
// carries the export scale and offset that the exports apply.

#include "common/records/Records.h"
#include "engine/view/vxAntialiazerClass.h"

#include <map>
#include <variant>
#include <vector>

class TImageEnVect;

// A line's or dimension's drawing status.
enum class MLinienStatus : std::uint8_t { mlsAktiv, mlsInaktiv, mlsEinzellinie, mlsGerade, mlsDisabled };

class vxZeichenObjekt_InteractionClass
{
public:
    using Record = std::variant<CommonStructs::MLinie, CommonStructs::MBemassung, CommonStructs::MBogen,
        CommonStructs::MText, CommonStructs::MFlaeche>;

    struct Item
    {
        const void *Owner = nullptr; // the element that drew it, not owned
        Record Data;
        MLinienStatus Status = MLinienStatus::mlsAktiv;
        int Changes = 0; // how often the item was changed in place
        bool AppearanceChanged = false; // as the last change passed it
    };

    // Draws a new item; answers its identifier.
    int Add(const void *owner, const Record &record);
    // Updates the item in place; an unknown identifier is ignored.
    void Change(const void *owner, int id, bool appearanceChanged, const Record &record);
    void Change(const void *owner, int id, MLinienStatus status, bool appearanceChanged, const Record &record);
    // -1 and unknown identifiers are ignored.
    void Delete(int id);
    // The second argument is the paint box (-1: all of them).
    void MoveToFront(int id, int box = -1);
    void MoveToBack(int id, int box = -1);

    // The current paint box, none when none is bound (not owned).
    TImageEnVect *PaintBox = nullptr;

    // Antialiases a 1-bit element mask, or a 24-bit picture with its
    // transparent colour.
    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &bitmap);
    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &bitmap, CommonStructs::TColor transparentColor);

    // The exports multiply stretched coordinates by this factor after
    // shifting them by the stretch's offset.
    double ExportScaleFactor = 1.0;

    // ---- reading the table ----------------------------------------------------
    const Item *item(int id) const;
    template <typename T>
    const T *record(int id) const
    {
        const Item *i = item(id);
        return i ? std::get_if<T>(&i->Data) : nullptr;
    }
    // Identifiers from back to front.
    const std::vector<int> &drawingOrder() const { return m_order; }
    int Count() const { return int(m_items.size()); }

private:
    std::map<int, Item> m_items;
    std::vector<int> m_order;
    int m_nextId = 0;
    twvxAntialiazerClass m_antialiazer;
};
