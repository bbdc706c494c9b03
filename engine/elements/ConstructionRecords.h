#pragma once

// The records of a construction under way that the construction object
// keeps and the controller, the draw object and the construction help read:
// form placement, parallel shape, the per-point marks and the remembered
// side of a rectangle.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <QUuid>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class twAttributObjekt;

// From which corner a form is placed at the cursor.
enum class MPlaceDirection : std::uint8_t { leftdown, leftup, rightdown, rightup, middle };

struct MPlaceFormInformation
{
    int createdModulesCount = 0;
    int actx = 0;
    int acty = 0;
    int nx = 0; // forms across
    int ny = 0; // forms down
    int ID = 0;
    CommonStructs::MRaumElemente FormType = CommonStructs::MRaumElemente::reNone;
    bool vertikal = false;
    bool bRotated = false;
    bool placeForm = false;
    bool selectbyRectangle = false;
    double x = 0; // gap between forms across
    double y = 0; // gap between forms down
    double dx = 0; // width of one form
    double dy = 0; // height of one form
    MPunkt p1; // anchor corner of a placement by rectangle
    MPunkt p2;
    MPunkt p3;
    MPlaceDirection placeDirection = MPlaceDirection::leftdown;
    CommonStructs::vxAktion CurrentAction = CommonStructs::vxAktion::actNone;
    // Draws its own placement preview; not owned.
    twAttributObjekt *amorphusElem = nullptr;
};

struct MParallelshapeInformation
{
    twAttributObjekt *theElem = nullptr; // the element whose contour is offset; not owned
    CommonStructs::MPunktArray lastSuccessfulPoints;
    CommonStructs::MPunktArray xyznewPoints;
    CommonStructs::MPunktArray BasePoints;
    int Kartierungsnummer = -1;
    MPunkt ConstructEnd;
    MPunkt ConstructBegin;
    MPunkt ClickPoint;
    double distance = 0;
    bool calcConstructBeginEnd = false;
};

// One flag per collected point; grows with the construction, reads false
// beyond its end.
class MPointFlags
{
public:
    bool at(int index) const
    {
        return index >= 0 && index < int(m_flags.size()) && m_flags[std::size_t(index)];
    }
    void set(int index, bool value)
    {
        if (index < 0)
            return;
        if (index >= int(m_flags.size())) {
            if (!value)
                return;
            m_flags.resize(std::size_t(index) + 1, false);
        }
        m_flags[std::size_t(index)] = value;
    }
    // Clears the existing entries from index first on.
    void clearFrom(int first)
    {
        for (std::size_t i = std::size_t(std::max(first, 0)); i < m_flags.size(); ++i)
            m_flags[i] = false;
    }
    int size() const { return int(m_flags.size()); }

private:
    std::vector<bool> m_flags;
};

struct MPreviewElementConstructionInformations
{
    bool WindowInWall = false;
    double DistanceBetweenLastPoints = 0;
    MPunkt VectorBetweenLastPoints;
    // Entry n-1: Ctrl was held while the (n+1)-th point was placed.
    MPointFlags CtrlState;
    int AnzahlSegmente = 0;
    int lastSplineCount = 0;
    int lastArcRectanglePointStatus = 0;
    MPunkt thirdBowPoint;
    bool usefinishingpoint = false;
    MPunkt finishingpoint;
    // Wall and opening state.
    std::array<MPunkt, 4> LastWallPoints {};
    bool BTinWall = false;
    bool DoorInWall = false;
    double DoorWidth = 0;
    double WindowWidth = 0;
    double WallWidth = 0;
    double Anschlagtiefe = 0;
    double Anschlagbreite = 0;
    QUuid LastWallGUID;
    CommonStructs::MBogen einBogen;
    double AbstandRadien = 0;
};

struct MvxConstructionHelpInformation
{
    MPunkt lastClickpoint;
    MPunkt lastVector;
    bool useLastVector = false;
    // Entry i: the i-th collected point was placed by a typed length.
    MPointFlags vxConstructionHelperUsedState;
};
