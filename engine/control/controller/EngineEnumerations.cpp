#include "engine/control/controller/EngineEnumerations.h"

namespace CommonStructs {

std::optional<int> ConstructionPointsOf(vxAktion action)
{
    switch (action) {
    case vxAktion::actConstruct1:
    case vxAktion::actMoveCardTo:
        return 1;
    case vxAktion::actConstruct2:
    case vxAktion::actMove:
    case vxAktion::actMoveAndPaste:
    case vxAktion::actMirror:
    case vxAktion::actZoom:
    case vxAktion::actRotateScreen:
        return 2;
    case vxAktion::actConstruct3:
    case vxAktion::actRotate:
    case vxAktion::actScale:
    case vxAktion::actPlaceHelpLineBy3Points:
        return 3;
    case vxAktion::actConstruct4:
        return 4;
    case vxAktion::actConstructn:
    case vxAktion::actConstructFensterfasche:
        return kOpenConstructionPoints;
    case vxAktion::actSelect:
    case vxAktion::actConstruct0:
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace CommonStructs
