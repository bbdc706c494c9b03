#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/KvoNavBarComponent.h"
#include "engine/control/LogicalFrontendClass.h"
#include "engine/control/SpeedButton.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace {

const QStringList kCommand {"MoveSB", "MoveMM", "RotateSB", "RotateMM", "MirrorSB", "MirrorMM",
    "MoveAndPasteSB", "MoveAndPasteMM", "MoveCardToSB", "MoveCardToMM", "PointAddSB", "PointDelSB",
    "RechteckauswahlSB", "RechteckauswahlMM", "N3DAnsicht11", "N3DAnsicht21", "N3DAnsicht31", "WallCutMM",
    "HFWandRechteck2PSB", "HFWandRechteck3PSB", "HFWandvxBogenrechteckSB", "HFWandPolygonSB",
    "HFFensterRechteckSB", "HFFensterFaschenSB", "HFFenstervxBogenrechteckSB", "HFFensterKreisSB",
    "HFFensterHalbkreisSB", "HFFensterPolygonSB", "HFTuerRechteckSB", "HFTuervxBogenrechteckSB",
    "HFTuerPolygonSB", "HFEnergieberaterExportMM", "SoDachRechteckSB", "SoDachPolygonSB", "HFDachPolygonSB",
    "HFDachRechteckSB", "HFRolladenkastenSB", "MesspunktSB", "MesspunktMI", "ModuleGroupSB", "ModuleSingleSB",
    "ModuleFreeSB", "ModuleOcclusionSB", "ModuleSingleRemoveSB", "ModuleAuswertungSB", "ModuleSingleRemoveMM",
    "HFEnergieberaterExportSB"};
const QStringList kTransform {"PointAddSB", "PointDelSB", "MoveSB", "MoveMM", "RotateSB", "RotateMM",
    "MirrorSB", "MirrorMM", "MoveAndPasteSB", "MoveAndPasteMM", "MoveCardToSB", "MoveCardToMM", "RemoveSB",
    "RemoveMM", "ObjektivkorrekturRemoveSB", "CopyMM", "CutMM", "CardToChoicePM", "PropertiesMM",
    "PropertiesPM"};
const QStringList kEnvelope {"HFWandRechteck2PSB", "HFWandRechteck2PMI", "HFWandRechteck3PSB",
    "HFWandRechteck3PMI", "HFWandvxBogenrechteckSB", "HFWandvxBogenrechteckMI", "HFWandPolygonSB",
    "HFWandPolygonMI", "HFFensterRechteckSB", "HFFensterFaschenSB", "HFFensterRechteckMI",
    "HFFenstervxBogenrechteckSB", "HFFenstervxBogenrechteckMI", "HFFensterHalbkreisSB",
    "HFFensterHalbKreisMI", "HFFensterKreisSB", "HFFensterKreisMI", "HFFensterPolygonSB",
    "HFFensterPolygonMI", "HFTuerRechteckSB", "HFTuerRechteckMI", "HFTuervxBogenrechteckSB",
    "HFTuervxBogenrechteckMI", "HFTuerPolygonSB", "HFTuerPolygonMI", "HFDachPolygonSB", "HFDachPolygonMI",
    "HFDachRechteckSB", "HFDachRechteckMI", "HFRolladenkastenSB", "HFEnergieberaterExportSB",
    "HFEnergieberaterExportMM"};
const QStringList kPlane {"MessebeneByGridSB", "MessebeneByGridMM"};
const QStringList kByScale {"CalibrationByScaleSB", "CalibrationByScaleMM"};
const QStringList kBy1Value {"CalibrationBy1ValueSB", "CalibrationBy1ValueMM"};
const QStringList kBy2Values {"CalibrationBy2ValuesSB", "CalibrationBy2ValuesMM"};
const QStringList kCalibrationList {
    "CalibrationListDialogSB", "CalibrationListDialogMM", "CalibrationNextSB", "CalibrationNextMM"};
const QStringList kCalibrationEntries {"LensCorrectionSB", "LensCorrectionMM", "MessebeneByGridSB",
    "MessebeneByGridMM", "CalibrationBy2ValuesSB", "CalibrationBy2ValuesMM", "CalibrationBy1ValueSB",
    "CalibrationBy1ValueMM", "CalibrationByScaleSB", "CalibrationByScaleMM"};
const QStringList kPreFirst {"LensCorrectionSB", "LensCorrectionMM", "BildBearbeitenSB", "BildbearbeitenMM"};

bool isEnabled(const QObject *c)
{
    if (const auto *action = qobject_cast<const QAction *>(c))
        return action->isEnabled();
    if (const auto *widget = qobject_cast<const QWidget *>(c))
        return widget->isEnabled();
    return false;
}

void setEnabled(QObject *c, bool enabled)
{
    if (auto *action = qobject_cast<QAction *>(c))
        action->setEnabled(enabled);
    else if (auto *widget = qobject_cast<QWidget *>(c))
        widget->setEnabled(enabled);
}

// Released buttons and unchecked menu items.
void release(QObject *c)
{
    if (auto *button = qobject_cast<MSpeedButton *>(c))
        button->setDown(false);
    else if (auto *action = qobject_cast<QAction *>(c); action && action->isCheckable())
        action->setChecked(false);
}

bool isDownOrChecked(const QObject *c)
{
    if (const auto *button = qobject_cast<const MSpeedButton *>(c))
        return button->Down();
    const auto *action = qobject_cast<const QAction *>(c);
    return action && action->isChecked();
}

} // namespace

QList<LogicalFrontendClass::ComponentList *> LogicalFrontendClass::ComponentLists()
{
    return {&HFCommandComponentList, &TransformComponentList, &CommandComponentList,
        &preFirstCalibrationCommandComponentList, &CalibrationGUIElements, &MessebeneComponentList,
        &KalibrierungByScaleComponentList, &KalibrierungBy1ValueComponentList,
        &KalibrierungBy2ValuesComponentList, &KalibrierungListComponentList};
}

void LogicalFrontendClass::RegisterVisualComponents(const TGUIControlForm &main, const QObject *toolForm)
{
    const auto find = [&](const QString &name) -> QObject * {
        if (toolForm)
            if (QObject *c = toolForm->findChild<QObject *>(name))
                return c;
        if (MSpeedButton *button = main.speedButton(name))
            return button;
        if (QAction *item = main.menuItem(name))
            return item;
        return main.findChild<QObject *>(name);
    };
    const auto fill = [&](ComponentList &list, const QStringList &names) {
        list.clear();
        for (const QString &name : names)
            if (QObject *c = find(name))
                list.append(c);
    };
    fill(HFCommandComponentList, kEnvelope);
    fill(TransformComponentList, kTransform);
    fill(CommandComponentList, kCommand);
    fill(preFirstCalibrationCommandComponentList, kPreFirst);
    fill(MessebeneComponentList, kPlane);
    fill(CalibrationGUIElements, kCalibrationEntries);
    fill(KalibrierungByScaleComponentList, kByScale);
    fill(KalibrierungBy1ValueComponentList, kBy1Value);
    fill(KalibrierungBy2ValuesComponentList, kBy2Values);
    fill(KalibrierungListComponentList, kCalibrationList);
}

bool LogicalFrontendClass::isCalibrationComponentList(const ComponentList &list) const
{
    return &list == &preFirstCalibrationCommandComponentList || &list == &MessebeneComponentList
        || &list == &KalibrierungBy2ValuesComponentList || &list == &KalibrierungBy1ValueComponentList
        || &list == &KalibrierungByScaleComponentList;
}

void LogicalFrontendClass::DisableComponentList(ComponentList &list)
{
    for (QObject *c : list) {
        if (!c)
            continue;
        release(c);
        setEnabled(c, false);
    }
}

void LogicalFrontendClass::EnableComponentList(ComponentList &list)
{
    if (isCalibrationComponentList(list)) {
        DisableComponentList(list);
        if (!isRealPictureLoaded())
            return;
    }
    for (QObject *c : list) {
        if (!c)
            continue;
        // A pressed control that is still disabled comes back released.
        if (!isEnabled(c) && isDownOrChecked(c))
            release(c);
        setEnabled(c, true);
    }
}

void LogicalFrontendClass::ResetComponentList(ComponentList &list)
{
    DisableComponentList(list);
    EnableComponentList(list);
}

bool LogicalFrontendClass::getComponentvxListenabled(const ComponentList &list) const
{
    return !list.isEmpty() && list.first() && isEnabled(list.first());
}

bool LogicalFrontendClass::isHFCommandComponent(const QObject *component) const
{
    return component && HFCommandComponentList.contains(const_cast<QObject *>(component));
}

bool LogicalFrontendClass::isElementModificationElement(const QObject *component) const
{
    return component && TransformComponentList.contains(const_cast<QObject *>(component));
}

template <typename F>
void LogicalFrontendClass::forEachGroupControl(F &&visit)
{
    QSet<const QObject *> visited;
    for (ComponentList *list : ComponentLists())
        for (QObject *c : *list)
            if (c && !visited.contains(c)) {
                visited.insert(c);
                visit(c);
            }
}

QList<bool> LogicalFrontendClass::disableAllControlsandSaveState()
{
    QList<bool> states;
    forEachGroupControl([&states](QObject *c) {
        states.append(isEnabled(c));
        setEnabled(c, false);
    });
    return states;
}

void LogicalFrontendClass::restoreState(const QList<bool> &states)
{
    qsizetype i = 0;
    forEachGroupControl([&](QObject *c) {
        if (i < states.size())
            setEnabled(c, states.at(i));
        ++i;
    });
}

bool LogicalFrontendClass::isRealPictureLoaded()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return false;
    const QString name = GetStretchPictureName(zoom->currentStretchParams());
    return !name.isEmpty() && !IsStartPicturePath(name);
}

bool LogicalFrontendClass::isCalibrated()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project && project->StretchApplied();
}

void LogicalFrontendClass::CheckStretchParams()
{
    TGUIControlForm *main = TGUIControlForm::instance();
    CheckStretchParamsOn(main ? main->HuellflaecheNavbar : nullptr);
}

void LogicalFrontendClass::CheckStretchParamsOn(kvoNavbar *navigator)
{
    const twProjectManagementClass *project = getProjectManagement();
    const twvxCalibrationClass *calibration = project ? project->Calibration() : nullptr;
    if (!navigator || (calibration && calibration->calibrating()))
        return;
    navigator->setSelectedNav(-1);
    navigator->setSelectedNav(isCalibrated() ? kNavHuellflaechen : kNavGestaltung);
}
