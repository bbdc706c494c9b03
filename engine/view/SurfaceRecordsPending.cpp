#include "engine/view/SurfaceRecordsPending.h"

using CommonStructs::IEVect_vx10Command;

IEVect_vx10Command VisibilityCommandOf(IEVect_vx10Command cmd)
{
    switch (cmd) {
    case IEVect_vx10Command::vx10_FLaechensucher:
        return IEVect_vx10Command::vx10_Polygon;
    case IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt:
    case IEVect_vx10Command::vx10_Kalibrierung_Helpline:
    case IEVect_vx10Command::vx10_Kalibrierung_X:
    case IEVect_vx10Command::vx10_Kalibrierung_Y:
        return IEVect_vx10Command::vx10_Kalibrierung;
    default:
        return cmd;
    }
}

int DragInformationList::IndexOf(const QUuid &guid, imageview::TIEVObjectKind kind) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).GUID == guid && at(i).Kind == kind)
            return i;
    }
    return -1;
}

int DragInformationList::IndexOf(std::int32_t id, imageview::TIEVObjectKind kind) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).ID == id && at(i).Kind == kind)
            return i;
    }
    return -1;
}

void TPolygonHashtableEntry::insert(KvoVectObject *obj)
{
    m_items.push_back(obj);
    std::swap(m_items[m_insertIndex], m_items.back());
    ++m_insertIndex;
}
