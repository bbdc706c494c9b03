#include "engine/elements/MeasuredKinds.h"

#include "engine/elements/BrandObject.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/TextObject.h"
#include "engine/model/ElementRegistry.h"

void RegisterMeasuredKinds()
{
    using R = CommonStructs::MRaumElemente;
    twElementRegistry &registry = twElementRegistry::instance();
    registry.registerKind<twConstructionLineObject>(QStringLiteral("line"), {R::reLinie});
    registry.registerKind<twHelpLineObject>(QStringLiteral("construction_line"), {R::reHLinie});
    registry.registerKind<twPointObject>(QStringLiteral("point"), {R::rePunkt});
    registry.registerKind<twPolygoneObject>(QStringLiteral("polygon"), {R::reNeck});
    registry.registerKind<twText>(QStringLiteral("text"), {R::reText});
    registry.registerKind<twLineDimensioning>(QStringLiteral("linedimensioning"), {R::reLinienBemassung});
    registry.registerKind<twBrandObject>(QStringLiteral("brandobject"), {R::reMarkierungsObjekt});
    // Files of older versions.
    registry.registerKind<twPolygoneObject>(QStringLiteral("polygone"));
}
