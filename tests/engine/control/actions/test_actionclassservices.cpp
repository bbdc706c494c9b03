// The action class's events in the running engine with the services it
// ships with: what loading a picture or a project, zooming, ending a
// construction and mapping changes reach in the objects that own them.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"

#include "helpers/CalibrationWalk.h"

#include <QDir>

#include <gtest/gtest.h>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::vxAktion;

namespace {

class ActionClassServices : public CalibrationWalkTest
{
protected:
    twActionClass *actions() const { return getActionClass(); }
    twCatchObject *catcher() const { return project()->DrawObj()->CatchObject(); }
};

TEST_F(ActionClassServices, ALoadedPictureSwitchesCatchingOnWithTheCatchWidthOfTheZoom)
{
    catcher()->Fangenabled = false;
    MFangvxEinstellungen &f = CurrentFangvxEinstellungen();
    f.WeltFangweite = 7;
    f.ZoomFangweite = 99;
    ASSERT_TRUE(loadPhoto());
    EXPECT_TRUE(catcher()->Fangenabled);
    EXPECT_EQ(CurrentFangvxEinstellungen().ZoomFangweite, 7);
    EXPECT_EQ(CurrentFangvxEinstellungen().WeltFangweite, 7);
}

TEST_F(ActionClassServices, ALoadedProjectShowsEveryKindButTheCalibrationOfAShippedOne)
{
    ASSERT_TRUE(loadPhoto());
    vx09Kartierungsverwaltung *mappings = getKartierungsverwaltung();
    twvxDynamicSettingsClass *dynamic = project()->DynamicSettings();
    struct Case
    {
        QString folder; // of the project file
        bool calibrationVisible;
    };
    // The program folder is "bin": a project in the folder above it came
    // with the program.
    const Case cases[] = {
        {work.filePath(QStringLiteral("deeper")), true}, {dir.filePath(QStringLiteral("examples")), false}};
    for (const Case &c : cases) {
        project()->ProjectVars.ProjectControlVars.LFilename = c.folder + QStringLiteral("/p.vx");
        mappings->getUniqueMappingNr();
        dynamic->SetvisibleElements({});
        MKartierungEintrag k = mappings->GetKartierung(31);
        k.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
        k.TransparentDisplay.Alpha = 255;
        mappings->SetKartierung(31, k);
        actions()->startProjectLoading();
        EXPECT_TRUE(mappings->specialMappingNrs().empty())
            << c.folder.toStdString() << ": the special numbers start afresh";
        actions()->ProjectLoaded();
        EXPECT_EQ(mappings->GetKartierung(31).TransparentDisplay.Alpha, 128) << c.folder.toStdString();
        EXPECT_EQ(
            dynamic->visibleElements().contains(IEVect_vx10Command::vx10_Kalibrierung), c.calibrationVisible)
            << c.folder.toStdString();
        EXPECT_TRUE(dynamic->visibleElements().contains(IEVect_vx10Command::vx10_Linie))
            << c.folder.toStdString();
        EXPECT_TRUE(catcher()->Fangenabled) << c.folder.toStdString();
        EXPECT_FALSE(project()->ActiveList()->OneOrMoreElemsActivated()) << c.folder.toStdString();
    }
}

TEST_F(ActionClassServices, TheEndOfAConstructionReleasesTheLensHelpLineButton)
{
    ASSERT_TRUE(loadPhoto());
    MSpeedButton *line = button("ObjektivkorrekturKonstruktionslinieSB");
    line->setEnabled(true);
    line->setDown(true);
    getControlObject()->SetAction(vxAktion::actConstruct1);
    actions()->PastElementConstruction(nullptr);
    EXPECT_FALSE(line->Down());
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actSelect);
}

TEST_F(ActionClassServices, ZoomingTheSurfacePastTheLimitMakesThePrecisionCircle)
{
    ASSERT_TRUE(loadPhoto());
    twSettings *settings = GetSettings();
    settings->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorEnabled = true;
    settings->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit = 400;
    vxZeichenObjekt_InteractionClass *facade = project()->DrawObj();
    surface()->setZoom(100);
    EXPECT_EQ(facade->GetPrecisionCircleIndex(), -1);
    // The surface's own zoom change reaches the action class, which makes
    // the circle anew; back below the limit it goes.
    surface()->setZoom(500);
    EXPECT_NE(facade->GetPrecisionCircleIndex(), -1);
    surface()->setZoom(200);
    EXPECT_EQ(facade->GetPrecisionCircleIndex(), -1);
}

TEST_F(ActionClassServices, ACalibrationQuestionFreezesTheSurfaceWhileItIsOpen)
{
    ASSERT_TRUE(loadPhoto());
    const auto &c = PerspectivePhoto::corners;
    press("MessebeneByGridSB");
    settle();
    clickCorners();
    press("CalibrationBy2ValuesSB");
    settle();
    answers = {QStringLiteral("400")};
    bool frozen = false;
    dialogs->onDialog = [&](QDialog &dialog) {
        frozen = surface()->isHidden();
        answer(dialog);
    };
    clickAt(c[0]);
    clickAt(c[1]);
    EXPECT_TRUE(frozen) << "the still picture stands in for the surface";
    EXPECT_FALSE(surface()->isHidden());
    EXPECT_TRUE(answers.isEmpty());
}

} // namespace
