#include "engine/elements/QuadrangleObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/FacadeOpenings.h"
#include "engine/elements/QuadCalculator.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using CommonStructs::MWerteStatus;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twQuadrangleObject", text);
}

QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true);
}

QString area(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztFlaeche, true);
}

bool counts(MWerteStatus status)
{
    return status == MWerteStatus::mwsBerechnet || status == MWerteStatus::mwsGemessen;
}

// name with its leading from replaced by to; false when it has none.
bool replacePrefix(QString &name, const QString &from, const QString &to)
{
    if (!name.startsWith(from))
        return false;
    name = to + name.mid(from.size());
    return true;
}

} // namespace

twQuadrangleObject::twQuadrangleObject(vxZeichenObjekt_InteractionClass *DrawObj) : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("quadrangle");
}

QString twQuadrangleObject::calibrationRectangleName()
{
    return trText("Kalibrierungsrechteck");
}

void twQuadrangleObject::clearEdges()
{
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    Elems.clear();
    ElemCount = 0;
}

void twQuadrangleObject::Assign(const temporaryInformationClass *Src)
{
    twElementaryForm::Assign(Src);
    const auto *src = dynamic_cast<const twQuadrangleObject *>(Src);
    if (!src || src == this)
        return;
    FatHighlight = src->FatHighlight;
}

std::unique_ptr<twBase> twQuadrangleObject::Duplicate() const
{
    auto copy = std::make_unique<twQuadrangleObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

// ---- measures ----------------------------------------------------------------------

double twQuadrangleObject::side(int i) const
{
    if (!hasFourPoints())
        return 0;
    return twMathObject::GetDistance(pointAt(i % 4), pointAt((i + 1) % 4));
}

double twQuadrangleObject::getWidth() const
{
    return (side(0) + side(2)) / 2;
}

double twQuadrangleObject::GetHeight()
{
    return (side(1) + side(3)) / 2;
}

double twQuadrangleObject::GetBaseCircumference()
{
    return side(0) + side(1) + side(2) + side(3);
}

double twQuadrangleObject::GetBaseArea()
{
    if (!hasFourPoints())
        return 0;
    const MPunkt &p0 = pointAt(0), &p1 = pointAt(1), &p2 = pointAt(2), &p3 = pointAt(3);
    const double first = side(0) * side(3) * std::sin(twMathObject::GetAngle(p0, p1, p3));
    const double second = side(1) * side(2) * std::sin(twMathObject::GetAngle(p2, p3, p1));
    return std::abs((first + second) / 2);
}

bool twQuadrangleObject::IsRectangle() const
{
    return hasFourPoints() && twMathObject::CheckIfRectangle(pointAt(0), pointAt(1), pointAt(2), pointAt(3));
}

void twQuadrangleObject::stretchSides(int sideIndex, double newLength)
{
    const double current = side(sideIndex);
    if (!hasFourPoints() || current == 0)
        return;
    const double f = newLength / current;
    // Side i runs from corner i to i+1, its opposite from i+3 to i+2: the
    // ends i+1 and i+2 move.
    auto along = [&](int base, int moved) {
        MXPunkt p;
        GetPoint(moved, p);
        const MPunkt &b = pointAt(base);
        p.Punkt = MPunktXYZ(b.x + (p.Punkt.x - b.x) * f, b.y + (p.Punkt.y - b.y) * f, 0);
        SetPoint(moved, p);
    };
    along(sideIndex, (sideIndex + 1) % 4);
    along((sideIndex + 3) % 4, (sideIndex + 2) % 4);
}

void twQuadrangleObject::NewWidth(double w)
{
    stretchSides(0, w);
}

void twQuadrangleObject::NewHeight(double h)
{
    stretchSides(1, h);
}

void twQuadrangleObject::TryToSolve()
{
    if (!hasFourPoints())
        return;
    twQuadCalculator solver;
    int known = 0;
    for (int i = 0; i < 6; ++i) {
        if (i >= int(LChains.size()) || i >= ElemCount)
            continue;
        const CommonStructs::MWertekette chain = getChain(i);
        if (!counts(chain.Status))
            continue;
        ++known;
        double value = 0;
        // Read as 0, an unreadable value would fold the corners together.
        if (!TryStrToFloatSafe(chain.Kette, value))
            return;
        solver.Viereck.Linien[std::size_t(i)] = value;
    }
    for (int i = 0; i < 4; ++i) {
        solver.Viereck.Punkte[std::size_t(i)] = pointAt(i);
        const CommonStructs::MWinkel angle = getAngle(i);
        if (counts(angle.Status)) {
            ++known;
            solver.Viereck.Winkel[std::size_t(i)] = angle.Wert;
        }
    }
    if (known != 5 || !solver.Calculate())
        return;
    for (int i = 0; i < 4; ++i) {
        MXPunkt p;
        GetPoint(i, p);
        p.Punkt = solver.Viereck.Punkte[std::size_t(i)];
        SetPoint(i, p);
    }
    UpdateDrawObject(false);
}

// ---- construction and transformation -------------------------------------------------------

void twQuadrangleObject::writeEdges()
{
    SetLineEdges(true);
    SetAreaEdge(4, 0, 3);
}

void twQuadrangleObject::UpdateLast(const PointArray &Punkte)
{
    clearEdges();
    ElemCount += 5;
    ElemCount += 1;
    twElementaryForm::UpdateLast(Punkte);
    if (PointCount() != 4)
        return;
    writeEdges();
    if (!Temporary) {
        LPoints.front().Text = QLatin1Char(' ') + getName();
        SetTextEdge(ElemCount - 1, 0, 1);
    }
    if (getKartierung2Nr() != -1 && !isNormalSurfaceType(abzug().Typ)) {
        ++ElemCount;
        Elems.resize(std::size_t(ElemCount));
        LChains.resize(std::size_t(ElemCount));
        SetSpecializedAreaEdge(ElemCount - 1, 0, 3, getKartierung2Nr());
    }
}

void twQuadrangleObject::keepRegular(const std::vector<MXPunkt> &before)
{
    if (!hasFourPoints()
        || twMathObject::CheckIfRegularQuadrangle(pointAt(0), pointAt(1), pointAt(2), pointAt(3)))
        return;
    for (int i = 0; i < int(before.size()) && i < PointCount(); ++i)
        SetPoint(i, before[std::size_t(i)]);
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    SetAppearanceChanged(false);
}

void twQuadrangleObject::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    const std::vector<MXPunkt> before = LPoints;
    twElementaryForm::Move(Vector, All, p, key);
    keepRegular(before);
    UpdateRectangleName();
}

void twQuadrangleObject::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    const std::vector<MXPunkt> before = LPoints;
    twElementaryForm::Mirror(MirrP1, MirrP2, All);
    keepRegular(before);
}

void twQuadrangleObject::UpdateRectangleName()
{
    QString name = getName();
    if (name == calibrationRectangleName())
        return;
    const bool changed = IsRectangle() ? replacePrefix(name, trText("Viereck"), trText("Rechteck"))
                                       : replacePrefix(name, trText("Rechteck"), trText("Viereck"));
    if (changed)
        Setname(name);
}

void twQuadrangleObject::ShowCalSides(MCalOptions CalOptions)
{
    UpdateDrawObject(false);
    if (CalOptions == MCalOptions::calNone || int(Elems.size()) < 4)
        return;
    const int fat = CalOptions == MCalOptions::calWidth ? 0 : 1;
    FatHighlight = true;
    DrawAdd(fat, MLinienStatus::mlsEinzellinie, true);
    FatHighlight = false;
    const int others[2][3] = {{1, 3, 2}, {0, 2, 3}};
    for (int i : others[fat])
        DrawAdd(i, MLinienStatus::mlsInaktiv, true);
}

// ---- stored form -------------------------------------------------------------------------------

void twQuadrangleObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    if (twBase *mirror = mirrorCopy()) {
        mirror->Save(xml);
        return;
    }
    if (getName() == calibrationRectangleName())
        xml.saveString(QStringLiteral("calibration_rectangle"), QStringLiteral("-1"));
    twElementaryForm::Save(xml);
}

bool twQuadrangleObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    bool calibration = false;
    QString text;
    if (xml.ReadAttrib(QStringLiteral("calibration_rectangle"), text)) {
        bool ok = false;
        calibration = vxstXMLarchive::MXmlArchive::TextToBool(text.trimmed(), &ok) && ok;
    }
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(
            MRaumElemente::reRechteck, MElementKategorie::KatUndefiniert, getConstructionCommand());
    clearEdges();
    ElemCount += 5;
    const bool result = twElementaryForm::Load(xml);
    const QString name = getName();
    if (calibration || name == QLatin1String("Kalibrierungsrechteck")
        || name == QLatin1String("Calibration rectangle") || name == trText("Calibration rectangle"))
        Setname(calibrationRectangleName());
    if (PointCount() == 4)
        writeEdges();
    return result;
}

// ---- texts and evaluation ------------------------------------------------------------------------

QString twQuadrangleObject::ElementInfo(
    MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    ret = getRaumelementeTyp();
    if (!hasFourPoints())
        return twElementaryForm::ElementInfo(ret, offsetx, offsety, z1, z2);
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    QString text;
    if (IsRectangle() || getName() == calibrationRectangleName()) {
        text += trText("Typ") + QStringLiteral(": ") + trText("Rechteck") + QLatin1Char('\n');
        text += trText("Breite") + QStringLiteral(": ") + length(side(0)) + unit + QLatin1Char('\n');
        text += trText("Höhe") + QStringLiteral(": ") + length(side(1)) + unit + QLatin1Char('\n');
    } else {
        text += trText("Typ") + QStringLiteral(": ") + trText("Viereck") + QLatin1Char('\n');
        for (int i = 0; i < 4; ++i)
            text += trText("Länge") + QLatin1Char(' ') + trText("Seite") + QStringLiteral(" %1: ").arg(i + 1)
                + length(side(i)) + unit + QLatin1Char('\n');
    }
    text += trText("Umfang") + QStringLiteral(": ") + length(GetBaseCircumference()) + unit
        + QLatin1Char('\n');
    text += trText("Fläche") + QStringLiteral(": ") + area(GetBaseArea()) + QLatin1Char(' ')
        + twUnitTrafo::CurrSquareUnitStr() + QLatin1Char('\n');
    double minx = pointAt(0).x, maxx = minx, miny = pointAt(0).y, maxy = miny;
    for (int i = 1; i < 4; ++i) {
        minx = std::min(minx, pointAt(i).x);
        maxx = std::max(maxx, pointAt(i).x);
        miny = std::min(miny, pointAt(i).y);
        maxy = std::max(maxy, pointAt(i).y);
    }
    text += trText("Delta x") + QStringLiteral(": ") + length(maxx - minx) + unit + QLatin1Char('\n');
    text += trText("Delta y") + QStringLiteral(": ") + length(maxy - miny) + unit + QLatin1Char('\n');
    double degrees = twMathObject::TwoPointAngle(pointAt(0), pointAt(1)) * 180 / std::numbers::pi;
    if (degrees > 180)
        degrees -= 180;
    text += trText("Winkel") + QStringLiteral(": ") + FloatToStr2(degrees) + QStringLiteral("°\n");
    const MPunkt middle = twMathObject::GetMidPoint(pointAt(0), pointAt(2));
    text += trText("Mittelpunkt") + QStringLiteral(": ") + length(middle.x - offsetx) + QLatin1Char(';')
        + length(middle.y - offsety) + unit + QLatin1Char('\n');
    for (int k = 1; k <= 4; ++k) {
        const MPunkt &p = pointAt(k - 1);
        text += QStringLiteral("x%1;y%1: ").arg(k) + length(p.x - offsetx) + QLatin1Char(';')
            + length(p.y - offsety) + unit + QLatin1Char('\n');
    }
    MRaumElemente own = ret;
    text += twElementaryForm::ElementInfo(own, offsetx, offsety, z1, z2);
    return text;
}

QString twQuadrangleObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("U/F") + QStringLiteral(": ")
        + length(GetBaseCircumference()) + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr()
        + QStringLiteral("; ") + area(GetBaseArea()) + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr();
}

QString twQuadrangleObject::Breite2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(excel, side(0), KZahlenTyp::ztAuswertungLaenge, trText("Breite"), uebergeben, true);
}

QString twQuadrangleObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(excel, side(1), KZahlenTyp::ztAuswertungLaenge, trText("Länge"), uebergeben, true);
}

QString twQuadrangleObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    // The sum of the four sides, also for turned and irregular quadrangles.
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twQuadrangleObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

void twQuadrangleObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twElementaryForm::Utilize(result);
    result.Typ = MRaumElemente::reRechteck;
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRechteck;
    result.name = getName();
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.LaengeUmfang = true;
    result.Flaeche = GetBaseArea();
    result.NettoFlaeche = GetClearArea();
    // The sum of the four sides: the bounding box gives too much for a
    // turned or irregular quadrangle.
    result.Umfang = GetBaseCircumference();
    result.Laenge = side(0);
    result.Breite = side(1);
    Setabzug(abzug());
    result.Wichtung = GetWichtung();
    result.TextureIDREF = TextureIDREF();
    result.Position = PointCount() > 0 ? pointAt(0) : MPunktNull;
}

void twQuadrangleObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}

void twQuadrangleObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twElementaryForm::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reViereck;
    Params.checkBounds = true;
    if (FatHighlight)
        Params.Breite = std::uint8_t(std::min(255, std::max<int>(Params.Breite, 1) * 3));
    if (Status == MLinienStatus::mlsAktiv)
        return;
    const IEVect_vx10Command cc = getConstructionCommand();
    if (ElementCategory() == MElementKategorie::KatFassade && isFacadeOpeningCommand(cc))
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Door_Window;
    else if (ElementCategory() == MElementKategorie::KatSolar
        && (cc == IEVect_vx10Command::vx10_SoModuleGroup || cc == IEVect_vx10Command::vx10_SoModuleSingle))
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Module;
}
