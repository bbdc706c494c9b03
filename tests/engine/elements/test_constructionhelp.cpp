#include "engine/elements/ConstructionHelp.h"

#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/KoordinateneingabeDlg.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace CommonStructs;

namespace {

using A = vxAktion;

class StandIn : public twAttributObjekt
{
public:
    explicit StandIn(MElementKindTag tag) : m_tag(tag) { }
    MElementKindTag KindTag() const override { return m_tag; }

private:
    MElementKindTag m_tag;
};

// The engine's objects as far as typed input needs them: settings in
// metres, a project on a 1000 x 800 picture, controller, front end, the
// engine's facade and the construction help; dialogs answered by script.
class ConstructionHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
        CreateProjectManagement();
        getProjectManagement()->setZoomObject(
            std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
        ASSERT_TRUE(getProjectManagement()->initialize());
        vxZeichenObjekt_InteractionClass::setInstance(&facade);
        CreateControlObject()->setAktion(A::actConstruct1);
        CreateFrontEnd();
        help = CreatevxConstructionHelp();
        scripted->onDialog = [this](QDialog &d) {
            auto &dialog = static_cast<TKoordinateneingabeDlg &>(d);
            opened.append(dialog.NumEdit->text());
            if (!typed.isEmpty())
                dialog.NumEdit->setText(typed);
        };
    }
    void TearDown() override
    {
        FreevxConstructionHelp();
        FreeFrontEnd();
        FreeControlObject();
        vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        FreeProjectManagement();
        FreeSettings();
    }

    twCollectedPointList &points() { return *getProjectManagement()->CollectedPointList(); }
    twConstructionObject &constr() { return *getProjectManagement()->Constr(); }
    void click(double x, double y) { getControlObject()->SetPoint(MPunktXY(x, y)); }
    void moveTo(double x, double y) { facade.CatchObject()->globalPos = MPunktXY(x, y); }
    // Types digit key on the drawing surface and answers the dialog with
    // text (OK) or cancels it.
    bool typeLength(int key, const QString &text, bool ok = true)
    {
        typed = text;
        scripted->dialogResults = {ok ? QDialog::Accepted : QDialog::Rejected};
        return help->handleConstructionHotkey(key, Qt::NoModifier);
    }
    MPunkt last() { return points().getPoint(points().Count() - 1); }

    ScriptedPromptGuard scripted;
    vxZeichenObjekt_InteractionClass facade;
    twvxConstructionHelp *help = nullptr;
    QStringList opened;
    QString typed;
};

TEST_F(ConstructionHelpTest, WhichKeysOpenTheDialog)
{
    struct Case
    {
        int key;
        bool answer;
        const char *opened; // nullptr: no dialog
    };
    const Case cases[] = {{Qt::Key_5, true, "5"}, {Qt::Key_0, true, "0,"}, {Qt::Key_Comma, true, "0,"},
        {Qt::Key_Period, true, "0,"}, {Qt::Key_Slash, true, nullptr}, {Qt::Key_Colon, true, nullptr},
        {Qt::Key_A, true, nullptr}, {Qt::Key_Return, false, nullptr}, {Qt::Key_Space, false, nullptr}};
    for (const Case &c : cases) {
        opened.clear();
        int key = c.key;
        EXPECT_EQ(typeLength(key, QString(), false), c.answer) << c.key;
        EXPECT_EQ(help->lastConstructionKey, c.key);
        if (c.opened)
            EXPECT_EQ(opened, QStringList {QLatin1String(c.opened)}) << c.key;
        else
            EXPECT_TRUE(opened.isEmpty()) << c.key;
    }
    // Outside a construction nothing is taken, unless a point is expected.
    getControlObject()->setAktion(A::actSelect);
    opened.clear();
    EXPECT_FALSE(typeLength(Qt::Key_5, QString()));
    EXPECT_TRUE(opened.isEmpty());
    getProjectManagement()->ProjectControlVars.LnextElemisPoint = true;
    EXPECT_TRUE(typeLength(Qt::Key_5, QString(), false));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(points().Count(), 0) << "cancelled: no point";
}

TEST_F(ConstructionHelpTest, TheTypedLengthGoesAlongTheRubberBand)
{
    click(100, 100);
    moveTo(400, 500); // 500 cm away
    EXPECT_TRUE(typeLength(Qt::Key_2, QStringLiteral("2,5")));
    ASSERT_EQ(points().Count(), 2);
    EXPECT_NEAR(last().x, 100 + 150, 1e-9) << "2.5 m along (300, 400)";
    EXPECT_NEAR(last().y, 100 + 200, 1e-9);
    EXPECT_FALSE(help->useNextvxConstructionHelpPoint);
    EXPECT_TRUE(constr().vxConstructionHelpInformation.vxConstructionHelperUsedState.at(1));
    EXPECT_FALSE(constr().vxConstructionHelpInformation.vxConstructionHelperUsedState.at(0));

    // In orthogonal mode along the squared direction.
    GetSettings()->OrthogonalOn = true;
    moveTo(250 + 30, 300 + 90);
    EXPECT_TRUE(typeLength(Qt::Key_1, QStringLiteral("1")));
    EXPECT_NEAR(last().x, 250, 1e-9);
    EXPECT_NEAR(last().y, 400, 1e-9);
}

TEST_F(ConstructionHelpTest, ARectangleByThreePointsContinuesAlongItsSecondSide)
{
    click(0, 0);
    click(100, 0);
    constr().ConstructionElem = MRaumElemente::reRechteck;
    twConstructionObject::Polylines paint;
    MPunkt cursor = MPunktXY(60, 30);
    getProjectManagement()->ZoomObj()->global2zoom(cursor);
    constr().CalcPreview(&points(), paint, cursor, A::actConstruct3);
    moveTo(300, 0); // the move point is not used
    typeLength(Qt::Key_4, QStringLiteral("0,4"));
    EXPECT_NEAR(last().x, 100, 1e-9);
    EXPECT_NEAR(last().y, 40, 1e-9);
}

TEST_F(ConstructionHelpTest, ArcRectangleCornerAndArchHeight)
{
    const StandIn arcRectangle(MElementKindTag::ekArcRectangleObject);
    getProjectManagement()->setLastElement(const_cast<StandIn *>(&arcRectangle));
    click(0, 0);
    constr().vxConstructionHelpInformation.vxConstructionHelperUsedState.set(1, true);
    help->setTypedLength(120);
    help->useNextvxConstructionHelpPoint = true;
    const MPunkt p = help->getNextConstructionPoint();
    EXPECT_FALSE(help->useNextvxConstructionHelpPoint);
    EXPECT_NEAR(p.x, 120, 1e-9) << "the opposite corner of a square";
    EXPECT_NEAR(p.y, 120, 1e-9);
    EXPECT_FALSE(constr().vxConstructionHelpInformation.vxConstructionHelperUsedState.at(1));

    click(200, 100);
    struct Case
    {
        double typed, y;
    };
    for (const Case c : {Case {30, 130}, Case {500, 200}}) {
        help->setTypedLength(c.typed);
        const MPunkt arch = help->getNextConstructionPoint();
        EXPECT_NEAR(arch.x, 100, 1e-9);
        EXPECT_NEAR(arch.y, c.y, 1e-9) << "cut to half the width";
        EXPECT_NEAR(constr().ConstrInform.thirdBowPoint.y, c.y, 1e-9);
    }
    // Downwards when the second corner lies below the first.
    points().clear();
    click(0, 0);
    click(200, -100);
    help->setTypedLength(30);
    EXPECT_NEAR(help->getNextConstructionPoint().y, -130, 1e-9);
    getProjectManagement()->setLastElement(nullptr);
}

TEST_F(ConstructionHelpTest, ParallelShapeDistance)
{
    getControlObject()->setAktion(A::actCreateParallelShape2);
    MParallelshapeInformation &shape = constr().ParallelshapeInformation;
    shape.ConstructBegin = MPunktXY(10, 10);
    shape.ConstructEnd = MPunktXY(10, 50);
    help->setTypedLength(25);
    const MPunkt p = help->getNextConstructionPoint();
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 35, 1e-9);
    EXPECT_NEAR(shape.ConstructEnd.y, 35, 1e-9);
    EXPECT_EQ(shape.distance, 25);
    EXPECT_TRUE(help->calcforParallelShape);
}

} // namespace
