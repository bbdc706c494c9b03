// The tool form in the running engine with the services it ships with: the
// visible-kind boxes, the mapping images and their popup, the snapping
// timer, "Bild öffnen" and the construction cross of F2 and F3.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ZoomObject.h"

#include "helpers/CalibrationWalk.h"
#include "support/TestShots.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using CommonStructs::vxAktion;
using imageview::TIEVObjectKind;
using K = vx09Kartierungsverwaltung;

namespace {

class ToolFormServices : public CalibrationWalkTest
{
protected:
    // The program's own mappings, as the engine finds them beside itself.
    void SetUp() override
    {
        const QDir program(dir.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(program.mkpath(QStringLiteral(".")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QD_TEST_DATA_DIR "/../../data/mappings.xml"),
            program.filePath(QStringLiteral("mappings.xml"))));
        CalibrationWalkTest::SetUp();
    }
    QLabel *image(const QString &name) const
    {
        for (int step = 0; step < TGUIControlFormOutSourced::kPages; ++step)
            if (auto *label = tools->page(step)->findChild<QLabel *>(name))
                return label;
        return nullptr;
    }
    QImage shown(const QString &name) const { return image(name)->pixmap().toImage(); }
    void leftClick(QWidget *w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    static void wait(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(ToolFormServices, TheVisibleKindBoxesFilterTheCurrentSurface)
{
    ASSERT_TRUE(loadPhoto());
    auto *text = tools->page(3)->findChild<QCheckBox *>(QStringLiteral("iekTEXT"));
    ASSERT_TRUE(text);
    text->click();
    EXPECT_FALSE(surface()->visibleElementKinds.contains(TIEVObjectKind::iekTEXT));
    for (TIEVObjectKind kept :
        {TIEVObjectKind::iekLINE, TIEVObjectKind::iekPOLYLINE, TIEVObjectKind::iekCIRCLE})
        EXPECT_TRUE(surface()->visibleElementKinds.contains(kept)) << int(kept);
    text->click();
    EXPECT_TRUE(surface()->visibleElementKinds.contains(TIEVObjectKind::iekTEXT));
}

TEST_F(ToolFormServices, MappingImagesShowTheirMappingsAndAClickChoosesOne)
{
    ASSERT_TRUE(loadPhoto());
    twFrontEndClass *front = getFrontEnd();
    // Every image shows a sample with its mapping's name from the start.
    const std::pair<const char *, const char *> hints[]
        = {{"MappingFl1", "Darstellung 1"}, {"MappingFl9", "Darstellung 9"}, {"MappingL1", "Sonnenkollektor"},
            {"MappingL2", "Konstruktionsgruppe 2"}, {"SolarDach3", "Dach / Solar"},
            {"SolarModule1", "Solarmodul"}};
    for (const auto &[name, hint] : hints) {
        ASSERT_TRUE(image(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(shown(QString::fromLatin1(name)).isNull()) << name;
        EXPECT_EQ(image(QString::fromLatin1(name))->toolTip(), QString::fromUtf8(hint)) << name;
    }
    struct Case
    {
        const char *clicked;
        int (twFrontEndClass::*chosen)() const;
        int mapping;
        const char *before; // the image that showed the choice until then
    };
    const Case cases[] = {{"MappingFl3", &twFrontEndClass::getAreaMappingNr, 32, "MappingFl1"},
        {"MappingL5", &twFrontEndClass::getLineMappingNr, 44, "MappingL1"},
        {"SolarDach2", &twFrontEndClass::getSolarDachNr, 109, "SolarDach1"},
        {"SolarModule3", &twFrontEndClass::getSolarModulNr, 113, "SolarModule1"}};
    for (const Case &c : cases) {
        const QString clicked = QString::fromLatin1(c.clicked), before = QString::fromLatin1(c.before);
        const QImage clickedBefore = shown(clicked), previousBefore = shown(before);
        leftClick(image(clicked));
        EXPECT_EQ((front->*c.chosen)(), c.mapping) << c.clicked;
        // The samples are redrawn: the new choice gains the selection frame,
        // the old one loses it.
        EXPECT_NE(shown(clicked), clickedBefore) << c.clicked;
        EXPECT_NE(shown(before), previousBefore) << c.before;
    }
    main->resize(1104, 837);
    for (int step : {5, 4}) {
        main->HuellflaecheNavbar->setSelectedNav(step);
        SaveTestShot(*main, QStringLiteral("toolform_step%1").arg(step));
    }
}

TEST_F(ToolFormServices, TheModulePicturesChooseTheOrientation)
{
    auto *lying = tools->page(4)->findChild<QRadioButton *>(QStringLiteral("SolarLiegendCB"));
    auto *standing = tools->page(4)->findChild<QRadioButton *>(QStringLiteral("SolarStehendCB"));
    ASSERT_TRUE(lying && standing && standing->isChecked());
    leftClick(image(QStringLiteral("Image4")));
    EXPECT_TRUE(lying->isChecked());
    leftClick(image(QStringLiteral("Image3")));
    EXPECT_TRUE(standing->isChecked());
}

TEST_F(ToolFormServices, ChangedMappingsAndTransparencyRedrawTheSamples)
{
    ASSERT_TRUE(loadPhoto());
    K *mappings = getKartierungsverwaltung();
    ASSERT_TRUE(mappings);
    const QImage before = shown(QStringLiteral("MappingFl4"));
    MKartierungEintrag k = mappings->GetKartierung(33);
    k.GDIDisplay.Fuellfarbe = k.GDIDisplay.Fuellfarbe == 0x00FF00 ? 0xFF0000 : 0x00FF00;
    k.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
    k.TransparentDisplay.Brightness = 40;
    mappings->SetKartierung(33, k);
    EXPECT_EQ(shown(QStringLiteral("MappingFl4")), before) << "nothing asked for a redraw yet";

    // A transparency change sets the alpha of transparent mappings and
    // renders the view anew, which also redraws the samples.
    getActionClass()->services().mappingsAlphaChanged(80);
    EXPECT_EQ(mappings->GetKartierung(33).TransparentDisplay.Alpha, 80);
    EXPECT_EQ(mappings->GetKartierung(33).TransparentDisplay.Brightness, 128)
        << "rendered with intensity 128";
    EXPECT_NE(shown(QStringLiteral("MappingFl4")), before);
}

TEST_F(ToolFormServices, TheMappingPopupOfAnImageAppliesItsMappingToTheSelection)
{
    ASSERT_TRUE(loadPhoto());
    twControlObjectX *control = getControlObject();
    ASSERT_TRUE(getActionClass()->AddElement(CommonStructs::MRaumElemente::reRechteck, 30));
    control->SetAction(vxAktion::actSelect);
    auto *element = project()->LastAddedElement();
    ASSERT_TRUE(element);
    project()->UpdateLast({MPunktXY(10, 10), MPunktXY(60, 40)}, element);
    control->SetActive(element);
    ASSERT_NE(element->getKartierungNr(), 35);

    QLabel *sample = image(QStringLiteral("MappingFl6"));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), sample->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(sample, &request);
    QMenu *popup = tools->KartierungOwnerDrawPM;
    ASSERT_TRUE(popup->isVisible()) << "the image opens the mapping popup";
    EXPECT_EQ(tools->popupComponent(), sample);
    QAction *toChoice = nullptr;
    for (QAction *a : popup->actions())
        if (a->objectName() == QLatin1String("KartierungAufAuswahlPM"))
            toChoice = a;
    ASSERT_TRUE(toChoice && toChoice->isEnabled());
    toChoice->trigger();
    popup->close();
    EXPECT_EQ(element->getKartierungNr(), 35);
    EXPECT_FALSE(getProjectManagement()->ActiveList()->OneOrMoreElemsActivated())
        << "the selection is cleared";
}

TEST_F(ToolFormServices, TheSnappingTimerRunsThePendingCatchOnceTheMouseRests)
{
    ASSERT_TRUE(loadPhoto());
    QTimer *timer = tools->FangTimer;
    ASSERT_EQ(timer->interval(), 55);
    timer->stop();
    const QPointF at(300, 200);
    QMouseEvent move(
        QEvent::MouseMove, at, surface()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface(), &move);
    EXPECT_TRUE(timer->isActive()) << "a move restarts the tool form's timer";
    wait(200);
    // The tick ran the action class's catch, which stops the timer.
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(project()->ProjectFrontendVars.FangTimerisWorking);
}

TEST_F(ToolFormServices, BildOeffnenLoadsThePictureTheUserChooses)
{
    const QString file = writePhoto(QStringLiteral("chosen.jpg"));
    dialogs->texts << file;
    MSpeedButton *open = button("BildOeffnenSB");
    ASSERT_TRUE(open);
    open->click();
    EXPECT_EQ(surface()->picture().size(), PerspectivePhoto::size);
    EXPECT_TRUE(dialogs->texts.isEmpty()) << "the file dialog was asked";
}

// Inside the host main form, which holds the key commands.
using ToolFormInHost = HostedCalibrationWalkTest;

TEST_F(ToolFormInHost, F2AndF3PutAConstructionCrossThroughTheLastSnapPoint)
{
    ASSERT_TRUE(loadPhoto());
    // No construction help while the calibration runs.
    calibrateTheWall();
    ASSERT_FALSE(project()->CalibrationRunning());
    const auto &temporary = project()->ProjectVars.ProjectControlVars.LtemporaryElementList;
    for (const char *name : {"aKreuzH", "aKreuzD"}) {
        QAction *cross = host->action(QString::fromLatin1(name));
        ASSERT_TRUE(cross && cross->isEnabled()) << name;
        const std::size_t before = temporary.size();
        cross->trigger();
        ASSERT_EQ(temporary.size(), before + 2) << name << ": two temporary lines";
        for (std::size_t i = before; i < temporary.size(); ++i)
            EXPECT_EQ(temporary[i]->getConstructionCommand(),
                CommonStructs::IEVect_vx10Command::vx10_tempKonstruktionslinie);
    }
    // The user's setting for these keys switches the cross off.
    GetSettings()->lglobalProgramSettings.vxConstructionHelpSettings.ShowF2F3vxConstructionHelplines = false;
    const std::size_t before = temporary.size();
    host->action(QStringLiteral("aKreuzH"))->trigger();
    EXPECT_EQ(temporary.size(), before);
}

} // namespace
