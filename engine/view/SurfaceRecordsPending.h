#pragma once

// Stand-ins for the vector-layer records the drawing surface uses (per-object
// parameters, drag information, fill buckets), under their own names, until
// the shared engine records arrive; then this file goes and the surface
// includes those.

#include "common/records/Enumerations.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QList>
#include <QUuid>

#include <cstdint>
#include <vector>

struct MSurfaceType
{
    CommonStructs::MSurfaceTypeTyp Typ = CommonStructs::MSurfaceTypeTyp::FlUnbekannt;
    std::int32_t Ref = 0;
};

struct IEVEctFloodFillingParams
{
    imageview::TColor TransparentColor = 0;
    bool transparent = false;
    std::uint8_t AlphaChannelColorR = 0;
    std::uint8_t AlphaChannelColorG = 0;
    std::uint8_t AlphaChannelColorB = 0;
    bool renderwithAlphaChannel = false;
};

enum class MAlphaBitmapOperation : std::uint8_t { ColorAddition, ColorReplace };

struct MKvoParams
{
    std::int32_t DrawOrder = 0;
    std::int32_t FFPDirectAccessNr = 0;
    std::int32_t GroupNr = 0;
    std::int32_t GroupNr2 = 0;
    MSurfaceType xAbzug;
    IEVEctFloodFillingParams FloodFillingParams;
    MAlphaBitmapOperation FFPAlphaBitmapOperation = MAlphaBitmapOperation::ColorAddition;
    bool Visible = false;
    bool Used = false;
    bool IsActive = false;
    CommonStructs::IEVect_vx10Command ConstructionCommand = CommonStructs::IEVect_vx10Command::vx10_Linie;
};

// The construction command whose visibility governs objects of `cmd`.
CommonStructs::IEVect_vx10Command VisibilityCommandOf(CommonStructs::IEVect_vx10Command cmd);

struct TDragInformation
{
    imageview::TIEVObjectKind Kind = imageview::TIEVObjectKind::iekNONE;
    std::int32_t ID = -1;
    QUuid GUID;

    friend bool operator==(const TDragInformation &, const TDragInformation &) = default;
};

class DragInformationList : public QList<TDragInformation>
{
public:
    int IndexOf(const QUuid &guid, imageview::TIEVObjectKind kind) const;
    int IndexOf(std::int32_t id, imageview::TIEVObjectKind kind) const;
};

struct KvoVectObject;

// A bucket of the objects of one mapping: inserted objects (surfaces) stand
// at the front in the order inserted, added ones (holes) after them. Keeps
// its storage between repaints.
class TPolygonHashtableEntry
{
public:
    void add(KvoVectObject *obj) { m_items.push_back(obj); }
    void insert(KvoVectObject *obj);
    int Count() const { return int(m_items.size()); }
    KvoVectObject *Item(int index) const { return m_items.at(std::size_t(index)); }
    void clear()
    {
        m_items.clear();
        m_insertIndex = 0;
    }

    int pnr = -1;
    bool pused = false;

private:
    std::vector<KvoVectObject *> m_items;
    std::size_t m_insertIndex = 0;
};
