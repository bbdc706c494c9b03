#include "engine/elements/ElementaryForm.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <gtest/gtest.h>

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementTyp;
using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;

namespace {

// A polyline over the given points with one line entry per side; counts
// the solver runs.
class Form : public twElementaryForm
{
public:
    using twElementaryForm::ElemCount;
    using twElementaryForm::Elems;
    using twElementaryForm::LPoints;
    using twElementaryForm::LState;
    using twElementaryForm::twElementaryForm;

    void build(const PointArray &points, int edges)
    {
        ElemCount = edges;
        UpdateLast(points);
        for (int i = 0; i < edges; ++i)
            SetLineEdge(i, i, (i + 1) % int(points.size()));
    }
    void TryToSolve() override { ++solves; }
    int solves = 0;
};

class ElementaryFormTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Form form {&draw};
};

TEST_F(ElementaryFormTest, TypedValueGoesToSelectedEdgeAndCornerThenSolvesOnce)
{
    form.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    form.Elems[1].State = MStatus::MSTactive;
    form.LPoints[2].State = MStatus::MSTactive;
    form.setArrowBack(true);

    MMesswert typed;
    typed.Typ = MMesswertTyp::mmtWertestring;
    typed.Wertestring = QStringLiteral("90");
    form.SetValue(typed);

    EXPECT_EQ(form.solves, 1);
    EXPECT_EQ(form.getChain(1).Kette, QStringLiteral("90"));
    EXPECT_EQ(form.getChain(1).Richtung, 1);
    EXPECT_EQ(form.getChain(1).Status, MWerteStatus::mwsGemessen);
    EXPECT_NEAR(form.getAngle(2).Wert, M_PI / 2, 1e-12);
    EXPECT_EQ(form.getAngle(2).Status, MWerteStatus::mwsGemessen);
    // Other entries stay undefined; out of range gives the empty record.
    EXPECT_EQ(form.getChain(0).Status, MWerteStatus::mwsUndefiniert);
    EXPECT_TRUE(form.getChain(7).Kette.isEmpty());
    EXPECT_EQ(form.getAngle(-1).Status, MWerteStatus::mwsUndefiniert);

    // The edge wins over the corner when reading back.
    MMesswert value = form.GetValue();
    EXPECT_EQ(value.Typ, MMesswertTyp::mmtWertekette);
    EXPECT_EQ(value.Wertekette.Kette, QStringLiteral("90"));
    form.Elems[1].State = MStatus::MSTnone;
    value = form.GetValue();
    EXPECT_EQ(value.Typ, MMesswertTyp::mmtWinkel);
    EXPECT_NEAR(value.Winkel.Wert, M_PI / 2, 1e-12);
    form.LPoints[2].State = MStatus::MSTnone;
    EXPECT_EQ(form.GetValue().Typ, MMesswertTyp::mmtNone);
}

TEST_F(ElementaryFormTest, InputPatternOnlyWhileMeasuring)
{
    form.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    form.LPoints[1].State = MStatus::MSTactive;
    MMesswert typed;
    typed.Typ = MMesswertTyp::mmtWertestring;
    typed.Wertestring = QStringLiteral("45");
    form.SetValue(typed);

    EXPECT_TRUE(form.GetInputPattern().Zeichen.isEmpty());
    CommonStructs::MStatusInfo measuring;
    measuring.Status = MStatus::MSTmeasure;
    form.SetState(measuring);
    form.LPoints[1].State = MStatus::MSTactive;
    EXPECT_EQ(form.GetInputPattern().Zeichen, QStringLiteral("45"));
    EXPECT_TRUE(form.GetInputPattern().Editierbar);

    form.Elems[0].State = MStatus::MSTactive;
    EXPECT_TRUE(form.GetInputPattern().Zeichen.isEmpty()); // the edge's chain, still empty
    EXPECT_FALSE(form.GetInputPattern().Editierbar);
}

TEST_F(ElementaryFormTest, SelectNextItemStepsAroundTheEdges)
{
    struct Case
    {
        bool back;
        int selected;
        int expected;
    };
    const Case cases[] = {{false, 0, 2}, {false, 2, 1}, {true, 2, 0}, {true, 0, 1}};
    for (const Case &c : cases) {
        Form f(&draw);
        f.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
        f.setArrowBack(c.back);
        f.Elems[std::size_t(c.selected)].State = MStatus::MSTactive;
        f.SelectNextItem();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f.Elems[std::size_t(i)].State, i == c.expected ? MStatus::MSTactive : MStatus::MSTnone)
                << "back " << c.back << " from " << c.selected << " edge " << i;
    }
    // Nothing selected: nothing moves.
    form.build({MPunktXY(0, 0), MPunktXY(100, 0)}, 1);
    form.SelectNextItem();
    EXPECT_EQ(form.Elems[0].State, MStatus::MSTnone);
}

TEST_F(ElementaryFormTest, RotatingASelectedEdgeTurnsItsPointsOnly)
{
    form.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    form.Elems[1].State = MStatus::MSTactive;
    form.Rotate(MPunktXY(100, 0), M_PI, false);

    EXPECT_NEAR(form.LPoints[0].Punkt.x, 0, 1e-9);
    EXPECT_NEAR(form.LPoints[1].Punkt.x, 100, 1e-9);
    EXPECT_NEAR(form.LPoints[2].Punkt.x, 100, 1e-9);
    EXPECT_NEAR(form.LPoints[2].Punkt.y, -100, 1e-9);
    for (const auto &p : form.LPoints)
        EXPECT_EQ(p.State, MStatus::MSTnone);
}

TEST_F(ElementaryFormTest, CalibrationElementsStayUnlessAPictureOperationRuns)
{
    form.build({MPunktXY(0, 0), MPunktXY(100, 0)}, 1);
    form.setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
    EXPECT_FALSE(form.deleteable());
    form.Move(MPunktXY(10, 10), true, MPunktNull, 0);
    form.Scale(MPunktXY(0, 0), 2, true);
    EXPECT_EQ(form.LPoints[1].Punkt.x, 100);
    EXPECT_EQ(form.LPoints[0].Punkt.y, 0);

    draw.SetdoPictureOperation(true);
    form.Move(MPunktXY(10, 10), true, MPunktNull, 0);
    EXPECT_EQ(form.LPoints[1].Punkt.x, 110);

    form.setConstructionCommand(IEVect_vx10Command::vx10_Linie);
    EXPECT_TRUE(form.deleteable());
}

TEST_F(ElementaryFormTest, CornerSelectionTogglesTheHitPoint)
{
    engine.action.cornerPoints = true;
    form.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    CommonStructs::MStatusInfo click;
    click.ElementTyp = MElementTyp::elemLinie;
    click.Status = MStatus::MSTactive;
    click.FPunkt = MPunktXY(100, 0);
    form.SetState(click);
    EXPECT_EQ(form.State().ElementTyp, MElementTyp::elemPunkt);
    EXPECT_EQ(form.LPoints[1].State, MStatus::MSTactive);
    EXPECT_EQ(form.LPoints[0].State, MStatus::MSTnone);

    // Corner circles while shown selected, one per point, gone on deselection.
    form.UpdateDrawObject(false);
    for (int handle : form.cornerCircles())
        EXPECT_NE(handle, -1);
    CommonStructs::MStatusInfo none;
    form.SetState(none);
    form.UpdateDrawObject(false);
    for (int handle : form.cornerCircles())
        EXPECT_EQ(handle, -1);
}

TEST_F(ElementaryFormTest, LoadStopsAtTheFirstMissingPointAndLabelsTheName)
{
    form.ElemCount = -1;
    ASSERT_TRUE(LoadElement(form,
        QStringLiteral("<e name=\"Wand\" p1=\"0;0;0;0\" p2=\"100;0;0;0\" p4=\"5;5;0;0\" chain1=\"-250;0\" "
                       "angle2=\"1.5;1\"/>"),
        QStringLiteral("e")));
    ASSERT_EQ(form.LPoints.size(), 2u);
    EXPECT_EQ(form.LPoints[0].Text, QStringLiteral(" Wand"));
    EXPECT_EQ(form.Elems.back().Typ, MElementTyp::elemText);
    EXPECT_EQ(form.getChain(0).Status, MWerteStatus::mwsGemessen);
    EXPECT_EQ(form.getChain(0).Richtung, 1);
    EXPECT_EQ(form.getAngle(1).Wert, 1.5);
    EXPECT_EQ(form.getAngle(0).Status, MWerteStatus::mwsUndefiniert);
    EXPECT_FALSE(form.is3D);

    Form empty(&draw);
    EXPECT_FALSE(LoadElement(empty, QStringLiteral("<e name=\"x\"/>"), QStringLiteral("e")));
}

TEST_F(ElementaryFormTest, ClosedLoadRepeatsTheFirstPoint)
{
    form.ElemCount = -2;
    ASSERT_TRUE(LoadElement(form, QStringLiteral("<e p1=\"0;0;0;0\" p2=\"100;0;0;0\" p3=\"100;100;0;0\"/>"),
        QStringLiteral("e")));
    ASSERT_EQ(form.LPoints.size(), 4u);
    EXPECT_TRUE(MPunktEquals(form.LPoints[3].Punkt, form.LPoints[0].Punkt));
    EXPECT_FALSE(form.isopen());
}

TEST_F(ElementaryFormTest, SaveWritesHeightsOnlyFor3DAndColourOnlyWithoutPalette)
{
    form.build({MPunktXY(0, 0), MPunktXY(100.5, 0)}, 1);
    ASSERT_TRUE(LoadElement(form,
        QStringLiteral("<e p1=\"0;0;0;0\" p2=\"100.5;0;0;0\" is3D=\"-1\" p1z1=\"10\" "
                       "p1z2=\"250.5\" color=\"255\"/>"),
        QStringLiteral("e")));
    EXPECT_TRUE(form.is3D);
    EXPECT_EQ(form.LPoints[0].obereHoehe, 250.5);
    EXPECT_EQ(form.LPoints[1].untereHoehe, 0);
    const QString saved = SavedElement(form, QStringLiteral("e"));
    EXPECT_TRUE(saved.contains(QStringLiteral("is3D=\"-1\""))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("p1z2=\"250.50\""))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("color=\"255\""))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("p2=\"100.5;0;0;0\""))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("chain"))) << saved.toStdString();

    form.is3D = false;
    CommonStructs::MParams palette = form.DrawParams();
    palette.NutzeFarbpalette = true;
    form.setDrawParams(palette);
    const QString flat = SavedElement(form, QStringLiteral("e"));
    EXPECT_TRUE(flat.contains(QStringLiteral("is3D=\"0\""))) << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("z1"))) << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("color="))) << flat.toStdString();
}

} // namespace

// Elements drawn on a real surface, so that the drawn items can be read back.
class ElementaryFormSurfaceTest : public ::testing::Test
{
protected:
    ElementaryFormSurfaceTest()
    {
        surface.resize(400, 300);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.registerPaintbox(&surface);
        vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    }
    const CommonStructs::MLinie *line(int id) const
    {
        const MDrawItem *item = facade.GetActiveDrawObject()->item(id);
        return item ? item->as<CommonStructs::MLinie>() : nullptr;
    }

    ElementEngine engine;
    TImageEnVect surface;
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
};

TEST_F(ElementaryFormSurfaceTest, DirectionArrowSitsOnTheSelectedEdgeAndPointsItsWay)
{
    Form f(&facade);
    f.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    f.LState.Status = MStatus::MSTactive;
    f.UpdateDrawObject(false);
    EXPECT_EQ(f.arrowHandle(), -1) << "no edge selected, no arrow";

    f.LState.ElementTyp = MElementTyp::elemLinie;
    f.Elems[0].State = MStatus::MSTactive;
    f.UpdateDrawObject(false);
    const int handle = f.arrowHandle();
    ASSERT_NE(handle, -1);
    for (int id : {handle - 1, handle}) {
        const CommonStructs::MLinie *l = line(id);
        ASSERT_NE(l, nullptr);
        // Both strokes leave the tip, beyond the middle of edge 0, backwards.
        EXPECT_GT(l->p1.x, 50);
        EXPECT_NEAR(l->p1.y, 0, 1e-9);
        EXPECT_LT(l->p2.x, l->p1.x);
    }
    EXPECT_LT(line(handle - 1)->p2.y * line(handle)->p2.y, 0) << "one stroke on each side";

    // Stepping on moves the same pair to edge 2 (points 2 to 0), reversed
    // with LArrowBack.
    f.setArrowBack(true);
    f.SelectNextItem();
    EXPECT_EQ(f.arrowHandle(), handle);
    EXPECT_EQ(f.Elems[1].State, MStatus::MSTactive);
    const CommonStructs::MLinie *l = line(handle);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->p1.x, 100, 1e-9);
    EXPECT_LT(l->p1.y, 50) << "points from point 2 back to point 1";

    // Deselecting, hiding and destroying remove both strokes.
    f.LState.Status = MStatus::MSTnone;
    f.UpdateDrawObject(false);
    EXPECT_EQ(f.arrowHandle(), -1);
    EXPECT_EQ(line(handle), nullptr);
    EXPECT_EQ(line(handle - 1), nullptr);
}

TEST_F(ElementaryFormSurfaceTest, SolarModulesHideTheirOutlineWhileRenderingTextures)
{
    using C = IEVect_vx10Command;
    engine.project.setRenderControl(std::make_unique<RenderControlClass>());
    struct Case
    {
        C command;
        int renderMode;
        bool hidden;
    };
    const Case cases[] = {{C::vx10_SoModuleFree, 2, true}, {C::vx10_SoModuleOcclusion, 2, true},
        {C::vx10_SoModuleGroup, 0, false}, {C::vx10_Linie, 2, false}};
    for (const Case &c : cases) {
        engine.project.RenderControl()->SetRenderMode(c.renderMode);
        Form f(&facade);
        f.setConstructionCommand(c.command);
        f.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
        f.Elems[1].State = MStatus::MSTactive;
        f.UpdateDrawObject(false);
        ASSERT_NE(f.Elems[0].DrawIndex, -1);
        f.checkOutLinevisibility();
        for (int e = 0; e < 3; ++e) {
            const KvoVectObject *o
                = surface.GetKvoObj(facade.getPaintBoxID(f.Elems[std::size_t(e)].DrawIndex));
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->kvoParams.Visible, !c.hidden) << int(c.command) << " edge " << e;
            EXPECT_EQ(f.Elems[std::size_t(e)].processed, c.hidden) << int(c.command);
        }
        // Other elements take the project's outline state instead.
        EXPECT_EQ(f.Elems[1].State, c.hidden ? MStatus::MSTactive : MStatus::MSTnone) << int(c.command);
    }
}

TEST_F(ElementaryFormSurfaceTest, ExportPointsCountFromTheStretchCorner)
{
    twZoomObject &zoom = *engine.project.ZoomObj();
    const MPunkt p = {120, 80, 7};
    // No stretch applied: the point as it is.
    MPunkt out = twElementaryForm::CalcPoint_for_Export(p, false);
    EXPECT_EQ(out.x, 120);
    EXPECT_EQ(out.y, 80);
    EXPECT_EQ(out.z, 7);

    // Stretched: picture coordinates, y turned over, scaled from the corner.
    MStretchParams sp = zoom.StretchParams();
    sp.p1 = MPunktXY(20, 30);
    zoom.setStretchParams(sp);
    zoom.StretchFactorForExport = 2.5;
    MPunkt picture = p;
    zoom.global2zoom(picture);
    out = twElementaryForm::CalcPoint_for_Export(p, true);
    EXPECT_NEAR(out.x, (picture.x - 20) * 2.5, 1e-9);
    EXPECT_NEAR(out.y, (zoom.BildMax().y - picture.y - 1 - 30) * 2.5, 1e-9);
    EXPECT_EQ(out.z, 7) << "heights stay";

    // Not stretched, but the project has a stretch applied: only shifted.
    sp.TransformMatrix[0][0] = sp.TransformMatrix[1][1] = sp.TransformMatrix[2][2] = 1;
    zoom.setStretchParams(sp);
    ASSERT_TRUE(engine.project.StretchApplied());
    out = twElementaryForm::CalcPoint_for_Export(p, false);
    EXPECT_EQ(out.x, 100);
    EXPECT_EQ(out.y, 50);
    EXPECT_EQ(out.z, 7);
}

namespace {

// The element of a picture that is not shown (status invisible) keeps no
// edge on the surface; shown again, or only disabled, it draws them all.
TEST_F(ElementaryFormSurfaceTest, AnInvisibleElementLeavesTheSurfaceAndComesBackWhenShown)
{
    Form f(&facade);
    f.build({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100)}, 3);
    f.UpdateDrawObject(false);
    const int drawn = surface.ObjectsCount();
    ASSERT_GE(drawn, 3);
    const auto setStatus = [&f](MStatus status) {
        CommonStructs::MStatusInfo state = f.State();
        state.Status = status;
        f.setzeStatus(state);
    };
    setStatus(MStatus::MSTinvisible);
    EXPECT_EQ(surface.ObjectsCount(), 0);
    for (const MXElement &e : f.Elems)
        EXPECT_EQ(e.DrawIndex, -1);
    f.UpdateDrawObject(false);
    EXPECT_EQ(surface.ObjectsCount(), 0) << "a redraw while hidden draws nothing";

    setStatus(MStatus::MSTdisabled);
    EXPECT_EQ(surface.ObjectsCount(), drawn) << "a disabled element is still shown";
    setStatus(MStatus::MSTinvisible);
    setStatus(MStatus::MSTnone);
    EXPECT_EQ(surface.ObjectsCount(), drawn);
}

} // namespace
