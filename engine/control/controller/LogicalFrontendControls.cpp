// Single controls the GUI state switching handles outside the groups: the
// solar removal, area or opening mode, the tool bar during long
// operations, the drawing buttons, and the default-value combo boxes.

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/LogicalFrontendLookup.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>

using namespace logicalfrontend;

namespace {

QObject *lastCommandButton()
{
    const twFrontEndClass *front = getFrontEnd();
    return front ? front->LastCommandSB() : nullptr;
}

QString length(double value)
{
    return twUnitTrafo::System2CurrStr(value, CommonStructs::KZahlenTyp::ztLaenge, true);
}

void fillBox(QComboBox *box, const IDDoubleArray &values, double defaultValue)
{
    if (!box)
        return;
    box->clear();
    for (double v : values.values)
        box->addItem(length(v));
    box->setEditText(length(defaultValue));
    if (!box->isEditable())
        box->setCurrentIndex(box->findText(length(defaultValue)));
}

} // namespace

void LogicalFrontendClass::EnableOneLengthCalibration()
{
    EnableComponentList(KalibrierungBy1ValueComponentList);
}

void LogicalFrontendClass::DisableOneLengthCalibration()
{
    DisableComponentList(KalibrierungBy1ValueComponentList);
}

void LogicalFrontendClass::EnableSolarControls()
{
    const bool groupExists = twvxDynamicSettingsClass::isSoModuleGroupExisting();
    for (const char *name : {"ModuleSingleRemoveSB", "ModuleSingleRemoveMM"})
        setEnabled(control(QString::fromLatin1(name)), groupExists);
}

bool LogicalFrontendClass::isHFHoleElem() const
{
    const QObject *last = lastCommandButton();
    if (!last)
        return false;
    static const QStringList holes {"HFFensterPolygonSB", "HFFensterKreisSB", "HFFensterHalbkreisSB",
        "HFFenstervxBogenrechteckSB", "HFFensterRechteckSB", "HFTuerPolygonSB", "HFTuervxBogenrechteckSB",
        "HFTuerRechteckSB"};
    return holes.contains(last->objectName());
}

void LogicalFrontendClass::EnableDeductionModeByHF(bool start)
{
    const twSettings *settings = GetSettings();
    const twProjectManagementClass *project = getProjectManagement();
    if (!settings || !project || !settings->lglobalProgramSettings.WrapChangeToHoleMode
        || !isHFCommandComponent(lastCommandButton()))
        return;
    const bool opening = start ? isHFHoleElem() : project->ProjectFrontendVars.LldDeductionState;
    QAction *area = qobject_cast<QAction *>(control(QStringLiteral("FlaechenModeMM")));
    QAction *hole = qobject_cast<QAction *>(control(QStringLiteral("LochModeMM")));
    // A click runs the item's own handler.
    if (opening && area && area->isChecked() && hole)
        hole->trigger();
    else if (!opening && hole && hole->isChecked() && area)
        area->trigger();
}

void LogicalFrontendClass::setTopSBEnabled(bool val)
{
    const TGUIControlForm *main = TGUIControlForm::instance();
    if (!main || !main->Coolbar)
        return;
    static const QStringList kept {
        "ZoomFensterSB", "ZoomPlusSB", "ZoomArbeitsbereichSB", "ZoomMinusSB", "Zoom11SB", "HelpSB"};
    for (MSpeedButton *button : main->Coolbar->findChildren<MSpeedButton *>())
        if (!kept.contains(button->objectName()))
            button->setEnabled(val);
}

void LogicalFrontendClass::setButtonsUnpressed()
{
    for (const char *name : {"RechteckBy2PointsFlSB", "RechteckBy2PointsOeSB", "PolygonFlSB", "PolygonOeSB",
             "KreisFlSB", "KreisOeSB", "BogenFlSB", "BogenOeSB", "vxBogenrechteckFlSB", "vxBogenrechteckOeSB",
             "paralleleKonturFlSB", "paralleleKonturOeSB", "HFFensterFaschenSB", "KonstruktionslinieSB",
             "KonstruktionsliniengeradeSB", "KonstruktionslinienDiagonalSB", "LinieSB", "MaszlinieSB",
             "PunktSB", "TextSB", "MesspunktSB"})
        if (auto *button = qobject_cast<MSpeedButton *>(control(QString::fromLatin1(name))))
            button->setDown(false);
}

void LogicalFrontendClass::ElementCreated(twAttributObjekt *, bool)
{
    setButtonsUnpressed();
}

void LogicalFrontendClass::Reset()
{
    setButtonsUnpressed();
    if (twFrontEndClass *front = getFrontEnd())
        front->updateGUI();
}

void LogicalFrontendClass::Controller_Grundriss_CB(const MGrundrissComboBoxes &b)
{
    const twSettings *settings = GetSettings();
    if (!settings)
        return;
    const M3DvxEinstellungen d = settings->GetDreiDvxEinstellungen();
    fillBox(b.WandhoeheCB, d.Wandhoehen, d.Wandhoehe);
    fillBox(b.Wandhoehe2CB, d.Wandhoehen, d.Wandhoehe2);
    fillBox(b.WandstaerkeCB, d.Wanddicken, d.Wanddicke);
    // Passages share the door values.
    for (QComboBox *box : {b.TuerLichteHoeheCB, b.DurchgangLichteHoeheCB})
        fillBox(box, d.TuerLichtehoehen, d.TuerLichtehoehe);
    for (QComboBox *box : {b.TuerStuetzhoeheCB, b.DurchgangStuetzHoeheCB})
        fillBox(box, d.TuerStuetzhoehen, d.TuerStuetzhoehe);
    for (QComboBox *box : {b.TuerSchwellhoeheCB, b.DurchgangSchwellHoeheCB})
        fillBox(box, d.TuerSchwellhoehen, d.TuerSchwellhoehe);
    fillBox(b.FensterLichteHoeheCB, d.FensterLichtehoehen, d.FensterLichtehoehe);
    fillBox(b.FensterStuetzHoeheCB, d.FensterStuetzhoehen, d.FensterStuetzhoehe);
    fillBox(b.FensterSchwellHoeheCB, d.FensterSchwellhoehen, d.FensterSchwellhoehe);
    fillBox(b.PlatteHoeheCB, d.Plattendicken, d.Plattendicke);
    fillBox(b.PlatteSchwellHoeheCB, d.PlattenBasishoehen, d.Plattenbasishoehe);
}
