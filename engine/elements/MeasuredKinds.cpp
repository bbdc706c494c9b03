#include "engine/elements/MeasuredKinds.h"

#include "engine/elements/CircleObject.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/model/ElementRegistry.h"

void RegisterMeasuredKinds()
{
    using R = CommonStructs::MRaumElemente;
    twElementRegistry &registry = twElementRegistry::instance();
    registry.registerKind<twConstructionLineObject>(QStringLiteral("line"), {R::reLinie});
    registry.registerKind<twHelpLineObject>(QStringLiteral("construction_line"), {R::reHLinie});
    registry.registerKind<twPointObject>(QStringLiteral("point"), {R::rePunkt});
    registry.registerKind<twPolygoneObject>(QStringLiteral("polygon"), {R::reNeck});
    // Files of older versions.
    registry.registerKind<twPolygoneObject>(QStringLiteral("polygone"));
    registry.registerKind<twCircleObject>(QStringLiteral("circle"), {R::reKreis});
    registry.registerKind<twSplineObject>(QStringLiteral("spline"), {R::reSpline});
    registry.registerKind<twParallelShapeObject>(QStringLiteral("parallelshape"), {R::reParalleleKontur});
}
