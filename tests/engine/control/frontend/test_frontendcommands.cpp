// The front end's command buttons on a running engine: a tool button put
// down and clicked, then presses on the surface, build the button's element.

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ProjectManagementQueries.h"
#include "helpers/FrontEndFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>

#include <optional>
#include <vector>

namespace {

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

class FrontEndCommands : public FrontEndFixture
{
protected:
    void SetUp() override
    {
        FrontEndFixture::SetUp();
        load();
    }
};

TEST_F(FrontEndCommands, PressedLineAndPolygonButtonsBuildTheirElementsFromSurfaceClicks)
{
    MSpeedButton *line = press("LinieSB");
    EXPECT_EQ(front->LastCommandSB(), line);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    // The first press starts the line and is its first point.
    click(40, 40);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
    click(200, 120);
    const QList<twGraphicalElement *> lines = elementsOf(MRaumElemente::reLinie);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()->PointCount(), 2);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);

    press("PolygonFlSB");
    for (const QPoint p : {QPoint(30, 30), QPoint(150, 30), QPoint(150, 150), QPoint(30, 150)})
        click(p.x(), p.y());
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    key(Qt::Key_Return);
    const QList<twGraphicalElement *> polygons = elementsOf(MRaumElemente::reNeck);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_GE(polygons.first()->PointCount(), 4);
    EXPECT_EQ(elementsOf(MRaumElemente::reLinie).size(), 1);
}

// The buttons a host presses to draw, each with the clicks that finish its
// element.
TEST_F(FrontEndCommands, EachDrawingButtonBuildsItsElementFromItsClicks)
{
    struct Case
    {
        const char *button;
        MRaumElemente kind;
        QList<QPoint> clicks;
    };
    const Case cases[] {
        {"KreisFlSB", MRaumElemente::reKreis, {{100, 100}, {140, 100}}},
        {"BogenFlSB", MRaumElemente::reBogen, {{40, 120}, {100, 60}, {160, 120}}},
        {"RechteckBy2PointsFlSB", MRaumElemente::reRechteck, {{30, 30}, {120, 90}}},
        {"MaszlinieSB", MRaumElemente::reLinienBemassung, {{30, 200}, {200, 200}}},
    };
    for (const Case &c : cases) {
        allUp();
        press(c.button);
        for (const QPoint &p : c.clicks)
            click(p.x(), p.y());
        EXPECT_EQ(elementsOf(c.kind).size(), 1) << c.button;
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect) << c.button;
    }
    // A text is placed by two clicks after its dialog.
    allUp();
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &dialog) {
        if (auto *text = dialog.findChild<QComboBox *>(QStringLiteral("TextCB")))
            text->setEditText(QStringLiteral("Giebel"));
    };
    press("TextSB");
    click(60, 60);
    click(160, 60);
    EXPECT_EQ(elementsOf(MRaumElemente::reText).size(), 1);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

// Records the kinds the command buttons start instead of building them.
struct KindRecorder : twActionClass
{
    QList<MRaumElemente> kinds;
    twAttributObjekt *AddElement(MRaumElemente kind, int mapping) override
    {
        EXPECT_EQ(mapping, 255);
        kinds << kind;
        return nullptr;
    }
};

TEST_F(FrontEndCommands, EveryRowOfTheCommandTableGivesItsCommandActionOrKind)
{
    using C = CommonStructs::IEVect_vx10Command;
    using K = MRaumElemente;
    using A = vxAktion;
    struct Row
    {
        const char *button;
        C command;
        std::optional<A> action;
        std::optional<K> kind;
    };
    const Row rows[] {
        {"MoveCardToSB", C::vx10_unbekannt, A::actMoveCardTo, {}},
        {"MoveSB", C::vx10_unbekannt, A::actMove, {}},
        {"MoveAndPasteSB", C::vx10_unbekannt, A::actMoveAndPaste, {}},
        {"RotateSB", C::vx10_unbekannt, A::actRotate, {}},
        {"MirrorSB", C::vx10_unbekannt, A::actMirror, {}},
        {"KonstruktionsliniengeradeSB", C::vx10_KonstruktionslinieWaagerecht, A::actOrthoHK, {}},
        {"KonstruktionslinienDiagonalSB", C::vx10_KonstruktionslinieDiagonal, A::actDiagHK, {}},
        {"KonstruktionslinieSB", C::vx10_Konstruktionslinie, {}, K::reHLinie},
        {"PunktSB", C::vx10_Punkt, {}, K::rePunkt},
        {"LinieSB", C::vx10_Linie, {}, K::reLinie},
        {"MaszlinieSB", C::vx10_Linienbemassung, {}, K::reLinienBemassung},
        {"RechteckBy2PointsFlSB", C::vx10_Rechteckby2P, {}, K::reRechteck},
        {"RechteckBy2PointsOeSB", C::vx10_Rechteckby2P, {}, K::reRechteck},
        {"RechteckBy3PointsFlSB", C::vx10_Rechteckby3P, {}, K::reRechteck},
        {"RechteckBy3PointsOeSB", C::vx10_Rechteckby3P, {}, K::reRechteck},
        {"vxBogenrechteckFlSB", C::vx10_BogenRechteck, {}, K::reBogenRechteck},
        {"vxBogenrechteckOeSB", C::vx10_BogenRechteck, {}, K::reBogenRechteck},
        {"KreisFlSB", C::vx10_Kreis, {}, K::reKreis},
        {"KreisOeSB", C::vx10_Kreis, {}, K::reKreis},
        {"BogenFlSB", C::vx10_Bogen, {}, K::reBogen},
        {"BogenOeSB", C::vx10_Bogen, {}, K::reBogen},
        {"PolygonFlSB", C::vx10_Polygon, {}, K::reNeck},
        {"PolygonOeSB", C::vx10_Polygon, {}, K::reNeck},
        {"SplineFlSB", C::vx10_Spline, {}, K::reSpline},
        {"SplineOeSB", C::vx10_Spline, {}, K::reSpline},
        {"TextSB", C::vx10_Text, {}, K::reText},
        {"HFWandRechteck2PSB", C::vx10_HFWandRechteck2P, {}, K::reRechteck},
        {"HFWandRechteck3PSB", C::vx10_HFWandRechteck3P, {}, K::reRechteck},
        {"HFWandvxBogenrechteckSB", C::vx10_HFWandBogenrechteck, {}, K::reBogenRechteck},
        {"HFWandPolygonSB", C::vx10_HFWandPolygon, {}, K::reNeck},
        {"HFFensterRechteckSB", C::vx10_HFFensterRechteck, {}, K::reRechteck},
        {"HFFenstervxBogenrechteckSB", C::vx10_HFFensterBogenRechteck, {}, K::reBogenRechteck},
        {"HFFensterPolygonSB", C::vx10_HFFensterPolygon, {}, K::reNeck},
        {"HFFensterHalbkreisSB", C::vx10_HFFensterhalbKreis, {}, K::reHalbkreis},
        {"HFFensterKreisSB", C::vx10_HFFensterKreis, {}, K::reKreis},
        {"HFTuerRechteckSB", C::vx10_HFTuerRechteck, {}, K::reRechteck},
        {"HFTuervxBogenrechteckSB", C::vx10_HFTuerBogenrechteck, {}, K::reBogenRechteck},
        {"HFTuerPolygonSB", C::vx10_HFTuerPolygon, {}, K::reNeck},
        {"SoDachRechteckSB", C::vx10_SoDachRechteck, {}, K::reRechteck},
        {"HFDachRechteckSB", C::vx10_HFDachRechteck, {}, K::reRechteck},
        {"SoDachPolygonSB", C::vx10_SoDachPolygon, {}, K::reNeck},
        {"HFDachPolygonSB", C::vx10_HFDachPolygone, {}, K::reNeck},
        {"MesspunktSB", C::vx10_ReferenzPunkt, {}, K::rePunkt},
        {"ModuleGroupSB", C::vx10_SoModuleGroup, {}, K::reRechteck},
        {"ModuleSingleSB", C::vx10_SoModuleSingle, {}, K::reRechteck},
        {"ModuleFreeSB", C::vx10_SoModuleFree, {}, K::reNeck},
        {"ModuleOcclusionSB", C::vx10_SoModuleOcclusion, {}, K::reNeck},
        {"paralleleKonturFlSB", C::vx10_Parallelkontur, {}, K::reParalleleKontur},
        {"paralleleKonturOeSB", C::vx10_Parallelkontur, {}, K::reParalleleKontur},
        {"HFFensterFaschenSB", C::vx10_HFFensterfasche, {}, {}},
        {"HFRolladenkastenSB", C::vx10_HFRolladenkasten, {}, K::reRolladenkasten},
        {"MarkierungsElementSB", C::vx10_unbekannt, {}, {}},
        {"ZoomFensterSB", C::vx10_unbekannt, {}, {}},
    };
    auto *recorder = static_cast<KindRecorder *>(InstallActionClass(std::make_unique<KindRecorder>()));
    for (const Row &r : rows) {
        allUp();
        recorder->kinds.clear();
        MSpeedButton *b = button(r.button);
        ASSERT_TRUE(b) << r.button;
        EXPECT_EQ(front->getCommand(b), r.command) << r.button;
        // Only the button is down: a press in actSelect does what its row says.
        b->setDown(true);
        EXPECT_EQ(front->HandleActionFromButtons(), r.action || r.kind) << r.button;
        EXPECT_EQ(control->Aktion(), r.action.value_or(vxAktion::actSelect)) << r.button;
        // Compared as vectors: an empty QList of enums compares through
        // memcmp with a null pointer.
        const std::vector<K> started(recorder->kinds.begin(), recorder->kinds.end());
        EXPECT_EQ(started, r.kind ? std::vector<K> {*r.kind} : std::vector<K> {}) << r.button;
    }
    // A press during a running action belongs to that action.
    allUp();
    control->SetAction(vxAktion::actConstruct2);
    button("LinieSB")->setDown(true);
    EXPECT_TRUE(front->HandleActionFromButtons());
    EXPECT_TRUE(recorder->kinds.isEmpty());
    // The lens help line of the tool form answers first.
    allUp();
    button("ObjektivkorrekturKonstruktionslinieSB")->setDown(true);
    button("LinieSB")->setDown(true);
    EXPECT_TRUE(front->HandleActionFromButtons());
    EXPECT_EQ(recorder->kinds, QList<K> {K::reHLinie});

    // The reverse lookup answers the area button and the calibration lines.
    const std::pair<C, const char *> reverse[] {{C::vx10_Polygon, "PolygonFlSB"}, {C::vx10_Linie, "LinieSB"},
        {C::vx10_Kalibrierung_X, "LinieSB"}, {C::vx10_Kalibrierung_ScaleLine, "LinieSB"},
        {C::vx10_Kalibrierung_Helpline, "KonstruktionslinieSB"}, {C::vx10_HFDachPolygone, "HFDachPolygonSB"},
        {C::vx10_3DWand, nullptr}, {C::vx10_unbekannt, nullptr}};
    for (const auto &[command, name] : reverse)
        EXPECT_EQ(front->getSpeedButton(command), name ? button(name) : nullptr) << int(command);
}

TEST_F(FrontEndCommands, APressWithARectangleButtonDownStartsTheRectangleThere)
{
    press("RechteckBy2PointsOeSB");
    EXPECT_TRUE(front->constructRectanglewith2Points());
    EXPECT_TRUE(front->isDeductionCommand());
    click(60, 50);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
    EXPECT_EQ(control->getCollectedPointList()->Count(), 1);
    click(160, 120);
    EXPECT_EQ(elementsOf(MRaumElemente::reRechteck).size(), 1);
}

TEST_F(FrontEndCommands, TheGroupTestsAndTheCategoryFollowTheButtonDown)
{
    using Cat = CommonStructs::MElementKategorie;
    struct Case
    {
        const char *button;
        bool line, area, facade, solar;
        Cat category;
    };
    const Case cases[] {
        {"LinieSB", true, false, false, false, Cat::KatKonstruktion},
        {"MarkierungsElementSB", true, false, false, false, Cat::KatKonstruktion},
        {"KreisOeSB", false, true, false, false, Cat::KatFlaechen},
        {"HFFensterFaschenSB", false, false, true, false, Cat::KatFassade},
        {"HFDachPolygonSB", false, false, true, true, Cat::KatFassade},
        {"ModuleOcclusionSB", false, false, false, true, Cat::KatSolar},
        {"ZoomFensterSB", false, false, false, false, Cat::KatUndefiniert},
    };
    for (const Case &c : cases) {
        allUp();
        button(c.button)->setDown(true);
        EXPECT_EQ(front->isLinieCommand(), c.line) << c.button;
        EXPECT_EQ(front->isFlaechenCommand(), c.area) << c.button;
        EXPECT_EQ(front->isFassadenCommand(), c.facade) << c.button;
        EXPECT_EQ(front->isSolarCommand(), c.solar) << c.button;
        EXPECT_EQ(front->GetCategory(), c.category) << c.button;
        const QObject *active = front->GetActiveSender();
        EXPECT_EQ(active, c.category == Cat::KatUndefiniert ? nullptr : button(c.button)) << c.button;
    }
    // The marker is a line command only while down; as a button it is none.
    EXPECT_FALSE(front->isLinieCommand(button("MarkierungsElementSB")));
    EXPECT_TRUE(front->isSolarCommand(button("ModuleFreeSB")));
    EXPECT_FALSE(front->isSolarCommand(button("HFDachPolygonSB")));
    EXPECT_TRUE(front->isFassadenCommand(main->speedButton(QStringLiteral("HFEnergieberaterExportSB"))));

    allUp();
    EXPECT_FALSE(front->isDeductionCommand());
    main->menuItem(QStringLiteral("PolygonOEMI"))->setChecked(true);
    EXPECT_TRUE(front->isDeductionCommand());
    main->menuItem(QStringLiteral("PolygonOEMI"))->setChecked(false);
    button("HFFensterHalbkreisSB")->setDown(true);
    EXPECT_TRUE(front->isDeductionCommand());
    allUp();
    button("ModuleSingleRemoveSB")->setDown(true);
    front->GroupSelectionAllowed = true;
    EXPECT_FALSE(front->isGroupSelection());
    button("ModuleSingleRemoveSB")->setDown(false);
    EXPECT_TRUE(front->isGroupSelection());
    button("MesspunktSB")->setDown(true);
    EXPECT_TRUE(front->AsReferencePoint());
}

TEST_F(FrontEndCommands, MenuItemsPairWithButtonsByNameWithoutCaseAndTheLastMatchWins)
{
    QAction *item = main->menuItem(QStringLiteral("PolygonOEMI"));
    ASSERT_TRUE(item);
    EXPECT_EQ(twFrontEndClass::getAssignedMenuItem(QStringLiteral("PolygonOeSB")), item);
    EXPECT_EQ(twFrontEndClass::getAssignedSpeedButton(QStringLiteral("PolygonOEMI")), button("PolygonOeSB"));
    EXPECT_EQ(twFrontEndClass::getAssignedSpeedButton(QStringLiteral("PolygonOE")), nullptr);
    EXPECT_EQ(twFrontEndClass::getAssignedMenuItem(QStringLiteral("NoSuchSB")), nullptr);

    // A later item of the same name on the tool form, and a later button on
    // the main form, win.
    auto *later = new QAction(tools);
    later->setObjectName(QStringLiteral("polygonoemi"));
    EXPECT_EQ(twFrontEndClass::getAssignedMenuItem(QStringLiteral("PolygonOeSB")), later);
    EXPECT_EQ(tools->assignedMenuItem(QStringLiteral("PolygonOeMI")), later);
    auto *laterButton = new MSpeedButton(main);
    laterButton->setObjectName(QStringLiteral("POLYGONOESB"));
    EXPECT_EQ(twFrontEndClass::getAssignedSpeedButton(QStringLiteral("PolygonOEMI")), laterButton);
    delete later;
    delete laterButton;
}

TEST_F(FrontEndCommands, TheToggleButtonsSetTheirActionsAndTheirItems)
{
    struct Case
    {
        const char *button, *item;
        vxAktion action;
    };
    const Case cases[] {{"MoveSB", "MoveMM", vxAktion::actMove},
        {"RotateSB", "RotateMM", vxAktion::actRotate}, {"MirrorSB", "MirrorMM", vxAktion::actMirror},
        {"MoveAndPasteSB", "MoveAndPasteMM", vxAktion::actMoveAndPaste},
        {"RechteckauswahlSB", "RechteckauswahlMM", vxAktion::actSelectElementsByRectangle},
        {"ModuleSingleRemoveSB", "ModuleSingleRemoveMM", vxAktion::actModuleSingleDelete},
        {"PointAddSB", nullptr, vxAktion::actInsertPoint}, {"PointDelSB", nullptr, vxAktion::actDeletePoint}};
    for (const Case &c : cases) {
        allUp();
        MSpeedButton *b = button(c.button);
        b->setEnabled(true);
        b->click(); // a user's click: down
        EXPECT_TRUE(b->Down()) << c.button;
        EXPECT_EQ(control->Aktion(), c.action) << c.button;
        if (c.item) {
            EXPECT_TRUE(main->menuItem(QString::fromLatin1(c.item))->isChecked()) << c.button;
        }
        const bool edges = c.action == vxAktion::actInsertPoint || c.action == vxAktion::actDeletePoint;
        EXPECT_EQ(project->DynamicSettings()->EdgeSelection(), edges) << c.button;
        // The state switching may have disabled it meanwhile (no modules
        // to remove here); the toggle is what this checks.
        b->setEnabled(true);
        b->click(); // up again
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect) << c.button;
        if (c.item) {
            EXPECT_FALSE(main->menuItem(QString::fromLatin1(c.item))->isChecked()) << c.button;
        }
    }
}

TEST_F(FrontEndCommands, RemoveDeletesTheSelection)
{
    click(10, 10); // nothing there
    press("LinieSB");
    click(40, 40);
    click(200, 120);
    allUp();
    ASSERT_EQ(elementsOf(MRaumElemente::reLinie).size(), 1);
    project->ActiveList()->Add(elementsOf(MRaumElemente::reLinie).first());
    MSpeedButton *remove = button("RemoveSB");
    remove->setEnabled(true);
    remove->click();
    EXPECT_TRUE(elementsOf(MRaumElemente::reLinie).isEmpty());
}

// Without a polygon selected, inserting or deleting a point waits for one:
// the controller's action and the button that shows it go together.
TEST_F(FrontEndCommands, PointInsertAndDeleteWaitWithTheirButtonDown)
{
    allUp();
    control->SetInInsertPoint(MPunkt {50, 50}, false, false);
    EXPECT_EQ(control->Aktion(), vxAktion::actInsertPoint);
    EXPECT_TRUE(down("PointAddSB"));
    control->SetInDeletePoint(MPunkt {50, 50}, false, false);
    EXPECT_EQ(control->Aktion(), vxAktion::actDeletePoint);
    EXPECT_TRUE(down("PointDelSB"));
    EXPECT_FALSE(down("PointAddSB"));
}

TEST_F(FrontEndCommands, TheLastCommandIsForgottenAfterATransformationUnlessCommandsRepeat)
{
    QAction *repeat = main->menuItem(QStringLiteral("letztenBefehlwiederholen1"));
    MSpeedButton *line = press("LinieSB");
    EXPECT_TRUE(repeat->isEnabled());
    // A new command puts the former button up.
    MSpeedButton *polygon = press("PolygonFlSB");
    EXPECT_FALSE(line->Down());
    EXPECT_EQ(front->LastCommandSB(), polygon);

    GetSettings()->lglobalProgramSettings.repeatCommands = true;
    front->Elementmoved(nullptr);
    EXPECT_TRUE(polygon->Down());
    GetSettings()->lglobalProgramSettings.repeatCommands = false;
    control->SetAction(vxAktion::actMove);
    front->Elementmoved(nullptr);
    EXPECT_FALSE(polygon->Down());
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    // Remembered, so Enter brings it back.
    EXPECT_EQ(front->LastCommandSB(), polygon);
    front->DisableLastCommand();
    EXPECT_EQ(front->LastCommandSB(), nullptr);
    EXPECT_FALSE(repeat->isEnabled());
}

TEST_F(FrontEndCommands, ResetTurnsEdgeSelectionOffAndShowsTheOrthogonalSwitch)
{
    project->DynamicSettings()->SetEdgeSelection(true);
    GetSettings()->SetOrthogonalOn(true);
    front->Reset();
    EXPECT_FALSE(project->DynamicSettings()->EdgeSelection());
    EXPECT_TRUE(front->GetOrthogonalMode());
    GetSettings()->SetOrthogonalOn(false);
    front->Reset();
    EXPECT_FALSE(front->GetOrthogonalMode());
}

TEST_F(FrontEndCommands, OpeningsAreDrawnInLineModeAndTheModeComesBack)
{
    twSettings *settings = GetSettings();
    settings->lglobalProgramSettings.LineModeByDeductionOn = true;
    settings->SetRenderMode(RenderControlClass::ColourMode);
    press("PolygonOeSB");
    EXPECT_EQ(settings->GetRenderMode(), RenderControlClass::LineMode);
    front->PastElementConstruction(false);
    EXPECT_EQ(settings->GetRenderMode(), RenderControlClass::ColourMode);
    // An area keeps the mode.
    press("PolygonFlSB");
    EXPECT_EQ(settings->GetRenderMode(), RenderControlClass::ColourMode);
}

TEST_F(FrontEndCommands, TheNextElementsAreaStyleFollowsTheCommand)
{
    using T = CommonStructs::MSurfaceTypeTyp;
    const std::pair<const char *, T> cases[] {{"PolygonFlSB", T::FlNormal},
        {"PolygonOeSB", T::FlAbzug_derselbenFarbe}, {"ModuleOcclusionSB", T::FlAbzug_derselbenFarbe},
        {"HFFensterRechteckSB", T::FlNormal}, {"ZoomFensterSB", T::FlNormal}};
    for (const auto &[name, typ] : cases) {
        allUp();
        button(name)->setDown(true);
        EXPECT_EQ(front->GetProps().Abzug.Typ, typ) << name;
    }
    allUp();
    control->SetAction(vxAktion::actConstructRolladenkaesten);
    EXPECT_EQ(front->GetProps().Abzug.Typ, T::FlNormal_plus_FlAbzug_eineranderenFarbe);
}

TEST_F(FrontEndCommands, ADroppedPictureIsPlacedAsOneRectangleBetweenTheCorners)
{
    twConstructionObject constr;
    constr.PlaceFormInformation.dx = 120;
    constr.PlaceFormInformation.dy = 80;
    constr.Con_XMLConst_PlaceFormInformationp1 = MPunktXY(10, 20);
    constr.Con_XMLConst_PlaceFormInformationp2 = MPunktXY(130, 100);
    MPlaceFormInformation info;
    info.ID = 42;
    info.nx = 5;
    info.selectbyRectangle = true;
    front->GetPreDefinedDropPictureGeometry(constr, info);
    EXPECT_TRUE(info.placeForm);
    EXPECT_EQ(info.FormType, MRaumElemente::reRechteck);
    EXPECT_EQ(info.dx, 120);
    EXPECT_EQ(info.dy, 80);
    EXPECT_EQ(info.nx, 1);
    EXPECT_EQ(info.ny, 1);
    EXPECT_FALSE(info.selectbyRectangle);
    EXPECT_EQ(info.p1.x, 10);
    EXPECT_EQ(info.p2.y, 100);
    EXPECT_EQ(info.ID, 42); // left as passed
    // Without a size of its own the caller's size stays.
    constr.PlaceFormInformation.dy = 0;
    info.dx = 7;
    front->GetPreDefinedDropPictureGeometry(constr, info);
    EXPECT_EQ(info.dx, 7);
}

TEST_F(FrontEndCommands, TheMenusShowTheirButtonsAndTheDeleteItemsWhatThereIsToDelete)
{
    button("PolygonOeSB")->setDown(true);
    button("KreisOeSB")->setEnabled(false);
    front->OeffnungMIClick();
    EXPECT_TRUE(main->menuItem(QStringLiteral("PolygonOEMI"))->isChecked());
    EXPECT_FALSE(main->menuItem(QStringLiteral("KreisOEMI"))->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("SplineOEMI"))->isChecked());

    QAction *removeLines = main->menuItem(QStringLiteral("RemoveConstructionLineMM"));
    front->CheckKonstruktionslinienLoeschenEnabled();
    EXPECT_FALSE(removeLines->isEnabled());
    allUp();
    press("KonstruktionslinieSB");
    click(40, 40);
    click(200, 120);
    ASSERT_FALSE(elementsOf(MRaumElemente::reHLinie).isEmpty());
    front->CheckKonstruktionslinienLoeschenEnabled();
    EXPECT_TRUE(removeLines->isEnabled());

    front->CheckSoModuleLoeschenEnabled();
    EXPECT_FALSE(button("ModuleSingleRemoveSB")->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("ModuleSingleRemoveMM"))->isEnabled());
    front->checkWallCutMM();
    EXPECT_FALSE(main->menuItem(QStringLiteral("WallCutMM"))->isEnabled());
}

TEST_F(FrontEndCommands, ACommandDuringAConstructionAsksFirst)
{
    EXPECT_TRUE(front->ButtonClick(nullptr));
    EXPECT_TRUE(prompt->asked.isEmpty());
    press("LinieSB");
    click(40, 40);
    ASSERT_EQ(control->Aktion(), vxAktion::actConstruct2);
    prompt->buttons = {QMessageBox::No};
    EXPECT_FALSE(front->ButtonClick(nullptr));
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
    ASSERT_EQ(prompt->messages().size(), 1);
    EXPECT_EQ(prompt->messages().first(), QStringLiteral("Wollen Sie die aktuelle Konstruktion abbrechen?"));
    prompt->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(front->ButtonClick(nullptr));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

TEST_F(FrontEndCommands, QStartsTheZoomWindow)
{
    int code = Qt::Key_Q;
    front->Hotkey(code, Qt::NoModifier);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelectRectangle);
}

TEST_F(FrontEndCommands, TheTextButtonAsksForTheTextAndComesUpWhenCancelled)
{
    prompt->dialogResults = {QDialog::Rejected};
    press("TextSB");
    EXPECT_FALSE(down("TextSB"));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &dialog) {
        if (auto *text = dialog.findChild<QComboBox *>(QStringLiteral("TextCB")))
            text->setEditText(QStringLiteral("Giebel"));
    };
    press("TextSB");
    EXPECT_TRUE(down("TextSB"));
    EXPECT_EQ(control->Aktion(), vxAktion::actPlaceText1);
    EXPECT_EQ(prompt->asked.size(), 2);
}

} // namespace
