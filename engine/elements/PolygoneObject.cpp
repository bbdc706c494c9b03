#include "engine/elements/PolygoneObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MElementKategorie;
using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twPolygoneObject", text);
}

QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true);
}

QString area(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztFlaeche, true);
}

} // namespace

twPolygoneObject::twPolygoneObject(vxZeichenObjekt_InteractionClass *DrawObj) : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("polygon");
}

void twPolygoneObject::Assign(const temporaryInformationClass *Src)
{
    twElementaryForm::Assign(Src);
    const auto *src = dynamic_cast<const twPolygoneObject *>(Src);
    if (!src || src == this)
        return;
    Lclosed = src->Lclosed;
}

std::unique_ptr<twBase> twPolygoneObject::Duplicate() const
{
    auto copy = std::make_unique<twPolygoneObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twPolygoneObject::UpdateLast(const PointArray &Punkte)
{
    ReInit();
    Lclosed = false;
    PointArray points = Punkte;
    if (points.size() > 2 && MPunktEquals(points.front(), points.back())) {
        points.pop_back();
        Lclosed = true;
    }
    ElemCount = int(points.size()) + 1;
    Elems.assign(std::size_t(ElemCount), MXElement());
    twElementaryForm::UpdateLast(points);
    SetLineEdges(Lclosed);
    if (Closed())
        AddPolygoneAreaElement(points);
    if (!LPoints.empty() && !Temporary) {
        if (Elems.back().Typ != MElementTyp::elemAll) {
            ++ElemCount;
            Elems.resize(std::size_t(ElemCount));
            LChains.resize(std::size_t(ElemCount));
        }
        LPoints.front().Text = QLatin1Char(' ') + getName();
        SetTextEdge(ElemCount - 1, 0, std::min(1, PointCount() - 1));
    }
}

void twPolygoneObject::AddPolygoneAreaElement(const PointArray &points)
{
    const int at = int(points.size());
    if (at >= int(Elems.size()))
        return;
    SetAreaEdge(at, 0, at - 1);
}

bool twPolygoneObject::Closed() const
{
    if (Elems.empty())
        return false;
    // The edges' ends, copied once: a drawing asks this for every entry.
    constexpr std::size_t kOnStack = 64;
    std::array<std::int32_t, 2 * kOnStack> onStack;
    std::vector<std::int32_t> onHeap;
    std::size_t lines = 0;
    for (const MXElement &e : Elems) {
        if (e.Typ != MElementTyp::elemLinie)
            continue;
        if (e.index.size() != 2)
            return false;
        ++lines;
    }
    std::int32_t *starts = onStack.data();
    if (lines > kOnStack) {
        onHeap.resize(2 * lines);
        starts = onHeap.data();
    }
    std::int32_t *ends = starts + lines;
    std::size_t n = 0;
    for (const MXElement &e : Elems) {
        if (e.Typ != MElementTyp::elemLinie)
            continue;
        starts[n] = e.index[0];
        ends[n] = e.index[1];
        ++n;
    }
    // Another edge must end where each edge starts and start where it ends.
    if (n <= 16) {
        for (std::size_t i = 0; i < n; ++i) {
            bool predecessor = false;
            bool successor = false;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                predecessor = predecessor || ends[j] == starts[i];
                successor = successor || starts[j] == ends[i];
            }
            if (!predecessor || !successor)
                return false;
        }
        return true;
    }
    // Many edges: the sorted starts and ends answer without comparing every pair.
    std::vector<std::int32_t> byEnd(ends, ends + n);
    std::vector<std::int32_t> byStart(starts, starts + n);
    std::sort(byStart.begin(), byStart.end());
    std::sort(byEnd.begin(), byEnd.end());
    const auto count = [](const std::vector<std::int32_t> &sorted, std::int32_t value) {
        const auto range = std::equal_range(sorted.begin(), sorted.end(), value);
        return range.second - range.first;
    };
    for (std::size_t i = 0; i < n; ++i) {
        // An edge from a point to itself links to itself, which does not count.
        const int self = starts[i] == ends[i] ? 1 : 0;
        if (count(byEnd, starts[i]) - self <= 0 || count(byStart, ends[i]) - self <= 0)
            return false;
    }
    return true;
}

double twPolygoneObject::GetBaseArea()
{
    if (!Closed())
        return 0;
    return PolygonAreaInPlane(getBasePoints(), true, false, false);
}

bool twPolygoneObject::isInside(const MPunkt &p)
{
    return twMathObject::CheckIfInPolygone(getBasePoints(), p);
}

void twPolygoneObject::deleteEdge(int e)
{
    twElementaryForm::deleteEdge(e);
    Lclosed = false;
}

void twPolygoneObject::Reverse()
{
    std::reverse(LPoints.begin(), LPoints.end());
}

void twPolygoneObject::update()
{
    if (getConstructionCommand() != IEVect_vx10Command::vx10_SoModuleOcclusion)
        return;
    CommonStructs::MFlaechenstil deduction = abzug();
    deduction.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
    Setabzug(deduction);
}

void twPolygoneObject::solveCategoryRAVOK3()
{
    if (ElementCategory() == MElementKategorie::KatViewColor2008)
        SetElementCategory(Closed() ? MElementKategorie::KatFlaechen : MElementKategorie::KatKonstruktion);
}

bool twPolygoneObject::getLaenge2ExcelEnabled() const
{
    return getConstructionCommand() == IEVect_vx10Command::vx10_Polygon && !Closed();
}

// ---- normal and area -----------------------------------------------------------------

MPunkt twPolygoneObject::GetNormal(const PointArray &points)
{
    double nx = 0, ny = 0, nz = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const MPunkt &a = points[i];
        const MPunkt &b = points[(i + 1) % n];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len == 0 || !std::isfinite(len))
        return MPunktNull;
    return MPunktXYZ(nx / len, ny / len, nz / len);
}

double twPolygoneObject::GetA(const PointArray &points)
{
    const MPunkt normal = GetNormal(points);
    const double ax = std::abs(normal.x);
    const double ay = std::abs(normal.y);
    const double az = std::abs(normal.z);
    const std::size_t n = points.size();
    auto sum = [&](auto u, auto v) {
        double s = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const MPunkt &a = points[i];
            const MPunkt &b = points[(i + 1) % n];
            s += u(a) * v(b) - u(b) * v(a);
        }
        return s;
    };
    auto X = [](const MPunkt &p) { return p.x; };
    auto Y = [](const MPunkt &p) { return p.y; };
    auto Z = [](const MPunkt &p) { return p.z; };
    // A plane at 45 degrees between y and z (no x part) drops z: dropping
    // x there would divide by nothing.
    if ((az > ax && az > ay) || (ax == 0 && ay == az && az > 0))
        return sum(X, Y) / az / 2;
    if (ay > az && ay > ax)
        return sum(X, Z) / ay / 2;
    if (ax == 0)
        return 0;
    return sum(Y, Z) / ax / 2;
}

// ---- texts and evaluation ----------------------------------------------------------------

QString twPolygoneObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("U/F") + QStringLiteral(": ")
        + length(GetBaseCircumference()) + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr()
        + QStringLiteral("; ") + area(GetBaseArea()) + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr();
}

QString twPolygoneObject::ElementInfo(
    MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const bool closed = Closed();
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    QString text = trText("Typ") + QStringLiteral(": ") + trText("Polylinie") + QStringLiteral(" (")
        + (closed ? trText("geschlossen") : trText("nicht geschlossen")) + QStringLiteral(")\n");
    text += (closed ? trText("Umfang") : trText("Länge")) + QStringLiteral(": ")
        + length(GetBaseCircumference()) + unit + QLatin1Char('\n');
    text += trText("Punkte") + QStringLiteral(": ")
        + QString::number(closed ? PointCount() - 1 : PointCount()) + QLatin1Char('\n');
    text += trText("Fläche") + QStringLiteral(": ") + area(GetBaseArea()) + QLatin1Char(' ')
        + twUnitTrafo::CurrSquareUnitStr() + QLatin1Char('\n');
    for (int k = 1; k <= PointCount(); ++k) {
        const MPunkt &p = pointAt(k - 1);
        text += QStringLiteral("x%1;y%1: ").arg(k) + length(p.x - offsetx) + QLatin1Char(';')
            + length(p.y - offsety) + unit + QLatin1Char('\n');
    }
    ret = MRaumElemente::reNeck;
    text += twElementaryForm::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = MRaumElemente::reNeck;
    return text;
}

QString twPolygoneObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twPolygoneObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

QString twPolygoneObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    const double value
        = getConstructionCommand() == IEVect_vx10Command::vx10_Polygon ? GetBaseCircumference() : 0.0;
    return getExcelString(excel, value, KZahlenTyp::ztAuswertungLaenge, trText("Länge"), uebergeben, true);
}

void twPolygoneObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    utilizeOutline(result, MRaumElemente::reNeck);
}

void twPolygoneObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    if (PointCount() <= 1)
        return;
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}

// ---- drawing ---------------------------------------------------------------------------------

void twPolygoneObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twElementaryForm::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reNeck;
    Params.checkBounds = true;
    // Asked for every drawn entry: an area drawn without a fill needs no test.
    if (FlPara.Stil != Qt::NoBrush && !Closed())
        FlPara.Stil = Qt::NoBrush;
    if (Status == MLinienStatus::mlsAktiv)
        return;
    const IEVect_vx10Command cc = getConstructionCommand();
    const int c = int(cc);
    if (ElementCategory() == MElementKategorie::KatFassade
        && ((c >= int(IEVect_vx10Command::vx10_HFFensterPolygon)
                && c <= int(IEVect_vx10Command::vx10_HFTuerPolygon))
            || cc == IEVect_vx10Command::vx10_HFRolladenkasten
            || cc == IEVect_vx10Command::vx10_HFFensterfasche
            || cc == IEVect_vx10Command::vx10_HFFensterhalbKreis))
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Door_Window;
    else if (ElementCategory() == MElementKategorie::KatSolar && cc == IEVect_vx10Command::vx10_SoModuleFree)
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Module;
    else if (ElementCategory() == MElementKategorie::KatSolar
        && cc == IEVect_vx10Command::vx10_SoModuleOcclusion && !isNormalSurfaceType(abzug().Typ)
        && GetSettings() && GetSettings()->GetRenderMode() == 2)
        Params.Stil = Qt::NoPen;
}

// ---- stored form -------------------------------------------------------------------------------

void twPolygoneObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    if (twBase *mirror = mirrorCopy()) {
        mirror->Save(xml);
        return;
    }
    xml.saveString("Open", Closed() ? QStringLiteral("0") : QStringLiteral("-1"));
    twElementaryForm::Save(xml);
}

bool twPolygoneObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(
            MRaumElemente::reNeck, MElementKategorie::KatUndefiniert, getConstructionCommand());
    ElemCount = -1;
    QString &open = loadText();
    if (xml.ReadAttrib("Open", open)) {
        bool ok = false;
        const bool isOpen = vxstXMLarchive::MXmlArchive::TextToBool(open.trimmed(), &ok);
        Lclosed = ok ? !isOpen : false;
    } else {
        ElemCount = -2;
        Lclosed = true;
    }
    const bool result = twElementaryForm::Load(xml);
    if (LPoints.empty())
        return result;
    // Drop the name label; it goes back last.
    ElemCount = std::max(ElemCount - 1, 0);
    Elems.resize(std::size_t(ElemCount));
    if (PointCount() > ElemCount) {
        ElemCount = PointCount();
        Elems.resize(std::size_t(ElemCount));
    }
    SetLineEdges(Lclosed);
    if (Closed()) {
        ++ElemCount;
        Elems.resize(std::size_t(ElemCount));
        SetAreaEdge(ElemCount - 1, 0, PointCount() - 1);
    }
    ++ElemCount;
    Elems.resize(std::size_t(ElemCount));
    LChains.resize(std::size_t(ElemCount));
    SetTextEdge(ElemCount - 1, 0, std::min(1, PointCount() - 1));
    return result;
}
