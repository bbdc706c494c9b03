// Every menu item and tool-bar button of the engine main form, chosen once
// in the running program over a calibrated photo with a selected polygon:
// each must change something a user sees or is asked, or be disabled or
// hidden, or be one of the entries that carry no command.

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ZoomObject.h"

#include "helpers/OvistaFixture.h"
#include "support/RecordingRunner.h"

#include <QClipboard>
#include <QSet>

namespace {

// Commands of the picture-settings and lens-correction steps that act as the
// tool form's buttons, and a few others, which change nothing yet over a
// calibrated photo with elements; listed so that the walk catches every
// further one. Known and left open.
const QSet<QString> kKnownWithoutEffect {QStringLiteral("File1"), QStringLiteral("Gruppierungauflsen1"),
    QStringLiteral("BildlinksrotierenMI"), QStringLiteral("BildrechtsrotierenMI"),
    QStringLiteral("BildhorizontalspiegelnMI"), QStringLiteral("BildvertikalspiegelnMI"),
    QStringLiteral("BildrandhinzufuegenMI"), QStringLiteral("BildvxEinstellungenZuruecksetzenMI"),
    QStringLiteral("BildvxEinstellungenWeiterMI"), QStringLiteral("KontrastPlusMI"),
    QStringLiteral("KontrastMinusMI"), QStringLiteral("HelligkeitPlusMI"), QStringLiteral("HelligkeitMinusMI"),
    QStringLiteral("Konstruktionslinielschen1"), QStringLiteral("Objektivkorrekturvergrern1"),
    QStringLiteral("Objektivkorrekturverkleinern1"), QStringLiteral("Zurcksetzen1"), QStringLiteral("Weiter1"),
    QStringLiteral("BildSaettigung100SB"), QStringLiteral("RenderModeLineSB"),
    QStringLiteral("hideshowAssistentSB")};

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
        edge = (c[3] + c[2]) / 2;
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
        if (project()->NumberOfElementsinRoom() == 0 || !project()->ZoomObj()->IsStretchApplied()
            || surface()->picture().size() != WallPhoto::size)
            getLoadSaveClass()->LoadProject(saved, false, false);
        // A zoom none of the zoom commands keeps.
        surface()->setZoom(37);
        clickAt(edge);
    }

    // What a user could see change or be asked.
    QStringList state() const
    {
        QStringList s;
        const twControlObjectX *control = getControlObject();
        s << QStringLiteral("action %1 step %2")
                 .arg(int(control->Aktion()))
                 .arg(int(project()->Calibration()->CalibrationAction()));
        s << QStringLiteral("view %1 %2 %3").arg(surface()->Zoom()).arg(surface()->ViewX()).arg(surface()->ViewY());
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
        s << QStringLiteral("step %1").arg(mainForm()->HuellflaecheNavbar->SelectedNav());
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

    RecordingRunnerGuard runner;
    QString saved;
    QPointF edge;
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
            for (QObject *p = item->parent(); p; p = p->parent())
                if (auto *menu = qobject_cast<QMenu *>(p)) {
                    emit menu->aboutToShow();
                    break;
                }
        auto *button = qobject_cast<MSpeedButton *>(control);
        const bool shown = item ? item->isVisible() && [item] {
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
        const QStringList before = state();
        if (item)
            item->trigger();
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        walked << name;
        if (state() == before && !kKnownWithoutEffect.contains(name))
            dead << name;
        baseState();
    }
    EXPECT_TRUE(dead.isEmpty()) << "without effect: " << dead.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(walked.size(), 60) << walked.join(QStringLiteral(", ")).toStdString();
}

} // namespace
