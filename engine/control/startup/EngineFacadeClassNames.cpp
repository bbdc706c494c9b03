// The engine's class names of the element kinds, as hosts compare them.

#include "engine/control/startup/EngineFacade.h"

#include "engine/calibration/CalibrationObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/BitmapObject.h"
#include "engine/elements/BrandObject.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/HalfArcObject.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/RectangleObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/elements/TextObject.h"
#include "engine/view/ItemGroup.h"

namespace {

struct ClassName
{
    const char *name;
    bool (*is)(const twBase *);
};

template <typename T>
bool isA(const twBase *element)
{
    return dynamic_cast<const T *>(element) != nullptr;
}

// Most derived first, so that the first hit is the element's own class.
const ClassName kClassNames[] {
    {"twText", isA<twText>},
    {"twLineDimensioning", isA<twLineDimensioning>},
    {"twBrandObject", isA<twBrandObject>},
    {"twhasTextObject", isA<twhasTextObject>},
    {"twHelpLineObject", isA<twHelpLineObject>},
    {"twConstructionLineObject", isA<twConstructionLineObject>},
    {"twParallelShapeObject", isA<twParallelShapeObject>},
    {"twPolygoneObject", isA<twPolygoneObject>},
    {"twRectangleObject", isA<twRectangleObject>},
    {"twQuadrangleObject", isA<twQuadrangleObject>},
    {"twHalfArcObject", isA<twHalfArcObject>},
    {"twHelpArcObject", isA<twHelpArcObject>},
    {"twArcObject", isA<twArcObject>},
    {"twTriangleObject", isA<twTriangleObject>},
    {"twCircleObject", isA<twCircleObject>},
    {"twSplineObject", isA<twSplineObject>},
    {"twElementaryForm", isA<twElementaryForm>},
    {"twCalibrationObject", isA<twCalibrationObject>},
    {"twArcRectangleObject", isA<twArcRectangleObject>},
    {"twRoomElementContainer", isA<twRoomElementContainer>},
    {"twPointObject", isA<twPointObject>},
    {"twRoomelement", isA<twRoomelement>},
    {"twBitmapObject", isA<twBitmapObject>},
    {"twItemGroup", isA<twItemGroup>},
    {"twAttributObjekt", isA<twAttributObjekt>},
    {"twBase", isA<twBase>},
};

} // namespace

QString EngineElementClassName(const twBase *element)
{
    if (element)
        for (const ClassName &c : kClassNames)
            if (c.is(element))
                return QString::fromLatin1(c.name);
    return {};
}
