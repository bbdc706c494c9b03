// The controls of each step of the assistant navigator.

#include "common/records/Enumerations.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/LogicalFrontendLookup.h"
#include "engine/control/controller/RunningCalibration.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QWidget>

#include <initializer_list>

using namespace logicalfrontend;
using CommonStructs::IEVect_vx10Command;

namespace {

using Names = std::initializer_list<const char *>;

void enable(Names names, bool enabled)
{
    for (const char *name : names)
        setEnabled(control(QString::fromLatin1(name)), enabled);
}

void show(Names names, bool visible)
{
    for (const char *name : names)
        setVisible(control(QString::fromLatin1(name)), visible);
}

// The drawing tools every drawing step offers.
constexpr Names kDrawingTools {"LinieSB", "MaszlinieSB", "TextSB", "PunktSB", "MesspunktSB",
    "KonstruktionslinieSB", "KonstruktionslinienDiagonalSB", "KonstruktionsliniengeradeSB",
    "HFFensterFaschenSB", "SoDachRechteckSB", "SoDachPolygonSB"};

// The shared construction panel moves to the top of the step's panel;
// nothing when a form lacks either.
void moveConstructionPanel(const char *target)
{
    auto *panel = qobject_cast<QWidget *>(control(QStringLiteral("KonstruktionsPanelallg")));
    auto *into = qobject_cast<QWidget *>(control(QString::fromLatin1(target)));
    if (!panel || !into || panel->parentWidget() == into)
        return;
    panel->setParent(into);
    if (auto *box = qobject_cast<QBoxLayout *>(into->layout()))
        box->insertWidget(0, panel);
    panel->show();
}

const twStructure *currentRoom()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->CurrentWorkspace() : nullptr;
}

} // namespace

bool LogicalFrontendClass::isPictureLocked(bool ignoreLensLines)
{
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (zoom && zoom->isPictureStretchApplied(GetStretchPictureName(zoom->currentStretchParams())))
        return true;
    const twStructure *room = currentRoom();
    if (!room)
        return false;
    if (!ignoreLensLines)
        return room->Count() > 0;
    for (int i = 0; i < room->Count(); ++i) {
        const auto *element = dynamic_cast<const twAttributObjekt *>(room->GetItem(i));
        if (element
            && element->getConstructionCommand()
                != IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur)
            return true;
    }
    return false;
}

void LogicalFrontendClass::BildeinstellungNavSelected()
{
    enable({"BildOeffnenSB"}, true);
    const bool adjustable = isRealPictureLoaded() && !isPictureLocked(false);
    enable({"KontrastPlusSB", "KontrastMinusSB", "HelligkeitPlusSB", "HelligkeitMinusSB", "xxKontrastTB",
               "xxHelligkeitTB", "RotateLeftSB", "RotateRightSB", "MirrorVerticalSB", "MirrorHorizontalSB",
               "ApplyPNB", "CancelSB", "BildrandhinzufuegenSB"},
        adjustable);
    enable({"TabPlusSB"}, true);
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    enable({"TabMinusSB"}, zoom && zoom->nrofStretchViews() > 1);
}

void LogicalFrontendClass::ObjektivkorrekturNavSelected()
{
    const bool real = isRealPictureLoaded();
    const bool open = real && !isPictureLocked(true);
    enable({"ObjektivkorrekturKonstruktionslinieSB", "mehrKorrSB", "wenigerKorrSB", "KruemmungTB",
               "LensCorrectionRectangleYesRB", "LensCorrectionRectangleNoRB", "zuruecksetzenPNB",
               "ObjektivkorrweiterPNB"},
        open);
    bool lensLineSelected = false;
    if (real) {
        const twProjectManagementClass *project = getProjectManagement();
        const twActiveList *selection = project ? project->ActiveList() : nullptr;
        const auto *first
            = selection ? dynamic_cast<const twAttributObjekt *>(selection->getFirstElement()) : nullptr;
        lensLineSelected = first
            && first->getConstructionCommand()
                == IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur;
    }
    enable({"ObjektivkorrekturRemoveSB"}, lensLineSelected);
}

void LogicalFrontendClass::CalibrationNavSelected()
{
    if (!setzeKalibrierungAtKalibrierungsNavSelected)
        return;
    enable({"OLCB", "ORCB", "ULCB", "URCB", "HG"}, true);
    enable({"CalibrationBy1ValueSB", "CalibrationBy2ValuesSB"}, false);
    enable({"KalibrierungSetzenPNB"}, runningCalibrationStep() == vxCalibrationAction::calActNone);
    enable({"KalibrierungZuruecksetzenPNB", "KalibrierenweiterPNB"}, false);
}

void LogicalFrontendClass::HuellflaechenNavSelected()
{
    const bool calibrated = isCalibrated();
    enable(kDrawingTools, calibrated);
    enable({"HFDachPolygonSB", "HFDachRechteckSB", "HFWandvxBogenrechteckSB", "HFWandPolygonSB",
               "HFWandRechteck2PSB", "HFWandRechteck3PSB", "HFFenstervxBogenrechteckSB",
               "HFFensterRechteckSB", "HFFensterPolygonSB", "HFFensterKreisSB", "HFFensterHalbkreisSB",
               "HFRolladenkastenSB", "HFTuerPolygonSB", "HFTuervxBogenrechteckSB", "HFTuerRechteckSB"},
        calibrated);
    moveConstructionPanel("HuellflaechePanel");
    show({"SoDachRechteckSB", "SoDachPolygonSB", "HFFensterFaschenSB"}, false);
}

void LogicalFrontendClass::SolarNavSelected()
{
    const bool calibrated = isCalibrated();
    enable(kDrawingTools, calibrated);
    enable({"ModuleSingleSB", "ModuleGroupSB", "ModuleFreeSB", "ModuleOcclusionSB", "ModuleSingleRemoveSB",
               "ModuleAuswertungSB"},
        calibrated);
    moveConstructionPanel("SolarZeichnenNavP");
    show({"SoDachRechteckSB", "SoDachPolygonSB"}, true);
    show({"HFFensterFaschenSB"}, false);
}

void LogicalFrontendClass::GestaltungNavSelected()
{
    const bool drawable = !isStartPictureShown();
    enable(kDrawingTools, drawable);
    enable({"RechteckBy3PointsFlSB", "RechteckBy3PointsOeSB", "RechteckBy2PointsFlSB",
               "RechteckBy2PointsOeSB", "paralleleKonturFlSB", "paralleleKonturOeSB", "vxBogenrechteckFlSB",
               "vxBogenrechteckOeSB", "KreisFlSB", "KreisOeSB", "BogenFlSB", "BogenOeSB", "PolygonFlSB",
               "PolygonOeSB", "SplineFlSB", "SplineOeSB"},
        drawable);
    moveConstructionPanel("GestaltungSubPanel");
    show({"SoDachRechteckSB", "SoDachPolygonSB"}, false);
    show({"HFFensterFaschenSB"}, true);
    checkAuswertungsCBs();
}

void LogicalFrontendClass::checkAuswertungsCBs()
{
    auto *without = qobject_cast<QRadioButton *>(control(QStringLiteral("ohneAuswertungCB")));
    auto *with = qobject_cast<QRadioButton *>(control(QStringLiteral("mitAuswertungCB")));
    if (without)
        without->setEnabled(true);
    if (!with)
        return;
    // The user's choice stays while "mit Auswertung" stays available.
    const bool calibrated = isCalibrated();
    if (calibrated == with->isEnabled())
        return;
    with->setEnabled(calibrated);
    if (without)
        without->setChecked(true);
}

void LogicalFrontendClass::NavStepOperation(int step)
{
    switch (step) {
    case kNavBildeinstellung:
        BildeinstellungNavSelected();
        break;
    case kNavObjektivkorrektur:
        ObjektivkorrekturNavSelected();
        break;
    case kNavKalibrierung:
        CalibrationNavSelected();
        break;
    case kNavHuellflaechen:
        HuellflaechenNavSelected();
        break;
    case kNavSolar:
        SolarNavSelected();
        break;
    case kNavGestaltung:
        GestaltungNavSelected();
        break;
    default:
        break;
    }
}

void LogicalFrontendClass::NavigatorStepSelected(int step)
{
    DisableComponentList(xAssistentObjektivkorrektur);
    DisableComponentList(AssistentKalibrierung);
    NavStepOperation(step);
}

void LogicalFrontendClass::CheckNavs()
{
    const TGUIControlForm *main = TGUIControlForm::instance();
    CheckNavsOn(main ? main->HuellflaecheNavbar : nullptr);
}

void LogicalFrontendClass::CheckNavsOn(const kvoNavbar *navigator)
{
    setzeKalibrierungAtKalibrierungsNavSelected = false;
    if (navigator)
        NavStepOperation(navigator->SelectedNav());
    setzeKalibrierungAtKalibrierungsNavSelected = true;
}

void LogicalFrontendClass::PictureLoaded(const QString &)
{
    CheckNavs();
}

void LogicalFrontendClass::ProgramStarted()
{
    CheckNavs();
}
