#pragma once

// The records a draw object keeps per drawn item, the rubber-band records
// that exist only on the drawing side (a placed picture, a snap symbol), and
// the draw order each item priority paints in.

#include "common/records/Records.h"
#include "engine/elements/ZeichenObjektIDListe.h"

#include <QString>

#include <cstdint>
#include <variant>

class twAttributObjekt;

namespace imageview {
class TIEBitmap;
}

// A line's or dimension's drawing status.
enum class MLinienStatus : std::uint8_t { mlsAktiv, mlsInaktiv, mlsEinzellinie, mlsGerade, mlsDisabled };

// One placed picture: the background picture of a bitmap element.
struct MBitmap
{
    MPunkt P;
    QString Pfad;
    imageview::TIEBitmap *Bild = nullptr; // not owned
    CommonStructs::MSteuerParam Steuerung;
    bool zoomMaxAfterLoading = false;
};

// What the snapping found for one catch kind: the snap point in p1 (picture
// pixels), for a virtual extension the extension line from p1 to p2.
struct MCatchInformation
{
    MPunkt p1 = MPunktXYZ(0, 0, 1);
    MPunkt p2 = MPunktXYZ(0, 0, 1);
    CommonStructs::MSteuerParam Steuerung;
};

using MDrawRecord = std::variant<std::monostate, CommonStructs::MZeichenpunkt, CommonStructs::MLinie,
    CommonStructs::MBogen, CommonStructs::MText, CommonStructs::MFlaeche, MBitmap, CommonStructs::MRechteck,
    CommonStructs::MBemassung, MCatchInformation>;

// One drawn item or rubber-band entry. Data is the world record of an item
// (an entry's own record); Handle its surface object, -1 when none;
// ScreenIndex its screen copy in the list of its kind, -1 when none (for a
// rubber-band entry the mark 1 until its first redraw).
struct MDrawItem
{
    CommonStructs::MElementTyp Kind = CommonStructs::MElementTyp::elemAll;
    MDrawRecord Data;
    MLinienStatus Status = MLinienStatus::mlsAktiv;
    // The element that drew it (not owned); null for rubber-band entries.
    twAttributObjekt *Element = nullptr;
    int ID = -1;
    int Handle = -1;
    int ScreenIndex = -1;
    // Bookkeeping of in-place changes, read by tests and the element side.
    int Changes = 0;
    bool AppearanceChanged = false;

    template <typename T>
    T *as()
    {
        return std::get_if<T>(&Data);
    }
    template <typename T>
    const T *as() const
    {
        return std::get_if<T>(&Data);
    }
};

// The surface draw order of a priority; other values keep `current`.
int DrawOrderOfPriority(CommonStructs::MPrioritaet prio, int current);

// The lists the snapping facade keeps for the draw object.
using twItemList = twvxZeichenObjektIDListe<MDrawItem>;
using twPunktListe = twvxZeichenObjektIDListe<CommonStructs::MZeichenpunkt>;
using twLinienListe = twvxZeichenObjektIDListe<CommonStructs::MLinie>;
using twBogenListe = twvxZeichenObjektIDListe<CommonStructs::MBogen>;
using twTextListe = twvxZeichenObjektIDListe<CommonStructs::MText>;
using twFlaechenListe = twvxZeichenObjektIDListe<CommonStructs::MFlaeche>;
using twBitmapListe = twvxZeichenObjektIDListe<MBitmap>;
using twBemassungsListe = twvxZeichenObjektIDListe<CommonStructs::MBemassung>;
using twXORListe = twvxZeichenObjektIDListe<MDrawItem>;

// The record in a slot, null for a released or missing one.
template <typename R>
R *SlotOf(const twvxZeichenObjektIDListe<R> &list, int index)
{
    return index >= 0 && index < list.Count() ? list.get(index) : nullptr;
}
