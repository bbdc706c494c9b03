#pragma once

// What the controller's actions mean beyond their ordinals: how many
// construction points the controller expects once an action becomes current.
// The enumerations themselves are those of common/records/Enumerations.h.

#include "common/records/Enumerations.h"

#include <optional>

namespace CommonStructs {

// "Open": the construction ends by a click on the first point, a key or a
// double click.
inline constexpr int kOpenConstructionPoints = 2147483647;

// The expected number of construction points of an action; none for the
// actions that leave the number as it was.
std::optional<int> ConstructionPointsOf(vxAktion action);

} // namespace CommonStructs
