// Every menu item and tool-bar button of the engine main form, chosen once
// in the running program over a calibrated photo with a selected polygon:
// each must change something a user sees or is asked, or be disabled or
// hidden, or be one of the entries that carry no command. The commands of
// the picture and lens-correction steps, disabled there, are walked on a
// fresh photo further down.

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ZoomObject.h"

#include "helpers/OvistaFixture.h"
#include "support/RecordingRunner.h"

#include <QClipboard>
#include <QHash>
#include <QSet>
#include <QSlider>
#include <QUuid>

namespace {

// Before each of these the walk chooses another entry of its radio group
// (or the opposite switch, or an operation the entry ends), so that
// choosing it must change something.
const QHash<QString, QString> kChooseFirst {
    {QStringLiteral("BildSaettigung100MM"), QStringLiteral("BildSaettigung33SB")},
    {QStringLiteral("BildSaettigung100SB"), QStringLiteral("BildSaettigung33SB")},
    {QStringLiteral("BildSaettigung66MM"), QStringLiteral("BildSaettigung33SB")},
    {QStringLiteral("BildSaettigung66SB"), QStringLiteral("BildSaettigung33SB")},
    {QStringLiteral("BildSaettigung33MM"), QStringLiteral("BildSaettigung100SB")},
    {QStringLiteral("BildSaettigung33SB"), QStringLiteral("BildSaettigung100SB")},
    {QStringLiteral("FillingModeLineMM"), QStringLiteral("RenderModePresentationSB")},
    {QStringLiteral("RenderModeLineSB"), QStringLiteral("RenderModePresentationSB")},
    {QStringLiteral("FillingModeColorMM"), QStringLiteral("RenderModeLineSB")},
    {QStringLiteral("RenderModeTextureSB"), QStringLiteral("RenderModeLineSB")},
    {QStringLiteral("FillingModeTextureAAMM"), QStringLiteral("RenderModeLineSB")},
    {QStringLiteral("RenderModePresentationSB"), QStringLiteral("RenderModeLineSB")},
    {QStringLiteral("FangKleinMM"), QStringLiteral("FangAusMM")},
    {QStringLiteral("FangXMM"), QStringLiteral("FangAusMM")},
    {QStringLiteral("FangAusMM"), QStringLiteral("FangKleinMM")},
    // The element properties end a move as a double click does.
    {QStringLiteral("PropertiesMM"), QStringLiteral("MoveMM")}};

// Entries that carry no command in this system, shown with their captions.
const QSet<QString> kNoCommand {QStringLiteral("ExcelExportSB"), QStringLiteral("PrintPreviewSB"),
    QStringLiteral("PrintPreviewMM"), QStringLiteral("AusrichtungSB"), QStringLiteral("InfoMM"),
    QStringLiteral("HFEnergieberaterExportMM"), QStringLiteral("ExcelExportMM"),
    QStringLiteral("ModuleAuswertungMM")};

class MainFormWalk : public OvistaProgramTest
{
protected:
    void SetUp() override
    {
        OvistaProgramTest::SetUp();
        // Dialogs are cancelled: the walk only sees that they were shown.
        dialogs->onDialog = nullptr;
        const WallPhoto photo = WallPhoto::perspective();
        const QString file = writePhoto(photo, QStringLiteral("wand.jpg"));
        start({file});
        fitPhoto();
        dialogs->onDialog = [this](QDialog &dialog) { answer(dialog); };
        calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
        dialogs->onDialog = nullptr;
        drawLineAndPolygon(photo);
        const auto &c = photo.corners;
        saved = work.filePath(QStringLiteral("walk.xml"));
        ASSERT_TRUE(getLoadSaveClass()->SaveProjectAs(saved));
        savedCount = project()->NumberOfElementsinRoom();
        // Inside the polygon: on its edges lie the line and the
        // calibration's help lines, one of which a click there picks.
        inside = (c[0] + c[1] + c[2] + c[3]) / 4;
        baseState();
    }

    // The calibrated photo with the polygon selected, as saved.
    void baseState()
    {
        if (!window()->isVisible())
            window()->show();
        keyInWindow(Qt::Key_Escape);
        if (project()->DynamicSettings())
            project()->DynamicSettings()->SetProjectChanged(false);
        // A command may have deleted or added an element.
        if (project()->NumberOfElementsinRoom() != savedCount || !project()->ZoomObj()->IsStretchApplied()
            || surface()->picture().size() != WallPhoto::size)
            getLoadSaveClass()->LoadProject(saved, false, false);
        // A zoom none of the zoom commands keeps.
        surface()->setZoom(37);
        clickAt(inside);
        ASSERT_EQ(getControlObject()->ActiveCount(), 1) << "the click selects the polygon";
    }

    // What a user could see change or be asked.
    QStringList state() const
    {
        QStringList s;
        const twControlObjectX *control = getControlObject();
        s << QStringLiteral("action %1 step %2")
                 .arg(int(control->Aktion()))
                 .arg(int(project()->Calibration()->CalibrationAction()));
        s << QStringLiteral("view %1 %2 %3")
                 .arg(surface()->Zoom())
                 .arg(surface()->ViewX())
                 .arg(surface()->ViewY());
        s << QStringLiteral("elements %1 active %2 rooms %3")
                 .arg(project()->NumberOfElementsinRoom())
                 .arg(control->ActiveCount())
                 .arg(project()->RoomCount());
        s << QStringLiteral("asked %1 runner %2").arg(dialogs->asked.size()).arg(runner->calls.size());
        s << QStringLiteral("ortho %1").arg(getFrontEnd()->GetOrthogonalMode());
        s << QStringLiteral("render %1").arg(project()->RenderControl()->GetRenderMode());
        s << QStringLiteral("shown %1 %2 %3 %4")
                 .arg(mainForm()->BannerPanel->isVisible())
                 .arg(mainForm()->AssistentPanel->isVisible())
                 .arg(mainForm()->CategoryPanel->x())
                 .arg(window()->isVisible());
        s << QStringLiteral("assistant %1").arg(mainForm()->AssistentPanel->height());
        s << QStringLiteral("step %1").arg(mainForm()->HuellflaecheNavbar->SelectedNav());
        s << QStringLiteral("alpha %1").arg(qAlpha(surface()->picture().pixel(0, 0)));
        const MFangvxEinstellungen &fang = GetSettings()->LFangvxEinstellungen;
        s << QStringLiteral("fang %1 %2").arg(fang.WeltFangweite).arg(fang.NoCatchPoints);
        s << QApplication::clipboard()->text().left(200);
        s << window()->windowTitle();
        for (QAction *a : mainForm()->MainMenu->findChildren<QAction *>())
            if (a->isCheckable())
                s << a->objectName() + (a->isChecked() ? u'+' : u'-');
        for (QWidget *root : {static_cast<QWidget *>(mainForm()->MainPanel), static_cast<QWidget *>(tools())})
            for (MSpeedButton *b : root->findChildren<MSpeedButton *>())
                s << b->objectName() + (b->Down() ? u'+' : u'-') + (b->isEnabled() ? u'e' : u'd');
        return s;
    }

    void choose(const QString &name)
    {
        if (QAction *item = mainForm()->menuItem(name)) {
            openMenusOf(item);
            item->trigger();
        } else if (MSpeedButton *button = mainForm()->MainPanel->findChild<MSpeedButton *>(name)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            ADD_FAILURE() << "nothing named " << name.toStdString();
        }
        QApplication::processEvents();
    }
    void groupLineAndPolygon()
    {
        const QUuid group = QUuid::createUuid();
        for (CommonStructs::MRaumElemente kind :
            {CommonStructs::MRaumElemente::reLinie, CommonStructs::MRaumElemente::reNeck})
            for (twGraphicalElement *element :
                elements(kind, kind == CommonStructs::MRaumElemente::reLinie ? lineCommand : polygonCommand))
                ASSERT_TRUE(project()->register2Group(group, element, CommonStructs::MRaumElemente::reNone));
        ASSERT_TRUE(project()->getGroupwhithGroupElement(
            elements(CommonStructs::MRaumElemente::reNeck, polygonCommand).first()->GUID(), nullptr));
        // Making the group deselected everything; the polygon is selected
        // again (a click would select its group).
        project()->ActiveList()->Add(elements(CommonStructs::MRaumElemente::reNeck, polygonCommand).first());
        ASSERT_GT(getControlObject()->ActiveCount(), 0);
    }

    RecordingRunnerGuard runner;
    QString saved;
    int savedCount = 0;
    QPointF inside;
};

TEST_F(MainFormWalk, EveryItemAndButtonHasAnEffectOrIsOff)
{
    QList<QObject *> controls;
    for (QMenu *menu : mainForm()->MainMenu->findChildren<QMenu *>())
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && !a->menu())
                controls << a;
    for (MSpeedButton *b : mainForm()->MainPanel->findChildren<MSpeedButton *>())
        if (b->parentWidget() == mainForm()->Coolbar || b->objectName().startsWith(QLatin1String("hideshow"))
            || b->objectName() == QLatin1String("CommandPanelLeftRightSB"))
            controls << b;
    ASSERT_GT(controls.size(), 150);

    QStringList dead, walked;
    for (QObject *control : controls) {
        const QString name = control->objectName();
        // Opening the menu, as the user does before choosing an item.
        auto *item = qobject_cast<QAction *>(control);
        if (item)
            openMenusOf(item);
        auto *button = qobject_cast<MSpeedButton *>(control);
        const bool shown = item ? item->isVisible() &&
                [item] {
                    for (QObject *p = item->parent(); p; p = p->parent())
                        if (auto *menu = qobject_cast<QMenu *>(p))
                            if (!menu->menuAction()->isVisible())
                                return false;
                    return true;
                }()
                                : button->isVisibleTo(window());
        const bool enabled = item ? item->isEnabled() : button->isEnabled();
        if (!shown || !enabled || kNoCommand.contains(name))
            continue;
        if (kChooseFirst.contains(name))
            choose(kChooseFirst.value(name));
        else if (name == QLatin1String("Gruppierungauflsen1"))
            // The selected polygon in a group with the line.
            groupLineAndPolygon();
        else if (name == QLatin1String("CopyMM"))
            // An earlier cut left the same element there.
            QApplication::clipboard()->clear();
        const QStringList before = state();
        if (item)
            item->trigger();
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        walked << name;
        if (state() == before)
            dead << name;
        baseState();
    }
    EXPECT_TRUE(dead.isEmpty()) << "without effect: " << dead.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(walked.size(), 60) << walked.join(QStringLiteral(", ")).toStdString();
}

// The picture-settings and lens-correction commands act while the photo is
// neither calibrated nor drawn on; the walk above finds them disabled.
// Entries whose tool-form button carries no command change nothing even
// here: the rotations, flips and the border of the picture, the picture's
// "Zurücksetzen", and the lens correction's stronger, weaker and
// "Zurücksetzen".
const QSet<QString> kButtonWithoutCommand {QStringLiteral("BildlinksrotierenMI"),
    QStringLiteral("BildrechtsrotierenMI"), QStringLiteral("BildhorizontalspiegelnMI"),
    QStringLiteral("BildvertikalspiegelnMI"), QStringLiteral("BildrandhinzufuegenMI"),
    QStringLiteral("BildvxEinstellungenZuruecksetzenMI"), QStringLiteral("Objektivkorrekturvergrern1"),
    QStringLiteral("Objektivkorrekturverkleinern1"), QStringLiteral("Zurcksetzen1")};

class PictureStepWalk : public OvistaProgramTest
{
protected:
    QWidget *control(const char *name) const
    {
        for (QWidget *root : {static_cast<QWidget *>(window()), static_cast<QWidget *>(tools())})
            if (QWidget *w = root->findChild<QWidget *>(QString::fromLatin1(name)))
                return w;
        return nullptr;
    }
    QStringList state() const
    {
        QStringList s;
        s << QStringLiteral("step %1").arg(mainForm()->HuellflaecheNavbar->SelectedNav());
        for (const char *bar : {"xxKontrastTB", "xxHelligkeitTB"})
            s << QStringLiteral("%1 %2")
                     .arg(QLatin1String(bar))
                     .arg(qobject_cast<QSlider *>(control(bar))->value());
        s << QStringLiteral("lens line %1")
                 .arg(qobject_cast<MSpeedButton *>(control("ObjektivkorrekturKonstruktionslinieSB"))->Down());
        s << QStringLiteral("rectangular %1")
                 .arg(qobject_cast<QAbstractButton *>(control("LensCorrectionRectangleYesRB"))->isChecked());
        s << QStringLiteral("changed %1").arg(project()->DynamicSettings()->ProjectChanged());
        s << QStringLiteral("elements %1 rooms %2 asked %3")
                 .arg(project()->CurrentWorkspace()->Count())
                 .arg(project()->RoomCount())
                 .arg(dialogs->asked.size());
        s << QStringLiteral("picture %1x%2")
                 .arg(surface()->picture().width())
                 .arg(surface()->picture().height());
        return s;
    }
    // Every command item below the menu, opened from the top as the user
    // opens it, chosen once.
    void walk(const char *menuName, QStringList &dead, QStringList &off)
    {
        auto *menu = mainForm()->MainMenu->findChild<QMenu *>(QString::fromLatin1(menuName));
        ASSERT_TRUE(menu) << menuName;
        QList<QAction *> items;
        for (QAction *a : menu->findChildren<QAction *>())
            if (!a->isSeparator() && !a->menu() && a->isVisible() && a->parent() != mainForm()->MainMenu)
                items << a;
        for (QAction *item : items) {
            const QString name = item->objectName();
            // Adding and removing pictures act in the walk over the
            // calibrated photo.
            if (name.startsWith(QLatin1String("Tab")))
                continue;
            openMenusOf(item);
            if (!item->isEnabled()) {
                off << name;
                continue;
            }
            project()->DynamicSettings()->SetProjectChanged(false);
            const QStringList before = state();
            item->trigger();
            QApplication::processEvents();
            if ((state() == before) != kButtonWithoutCommand.contains(name))
                dead << name + QStringLiteral(" (") + state().join(QStringLiteral(", ")) + u')';
        }
    }
};

TEST_F(PictureStepWalk, PictureAndLensCommandsActOnAFreshPhoto)
{
    dialogs->onDialog = nullptr;
    startOn(WallPhoto::perspective());
    QStringList dead, off;
    // The lens-correction step first: the picture step's "Weiter" leaves
    // the picture step.
    walk("LensCorrectionMM", dead, off);
    // No lens line is selected yet.
    EXPECT_EQ(off, QStringList {QStringLiteral("Konstruktionslinielschen1")});
    off.clear();
    walk("BildvxEinstellungen1", dead, off);
    EXPECT_TRUE(off.isEmpty()) << off.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(dead.isEmpty()) << "wrong effect: " << dead.join(QStringLiteral("; ")).toStdString();
    SaveTestShot(*window(), QStringLiteral("ovista_picturestep"));
}

// A lens line drawn in the lens-correction step and selected by a click on
// it is deleted by "Konstruktionslinie löschen".
TEST_F(PictureStepWalk, LensLineIsDeletedFromTheMenu)
{
    startOn(WallPhoto::perspective());
    const auto &c = WallPhoto::perspective().corners;
    triggerItem("Konstruktionsliniezeichnen1");
    ASSERT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), 1);
    const int before = project()->CurrentWorkspace()->Count();
    clickAt(c[0]);
    clickAt(c[1]);
    ASSERT_EQ(project()->CurrentWorkspace()->Count(), before + 1) << "the lens line was drawn";
    keyInWindow(Qt::Key_Escape);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    twBase *lensLine = project()->CurrentWorkspace()->GetItem(0);
    ASSERT_EQ(dynamic_cast<twGraphicalElement *>(lensLine)->getConstructionCommand(),
        CommonStructs::IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur);
    ASSERT_EQ(getControlObject()->ActiveCount(), 0);
    clickAt(c[0] + (c[1] - c[0]) / 3);
    ASSERT_EQ(getControlObject()->ActiveCount(), 1) << "the click on the line selects it";
    EXPECT_TRUE(project()->ActiveList()->isActive(lensLine));
    SaveTestShot(*window(), QStringLiteral("ovista_lensline_selected"));
    triggerItem("Konstruktionslinielschen1");
    EXPECT_EQ(project()->CurrentWorkspace()->Count(), before);
}

} // namespace
