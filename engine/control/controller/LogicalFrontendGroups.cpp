#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/LogicalFrontendLookup.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

using namespace logicalfrontend;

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

// The controls of a tool-form page, depth first through its panels; the
// panels are left out (a disabled panel would disable what it holds), and
// so are the excluded names.
void collectPage(const TGUIControlFormOutSourced *toolForm, const char *pageName, const QStringList &excluded,
    LogicalFrontendClass::ComponentList &list)
{
    const auto *page = toolForm ? toolForm->control<QWidget>(QString::fromLatin1(pageName)) : nullptr;
    if (!page)
        return;
    const std::function<void(const QWidget *)> walk = [&](const QWidget *parent) {
        for (QObject *child : parent->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w)
                continue;
            const QByteArray kind = w->metaObject()->className();
            const bool panel = kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox";
            // A control's own parts (a combo box's edit) are not controls.
            if (panel)
                walk(w);
            else if (!excluded.contains(w->objectName()))
                list.append(w);
        }
    };
    walk(page);
}

} // namespace

QList<LogicalFrontendClass::ComponentList *> LogicalFrontendClass::ComponentLists()
{
    return {&HFCommandComponentList, &TransformComponentList, &CommandComponentList,
        &preFirstCalibrationCommandComponentList, &CalibrationGUIElements, &MessebeneComponentList,
        &KalibrierungByScaleComponentList, &KalibrierungBy1ValueComponentList,
        &KalibrierungBy2ValuesComponentList, &KalibrierungListComponentList};
}

void LogicalFrontendClass::RegisterVisualComponents(
    const TGUIControlForm &main, const TGUIControlFormOutSourced *toolForm)
{
    const auto fill = [&](ComponentList &list, const QStringList &names) {
        list.clear();
        for (const QString &name : names)
            if (QObject *c = findControl(&main, toolForm, name))
                list.append(c);
    };
    fill(HFCommandComponentList, kEnvelope);
    fill(TransformComponentList, kTransform);
    fill(CommandComponentList, kCommand);
    // Zooming stays usable on the lens-correction page; removing a lens
    // line follows the selection.
    xAssistentObjektivkorrektur.clear();
    collectPage(toolForm, "ObjektivKorrNavP",
        {QStringLiteral("ZoomFensterSB"), QStringLiteral("ZoomArbeitsbereichSB"),
            QStringLiteral("ObjektivkorrekturRemoveSB")},
        xAssistentObjektivkorrektur);
    AssistentKalibrierung.clear();
    collectPage(toolForm, "KalibrierenNavP", {}, AssistentKalibrierung);
    fill(preFirstCalibrationCommandComponentList, kPreFirst);
    preFirstCalibrationCommandComponentList += xAssistentObjektivkorrektur;
    preFirstCalibrationCommandComponentList += AssistentKalibrierung;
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
    switchConstructionLineByDefault(list, false);
}

void LogicalFrontendClass::switchConstructionLineByDefault(const ComponentList &list, bool enabled)
{
    if (&list != &CommandComponentList || !twvxDynamicSettingsClass::enable_Konstruktionslinie_byDefault())
        return;
    for (const char *name : {"KonstruktionslinieSB", "KonstruktionslinieParallelMM"})
        setEnabled(control(QString::fromLatin1(name)), enabled);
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
    switchConstructionLineByDefault(list, true);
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
