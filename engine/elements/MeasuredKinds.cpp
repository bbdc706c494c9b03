#include "engine/elements/MeasuredKinds.h"

#include "engine/calibration/CalibrationObject.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/BrandObject.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/HalfArcObject.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/QuadrangleObject.h"
#include "engine/elements/RectangleObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/elements/TextObject.h"
#include "engine/elements/TriangleObject.h"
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
    registry.registerKind<twTriangleObject>(QStringLiteral("triangle"), {R::reDreieck});
    registry.registerKind<twArcObject>(QStringLiteral("arc"), {R::reBogen});
    // Help arcs and half arcs are stored as "arc": by number only.
    registry.registerKind<twHelpArcObject>(QString(), {R::reHBogen});
    registry.registerKind<twHalfArcObject>(QString(), {R::reHalbkreis});
    // A rectangle is stored as "quadrangle" and comes back as one.
    registry.registerKind<twQuadrangleObject>(QStringLiteral("quadrangle"), {R::reViereck});
    registry.registerKind<twRectangleObject>(QString(), {R::reRechteck});
    registry.registerKind<twArcRectangleObject>(QStringLiteral("arcrectangle"), {R::reBogenRechteck});
    registry.registerKind<twCircleObject>(QStringLiteral("circle"), {R::reKreis});
    registry.registerKind<twSplineObject>(QStringLiteral("spline"), {R::reSpline});
    registry.registerKind<twParallelShapeObject>(QStringLiteral("parallelshape"), {R::reParalleleKontur});
    registry.registerKind<twCalibrationObject>(QStringLiteral("calibration"), {R::reCalibration});
    // Files of older versions.
    registry.registerKind<twPolygoneObject>(QStringLiteral("polygone"));
}
