#pragma once

// One undo step as an element delivers it: the operation and its inverse,
// each with its parameters, and how many steps follow it in its group.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"

#include <QString>
#include <QUuid>

#include <variant>
#include <vector>

// A parameter: a point, a number, a flag, a state record or an element point;
// the project's own steps also keep texts (XML, names), GUIDs and integers.
using MHistoryParameter = std::variant<MPunkt, double, bool, CommonStructs::MStatusInfo, CommonStructs::MXPunkt,
    QString, QUuid, int>;

struct MHistoryPaket
{
    int NumberOfNextRecords = 0;
    int NumberOfNextRecordsInvers = 0;
    int SchrittID = 0;
    QUuid ObjectGUID;
    QString ObjectName;
    QString Description;
    CommonStructs::vxAktion Operation = CommonStructs::vxAktion::actNone;
    CommonStructs::vxAktion InversOperation = CommonStructs::vxAktion::actNone;
    std::vector<MHistoryParameter> InversParameter;
    std::vector<MHistoryParameter> Parameter;
};
