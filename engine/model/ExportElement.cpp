#include "engine/model/ExportElement.h"

#include "engine/model/ElementServices.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ZoomObject.h"

#include <cmath>

void twExportElement::ExportData(QObject *, bool, MExportType) { }

void twExportElement::encodeDXFCircle(
    const MPunkt &, const MPunkt &, const CommonStructs::MParams &, const CommonStructs::MFlParams &, QObject *)
{
}

MPunkt twExportElement::CalcExportPoint(const MPunkt &p, bool Stretched, bool Scale, MExportType Typ) const
{
    const twZoomObject *zoom = elementservices::zoom();
    const MPunkt offset = zoom ? zoom->currentStretchParams().Offset : MPunktNull;
    MPunkt r = p;
    if (Stretched) {
        const double factor = LDrawObject ? LDrawObject->ExportScaleFactor : 1.0;
        const double height = zoom ? zoom->BildMax().y : 0.0;
        r.y = height - r.y - 1.0;
        r.x = (r.x - offset.x) * factor;
        r.y = (r.y - offset.y) * factor;
    } else if (zoom && zoom->IsStretchApplied()) {
        MPunkt shifted = MPunktXYZ(r.x - offset.x, r.y - offset.y, 0);
        MPunktRoundTo(shifted, 5);
        r.x = shifted.x;
        r.y = shifted.y;
    }
    if (Scale) {
        using CommonStructs::KZahlenTyp;
        r.x = twUnitTrafo::System2Curr(r.x, KZahlenTyp::ztExport);
        r.y = twUnitTrafo::System2Curr(r.y, KZahlenTyp::ztExport);
        r.z = twUnitTrafo::System2Curr(r.z, KZahlenTyp::ztExport);
    }
    if (Typ == MExportType::et3dLines && r.z == 0)
        r.z = 1.0;
    return r;
}
