// The tool form's handlers: contrast and brightness steps, the corner picker
// of the measuring plane, the new-calibration rules, the command and toggle
// buttons with their menu items, the popups and the snapping timer; with
// pictures of the six pages.

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/actions/MenuHandlerClass.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "helpers/RecordingEngine.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

using namespace recording;

namespace {
void sendMouse(QWidget *to, QEvent::Type type, QPoint at)
{
    QMouseEvent event(
        type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

struct Recorder : MToolFormServices
{
    QStringList calls;
    bool calibratedOrFilled = false;
    bool startPicture = false;
    bool firstNotFinished = false;
    unsigned kinds = 0;

    void bildOeffnen() override { calls << "bildOeffnen"; }
    void addPicture(bool duplicate) override { calls << QStringLiteral("addPicture %1").arg(duplicate); }
    void delActPicture() override { calls << "delActPicture"; }
    void setProjectChanged(bool changed) override { calls << QStringLiteral("changed %1").arg(changed); }
    void selectNavStep(int step) override { calls << QStringLiteral("step %1").arg(step); }
    void navStepSelected(int step) override { calls << QStringLiteral("selected %1").arg(step); }
    void focusSurface() override { calls << "focus"; }
    bool actRoomCalibratedOrFilled() const override { return calibratedOrFilled; }
    void resetCalibration() override { calls << "reset"; }
    bool isStartPictureLoaded() const override { return startPicture; }
    bool isFirstAndNotFinishedCalibration() const override { return firstNotFinished; }
    void addCalibrationGrid(double percent) override { calls << QStringLiteral("grid %1").arg(percent); }
    void forceUpdate() override { calls << "forceUpdate"; }
    void calibrationButtonClicked(const QString &name) override { calls << name; }
    void commandElementButtonClick(bool down, MSpeedButton *button, QAction *item) override
    {
        calls << QStringLiteral("command %1 %2 %3").arg(down).arg(button->objectName(), item->objectName());
    }
    void toggleButtonClick(const QString &name, bool down, QAction *item) override
    {
        calls << QStringLiteral("toggle %1 %2 %3").arg(name).arg(down).arg(item ? item->objectName() : "-");
    }
    void removeClick() override { calls << "remove"; }
    void addHelpLine() override { calls << "helpLine"; }
    void setActSelect() override { calls << "actSelect"; }
    void zoomGrenzen() override { calls << "zoomGrenzen"; }
    void fangTimerTimer() override { calls << "fang"; }
    void popupCommand(const QString &name, QObject *) override { calls << name; }
    void setVisibleElementKinds(unsigned k) override { kinds = k; }
};

class ToolForm : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        form = std::make_unique<TGUIControlForm>();
        tools = std::make_unique<TGUIControlFormOutSourced>();
        form->setToolForm(tools.get());
        auto r = std::make_unique<Recorder>();
        rec = r.get();
        tools->setServices(std::move(r));
        auto p = std::make_unique<MScriptedPrompt>();
        asked = p.get();
        oldPrompt = setPrompt(std::move(p));
    }
    void TearDown() override
    {
        setPrompt(std::move(oldPrompt));
        tools.reset();
        form.reset();
        EngineFixture::TearDown();
    }
    MSpeedButton *sb(const char *name) const { return tools->speedButton(QString::fromLatin1(name)); }
    QRadioButton *radio(const char *name) const
    {
        return tools->findChild<QRadioButton *>(QString::fromLatin1(name));
    }
    // Shows a page on its own, laid out at its size hint.
    QWidget *showPage(int step)
    {
        QWidget *page = tools->page(step);
        page->adjustSize();
        page->show();
        QApplication::processEvents();
        return page;
    }

    std::unique_ptr<TGUIControlForm> form;
    std::unique_ptr<TGUIControlFormOutSourced> tools;
    Recorder *rec = nullptr;
    MScriptedPrompt *asked = nullptr;
    std::unique_ptr<MPrompt> oldPrompt;
};
} // namespace

TEST_F(ToolForm, ContrastAndBrightnessStepWithinTheBar)
{
    // The value is the maximum minus the position: the top is 20.
    const struct
    {
        const char *button, *bar;
        int startValue, expected;
    } cases[] = {{"KontrastPlusSB", "xxKontrastTB", 10, 11}, {"KontrastMinusSB", "xxKontrastTB", 10, 9},
        {"KontrastPlusSB", "xxKontrastTB", 20, 20}, {"KontrastMinusSB", "xxKontrastTB", 0, 0},
        {"HelligkeitPlusSB", "xxHelligkeitTB", 19, 20}, {"HelligkeitMinusSB", "xxHelligkeitTB", 1, 0}};
    for (const auto &c : cases) {
        auto *bar = tools->findChild<QSlider *>(QString::fromLatin1(c.bar));
        ASSERT_TRUE(bar);
        bar->setValue(bar->maximum() - c.startValue);
        sb(c.button)->click();
        EXPECT_EQ(TGUIControlFormOutSourced::trackBarValue(*bar), c.expected)
            << c.button << " " << c.startValue;
        EXPECT_GE(bar->value(), 0);
        EXPECT_LE(bar->value(), 20);
    }
}

TEST_F(ToolForm, TheCornerPickerChecksTheHitCornerAndKeepsItOutside)
{
    QWidget *page = showPage(2);
    SaveTestShot(*page, QStringLiteral("toolform_page2_calibration"));
    auto *hg = tools->findChild<QLabel *>(QStringLiteral("HG"));
    ASSERT_TRUE(hg);
    const int w = hg->width(), h = hg->height();
    const struct
    {
        int x, y;
        const char *corner;
        int picture;
    } cases[] = {{2, 2, "OLCB", 0}, {w - 3, 2, "ORCB", 1}, {2, h - 3, "ULCB", 2}, {w - 3, h - 3, "URCB", 3},
        // The middle lies in no corner: the last corner stays.
        {w / 2, h / 2, "URCB", 3}};
    for (const auto &c : cases) {
        rec->calls.clear();
        sendMouse(hg, QEvent::MouseButtonPress, QPoint(c.x, c.y));
        EXPECT_TRUE(radio(c.corner)->isChecked()) << c.x << "," << c.y;
        EXPECT_EQ(tools->shownHGPicture(), c.picture);
        EXPECT_EQ(hg->pixmap().toImage(), tools->HGBitmapList->bitmap(c.picture).toImage());
        EXPECT_EQ(rec->calls, QStringList {"focus"});
    }
    SaveTestShot(*page, QStringLiteral("toolform_page2_corner"));
}

TEST_F(ToolForm, NewCalibrationAsksOnlyWhenThereIsSomethingToLose)
{
    const struct
    {
        bool calibratedOrFilled;
        QMessageBox::StandardButton answer;
        bool startPicture, firstNotFinished;
        bool asks, result;
        QStringList calls;
    } cases[] = {
        {false, QMessageBox::NoButton, false, true, false, true,
            {"reset", "focus", "grid 25", "forceUpdate"}},
        {true, QMessageBox::No, false, true, true, false, {}},
        {true, QMessageBox::Yes, false, true, true, true, {"reset", "focus", "grid 25", "forceUpdate"}},
        // After the first calibration was finished: reset, no grid, false.
        {true, QMessageBox::Yes, false, false, true, false, {"reset", "focus"}},
        {false, QMessageBox::NoButton, true, true, false, true, {"reset", "focus"}},
    };
    for (const auto &c : cases) {
        radio("ORCB")->setChecked(true);
        rec->calls.clear();
        asked->asked.clear();
        asked->buttons = {c.answer};
        rec->calibratedOrFilled = c.calibratedOrFilled;
        rec->startPicture = c.startPicture;
        rec->firstNotFinished = c.firstNotFinished;
        EXPECT_EQ(tools->setzeKalibrierung(), c.result);
        EXPECT_EQ(asked->asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(asked->asked.first().text,
                "Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)");
        }
        EXPECT_EQ(rec->calls, c.calls);
        // A refused question leaves the corner; otherwise all are cleared.
        EXPECT_EQ(radio("ORCB")->isChecked(), c.calls.isEmpty());
        if (!c.calls.isEmpty()) {
            EXPECT_EQ(tools->shownHGPicture(), 4);
        }
    }
    // The button runs the same step.
    rec->calibratedOrFilled = false;
    rec->calls.clear();
    tools->previousNextButton(QStringLiteral("KalibrierungSetzenPNB"))->Click();
    EXPECT_TRUE(rec->calls.contains("reset"));
}

TEST_F(ToolForm, TheLensHelpLineButtonAnswersTheSurfaceClickAndIsReleasedAfterwards)
{
    EXPECT_FALSE(tools->HandleActionFromButtons());
    MSpeedButton *line = sb("ObjektivkorrekturKonstruktionslinieSB");
    line->setEnabled(true);
    line->setDown(true);
    EXPECT_TRUE(tools->HandleActionFromButtons());
    EXPECT_EQ(rec->calls, QStringList {"helpLine"});
    rec->calls.clear();
    tools->PastElementConstruction(nullptr);
    EXPECT_FALSE(line->Down());
    EXPECT_EQ(rec->calls, QStringList {"actSelect"});
    // Also with no lens button down the controller goes back to selection.
    rec->calls.clear();
    tools->PastElementConstruction(nullptr);
    EXPECT_EQ(rec->calls, QStringList {"actSelect"});
}

TEST_F(ToolForm, CommandButtonsStartTheirCommandThroughThePairedMenuItem)
{
    const struct
    {
        const char *button, *item;
    } names[] = {{"HFWandPolygonSB", "HFWandPolygonMI"}, {"RechteckBy2PointsFlSB", "RechteckBy2PointsFlMI"},
        {"SBxSB", "xMI"}};
    for (const auto &n : names)
        EXPECT_EQ(TGUIControlFormOutSourced::pairedMenuItemName(QString::fromLatin1(n.button)),
            QString::fromLatin1(n.item));

    sb("HFWandPolygonSB")->click();
    EXPECT_EQ(rec->calls, QStringList {"command 1 HFWandPolygonSB HFWandPolygonMI"});
    rec->calls.clear();
    sb("HFWandPolygonSB")->click();
    EXPECT_EQ(rec->calls, QStringList {"command 0 HFWandPolygonSB HFWandPolygonMI"});

    // A button without a paired item, and the two plain state buttons, do nothing.
    delete form->menuItem(QStringLiteral("MesspunktMI"));
    rec->calls.clear();
    sb("MesspunktSB")->click();
    sb("HFRolladenkastenSB")->click();
    EXPECT_TRUE(sb("HFRolladenkastenSB")->Down()) << "its down state is its command";
    sb("HFFensterFaschenSB")->click();
    EXPECT_TRUE(rec->calls.isEmpty()) << rec->calls.join(" | ").toStdString();
    EXPECT_TRUE(sb("HFFensterFaschenSB")->Down());
    EXPECT_FALSE(sb("HFRolladenkastenSB")->Down()) << "one construction button at a time";
}

TEST_F(ToolForm, ToggleButtonsCopyTheirStateIntoTheMainFormItem)
{
    for (const char *name : {"MoveSB", "RotateSB", "MirrorSB", "RechteckauswahlSB"}) {
        rec->calls.clear();
        MSpeedButton *b = sb(name);
        QString item = QString::fromLatin1(name);
        item.replace(QStringLiteral("SB"), QStringLiteral("MM"));
        b->click();
        ASSERT_TRUE(form->menuItem(item)) << name;
        EXPECT_EQ(form->menuItem(item)->isChecked(), b->Down()) << name;
        EXPECT_EQ(
            rec->calls, QStringList {QStringLiteral("toggle %1 %2 %3").arg(name).arg(b->Down()).arg(item)});
    }
}

TEST_F(ToolForm, PageButtonsReachTheirSteps)
{
    const struct
    {
        const char *name;
        bool next;
        QStringList calls;
    } cases[] = {{"BildOeffnenSB", false, {"bildOeffnen", "focus"}}, {"TabPlusSB", false, {"addPicture 0"}},
        {"TabMinusSB", false, {"delActPicture"}}, {"ApplyPNB", true, {"step 1", "changed 1"}},
        {"ObjektivkorrweiterPNB", true, {"step 2"}}, {"KalibrierenweiterPNB", true, {"step 3"}},
        {"RemoveSB", false, {"remove"}}, {"BildBearbeitenSB", false, {"zoomGrenzen"}},
        {"CalibrationBy2ValuesSB", false, {"CalibrationBy2ValuesSB"}}};
    for (const auto &c : cases) {
        rec->calls.clear();
        if (c.next)
            tools->previousNextButton(QString::fromLatin1(c.name))->Click();
        else {
            sb(c.name)->setEnabled(true);
            sb(c.name)->click();
        }
        EXPECT_EQ(rec->calls, c.calls) << c.name;
    }
}

TEST_F(ToolForm, ThePopupMenuRelaysToTheMainFormItems)
{
    const QStringList names
        = {"PointPUM", "FangkleinPUM", "FangXPUM", "FangausPUM", "OrthomodusPUM", "Bildsttigung100PUM",
            "Bildsttigung66PUM", "Bildsttigung33PUM", "PropertiesPM", "EigenschaftenProjekt1",
            "ElementLoeschenPUM", "HFRolladenkastenLoeschenPUM", "HFFensterfascheLoeschenPUM"};
    for (const QString &n : names)
        EXPECT_TRUE(tools->PUM->findChild<QAction *>(n)) << n.toStdString();
    EXPECT_EQ(tools->PUM->findChild<QAction *>("PointPUM")->text(), "(0; 0)");
    EXPECT_EQ(tools->PUM->findChild<QAction *>("Bildsttigung66PUM")->text(), "Bildsättigung 66%");

    QAction *fangX = form->menuItem(QStringLiteral("FangXMM"));
    ASSERT_TRUE(fangX);
    int triggered = 0;
    QObject::connect(fangX, &QAction::triggered, [&triggered] { ++triggered; });
    tools->PUM->findChild<QAction *>("FangXPUM")->trigger();
    EXPECT_EQ(triggered, 1);
    // The popup's own radio group follows too.
    EXPECT_FALSE(tools->PUM->findChild<QAction *>("FangkleinPUM")->isChecked());

    tools->PUM->findChild<QAction *>("HFRolladenkastenLoeschenPUM")->trigger();
    EXPECT_EQ(rec->calls.last(), "HFRolladenkastenLoeschenPUM");
}

TEST_F(ToolForm, TheSnappingTimerTicksOnceItsIntervalHasPassed)
{
    EXPECT_EQ(tools->FangTimer->interval(), 55);
    EXPECT_FALSE(tools->FangTimer->isActive());
    tools->FangTimer->start();
    QElapsedTimer clock;
    clock.start();
    while (!rec->calls.contains("fang") && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(rec->calls.contains("fang"));
}

TEST_F(ToolForm, TheHiddenKindBoxesGiveTheVisibleKinds)
{
    const unsigned all = 0x7FFEu; // members 1 to 14
    EXPECT_EQ(tools->visibleElementKinds(), all);
    auto *text = tools->findChild<QCheckBox *>(QStringLiteral("iekTEXT"));
    auto *circle = tools->findChild<QCheckBox *>(QStringLiteral("iekCIRCLE"));
    text->click();
    EXPECT_EQ(rec->kinds, all & ~(1u << 6));
    circle->click();
    EXPECT_EQ(rec->kinds, all & ~(1u << 6) & ~(1u << 14));
}

TEST_F(ToolForm, PicturesOfThePages)
{
    for (int step = 0; step < TGUIControlFormOutSourced::kPages; ++step) {
        QWidget *page = showPage(step);
        EXPECT_TRUE(SaveTestShot(*page, QStringLiteral("toolform_page%1").arg(step)));
        page->hide();
    }
}

// ---- the menu handler mirrors the tool form ---------------------------------------------

namespace {
class DatabaseEdition : public MenuHandlerClass
{
protected:
    bool isMDBVersion() const override { return true; }
};
} // namespace

TEST_F(ToolForm, OpeningAMenuMirrorsItsButtons)
{
    MenuHandlerClass handler;
    const struct
    {
        const char *menu, *item, *button;
        bool enabled, down, checks;
    } cases[] = {{"HuellflaecheMM", "HFWandPolygonMI", "HFWandPolygonSB", true, true, true},
        {"HuellflaecheMM", "HFFensterHalbKreisMI", "HFFensterHalbkreisSB", false, false, true},
        {"HuellflaecheMM", "HFDachRechteckMI", "HFDachRechteckSB", false, true, true},
        {"KonstruktionselementeMI", "LinieMI", "LinieSB", true, true, true},
        {"SolarMM", "ModuleSingleRemoveMM", "ModuleSingleRemoveSB", false, false, true},
        {"BildvxEinstellungen1", "Tabhinzufgen1", "TabPlusSB", false, false, false},
        {"MessebeneByGridMM", "Kalibrieren21", "CalibrationBy2ValuesSB", true, false, false}};
    for (const auto &c : cases) {
        MSpeedButton *b = sb(c.button);
        b->setEnabled(c.enabled);
        b->setDown(c.down);
        auto *menu = form->findChild<QMenu *>(QString::fromLatin1(c.menu));
        ASSERT_TRUE(menu) << c.menu;
        QAction *item = form->menuItem(QString::fromLatin1(c.item));
        ASSERT_TRUE(item) << c.item;
        item->setEnabled(!c.enabled);
        handler.setMenuItemEnabled(menu);
        EXPECT_EQ(item->isEnabled(), c.enabled) << c.item;
        if (c.checks) {
            EXPECT_EQ(item->isChecked(), c.down) << c.item;
        }
    }
    // Contrast is enabled while either of its buttons is.
    sb("KontrastPlusSB")->setEnabled(false);
    sb("KontrastMinusSB")->setEnabled(true);
    handler.setMenuItemEnabled(form->findChild<QMenu *>(QStringLiteral("BildvxEinstellungen1")));
    QAction *contrast = form->menuItem(QStringLiteral("KontrastMI"));
    if (!contrast)
        contrast = form->findChild<QMenu *>(QStringLiteral("KontrastMI"))->menuAction();
    EXPECT_TRUE(contrast->isEnabled());
    // The corners are mirrored with their check marks; a radio button stands for "Rechteckiges Bild".
    radio("ULCB")->setChecked(true);
    radio("LensCorrectionRectangleYesRB")->setChecked(true);
    handler.setMenuItemEnabled(form->findChild<QMenu *>(QStringLiteral("MessebeneByGridMM")));
    handler.setMenuItemEnabled(form->findChild<QMenu *>(QStringLiteral("LensCorrectionMM")));
    EXPECT_TRUE(form->menuItem(QStringLiteral("Punktuntenlinks1"))->isChecked());
    EXPECT_FALSE(form->menuItem(QStringLiteral("Punktobenlinks1"))->isChecked());
    EXPECT_TRUE(form->menuItem(QStringLiteral("rechteckigesBild1"))->isChecked());
    // Any other object is left alone.
    handler.setMenuItemEnabled(tools.get());
    handler.setMenuItemEnabled(nullptr);
}

TEST_F(ToolForm, TheDatabaseEditionHidesTheEnergyConsultantExport)
{
    auto *hull = form->findChild<QMenu *>(QStringLiteral("HuellflaecheMM"));
    QAction *export_ = form->menuItem(QStringLiteral("HFEnergieberaterExportMI"));
    ASSERT_TRUE(export_);
    MenuHandlerClass().setMenuItemEnabled(hull);
    EXPECT_TRUE(export_->isVisible());
    DatabaseEdition().setMenuItemEnabled(hull);
    EXPECT_FALSE(export_->isVisible());
}

TEST_F(ToolForm, TopMenusEnableTheirItemsAtAnyDepth)
{
    MenuHandlerClass handler;
    auto *calibrate = form->findChild<QMenu *>(QStringLiteral("EinmessenMM"));
    ASSERT_TRUE(calibrate);
    QAction *nested = form->menuItem(QStringLiteral("Kalibrieren21"));
    ASSERT_TRUE(nested);
    handler.setTopMenuItemEnabled(calibrate, false);
    EXPECT_FALSE(nested->isEnabled());
    EXPECT_FALSE(form->findChild<QMenu *>(QStringLiteral("MessebeneByGridMM"))->menuAction()->isEnabled());
    handler.setTopMenuItemEnabled(calibrate, true);
    EXPECT_TRUE(nested->isEnabled());
    handler.setTopMenuEnabled(false);
    EXPECT_FALSE(form->menuItem(QStringLiteral("RemoveMM"))->isEnabled());
    handler.setTopMenuEnabled(true);
    EXPECT_TRUE(form->menuItem(QStringLiteral("RemoveMM"))->isEnabled());
    // Opening a mirrored menu runs the handler once the menus are bound.
    handler.connectMenus(form.get());
    sb("LinieSB")->setEnabled(false);
    emit form->findChild<QMenu *>(QStringLiteral("KonstruktionselementeMI"))->aboutToShow();
    EXPECT_FALSE(form->menuItem(QStringLiteral("LinieMI"))->isEnabled());
}

TEST_F(ToolForm, ANewCalibrationOnAFreshProjectAddsTheGridWithoutAsking)
{
    // The engine's own steps: project, calibration and picture handling.
    CreateElementClassifying();
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(2000, 1000), MPunktXY(2000, 1000)));
    ASSERT_TRUE(project->initialize());
    project->doCreateEmptyProject();
    // A picture of the user's is shown (this project has none at all).
    struct UserPicture : MToolFormServices
    {
        bool isStartPictureLoaded() const override { return false; }
    };
    tools->setServices(std::make_unique<UserPicture>());
    twvxCalibrationClass *calibration = project->Calibration();
    ASSERT_TRUE(calibration);
    ASSERT_TRUE(calibration->IsFirstAndNotFinishedCalibration());
    std::array<MPunkt, 4> corners;
    EXPECT_FALSE(calibration->getCalibrationGrid(corners));

    EXPECT_TRUE(tools->setzeKalibrierung());
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_TRUE(calibration->getCalibrationGrid(corners));

    // Adding a picture through the tool form's button goes to the picture handling.
    CreatePictureHandling();
    const int rooms = project->RoomCount();
    sb("TabPlusSB")->click();
    EXPECT_EQ(project->RoomCount(), rooms + 1);
    FreePictureHandling();
    FreeProjectManagement();
    FreeElementClassifying();
}
