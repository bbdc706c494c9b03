// The front end on the real engine main form and tool form: the status line
// and element icons, the caption, the assistant and panels, the navigation
// bar, the picture tabs, the save state, recent files, undo and redo, and
// the mapping, group and default-value controls.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/forms/ControlFormItems.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/CircleObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/XMLObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/helpers/ProjectFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace projecttest;
using CommonStructs::vxAktion;
using I = twFrontEndClass::StatusIconType;

namespace {

// The surface whose zoom the caption shows.
class SurfaceServices : public twActionClassServices
{
public:
    explicit SurfaceServices(TImageEnVect *surface) : m_surface(surface) { }
    TImageEnVect *surface() const override { return m_surface; }
    void saveProject() override { ++saves; }
    int saves = 0;

private:
    TImageEnVect *m_surface;
};

class FrontEndStatusTest : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        tools = std::make_unique<TGUIControlFormOutSourced>();
        form = std::make_unique<TGUIControlForm>();
        form->setToolForm(tools.get());
        auto made = std::make_unique<SurfaceServices>(form->pb);
        services = made.get();
        action->setServices(std::move(made));
        CreateLogicalControl();
        CreateControlFormItems();
        getControlObject()->setAktion(vxAktion::actSelect);
    }
    void TearDown() override
    {
        FreeControlFormItems();
        FreeLogicalControl();
        form.reset();
        tools.reset();
        ProjectFixture::TearDown();
    }
    QString status() const { return form->StatusLabel->text(); }
    void press(const char *button, bool down = true)
    {
        MSpeedButton *b = tools->speedButton(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->setDown(down);
    }
    QAction *item(const char *name) const { return form->menuItem(QString::fromLatin1(name)); }

    std::unique_ptr<TGUIControlFormOutSourced> tools;
    std::unique_ptr<TGUIControlForm> form;
    SurfaceServices *services = nullptr;
    ScriptedPromptGuard prompt;
};

} // namespace

TEST_F(FrontEndStatusTest, StatusLineFollowsActionCalibrationAndTheButtonDown)
{
    twvxCalibrationClass *calibration = project->Calibration();
    ASSERT_NE(calibration, nullptr);
    const QString stretch = project->UniqueStretchName();

    getControlObject()->setAktion(vxAktion::actCalibrate);
    calibration->lCalibrationAction = vxCalibrationAction::calActSetPoint1;
    frontEnd->Status(QStringLiteral("ignored"));
    EXPECT_EQ(status(), stretch + QStringLiteral(": 1. Punkt unten links"));
    // A calibration action without a row keeps the text.
    calibration->lCalibrationAction = vxCalibrationAction::calActNone;
    frontEnd->Status(QStringLiteral("ignored"));
    EXPECT_EQ(status(), stretch + QStringLiteral(": 1. Punkt unten links"));

    frontEnd->SetStatusInfo(0, QString());
    EXPECT_EQ(status(), QStringLiteral("2. Punkt wählen"));

    getControlObject()->setAktion(vxAktion::actSelect);
    frontEnd->Status(QString());
    EXPECT_EQ(status(), QStringLiteral("Funktion oder Befehl auswählen"));
    // The opening button puts the area pair in deduction mode.
    press("RechteckBy3PointsOeSB");
    frontEnd->Status(QString());
    EXPECT_EQ(status(), QStringLiteral("Rechteck als Loch / Startpunkt wählen [Tasten: ESC, F2, F3, F8]"));
    press("RechteckBy3PointsOeSB", false);
    press("PolygonFlSB");
    EXPECT_TRUE(frontEnd->Status_PreElementConstruction());
    EXPECT_EQ(status(),
        QStringLiteral(
            "Polylinie / Startpunkt wählen [Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]"));
    press("PolygonFlSB", false);
    // Buttons without an element name write nothing.
    press("RechteckBy2PointsFlSB");
    frontEnd->SetStatusInfo(QStringLiteral("kept"));
    EXPECT_FALSE(frontEnd->Status_PreElementConstruction());
    EXPECT_EQ(status(), QStringLiteral("kept"));

    getControlObject()->setAktion(vxAktion::actZoom);
    frontEnd->Status(QStringLiteral("Zoom Fenster"));
    EXPECT_EQ(status(), QStringLiteral("Zoom Fenster"));
}

TEST_F(FrontEndStatusTest, ElementIconsReachTheStatusPanelsAndClearWithAnEmptyStatus)
{
    twCircleObject circle;
    circle.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_Kreis);
    frontEnd->setElemStatus(&circle);
    const int expected[] = {int(I::StatusIconLaenge), int(I::StatusIconFlaeche), int(I::StatusIconUmfang)};
    for (int nr = 1; nr <= 3; ++nr)
        EXPECT_EQ(form->shownStatusIcon(nr), expected[nr - 1]) << nr;
    EXPECT_FALSE(form->StatusPanel2->pixmap().isNull());

    // While a rectangle selection runs the icons stay.
    project->ProjectVars.ProjectFrontendVars.showElementInfoInStatusBar = false;
    frontEnd->setElemStatus(nullptr);
    EXPECT_EQ(form->shownStatusIcon(3), int(I::StatusIconUmfang));
    project->ProjectVars.ProjectFrontendVars.showElementInfoInStatusBar = true;

    frontEnd->SetStatusInfo(QString());
    for (int nr = 1; nr <= 3; ++nr)
        EXPECT_EQ(form->shownStatusIcon(nr), int(I::StatusIconkeinIcon)) << nr;
    // Other group numbers are ignored.
    frontEnd->setElemStatusIcon(4, I::StatusIconText);
    frontEnd->setElemStatusIcon(0, I::StatusIconText);
    EXPECT_EQ(frontEnd->elemStatusIcons(), (twFrontEndClass::StatusIcons {}));
}

TEST_F(FrontEndStatusTest, CaptionShowsTheProjectFileOrThePictureAndTheZoom)
{
    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("Haus(3)_ok.xml"));
    const QString picture = dir.filePath(QStringLiteral("IMG_12_wr(2).jpg"));
    for (const QString &file : {projectFile, picture}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TAppMainform host;
    form->pb->setZoom(150);
    const QString app = vxKonstanten::GetApplicationName();

    project->ProjectControlVars.LFilename = projectFile;
    frontEnd->Caption(true);
    EXPECT_EQ(host.windowTitle(), app + QStringLiteral(" / Haus_ok.xml / Zoom 150%"));
    EXPECT_EQ(form->windowTitle(), host.windowTitle());

    // Without a project file the stretch's picture is named.
    project->ProjectControlVars.LFilename = dir.filePath(QStringLiteral("missing.xml"));
    MStretchParams sp = view(0);
    sp.SourcePicture.FilePath = picture;
    project->ZoomObj()->setStretchParam(0, sp);
    frontEnd->Caption(false);
    EXPECT_EQ(host.windowTitle(), app + QStringLiteral(" / IMG_12_wr.jpg"));
    // The start picture is never named.
    sp.SourcePicture.FilePath.clear();
    project->ZoomObj()->setStretchParam(0, sp);
    frontEnd->Caption(false);
    EXPECT_EQ(host.windowTitle(), app);
}

TEST_F(FrontEndStatusTest, AssistantTextsLayoutAndPanels)
{
    frontEnd->initializeNavBars();
    form->show();
    QApplication::processEvents();
    // A visible widget gets its resize at once.
    form->Passistent->resize(594, 80);
    EXPECT_EQ(form->PTipp->x(), 190);
    EXPECT_EQ(form->PBefehl->x() + form->PBefehl->width(), 186);
    EXPECT_EQ(form->PTipp->x() + form->PTipp->width() + 4, form->PVideo->x());

    form->HuellflaecheNavbar->setNav(3);
    EXPECT_TRUE(form->BefehlMemo->toPlainText().startsWith(QStringLiteral("Jetzt zeichnen Sie Wände")));
    EXPECT_TRUE(form->TippMemo->toPlainText().startsWith(QStringLiteral("Sie können für jedes")));
    form->HuellflaecheNavbar->setNav(0);
    // No picture: the rotate button is disabled.
    // The shown page lives inside the main form's navigator; the tool form
    // still finds its buttons.
    ASSERT_NE(tools->findChild<QWidget *>(QStringLiteral("BildladenNavP")), tools->page(0));
    tools->speedButton(QStringLiteral("RotateLeftSB"))->setEnabled(false);
    frontEnd->SetAssistentContent();
    EXPECT_TRUE(
        form->BefehlMemo->toPlainText().startsWith(QStringLiteral("Klicken Sie auf die Schaltfläche")));
    // With no step selected the memos keep their text.
    frontEnd->MainFormClose();
    EXPECT_EQ(form->HuellflaecheNavbar->SelectedNav(), -1);
    frontEnd->SetAssistentContent();
    EXPECT_TRUE(
        form->BefehlMemo->toPlainText().startsWith(QStringLiteral("Klicken Sie auf die Schaltfläche")));
    form->HuellflaecheNavbar->setNav(0);
    QApplication::processEvents();
    SaveTestShot(*form, QStringLiteral("frontendstatus_assistant"));

    struct Toggle
    {
        void (twFrontEndClass::*on)();
        void (twFrontEndClass::*off)();
        bool (twFrontEndClass::*is)() const;
        MSpeedButton *button;
    };
    const Toggle toggles[] = {
        {&twFrontEndClass::showAssistent, &twFrontEndClass::hideAssistent,
            &twFrontEndClass::isAssistentVisible, form->hideshowAssistentSB},
        {&twFrontEndClass::showBanner, &twFrontEndClass::hideBanner, &twFrontEndClass::isBannerVisible,
            form->hideshowBannerSB},
        {&twFrontEndClass::CommandPanelLeft, &twFrontEndClass::CommandPanelRight,
            &twFrontEndClass::isCommandPanelLeft, form->CommandPanelLeftRightSB},
    };
    for (const Toggle &t : toggles) {
        EXPECT_TRUE((frontEnd->*t.is)()) << t.button->objectName().toStdString();
        EXPECT_EQ(TGUIControlForm::shownFace(t.button), 1);
        (frontEnd->*t.off)();
        EXPECT_FALSE((frontEnd->*t.is)()) << t.button->objectName().toStdString();
        EXPECT_EQ(TGUIControlForm::shownFace(t.button), 0);
    }
    EXPECT_EQ(form->AssistentPanel->height(), 31);
    EXPECT_FALSE(project->DynamicSettings()->showBanner);
    QApplication::processEvents();
    SaveTestShot(*form, QStringLiteral("frontendstatus_panels_hidden"));
    // The buttons toggle back.
    for (const Toggle &t : toggles) {
        t.button->click();
        EXPECT_TRUE((frontEnd->*t.is)()) << t.button->objectName().toStdString();
    }
    EXPECT_TRUE(project->DynamicSettings()->showBanner);
    EXPECT_EQ(form->SubMainPanelTop->height(), 79);
}

TEST_F(FrontEndStatusTest, NavigationBarStepsAndRefusalDuringACalibrationStep)
{
    frontEnd->initializeNavBars();
    kvoNavbar *bar = form->HuellflaecheNavbar;
    ASSERT_EQ(bar->NavCount(), 6);
    const char *const captions[]
        = {"Projekt", "Objektivkorrektur", "Kalibrieren", "Hüllflächen", "Solarmodule", "Gestaltung"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar->navCaption(i), QString::fromUtf8(captions[i]));
        EXPECT_EQ(bar->navPanel(i), tools->page(i));
    }
    EXPECT_EQ(bar->NavHeight(), 22);

    // Both fonts copy the bar's; only the steps not selected are dark blue,
    // and every step shows item 0 of the face list.
    const std::optional<kvoNavFont> selected = bar->selectedFont();
    const std::optional<kvoNavFont> unselected = bar->unselectedFont();
    ASSERT_TRUE(selected && unselected);
    EXPECT_EQ(selected->font, bar->font());
    EXPECT_EQ(unselected->font, bar->font());
    EXPECT_EQ(selected->color, bar->palette().color(QPalette::WindowText));
    EXPECT_EQ(unselected->color, QColor(0x00, 0x30, 0x5E));
    const QImage item0 = form->NavBarBitmapList->bitmap(0).toImage();
    EXPECT_EQ(bar->clickedImage().toImage().convertToFormat(item0.format()), item0);
    EXPECT_EQ(bar->unclickedImage().toImage().convertToFormat(item0.format()), item0);
    bar->setNav(1);
    form->show();
    QApplication::processEvents();
    const auto paintsIn = [](kvoNav *item, const QColor &color) {
        const QImage shot = item->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    EXPECT_TRUE(paintsIn(bar->nav(0), unselected->color));
    EXPECT_FALSE(paintsIn(bar->nav(1), unselected->color));
    EXPECT_EQ(bar->nav(1)->captionColor(), selected->color);
    SaveTestShot(*form, QStringLiteral("frontendstatus_navigator"));

    bar->setNav(2);
    EXPECT_EQ(bar->SelectedNav(), 2);
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActSetPoint2;
    bool allowed = true;
    frontEnd->NavChangeAllowed(allowed);
    EXPECT_FALSE(allowed);
    bar->setNav(4);
    EXPECT_EQ(bar->SelectedNav(), 2);
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;

    // A loaded picture enters step 0 again, but only when asked to.
    int entered = 0;
    bar->setNav(0);
    QObject::connect(bar, &kvoNavbar::NavSelected, bar, [&entered](QObject *) { ++entered; });
    frontEnd->PictureLoaded(QStringLiteral("x.jpg"));
    EXPECT_EQ(entered, 0);
    frontEnd->doswitchNavBarafterPictureLoaded = true;
    frontEnd->PictureLoaded(QStringLiteral("x.jpg"));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(bar->SelectedNav(), 0);
}

TEST_F(FrontEndStatusTest, ProgramStartedSetsTheStartState)
{
    frontEnd->initializeNavBars();
    struct Case
    {
        bool framed;
        bool databaseEdition;
    };
    for (const Case c : {Case {true, false}, Case {false, true}}) {
        GetSettings()->setTemporaryInformationValueBool(QStringLiteral("trFlmiRa"), c.framed);
        twXMLObject::isMDBVersion = c.databaseEdition;
        form->HuellflaecheNavbar->setNav(3);
        frontEnd->ProgramStarted();
        EXPECT_EQ(form->HuellflaecheNavbar->SelectedNav(), 0);
        EXPECT_EQ(form->speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB"))->Down(), c.framed);
        EXPECT_EQ(item("Umrandungzeichnen1")->isChecked(), c.framed);
        EXPECT_TRUE(item("DoublebufferedMI")->isChecked());
        for (const char *example : {"BeispielHllflche1", "BeispielSolarmodule1", "BeispielFarbgestaltung1"})
            EXPECT_EQ(item(example)->isVisible(), !c.databaseEdition) << example;
    }
    twXMLObject::isMDBVersion = false;
}

TEST_F(FrontEndStatusTest, OneTabPerStretchAndTheSaveState)
{
    makeRooms(3);
    const char *const sources[] = {"/bilder/Haus.jpg", "", "/bilder/.jpg"};
    for (int i = 0; i < 3; ++i) {
        MStretchParams sp = view(i);
        sp.SourcePicture.FilePath = QString::fromLatin1(sources[i]);
        project->ZoomObj()->setStretchParam(i, sp);
    }
    project->ActualRoom(1);
    project->DynamicSettings()->SetProjectChanged(false);
    frontEnd->updateGUI();
    QTabBar *tabs = form->PicturesPageControl;
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Haus"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("start"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("kein Bild"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(project->RoomNr(), 1); // showing the tab did not switch the room
    EXPECT_FALSE(form->speedButton(QStringLiteral("ProjectSaveSB"))->isEnabled());
    EXPECT_FALSE(item("ProjectSaveMM")->isEnabled());

    // The changed flag refreshes the save controls by itself.
    project->DynamicSettings()->SetProjectChanged(true);
    EXPECT_TRUE(form->speedButton(QStringLiteral("ProjectSaveSB"))->isEnabled());
    EXPECT_TRUE(item("ProjectSaveMM")->isEnabled());
    EXPECT_TRUE(item("ProjektSaveAsMM")->isVisible());
    EXPECT_TRUE(item("ProjektSaveAsMM")->isEnabled());
    GetSettings()->IsStandaloneVersion = false;
    frontEnd->showProjectChangedState();
    EXPECT_FALSE(item("ProjektSaveAsMM")->isVisible());
    // The database edition can always save.
    project->DynamicSettings()->SetProjectChanged(false);
    twXMLObject::isMDBVersion = true;
    frontEnd->showProjectChangedState();
    EXPECT_TRUE(item("ProjectSaveMM")->isEnabled());
    twXMLObject::isMDBVersion = false;

    // Surplus tabs go from the end.
    project->ZoomObj()->DeleteStretchview(2);
    frontEnd->updatePageControl();
    EXPECT_EQ(tabs->count(), 2);
    form->show();
    QApplication::processEvents();
    SaveTestShot(*form, QStringLiteral("frontendstatus_tabs"));
}

TEST_F(FrontEndStatusTest, SaveQuestionAndStartPicture)
{
    project->DynamicSettings()->SetProjectChanged(false);
    EXPECT_TRUE(frontEnd->AskForSaveIfChanged());
    EXPECT_TRUE(prompt->asked.isEmpty());
    project->DynamicSettings()->SetProjectChanged(true);
    prompt->buttons = {QMessageBox::Cancel, QMessageBox::Yes};
    EXPECT_FALSE(frontEnd->AskForSaveIfChanged());
    EXPECT_EQ(services->saves, 0);
    EXPECT_TRUE(frontEnd->AskForSaveIfChanged());
    EXPECT_EQ(services->saves, 1);

    EXPECT_TRUE(frontEnd->IsStartPictureLoaded());
    MStretchParams sp = view(0);
    sp.Picturename.FilePath = QStringLiteral("/bilder/haus.jpg");
    sp.SourcePicture.FilePath = QStringLiteral("/bilder/haus.jpg");
    project->ZoomObj()->setStretchParam(0, sp);
    EXPECT_FALSE(frontEnd->IsStartPictureLoaded());
}

TEST_F(FrontEndStatusTest, RecentFilesOnTheFileMenu)
{
    GetSettings()->IsStandaloneVersion = true;
    GetSettings()->lglobalProgramSettings.RecentFilesCount = 0;
    for (const char *file : {"/p/a.xml", "/p/b.xml", "/p/c.xml"})
        frontEnd->UpdateRecentFiles(QString::fromLatin1(file));
    frontEnd->UpdateRecentFiles(QStringLiteral("/p/a.xml"));
    const char *const shown[] = {"/p/a.xml", "/p/c.xml", "/p/b.xml"};
    for (int i = 0; i < 5; ++i) {
        QAction *file = form->menuItem(QStringLiteral("File%1").arg(i + 1));
        EXPECT_EQ(file->isVisible(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(file->text(), QString::fromLatin1(shown[i]));
        }
    }
    GetSettings()->IsStandaloneVersion = false;
    frontEnd->showRecentFiles();
    EXPECT_FALSE(item("File1")->isVisible());
}

TEST_F(FrontEndStatusTest, UndoAndRedoStateOnButtonsAndMenu)
{
    MSpeedButton *undo = form->speedButton(QStringLiteral("UndoSB"));
    MSpeedButton *redo = form->speedButton(QStringLiteral("RedoSB"));
    frontEnd->Controller_Undo(true, QStringLiteral("Rückgängig: Linie"));
    frontEnd->Controller_Redo(false, QStringLiteral("Wiederherstellen: Kreis"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(item("UndoMM")->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_FALSE(item("RedoMM")->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Rückgängig: Linie"));
    EXPECT_EQ(item("UndoMM")->toolTip(), QStringLiteral("Rückgängig: Linie"));
    EXPECT_EQ(item("RedoMM")->toolTip(), QStringLiteral("Wiederherstellen: Kreis"));
    // An empty hint keeps the last one.
    frontEnd->Controller_Undo(false, QString());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(item("UndoMM")->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Rückgängig: Linie"));
}

TEST_F(FrontEndStatusTest, MappingChoicesArePerProjectAndPassThroughToTheManager)
{
    EXPECT_EQ(frontEnd->getLineMappingNr(), 40);
    EXPECT_EQ(frontEnd->getAreaMappingNr(), 30);
    EXPECT_EQ(frontEnd->getSolarDachNr(), 108);
    EXPECT_EQ(frontEnd->getSolarModulNr(), 111);
    struct Case
    {
        void (twFrontEndClass::*select)(const QObject *);
        int (twFrontEndClass::*get)() const;
        const char *image;
        int mapping;
    };
    const Case cases[] = {
        {&twFrontEndClass::selectMappingLine, &twFrontEndClass::getLineMappingNr, "MappingL9", 48},
        {&twFrontEndClass::selectMappingArea, &twFrontEndClass::getAreaMappingNr, "MappingFl4", 33},
        {&twFrontEndClass::selectSolarDach, &twFrontEndClass::getSolarDachNr, "SolarDach3", 110},
        {&twFrontEndClass::selectSolarModul, &twFrontEndClass::getSolarModulNr, "SolarModule2", 112},
        // An image beyond the row chooses nothing.
        {&twFrontEndClass::selectMappingLine, &twFrontEndClass::getLineMappingNr, "MappingL10", 48},
    };
    for (const Case &c : cases) {
        QLabel image;
        image.setObjectName(QString::fromLatin1(c.image));
        (frontEnd->*c.select)(&image);
        EXPECT_EQ((frontEnd->*c.get)(), c.mapping) << c.image;
    }

    // The transparency bar sets the alpha of the colour mappings.
    QSlider bar;
    bar.setRange(0, 255);
    bar.setValue(77);
    frontEnd->MappingsAlphaChanged(&bar);
    vx09Kartierungsverwaltung *manager = project->Kartierungsverwaltung();
    EXPECT_EQ(manager->GetKartierung(30).TransparentDisplay.Alpha, manager->isFarbKart(30) ? 77 : 255);

    // A mapping combo box's item is drawn from its mapping's sample.
    QComboBox combo;
    combo.addItem(QStringLiteral("Darstellung 1"), 30);
    QImage canvas(200, 20, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    {
        QPainter painter(&canvas);
        frontEnd->CBDrawItem(painter, &combo, 0, canvas.rect(), false);
    }
    EXPECT_NE(canvas.pixelColor(10, 10), QColor(Qt::magenta));
    EXPECT_NE(canvas.pixelColor(150, 10), QColor(Qt::magenta));
}

TEST_F(FrontEndStatusTest, MappingPopupGroupsAndDefaultValues)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Standard"), QStringLiteral("Darstellung 1")});
    QMenu *popup = tools->KartierungOwnerDrawPM;
    QAction *properties = popup->findChild<QAction *>(QStringLiteral("KartierungseigenschaftenPM"));
    QAction *toChoice = popup->findChild<QAction *>(QStringLiteral("KartierungAufAuswahlPM"));
    ASSERT_TRUE(properties && toChoice);
    combo.setCurrentIndex(0);
    frontEnd->KartierungOwnerDrawPMPopup(&combo);
    EXPECT_FALSE(properties->isEnabled());
    EXPECT_FALSE(toChoice->isEnabled());
    combo.setCurrentIndex(1);
    frontEnd->KartierungOwnerDrawPMPopup(&combo);
    EXPECT_TRUE(properties->isEnabled());
    EXPECT_FALSE(toChoice->isEnabled()); // keeps its state
    toChoice->setEnabled(true);
    QLabel other;
    combo.setCurrentIndex(0);
    frontEnd->KartierungOwnerDrawPMPopup(&other);
    EXPECT_TRUE(properties->isEnabled());
    EXPECT_TRUE(toChoice->isEnabled());

    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("Gruppe %1 Süd").arg(i);
    frontEnd->setGroupNames(names);
    EXPECT_EQ(tools->findChild<QComboBox *>(QStringLiteral("GruppierungCB"))->count(), 8);
    EXPECT_EQ(frontEnd->get_act_Group(), 0);
    EXPECT_EQ(frontEnd->get_Groupname(7), QStringLiteral("Gruppe 8 Süd"));
    EXPECT_EQ(frontEnd->get_Groupname(8), QStringLiteral("Gruppe 9"));
    EXPECT_EQ(getControlFormItems()->GroupItems, names);

    GetSettings()->SetCurrUnit(CommonStructs::KZahlenTyp::ztLaenge, CommonStructs::MEinheit::m);
    QComboBox passage;
    passage.setObjectName(QStringLiteral("DurchgangLichteHoeheCB"));
    passage.setEditable(true);
    passage.setEditText(QStringLiteral("2,50"));
    frontEnd->Controller_Grundriss_EntryCBChange(&passage);
    EXPECT_DOUBLE_EQ(GetSettings()->GetDreiDvxEinstellungen().TuerLichtehoehe, 250.0);
    QChar key = u',';
    passage.setEditText(QStringLiteral("2.5"));
    frontEnd->Controller_Grundriss_EntryCBKeyPress(&passage, key);
    EXPECT_EQ(key, QChar(0));
}

TEST_F(FrontEndStatusTest, HelpOpensTheManualFromTheFrontEndAndTheHelpMenu)
{
    // No manual is installed here: both ways end in the same message.
    frontEnd->Hilfe();
    item("ManualMM")->trigger();
    ASSERT_EQ(prompt->asked.size(), 2);
    for (const auto &asked : prompt->asked)
        EXPECT_EQ(asked.text, QStringLiteral("Das PDF-Handbuch konnte nicht gefunden werden!"));
}
