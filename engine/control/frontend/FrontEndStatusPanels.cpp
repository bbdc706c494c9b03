// The front end's assistant and panels, the navigation bar of the work
// steps, the picture tabs, the save state and the recent files.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/calibration/StretchParams.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndStatusAccess.h"
#include "engine/control/frontend/FrontEndStatusTexts.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/files/XMLObject.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QBoxLayout>
#include <QPainter>
#include <QTabBar>
#include <QTextEdit>

using namespace frontendstatus;

namespace {

constexpr int kAssistentShown = 115;
constexpr int kAssistentHidden = 31;
constexpr int kBannerShown = 79;
constexpr int kBannerHidden = 31;

twvxDynamicSettingsClass *dynamicSettings()
{
    twProjectManagementClass *pm = project();
    return pm ? pm->DynamicSettings() : nullptr;
}

bool projectChanged()
{
    const twvxDynamicSettingsClass *dyn = dynamicSettings();
    return dyn && dyn->ProjectChanged();
}

// The current stretch's parameters; false without a project or stretch.
bool currentStretch(MStretchParams &sp)
{
    const twProjectManagementClass *pm = project();
    const twZoomObject *zoom = pm ? pm->ZoomObj() : nullptr;
    if (!zoom || zoom->StretchParamsCount() == 0)
        return false;
    sp = zoom->currentStretchParams();
    return true;
}

QBoxLayout *mainRow(TGUIControlForm *form)
{
    return qobject_cast<QBoxLayout *>(form->MainPanel->layout());
}

// A navigator face: item 0 of the list (item 1 for the unclicked face when
// the list has one) drawn on a picture of item 0's size.
// $5E3000 as the stored colours write it ($00BBGGRR).
const QColor kNavUnselectedColor(0x00, 0x30, 0x5E);

// Selected and not selected steps share the face of item 0; only the
// caption colour tells them apart.
QPixmap navFace(const MBitmapList &list)
{
    const QPixmap item0 = list.bitmap(0);
    QPixmap face(item0.size());
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.drawPixmap(0, 0, item0);
    return face;
}

} // namespace

// ---- assistant --------------------------------------------------------------------

void twFrontEndClass::SetAssistentContent()
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    const int step = form->HuellflaecheNavbar->SelectedNav();
    const QWidget *rotate = toolButton(QStringLiteral("RotateLeftSB"));
    const auto *setCalibration = toolControl<vx09PreviousNextButton>(QStringLiteral("KalibrierungSetzenPNB"));
    const auto [command, tip]
        = assistantTexts(step, rotate && rotate->isEnabled(), setCalibration && setCalibration->GetEnabled());
    if (command.isEmpty() && tip.isEmpty())
        return;
    form->BefehlMemo->setPlainText(command);
    form->TippMemo->setPlainText(tip);
}

void twFrontEndClass::AssistentPanelResize()
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    const MAssistantGeometry g
        = assistantGeometry(form->Passistent->width(), form->Passistent->height(), form->PBefehl->x());
    form->PTipp->setGeometry(g.tipp);
    form->PBefehl->setGeometry(g.befehl);
    form->PVideo->setGeometry(g.video);
    SetAssistentContent();
}

void twFrontEndClass::showAssistent()
{
    if (TGUIControlForm *form = mainForm()) {
        form->AssistentPanel->setFixedHeight(kAssistentShown);
        TGUIControlForm::showFace(form->hideshowAssistentSB, form->AssistentBitmapList, 1);
    }
}

void twFrontEndClass::hideAssistent()
{
    if (TGUIControlForm *form = mainForm()) {
        form->AssistentPanel->setFixedHeight(kAssistentHidden);
        TGUIControlForm::showFace(form->hideshowAssistentSB, form->AssistentBitmapList, 0);
    }
}

bool twFrontEndClass::isAssistentVisible() const
{
    const TGUIControlForm *form = mainForm();
    return form && form->AssistentPanel->maximumHeight() == kAssistentShown;
}

// ---- banner and command panel -----------------------------------------------------

void twFrontEndClass::showBanner()
{
    if (twvxDynamicSettingsClass *dyn = dynamicSettings())
        dyn->showBanner = true;
    if (TGUIControlForm *form = mainForm()) {
        form->SubMainPanelTop->setFixedHeight(kBannerShown);
        form->BannerPanel->show();
        TGUIControlForm::showFace(form->hideshowBannerSB, form->BannerBitmapList, 1);
    }
}

void twFrontEndClass::hideBanner()
{
    if (twvxDynamicSettingsClass *dyn = dynamicSettings())
        dyn->showBanner = false;
    if (TGUIControlForm *form = mainForm()) {
        form->SubMainPanelTop->setFixedHeight(kBannerHidden);
        // Only the tool bar stays in the lowered top panel.
        form->BannerPanel->hide();
        TGUIControlForm::showFace(form->hideshowBannerSB, form->BannerBitmapList, 0);
    }
}

bool twFrontEndClass::isBannerVisible() const
{
    const TGUIControlForm *form = mainForm();
    return form && form->SubMainPanelTop->maximumHeight() == kBannerShown;
}

void twFrontEndClass::CommandPanelLeft()
{
    TGUIControlForm *form = mainForm();
    QBoxLayout *row = form ? mainRow(form) : nullptr;
    if (!row)
        return;
    row->removeWidget(form->CategoryPanel);
    row->insertWidget(0, form->CategoryPanel);
    TGUIControlForm::showFace(form->CommandPanelLeftRightSB, form->CommandPanelBitmapList, 1);
}

void twFrontEndClass::CommandPanelRight()
{
    TGUIControlForm *form = mainForm();
    QBoxLayout *row = form ? mainRow(form) : nullptr;
    if (!row)
        return;
    row->removeWidget(form->CategoryPanel);
    row->addWidget(form->CategoryPanel);
    TGUIControlForm::showFace(form->CommandPanelLeftRightSB, form->CommandPanelBitmapList, 0);
}

bool twFrontEndClass::isCommandPanelLeft() const
{
    TGUIControlForm *form = mainForm();
    QBoxLayout *row = form ? mainRow(form) : nullptr;
    return row && row->indexOf(form->CategoryPanel) == 0;
}

// ---- navigation bar ---------------------------------------------------------------

void twFrontEndClass::initializeNavBars()
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    kvoNavbar *bar = form->HuellflaecheNavbar;
    TGUIControlFormOutSourced *tools = toolForm();
    bar->setNavCount(TGUIControlFormOutSourced::kPages);
    for (int step = 0; step < TGUIControlFormOutSourced::kPages; ++step)
        bar->setNavCaption(step, TGUIControlFormOutSourced::pageCaption(step));
    if (tools)
        bar->setNonVisibleParent(tools);
    // Both fonts copy the bar's; the steps not selected are written in dark blue.
    const QColor text = bar->palette().color(QPalette::WindowText);
    bar->setSelectedFont({bar->font(), text});
    bar->setUnselectedFont({bar->font(), kNavUnselectedColor});
    const QPixmap face = navFace(*form->NavBarBitmapList);
    bar->setClickedImage(face);
    bar->setUnclickedImage(face);
    bar->setNavHeight(22);
    bar->NavChangeAllowed = [this](QObject *, bool &allowed) { NavChangeAllowed(allowed); };
    QObject::disconnect(bar, &kvoNavbar::NavSelected, nullptr, nullptr);
    QObject::connect(bar, &kvoNavbar::NavSelected, bar, [this, bar](QObject *) {
        if (TGUIControlFormOutSourced *pages = toolForm())
            pages->AssistentObjektivkorrekturCheckSelectNav(bar->SelectedNav());
        SetAssistentContent();
    });
    if (tools)
        for (int step = 0; step < TGUIControlFormOutSourced::kPages; ++step)
            bar->setNavPanel(step, tools->page(step));
}

void twFrontEndClass::NavChangeAllowed(bool &Allowed) const
{
    const LogicalControlClass *logical = getLogicalControl();
    Allowed = !logical || logical->globalCommandAllowed();
}

void twFrontEndClass::MainFormClose()
{
    if (TGUIControlForm *form = mainForm())
        form->HuellflaecheNavbar->setSelectedNav(-1);
}

// ---- events -----------------------------------------------------------------------

void twFrontEndClass::ProgramStarted()
{
    TGUIControlForm *form = mainForm();
    InitMainMenu();
    if (const QObject *line = toolControl<QObject>(QStringLiteral("MappingL1")))
        selectMappingLine(line);
    if (const QObject *area = toolControl<QObject>(QStringLiteral("MappingFl1")))
        selectMappingArea(area);
    initUserDefinedColors();
    RendermodeControls();
    if (!form)
        return;
    // The surface always paints through a back buffer.
    if (QAction *buffered = form->menuItem(QStringLiteral("DoublebufferedMI")))
        buffered->setChecked(true);
    form->HuellflaecheNavbar->setNav(0);
    bool framed = false;
    if (twSettings *settings = GetSettings()) {
        try {
            framed = settings->getTemporaryInformationValueBool(QStringLiteral("trFlmiRa"));
        } catch (const std::invalid_argument &) {
            // A value that is no Boolean counts as off.
        }
    }
    if (MSpeedButton *frame = form->speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB")))
        frame->setDown(framed);
    if (QAction *frameItem = form->menuItem(QStringLiteral("Umrandungzeichnen1"))) {
        frameItem->setCheckable(true);
        frameItem->setChecked(framed);
    }
    for (const char *name : {"BeispielHllflche1", "BeispielSolarmodule1", "BeispielFarbgestaltung1"})
        if (QAction *example = form->menuItem(QString::fromLatin1(name)))
            example->setVisible(!twXMLObject::isMDBVersion);
    showRecentFiles();
}

void twFrontEndClass::ProjectLoaded()
{
    Reset();
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->CheckNavs();
}

void twFrontEndClass::PictureLoaded(const QString &)
{
    TGUIControlForm *form = mainForm();
    if (!form || !doswitchNavBarafterPictureLoaded)
        return;
    // Step 0 is entered again.
    form->HuellflaecheNavbar->setSelectedNav(-1);
    form->HuellflaecheNavbar->setNav(0);
}

// ---- pictures and project ---------------------------------------------------------

void twFrontEndClass::updateGUI()
{
    updatePageControl();
    showProjectChangedState();
}

void twFrontEndClass::updatePageControl()
{
    TGUIControlForm *form = mainForm();
    const twProjectManagementClass *pm = project();
    const twZoomObject *zoom = pm ? pm->ZoomObj() : nullptr;
    if (!form || !zoom)
        return;
    form->setPictureTabs(pictureTabCaptions(*zoom));
    const QSignalBlocker quiet(form->PicturesPageControl);
    form->PicturesPageControl->setCurrentIndex(pm->RoomNr());
}

void twFrontEndClass::showProjectChangedState()
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    const bool enabled = twXMLObject::isMDBVersion || projectChanged();
    if (MSpeedButton *save = form->speedButton(QStringLiteral("ProjectSaveSB")))
        save->setEnabled(enabled);
    if (QAction *save = form->menuItem(QStringLiteral("ProjectSaveMM")))
        save->setEnabled(enabled);
    if (QAction *saveAs = form->menuItem(QStringLiteral("ProjektSaveAsMM"))) {
        const twSettings *settings = GetSettings();
        saveAs->setVisible(settings && settings->IsStandaloneVersion);
        saveAs->setEnabled(true);
    }
}

bool twFrontEndClass::AskForSaveIfChanged()
{
    return frontendstatus::AskForSaveIfChanged(projectChanged(), [] {
        if (twActionClass *actions = getActionClass()) {
            actions->checkIfProjectChanged();
            actions->services().saveProject();
        }
    });
}

bool twFrontEndClass::IsStartPictureLoaded() const
{
    MStretchParams sp;
    return !currentStretch(sp) || frontendstatus::IsStartPictureLoaded(sp);
}

bool twFrontEndClass::BildOeffnenSBClick()
{
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    return loadSave && loadSave->BildLadenX(QString());
}

void twFrontEndClass::InitMainMenu()
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    form->InitMainMenu();
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->InitExamples(form);
}

// ---- recent files -----------------------------------------------------------------

void twFrontEndClass::UpdateRecentFiles(const QString &newFile)
{
    if (twSettings *settings = GetSettings())
        frontendstatus::UpdateRecentFiles(*settings, newFile);
    showRecentFiles();
}

void twFrontEndClass::showRecentFiles()
{
    TGUIControlForm *form = mainForm();
    const twSettings *settings = GetSettings();
    if (!form || !settings)
        return;
    const QStringList shown = shownRecentFiles(*settings);
    for (int i = 0; i < 5; ++i) {
        QAction *item = form->menuItem(QStringLiteral("File%1").arg(i + 1));
        if (!item)
            continue;
        item->setVisible(i < shown.size());
        if (i < shown.size()) {
            item->setText(shown[i]);
            item->setData(shown[i]);
        }
    }
}

void twFrontEndClass::RecentFileClick(QObject *Sender)
{
    const auto *item = qobject_cast<const QAction *>(Sender);
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    if (!item || !loadSave || item->data().toString().isEmpty())
        return;
    loadSave->loadRecentFile(item->data().toString());
}
