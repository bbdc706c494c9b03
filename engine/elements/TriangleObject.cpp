#include "engine/elements/TriangleObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/elements/CalculatorClass.h"
#include "engine/model/MathObject.h"

#include <cmath>

using CommonStructs::MWerteStatus;

namespace {

bool counts(MWerteStatus status)
{
    return status == MWerteStatus::mwsBerechnet || status == MWerteStatus::mwsGemessen;
}

} // namespace

twTriangleObject::twTriangleObject(vxZeichenObjekt_InteractionClass *DrawObj) : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("triangle");
    LFixed = false;
}

std::unique_ptr<twBase> twTriangleObject::Duplicate() const
{
    auto copy = std::make_unique<twTriangleObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twTriangleObject::clearEdges()
{
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    Elems.clear();
    ElemCount = 0;
}

void twTriangleObject::twTriangleObjectUpdateLast(const PointArray &Punkte)
{
    if (isTriangle()) {
        clearEdges();
        ElemCount += 3;
    }
    twElementaryForm::UpdateLast(Punkte);
    if (isTriangle())
        SetLineEdges(true);
}

void twTriangleObject::UpdateLast(const PointArray &Punkte)
{
    twTriangleObjectUpdateLast(Punkte);
}

bool twTriangleObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    ElemCount += 3;
    const bool result = twElementaryForm::Load(xml);
    if (isTriangle())
        SetLineEdges(true);
    UpdateDrawObject(false);
    return result;
}

double twTriangleObject::GetBaseArea()
{
    if (PointCount() < 3)
        return 0;
    const MPunkt &p0 = pointAt(0);
    const MPunkt &p1 = pointAt(1);
    const MPunkt &p2 = pointAt(2);
    return std::abs(std::sin(twMathObject::GetAngle(p0, p1, p2)) * twMathObject::GetDistance(p0, p1)
        * twMathObject::GetDistance(p0, p2) / 2);
}

void twTriangleObject::TryToSolve()
{
    if (PointCount() < 3)
        return;
    twCalculatorClass solver;
    int known = 0;
    for (int i = 0; i < 3; ++i) {
        const CommonStructs::MWertekette chain = getChain((i + 1) % 3);
        if (counts(chain.Status)) {
            ++known;
            // A side that cannot be read would collapse the corners onto
            // P0: the triangle stays as it is.
            double side = 0;
            if (!TryStrToFloatSafe(chain.Kette, side))
                return;
            solver.Daten.Linien[std::size_t(i)] = side;
        }
        const CommonStructs::MWinkel angle = getAngle(i);
        if (counts(angle.Status)) {
            ++known;
            solver.Daten.Winkel[std::size_t(i)] = angle.Wert;
        }
    }
    if (known != 3)
        return;
    solver.Calculate();
    if (solver.Fehler)
        return;
    MDreieck triangle;
    triangle.Linien = solver.Daten.Linien;
    triangle.Winkel = solver.Daten.Winkel;
    for (int i = 0; i < 3; ++i)
        triangle.Punkte[std::size_t(i)] = pointAt(i);
    twCalculatorClass::RecalcPoints(triangle);
    for (int i = 0; i < 3; ++i) {
        MXPunkt point;
        GetPoint(i, point);
        point.Punkt = triangle.Punkte[std::size_t(i)];
        SetPoint(i, point);
    }
    UpdateDrawObject(false);
}

void twTriangleObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twElementaryForm::Utilize(result);
    result.Typ = CommonStructs::MRaumElemente::reDreieck;
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeDreieck;
    result.name = getName();
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.LaengeUmfang = true;
    result.Flaeche = GetBaseArea();
    result.NettoFlaeche = GetClearArea();
    result.Umfang = GetBaseCircumference();
    result.Laenge = result.Umfang;
    result.Breite = result.Umfang;
    Setabzug(abzug());
    result.Wichtung = GetWichtung();
    result.TextureIDREF = TextureIDREF();
    result.Position = MPunktNull;
}

void twTriangleObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}
