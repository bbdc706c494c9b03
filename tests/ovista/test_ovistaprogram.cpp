// The Ovista program as a user works in it: a photo of a 400 x 300 cm wall
// opened from the command line, calibrated in the "Kalibrieren" step by its
// four corners and reference lengths, a line and a polygon drawn and
// measured, the project saved, the program closed and started again on the
// saved file, the picture re-calibrated, and undo and redo; the tool pages
// of the work steps, the surface's popup menu and the help lines that
// follow a construction.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/EngineCursors.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ZoomObject.h"

#include "helpers/OvistaFixture.h"

#include <QFileInfo>
#include <QTextEdit>
#include <QToolButton>
#include <QTabBar>

namespace {

using A = vxCalibrationAction;

using OvistaEndToEnd = OvistaProgramTest;

TEST_F(OvistaEndToEnd, TwoValuesMeasureTheWallAcrossSaveReopenAndRecalibration)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    SaveTestShot(*window(), QStringLiteral("ovista_started"));
    clickMeasuringPlane(photo);
    SaveTestShot(*window(), QStringLiteral("ovista_calibrating"));
    keyInWindow(Qt::Key_Escape);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(photo);
    expectMeasures(400, 12, "calibrated");
    SaveTestShot(*window(), QStringLiteral("ovista_measured"));

    // Saved under a name of the user's choice, closed and started again on it.
    const QString saved = work.filePath(QStringLiteral("wand.xml"));
    dialogs->texts = {saved};
    keyInWindow(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(saved));
    quit();
    EXPECT_FALSE(window()->isVisible()) << "the saved project closes without a question";
    stop();
    start({saved});
    ASSERT_TRUE(project()->ZoomObj()->IsStretchApplied());
    EXPECT_EQ(surface()->picture().size(), WallPhoto::size) << "the photo comes back with the project";
    expectMeasures(400, 12, "reopened");

    // The wall calibrated again as 200 x 150: a new calibration asks first
    // ("alle Vektoren werden gelöscht") and removes every element of the
    // picture.
    fitPhoto();
    dialogs->buttons = {QMessageBox::Yes};
    calibrateByTwoValues(photo, QStringLiteral("200"), QStringLiteral("150"));
    EXPECT_TRUE(elements(CommonStructs::MRaumElemente::reLinie, lineCommand).isEmpty());
    EXPECT_TRUE(elements(CommonStructs::MRaumElemente::reNeck, polygonCommand).isEmpty());
}

TEST_F(OvistaEndToEnd, AFileOfTheCommandLineThatIsNotThereIsToldAndTheProgramRuns)
{
    const QString missing = work.filePath(QStringLiteral("fehlt.jpg"));
    start({missing});
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().contains(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(project()->ZoomObj()->IsStretchApplied());
}

TEST_F(OvistaEndToEnd, CtrlZAndCtrlYTakeBackAndRedoTheLastElement)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(photo);
    const int withPolygon = project()->NumberOfElementsinRoom();
    keyInWindow(Qt::Key_Escape);
    keyInWindow(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project()->NumberOfElementsinRoom(), withPolygon - 1) << "Ctrl+Z took the polygon back";
    keyInWindow(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(project()->NumberOfElementsinRoom(), withPolygon) << "Ctrl+Y made it again";
    expectMeasures(400, 12, "redone");
}

TEST_F(OvistaEndToEnd, FourPointsAndOneLengthMeasureTheWall)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    clickMeasuringPlane(photo);
    press("CalibrationBy1ValueSB");
    ASSERT_EQ(step(), A::calActAddOnlyOneLine);
    answerTopEdge(photo, QStringLiteral("400"));
    drawLineAndPolygon(photo);
    expectMeasures(400, 12, "by one length");
}

TEST_F(OvistaEndToEnd, AScaleLineMeasuresAWallSeenStraightOn)
{
    // Seen straight on, 2.5 pixels are one centimetre in every direction.
    const WallPhoto photo = WallPhoto::frontal();
    startOn(photo);
    clickStep(2);
    keyInWindow(Qt::Key_Escape);
    press("CalibrationByScaleSB", false);
    ASSERT_NE(step(), A::calActNone) << "the scale calibration started";
    answerTopEdge(photo, QStringLiteral("400"));
    drawLineAndPolygon(photo);
    expectMeasures(400, 12, "by a scale line");
}

TEST_F(OvistaEndToEnd, TheNavigatorWritesTheSelectedStepInTheTextColourAndTheOthersInDarkBlue)
{
    startOn(WallPhoto::frontal());
    clickStep(3);
    kvoNavbar *bar = mainForm()->HuellflaecheNavbar;
    ASSERT_EQ(bar->SelectedNav(), 3);
    const QColor text = bar->palette().color(QPalette::WindowText);
    for (int step = 0; step < bar->NavCount(); ++step)
        EXPECT_EQ(bar->nav(step)->captionColor(), step == 3 ? text : QColor(0x00, 0x30, 0x5E)) << step;
    SaveTestShot(*window(), QStringLiteral("ovista_navigator_step3"));
}

// Every page of the work steps shows its tool buttons as pictures with
// their hints, fits into the navigator column, and each of its buttons can
// be pressed in the running program.
TEST_F(OvistaEndToEnd, EveryToolPageShowsPicturesWithHintsNothingCutOffAndEveryButtonPresses)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    // Dialogs the buttons open are cancelled.
    dialogs->onDialog = nullptr;
    for (int step : {3, 4, 5, 0, 1, 2}) {
        clickStep(step);
        keyInWindow(Qt::Key_Escape);
        QWidget *page = tools()->page(step);
        ASSERT_TRUE(page->isVisible()) << step;
        SaveTestShot(*window(), QStringLiteral("ovista_toolpage_%1").arg(step));
        const QString at = TGUIControlFormOutSourced::pageCaption(step);
        EXPECT_GE(page->width(), page->minimumSizeHint().width()) << at.toStdString();
        EXPECT_GE(page->height(), page->minimumSizeHint().height()) << at.toStdString();
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page) || qobject_cast<QWidget *>(w->parent()) != page)
                continue;
            const QRect shown(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(shown)) << w->objectName().toStdString() << " is cut off";
        }
        for (auto *next : page->findChildren<vx09PreviousNextButton *>()) {
            if (next->isVisibleTo(page)) {
                EXPECT_LE(next->fontMetrics().horizontalAdvance(next->shownCaption()), next->width() - 44)
                    << next->objectName().toStdString() << ": the caption runs under the arrow";
            }
        }
        QList<MSpeedButton *> buttons;
        for (MSpeedButton *b : page->findChildren<MSpeedButton *>())
            if (b->isVisibleTo(page)) {
                EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString() << " shows no picture";
                EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    << b->objectName().toStdString();
                EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString() << " has no hint";
                buttons << b;
            }
        // Each button pressed chooses its command (stays down), asks, or
        // changes the project's pictures.
        for (MSpeedButton *b : buttons) {
            if (!b->isEnabled())
                continue;
            const int asked = dialogs->asked.size();
            const int pictures = project()->ZoomObj()->StretchParamsCount();
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(b->Down() || dialogs->asked.size() > asked
                || project()->ZoomObj()->StretchParamsCount() != pictures)
                << b->objectName().toStdString() << " did nothing";
            keyInWindow(Qt::Key_Escape);
        }
        ASSERT_TRUE(window()->isVisible()) << "the program runs after the buttons of " << at.toStdString();
    }
}

// A right click on the surface in selection mode shows the tool form's
// popup: the clicked point, snapping, the orthogonal mode and the picture
// saturation, each of which does what the main menu's item does.
TEST_F(OvistaEndToEnd, ARightClickShowsTheToolFormsPopupWhoseItemsWork)
{
    startOn(WallPhoto::perspective());
    keyInWindow(Qt::Key_Escape);
    QMenu *pum = tools()->PUM;
    const auto rightClick = [&] {
        QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
        QApplication::processEvents();
        EXPECT_TRUE(pum->isVisible()) << "the popup is shown";
    };
    const auto choose = [&](const char *name) {
        QAction *item = pum->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << name;
        QTest::mouseClick(pum, Qt::LeftButton, Qt::NoModifier, pum->actionGeometry(item).center());
        QApplication::processEvents();
        EXPECT_FALSE(pum->isVisible()) << name;
    };
    rightClick();
    SaveTestShot(*pum, QStringLiteral("ovista_surface_popup"));
    EXPECT_TRUE(pum->findChild<QAction *>(QStringLiteral("PointPUM"))->text().startsWith(QStringLiteral("x= ")));
    for (const char *hidden : {"EigenschaftenProjekt1", "HFRolladenkastenLoeschenPUM", "HFFensterfascheLoeschenPUM"})
        EXPECT_FALSE(pum->findChild<QAction *>(QString::fromLatin1(hidden))->isVisible()) << hidden;

    choose("Bildsttigung33PUM");
    EXPECT_EQ(GetSettings()->AlphaChannelPerc, 33);
    EXPECT_TRUE(mainForm()->menuItem(QStringLiteral("BildSaettigung33MM"))->isChecked());
    rightClick();
    EXPECT_TRUE(pum->findChild<QAction *>(QStringLiteral("Bildsttigung33PUM"))->isChecked());
    choose("Bildsttigung100PUM");
    EXPECT_EQ(GetSettings()->AlphaChannelPerc, 100);

    rightClick();
    choose("FangausPUM");
    EXPECT_TRUE(GetSettings()->LFangvxEinstellungen.NoCatchPoints);
    rightClick();
    EXPECT_TRUE(pum->findChild<QAction *>(QStringLiteral("FangausPUM"))->isChecked());
    choose("FangkleinPUM");
    EXPECT_FALSE(GetSettings()->LFangvxEinstellungen.NoCatchPoints);
    EXPECT_EQ(GetSettings()->LFangvxEinstellungen.WeltFangweite, 2);

    const bool ortho = getFrontEnd()->GetOrthogonalMode();
    rightClick();
    choose("OrthomodusPUM");
    EXPECT_NE(getFrontEnd()->GetOrthogonalMode(), ortho);
    rightClick();
    EXPECT_EQ(pum->findChild<QAction *>(QStringLiteral("OrthomodusPUM"))->isChecked(), !ortho);
    pum->hide();
}

// While a line is drawn, help lines run through its first point across and
// diagonally; the finished line takes them away again.
TEST_F(OvistaEndToEnd, DrawingALineShowsHelpLinesThroughItsFirstPoint)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    clickStep(3);
    const int before = project()->NumberOfElementsinRoom();
    press("LinieSB");
    const auto &c = photo.corners;
    // Clicked at once, before the snapping pass that follows a move.
    clickAt(c[3]);
    const auto &temporary = project()->ProjectVars.ProjectControlVars.LtemporaryElementList;
    ASSERT_EQ(temporary.size(), 4u) << "across, upright and both diagonals";
    const MPunkt first = project()->ProjectVars.ProjectControlVars.LCollectedPointList->getPoint(0);
    for (const twAttributObjekt *help : temporary) {
        EXPECT_EQ(help->getConstructionCommand(), CommonStructs::IEVect_vx10Command::vx10_tempKonstruktionslinie);
        const auto *line = dynamic_cast<const twGraphicalElement *>(help);
        ASSERT_TRUE(line);
        CommonStructs::MXPunkt through;
        line->GetPoint(0, through);
        EXPECT_NEAR(through.Punkt.x, first.x, 0.01) << "through the first point";
        EXPECT_NEAR(through.Punkt.y, first.y, 0.01) << "through the first point";
    }
    // The rubber band half way to the second corner.
    const QPointF half = (c[3] + c[2]) / 2;
    const QPoint client(int(std::lround((half.x() - surface()->ViewX()) * surface()->Zoom() / 100.0)),
        int(std::lround((half.y() - surface()->ViewY()) * surface()->Zoom() / 100.0)));
    QTest::mouseMove(surface(), client);
    QTest::qWait(120);
    SaveTestShot(*window(), QStringLiteral("ovista_line_helplines"));
    clickAt(c[2]);
    EXPECT_TRUE(temporary.empty()) << "the finished line takes its help lines away";
    EXPECT_EQ(project()->NumberOfElementsinRoom(), before + 1);

    // "dynamische Konstruktionshilfslinien anzeigen" switched off: none.
    GetSettings()->lglobalProgramSettings.vxConstructionHelpSettings.ShowDynamicvxConstructionHelplines = false;
    if (!tools()->speedButton(QStringLiteral("LinieSB"))->Down())
        press("LinieSB");
    clickAt(c[0]);
    ASSERT_EQ(project()->ProjectVars.ProjectControlVars.LCollectedPointList->Count(), 1) << "a line is under way";
    EXPECT_TRUE(temporary.empty());
    keyInWindow(Qt::Key_Escape);
}

// While a line is drawn the rubber band runs from its first point to the
// cursor, and near a line the snap mark shows where a click would land.
TEST_F(OvistaEndToEnd, TheRubberBandAndTheSnapMarkFollowTheCursor)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    clickStep(3);
    press("LinieSB");
    const auto &c = photo.corners;
    clickAt(c[3]);
    const twCatchObject *snapping = project()->DrawObj()->CatchObject();
    auto magentaAround = [](const QImage &shot, const QPoint &at) {
        int n = 0;
        for (int y = at.y() - 10; y <= at.y() + 10; ++y)
            for (int x = at.x() - 10; x <= at.x() + 10; ++x)
                n += shot.valid(x, y) && shot.pixel(x, y) == qRgb(255, 0, 255);
        return n;
    };

    // Into the wall, away from every line: no snap. The calibration left
    // orthogonal mode on, which keeps the band on the wall's bottom edge; a
    // right click there switches it off and the band runs to the cursor.
    const QPointF centre = (c[0] + c[1] + c[2] + c[3]) / 4;
    const QImage before = surface()->grab().toImage();
    QTest::mouseMove(surface(), clientOf(centre));
    ASSERT_TRUE(getFrontEnd()->GetOrthogonalMode());
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, clientOf(centre));
    ASSERT_FALSE(getFrontEnd()->GetOrthogonalMode());
    QTest::qWait(120);
    const QImage band = surface()->grab().toImage();
    SaveTestShot(*window(), QStringLiteral("ovista_rubberband"));
    // The band is dotted: a change near each point along the way.
    int changed = 0, along = 0;
    for (double t = 0.2; t <= 0.81; t += 0.05, ++along) {
        const QPoint q = clientOf(c[3] + (centre - c[3]) * t);
        bool near = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                near = near || before.pixel(q + QPoint(dx, dy)) != band.pixel(q + QPoint(dx, dy));
        changed += near;
    }
    EXPECT_GE(changed, along - 1) << "the band is drawn from the first point to the cursor";
    EXPECT_EQ(snapping->CatchTyp, CommonStructs::MFangTyp::catNone);
    EXPECT_EQ(magentaAround(band, clientOf(centre)), 0);

    // Three screen pixels above the bottom edge: caught on the edge's line.
    const QPointF nearEdge = c[3] + (c[2] - c[3]) * 0.6 + QPointF(0, -3 * 100.0 / WallPhoto::fitZoom);
    QTest::mouseMove(surface(), clientOf(nearEdge));
    QTest::qWait(120);
    EXPECT_NE(snapping->CatchTyp, CommonStructs::MFangTyp::catNone);
    const QImage mark = surface()->grab().toImage();
    EXPECT_GT(magentaAround(mark, clientOf(nearEdge)), 10) << "the snap mark is shown";
    SaveTestShot(*window(), QStringLiteral("ovista_snapmark"));
    keyInWindow(Qt::Key_Escape);
}

// "Elementeigenschaften" of the menu does what a double click does, and the
// next click on the surface still counts.
TEST_F(OvistaEndToEnd, AClickAfterTheMenusElementPropertiesCounts)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(photo);
    keyInWindow(Qt::Key_Escape);
    const auto &c = photo.corners;
    clickAt((c[0] + c[1] + c[2] + c[3]) / 4);
    ASSERT_EQ(getControlObject()->ActiveCount(), 1) << "the click inside selects the polygon";
    EXPECT_TRUE(project()->ActiveList()->isActive(polygon));
    triggerItem("PropertiesMM");
    // Below the wall, where nothing is drawn.
    clickAt(QPointF(1500, 2900));
    EXPECT_EQ(getControlObject()->ActiveCount(), 0) << "the click beside every element deselects";
}

// "Bildsättigung" of the tool bar and of the "Ansicht" menu fades the shown
// photo, and the photo drawn in the window with it.
TEST_F(OvistaEndToEnd, SaturationFadesTheShownPhoto)
{
    startOn(WallPhoto::perspective());
    const QPoint wall = surface()->rect().center();
    const QColor full = surface()->grab().toImage().pixelColor(wall);
    const struct
    {
        const char *control;
        int alpha;
    } cases[] = {{"BildSaettigung33SB", 84}, {"BildSaettigung66MM", 168}, {"BildSaettigung100MM", 255}};
    for (const auto &c : cases) {
        if (QByteArray(c.control).endsWith("SB"))
            press(c.control);
        else
            triggerItem(c.control);
        EXPECT_EQ(qAlpha(surface()->picture().pixel(2000, 1500)), c.alpha) << c.control;
        const QColor shown = surface()->grab().toImage().pixelColor(wall);
        if (c.alpha == 255)
            EXPECT_EQ(shown, full) << c.control;
        else
            EXPECT_NE(shown, full) << c.control << " leaves the photo as it was";
        if (c.alpha == 84)
            SaveTestShot(*window(), QStringLiteral("ovista_saturation33"));
    }
    // Over the calibrated photo with elements, and after the project is
    // opened again, the choice still fades the photo.
    calibrateByTwoValues(WallPhoto::perspective(), QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(WallPhoto::perspective());
    keyInWindow(Qt::Key_Escape);
    press("BildSaettigung33SB");
    EXPECT_EQ(qAlpha(surface()->picture().pixel(2000, 1500)), 84) << "calibrated";
    const QString saved = work.filePath(QStringLiteral("blass.xml"));
    ASSERT_TRUE(getLoadSaveClass()->SaveProjectAs(saved));
    ASSERT_TRUE(getLoadSaveClass()->LoadProject(saved, false, false));
    EXPECT_TRUE(mainForm()->speedButton(QStringLiteral("BildSaettigung33SB"))->Down());
    EXPECT_EQ(qAlpha(surface()->picture().pixel(2000, 1500)), 84) << "opened again";
}

// Started without a file, and without a start picture to show, the tab row
// names the project's one picture by the start picture's name, not by the
// form's design tab.
TEST_F(OvistaEndToEnd, WithoutAPictureTheTabIsTheStartPicture)
{
    start({});
    QTabBar *tabs = mainForm()->PicturesPageControl;
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("start"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    SaveTestShot(*window(), QStringLiteral("ovista_nopicture"));
}

// What a step shows: the assistant's command text and which controls of
// its page are enabled.
QStringList stepState(const TGUIControlForm &form, const QWidget &page)
{
    QStringList s {QString::number(form.HuellflaecheNavbar->SelectedNav()), form.BefehlMemo->toPlainText()};
    for (const QWidget *w : page.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(&page))
            s << w->objectName() + (w->isEnabled() ? u'+' : u'-');
    return s;
}

// "Weiter" of a step opens the next one as a click on its header does: its
// controls switched and the assistant on the new step.
TEST_F(OvistaEndToEnd, WeiterOpensTheNextStepAsItsHeaderDoes)
{
    startOn(WallPhoto::perspective());
    const struct
    {
        int from;
        const char *next;
        int to;
        const char *enabledThere;
    } cases[] = {{0, "ApplyPNB", 1, "ObjektivkorrekturKonstruktionslinieSB"},
        {1, "ObjektivkorrweiterPNB", 2, "OLCB"}};
    for (const auto &c : cases) {
        if (mainForm()->HuellflaecheNavbar->SelectedNav() != c.from)
            clickStep(c.from);
        ASSERT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), c.from);
        const QString before = mainForm()->BefehlMemo->toPlainText();
        // The click lands on the button inside the face.
        auto *next = tools()->previousNextButton(QString::fromLatin1(c.next));
        ASSERT_TRUE(next && next->isVisible() && next->GetEnabled()) << c.next;
        QTest::mouseClick(next->findChild<QToolButton *>(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), c.to) << c.next;
        const QStringList byWeiter = stepState(*mainForm(), *tools()->page(c.to));
        EXPECT_NE(mainForm()->BefehlMemo->toPlainText(), before) << c.next << ": the assistant stayed";
        EXPECT_TRUE(tools()->control<QWidget>(QString::fromLatin1(c.enabledThere))->isEnabled())
            << c.next << ": " << c.enabledThere << " is off";
        clickStep(c.from);
        clickStep(c.to);
        EXPECT_EQ(byWeiter, stepState(*mainForm(), *tools()->page(c.to))) << c.next;
    }
    SaveTestShot(*window(), QStringLiteral("ovista_weiter_calibration"));
}

// The orthogonal mode shows its own cursor on the surface, on and off, by
// the tool button and by F8.
TEST_F(OvistaEndToEnd, TheOrthogonalModeShowsItsCursor)
{
    startOn(WallPhoto::perspective());
    const auto shows = [this](int number) {
        const std::optional<QCursor> cursor = engineCursor(number);
        return cursor && surface()->cursor().pixmap().toImage() == cursor->pixmap().toImage();
    };
    // The program's own cursor pictures; the throwaway data folder has none.
    RegisterEngineCursors(QStringLiteral(QD_TEST_DATA_DIR "/../../data/cursor"));
    ASSERT_TRUE(engineCursor(101) && engineCursor(102));
    const bool on = getFrontEnd()->GetOrthogonalMode();
    press("OrthomodusSB");
    ASSERT_NE(getFrontEnd()->GetOrthogonalMode(), on);
    EXPECT_TRUE(shows(on ? 102 : 101));
    keyInWindow(Qt::Key_F8);
    ASSERT_EQ(getFrontEnd()->GetOrthogonalMode(), on);
    EXPECT_TRUE(shows(on ? 101 : 102));
}

// The project's initialisation lets the action class set its variables:
// the calibration by grid with no step running, also over a calibration
// object that was set otherwise.
TEST_F(OvistaEndToEnd, TheProjectsInitialisationSetsTheCalibrationByGrid)
{
    start({});
    twvxCalibrationClass *calibration = project()->Calibration();
    calibration->SetCalibrationMethod(MCalibrationMethod::CalibrationMethodByScale);
    calibration->SetCalibrationAction(A::calActSetPoint1);
    getControlObject()->SetnextElemisPoint(true);
    ASSERT_TRUE(project()->initialize());
    EXPECT_EQ(project()->Calibration()->lCalibrationMethod, MCalibrationMethod::CalibrationMethodByGrid);
    EXPECT_EQ(step(), A::calActNone);
    EXPECT_FALSE(getControlObject()->GetnextElemisPoint());
}

// Started on a photo, the program shows all of it, as after "Zoom
// Arbeitsbereich".
TEST_F(OvistaEndToEnd, TheStartPhotoIsShownWhole)
{
    start({writePhoto(WallPhoto::perspective(), QStringLiteral("wand.jpg"))});
    EXPECT_DOUBLE_EQ(surface()->Zoom(), WallPhoto::fitZoom);
}

} // namespace

