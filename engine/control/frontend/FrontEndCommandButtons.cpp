// The front end's command buttons: which command, action or element kind
// each tool button stands for, the tests over groups of buttons, the click
// handlers, the last command that Enter repeats, the pairing of buttons
// with menu items, and the reset of the controls to the current action.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/AbstandsForm.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/SettingsForm.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ProjectManagementQueries.h"
#include "engine/view/ProjectManagementTree.h"

#include "common/system/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>

#include <optional>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

namespace {

using C = IEVect_vx10Command;
using K = MRaumElemente;
using A = vxAktion;

// One row of the command-button table, in the order in which a press in
// actSelect tests the buttons: the first button down wins.
struct MCommandRow
{
    const char *button;
    C command;
    std::optional<A> action;
    std::optional<K> kind;
    // Line images L1..L9 or area images Fl1..Fl9; 0 for none.
    bool lineImage;
    int image;
};

constexpr MCommandRow act(const char *b, A a)
{
    return {b, C::vx10_unbekannt, a, std::nullopt, false, 0};
}
constexpr MCommandRow actL(const char *b, C c, A a, int image)
{
    return {b, c, a, std::nullopt, true, image};
}
constexpr MCommandRow elemL(const char *b, C c, K k, int image)
{
    return {b, c, std::nullopt, k, true, image};
}
constexpr MCommandRow elemA(const char *b, C c, K k, int image = 0)
{
    return {b, c, std::nullopt, k, false, image};
}
constexpr MCommandRow none(const char *b, C c, bool line = false, int image = 0)
{
    return {b, c, std::nullopt, std::nullopt, line, image};
}

const MCommandRow kCommandRows[] = {
    act("MoveCardToSB", A::actMoveCardTo),
    act("MoveSB", A::actMove),
    act("MoveAndPasteSB", A::actMoveAndPaste),
    act("RotateSB", A::actRotate),
    act("MirrorSB", A::actMirror),
    actL("KonstruktionsliniengeradeSB", C::vx10_KonstruktionslinieWaagerecht, A::actOrthoHK, 3),
    actL("KonstruktionslinienDiagonalSB", C::vx10_KonstruktionslinieDiagonal, A::actDiagHK, 2),
    elemL("KonstruktionslinieSB", C::vx10_Konstruktionslinie, K::reHLinie, 1),
    elemL("PunktSB", C::vx10_Punkt, K::rePunkt, 7),
    elemL("LinieSB", C::vx10_Linie, K::reLinie, 8),
    elemL("MaszlinieSB", C::vx10_Linienbemassung, K::reLinienBemassung, 4),
    elemA("RechteckBy2PointsFlSB", C::vx10_Rechteckby2P, K::reRechteck, 1),
    elemA("RechteckBy2PointsOeSB", C::vx10_Rechteckby2P, K::reRechteck, 1),
    elemA("RechteckBy3PointsFlSB", C::vx10_Rechteckby3P, K::reRechteck, 2),
    elemA("RechteckBy3PointsOeSB", C::vx10_Rechteckby3P, K::reRechteck, 2),
    elemA("vxBogenrechteckFlSB", C::vx10_BogenRechteck, K::reBogenRechteck, 3),
    elemA("vxBogenrechteckOeSB", C::vx10_BogenRechteck, K::reBogenRechteck, 3),
    elemA("KreisFlSB", C::vx10_Kreis, K::reKreis, 7),
    elemA("KreisOeSB", C::vx10_Kreis, K::reKreis, 7),
    elemA("BogenFlSB", C::vx10_Bogen, K::reBogen, 4),
    elemA("BogenOeSB", C::vx10_Bogen, K::reBogen, 4),
    elemA("PolygonFlSB", C::vx10_Polygon, K::reNeck, 5),
    elemA("PolygonOeSB", C::vx10_Polygon, K::reNeck, 5),
    elemA("SplineFlSB", C::vx10_Spline, K::reSpline, 8),
    elemA("SplineOeSB", C::vx10_Spline, K::reSpline, 8),
    elemL("TextSB", C::vx10_Text, K::reText, 5),
    elemA("HFWandRechteck2PSB", C::vx10_HFWandRechteck2P, K::reRechteck),
    elemA("HFWandRechteck3PSB", C::vx10_HFWandRechteck3P, K::reRechteck),
    elemA("HFWandvxBogenrechteckSB", C::vx10_HFWandBogenrechteck, K::reBogenRechteck),
    elemA("HFWandPolygonSB", C::vx10_HFWandPolygon, K::reNeck),
    elemA("HFFensterRechteckSB", C::vx10_HFFensterRechteck, K::reRechteck),
    elemA("HFFenstervxBogenrechteckSB", C::vx10_HFFensterBogenRechteck, K::reBogenRechteck),
    elemA("HFFensterPolygonSB", C::vx10_HFFensterPolygon, K::reNeck),
    elemA("HFFensterHalbkreisSB", C::vx10_HFFensterhalbKreis, K::reHalbkreis),
    elemA("HFFensterKreisSB", C::vx10_HFFensterKreis, K::reKreis),
    elemA("HFTuerRechteckSB", C::vx10_HFTuerRechteck, K::reRechteck),
    elemA("HFTuervxBogenrechteckSB", C::vx10_HFTuerBogenrechteck, K::reBogenRechteck),
    elemA("HFTuerPolygonSB", C::vx10_HFTuerPolygon, K::reNeck),
    elemA("HFRolladenkastenSB", C::vx10_HFRolladenkasten, K::reRolladenkasten),
    elemA("SoDachRechteckSB", C::vx10_SoDachRechteck, K::reRechteck),
    elemA("HFDachRechteckSB", C::vx10_HFDachRechteck, K::reRechteck),
    elemA("SoDachPolygonSB", C::vx10_SoDachPolygon, K::reNeck),
    elemA("HFDachPolygonSB", C::vx10_HFDachPolygone, K::reNeck),
    elemL("MesspunktSB", C::vx10_ReferenzPunkt, K::rePunkt, 6),
    elemA("ModuleGroupSB", C::vx10_SoModuleGroup, K::reRechteck),
    elemA("ModuleSingleSB", C::vx10_SoModuleSingle, K::reRechteck),
    elemA("ModuleFreeSB", C::vx10_SoModuleFree, K::reNeck),
    elemA("ModuleOcclusionSB", C::vx10_SoModuleOcclusion, K::reNeck),
    elemA("paralleleKonturFlSB", C::vx10_Parallelkontur, K::reParalleleKontur, 6),
    elemA("paralleleKonturOeSB", C::vx10_Parallelkontur, K::reParalleleKontur, 6),
    none("HFFensterFaschenSB", C::vx10_HFFensterfasche),
    none("ObjektivkorrekturKonstruktionslinieSB", C::vx10_KonstruktionslinieObjektivkorrektur),
    none("MarkierungsElementSB", C::vx10_unbekannt, true, 9),
};

const MCommandRow *rowOf(const QString &name)
{
    for (const MCommandRow &row : kCommandRows)
        if (name == QLatin1String(row.button))
            return &row;
    return nullptr;
}

const char *const kLineButtons[] = {"PunktSB", "KonstruktionslinieSB", "KonstruktionsliniengeradeSB",
    "KonstruktionslinienDiagonalSB", "MaszlinieSB", "TextSB", "LinieSB", "MesspunktSB"};
// The area pairs; each gives "...FlSB" and "...OeSB".
const char *const kAreaPairs[] = {"RechteckBy2Points", "RechteckBy3Points", "vxBogenrechteck", "Polygon",
    "Bogen", "Spline", "Kreis", "paralleleKontur"};
const char *const kFacadeButtons[]
    = {"HFRolladenkastenSB", "HFWandvxBogenrechteckSB", "HFWandPolygonSB", "HFWandRechteck2PSB",
        "HFWandRechteck3PSB", "HFFensterPolygonSB", "HFFensterKreisSB", "HFFensterHalbkreisSB",
        "HFFenstervxBogenrechteckSB", "HFFensterRechteckSB", "HFTuerRechteckSB", "HFTuervxBogenrechteckSB",
        "HFTuerPolygonSB", "HFDachPolygonSB", "HFDachRechteckSB", "HFFensterFaschenSB"};
const char *const kSolarButtons[] = {"SoDachPolygonSB", "SoDachRechteckSB", "ModuleFreeSB", "ModuleGroupSB",
    "ModuleSingleSB", "ModuleOcclusionSB"};

TGUIControlFormOutSourced *toolForm()
{
    return TGUIControlFormOutSourced::instance();
}

MSpeedButton *toolButton(const QString &name)
{
    TGUIControlFormOutSourced *tools = toolForm();
    return tools ? tools->speedButton(name) : nullptr;
}

MSpeedButton *toolButton(const char *name)
{
    return toolButton(QString::fromLatin1(name));
}

bool isDown(const char *name)
{
    const MSpeedButton *b = toolButton(name);
    return b && b->Down();
}

MSpeedButton *mainButton(const char *name)
{
    TGUIControlForm *main = TGUIControlForm::instance();
    return main ? main->speedButton(QString::fromLatin1(name)) : nullptr;
}

QAction *mainItem(const char *name)
{
    TGUIControlForm *main = TGUIControlForm::instance();
    return main ? main->menuItem(QString::fromLatin1(name)) : nullptr;
}

QString nameOf(const QObject *sb)
{
    return sb ? sb->objectName() : QString();
}

template <std::size_t N>
bool nameIn(const QString &name, const char *const (&names)[N])
{
    for (const char *n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

bool isAreaButton(const QString &name)
{
    for (const char *pair : kAreaPairs) {
        const QString base = QString::fromLatin1(pair);
        if (name == base + QLatin1String("FlSB") || name == base + QLatin1String("OeSB"))
            return true;
    }
    return false;
}

template <std::size_t N>
bool anyDown(const char *const (&names)[N])
{
    for (const char *n : names)
        if (isDown(n))
            return true;
    return false;
}

bool anyAreaDown()
{
    for (const char *pair : kAreaPairs)
        for (const char *end : {"FlSB", "OeSB"})
            if (isDown((QByteArray(pair) + end).constData()))
                return true;
    return false;
}

twControlObjectX *control()
{
    return getControlObject();
}

vxAktion currentAction()
{
    const twControlObjectX *c = control();
    return c ? c->Aktion() : vxAktion::actNone;
}

void setAction(vxAktion a)
{
    if (twControlObjectX *c = control())
        c->SetAction(a);
}

bool calibrationRunning()
{
    return controlaccess::calibrationAction() != vxCalibrationAction::calActNone;
}

// The interaction reset of the first kind.
void interactionReset()
{
    if (LogicalControlClass *logical = getLogicalControl())
        logical->Reset(1, false);
}

void setEdgeSelection(bool on)
{
    if (twProjectManagementClass *pm = getProjectManagement(); pm && pm->DynamicSettings())
        pm->DynamicSettings()->SetEdgeSelection(on);
}

// The last match of a name, letter case ignored, over the given roots.
template <typename T>
T *lastNamed(const QString &wanted, std::initializer_list<const QObject *> roots)
{
    T *found = nullptr;
    for (const QObject *root : roots) {
        if (!root)
            continue;
        for (T *child : root->findChildren<T *>())
            if (child->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
                found = child;
    }
    return found;
}

RenderControlClass *renderControl()
{
    twProjectManagementClass *pm = getProjectManagement();
    return pm ? pm->RenderControl() : nullptr;
}

} // namespace

// ---- the command-button table ---------------------------------------------------------------

IEVect_vx10Command twFrontEndClass::getCommand(const QObject *sb) const
{
    const MCommandRow *row = rowOf(nameOf(sb));
    return row ? row->command : C::vx10_unbekannt;
}

IEVect_vx10Command twFrontEndClass::getCommand() const
{
    return getCommand(GetActiveSender());
}

int twFrontEndClass::commandMappingImage(const QString &buttonName, bool &lineImage)
{
    const MCommandRow *row = rowOf(buttonName);
    lineImage = row && row->lineImage;
    return row ? row->image : 0;
}

MSpeedButton *twFrontEndClass::getSpeedButton(IEVect_vx10Command CO) const
{
    switch (CO) {
    case C::vx10_Kalibrierung_X:
    case C::vx10_Kalibrierung_Y:
    case C::vx10_Kalibrierung_ScaleLine:
        return toolButton("LinieSB");
    case C::vx10_Kalibrierung_Helpline:
        return toolButton("KonstruktionslinieSB");
    case C::vx10_unbekannt:
        return nullptr;
    default:
        break;
    }
    // The first row of the command wins, so that areas answer "...FlSB".
    for (const MCommandRow &row : kCommandRows)
        if (row.command == CO && !row.action)
            return toolButton(row.button);
    return nullptr;
}

bool twFrontEndClass::isLinieCommand(const QObject *sb) const
{
    return nameIn(nameOf(sb), kLineButtons);
}

bool twFrontEndClass::isLinieCommand() const
{
    return anyDown(kLineButtons) || isDown("MarkierungsElementSB");
}

bool twFrontEndClass::isFlaechenCommand(const QObject *sb) const
{
    return isAreaButton(nameOf(sb));
}

bool twFrontEndClass::isFlaechenCommand() const
{
    return anyAreaDown();
}

bool twFrontEndClass::isFassadenCommand(const QObject *sb) const
{
    const QString name = nameOf(sb);
    return nameIn(name, kFacadeButtons) || name == QLatin1String("HFEnergieberaterExportSB");
}

bool twFrontEndClass::isFassadenCommand() const
{
    const MSpeedButton *export_ = mainButton("HFEnergieberaterExportSB");
    return anyDown(kFacadeButtons) || (export_ && export_->Down());
}

bool twFrontEndClass::isSolarCommand(const QObject *sb) const
{
    return nameIn(nameOf(sb), kSolarButtons);
}

bool twFrontEndClass::isSolarCommand() const
{
    return anyDown(kSolarButtons) || isDown("HFDachPolygonSB") || isDown("HFDachRechteckSB");
}

bool twFrontEndClass::isAllgemeinCommand() const
{
    return isLinieCommand() || isFlaechenCommand();
}

bool twFrontEndClass::isDeductionCommand() const
{
    const auto downOrChecked = [](const QString &button, const QString &item) {
        const MSpeedButton *b = toolButton(button);
        const QAction *i
            = TGUIControlForm::instance() ? TGUIControlForm::instance()->menuItem(item) : nullptr;
        return (b && b->Down()) || (i && i->isChecked());
    };
    for (const char *pair : kAreaPairs) {
        const QString base = QString::fromLatin1(pair);
        if (downOrChecked(base + QLatin1String("OeSB"), base + QLatin1String("OEMI")))
            return true;
    }
    for (const char *base : {"HFFenstervxBogenrechteck", "HFFensterRechteck", "HFFensterPolygon",
             "HFFensterKreis", "HFTuerPolygon", "HFTuervxBogenrechteck", "HFTuerRechteck"}) {
        const QString b = QString::fromLatin1(base);
        if (downOrChecked(b + QLatin1String("SB"), b + QLatin1String("MI")))
            return true;
    }
    return downOrChecked(QStringLiteral("HFFensterHalbkreisSB"), QStringLiteral("HFFensterHalbKreisMI"));
}

bool twFrontEndClass::isObjectiveCorrectorCommand(const QObject *) const
{
    return isDown("ObjektivkorrekturKonstruktionslinieSB");
}

bool twFrontEndClass::TransformationEnabled() const
{
    return isDown("MoveSB") || isDown("MoveAndPasteSB") || isDown("RotateSB") || isDown("MirrorSB");
}

bool twFrontEndClass::constructRectanglewith2Points() const
{
    for (const char *name : {"RechteckBy2PointsFlSB", "RechteckBy2PointsOeSB", "HFWandRechteck2PSB",
             "HFFensterRechteckSB", "HFTuerRechteckSB", "HFDachRechteckSB"})
        if (isDown(name))
            return true;
    return false;
}

bool twFrontEndClass::IsOcclusionConstruction() const
{
    return isDown("ModuleOcclusionSB");
}

bool twFrontEndClass::AsReferencePoint() const
{
    return isDown("MesspunktSB");
}

bool twFrontEndClass::isGroupSelection() const
{
    return GroupSelectionAllowed && !isDown("ModuleSingleRemoveSB");
}

const QObject *twFrontEndClass::GetActiveSender() const
{
    const auto firstDown = [](std::initializer_list<const char *> names) -> const QObject * {
        for (const char *n : names)
            if (isDown(n))
                return toolButton(n);
        return nullptr;
    };
    if (isFlaechenCommand()) {
        for (const char *end : {"OeSB", "FlSB"})
            for (const char *pair : kAreaPairs)
                if (isDown((QByteArray(pair) + end).constData()))
                    return toolButton((QByteArray(pair) + end).constData());
        return nullptr;
    }
    if (isLinieCommand())
        return firstDown({"PunktSB", "KonstruktionslinieSB", "KonstruktionsliniengeradeSB",
            "KonstruktionslinienDiagonalSB", "MaszlinieSB", "TextSB", "MarkierungsElementSB", "LinieSB",
            "MesspunktSB"});
    if (isFassadenCommand()) {
        if (const QObject *b = firstDown({"HFRolladenkastenSB", "HFDachRechteckSB", "HFDachPolygonSB",
                "HFWandvxBogenrechteckSB", "HFWandPolygonSB", "HFWandRechteck2PSB", "HFWandRechteck3PSB",
                "HFFensterPolygonSB", "HFFensterHalbkreisSB", "HFFensterKreisSB",
                "HFFenstervxBogenrechteckSB", "HFFensterRechteckSB", "HFFensterFaschenSB", "HFTuerRechteckSB",
                "HFTuervxBogenrechteckSB", "HFTuerPolygonSB"}))
            return b;
        const MSpeedButton *export_ = mainButton("HFEnergieberaterExportSB");
        return export_ && export_->Down() ? export_ : nullptr;
    }
    if (isSolarCommand())
        return firstDown({"SoDachRechteckSB", "SoDachPolygonSB", "ModuleFreeSB", "ModuleGroupSB",
            "ModuleSingleSB", "ModuleOcclusionSB"});
    if (isDown("ObjektivkorrekturKonstruktionslinieSB"))
        return toolButton("ObjektivkorrekturKonstruktionslinieSB");
    return twvxDynamicSettingsClass::GetActiveSender();
}

MElementKategorie twFrontEndClass::GetCategory() const
{
    if (currentAction() == vxAktion::actConstructRolladenkaesten)
        return MElementKategorie::KatFassade;
    if (calibrationRunning())
        return MElementKategorie::KatProgrammSteuerung;
    if (isFlaechenCommand())
        return MElementKategorie::KatFlaechen;
    if (isLinieCommand())
        return MElementKategorie::KatKonstruktion;
    if (isFassadenCommand())
        return MElementKategorie::KatFassade;
    if (isSolarCommand())
        return MElementKategorie::KatSolar;
    return MElementKategorie::KatUndefiniert;
}

bool twFrontEndClass::HandleActionFromButtons()
{
    if (currentAction() != vxAktion::actSelect)
        return true;
    TGUIControlFormOutSourced *tools = toolForm();
    if (!tools)
        return false;
    if (tools->HandleActionFromButtons())
        return true;
    for (const MCommandRow &row : kCommandRows) {
        const MSpeedButton *b = tools->speedButton(QString::fromLatin1(row.button));
        if (!b || !b->Down())
            continue;
        if (row.action) {
            setAction(*row.action);
            return true;
        }
        if (row.kind) {
            if (twActionClass *ac = getActionClass())
                ac->AddElement(*row.kind, 255);
            return true;
        }
        return false;
    }
    return false;
}

// ---- the click handlers ---------------------------------------------------------------------

void twFrontEndClass::selectMappingImage(bool, int) { }

void twFrontEndClass::CommandElementButtonClick(bool state, MSpeedButton *sb, QAction *mi)
{
    if (!state) {
        interactionReset();
        return;
    }
    bool line = false;
    if (const int image = commandMappingImage(nameOf(sb), line))
        selectMappingImage(line, image);
    if (twControlObjectX *c = control()) {
        c->SetAllInactive(false);
        c->SetAction(vxAktion::actSelect);
    }
    CommandElementButtonClick_no_State_Reset(state, sb, mi);
    checkSpecialButton(state, sb, mi);
}

void twFrontEndClass::CommandElementButtonClick_no_State_Reset(bool Value, MSpeedButton *sb, QAction *mi)
{
    if (Value) {
        SetLastCommandSB(sb);
        SetLastCommandMI(mi);
    }
    Reset();
    if (sb)
        sb->setDown(Value);
    if (mi)
        mi->setChecked(Value);
    // Openings are drawn in line mode when the settings ask for it.
    if (RenderControlClass *render = renderControl()) {
        render->lastRenderMode = -1;
        twSettings *settings = GetSettings();
        if (isDeductionCommand() && settings && settings->lglobalProgramSettings.LineModeByDeductionOn) {
            render->lastRenderMode = settings->GetRenderMode();
            render->SetRenderMode(0);
        }
    }
    if (twActionClass *ac = getActionClass())
        ac->PreElementConstruction();
}

void twFrontEndClass::checkSpecialButton(bool state, MSpeedButton *sb, QAction *)
{
    const QString name = nameOf(sb);
    if (name == QLatin1String("TextSB"))
        TextClick(state);
    else if (name == QLatin1String("MarkierungsElementSB"))
        MarkierungClick(state);
    else if (name == QLatin1String("ModuleGroupSB"))
        SolarModuleGroupClick(state);
    else if (name == QLatin1String("ModuleSingleSB"))
        SolarModuleSingleClick(state);
}

namespace {
// The four transformations: the action while down, selecting when up.
void transformationClick(twFrontEndClass &fe, vxAktion a, bool state, MSpeedButton *sb, QAction *mi)
{
    setAction(state ? a : vxAktion::actSelect);
    fe.CommandElementButtonClick_no_State_Reset(sb ? sb->Down() : state, sb, mi);
}

// The text dialog for a text or marker element; on cancel the button
// comes up again.
void textDialogClick(bool state, K kind, const char *button)
{
    if (!state) {
        interactionReset();
        return;
    }
    TvxTextObjektInputForm *form = getTextObjektInputForm();
    if (form && form->Execute(false)) {
        if (twActionClass *ac = getActionClass())
            ac->AddElement(kind, 255);
    } else if (MSpeedButton *b = toolButton(button)) {
        b->setDown(false);
    }
}
} // namespace

void twFrontEndClass::MoveClick(bool state, MSpeedButton *sb, QAction *mi)
{
    transformationClick(*this, vxAktion::actMove, state, sb, mi);
}

void twFrontEndClass::MoveAndPasteClick(bool state, MSpeedButton *sb, QAction *mi)
{
    transformationClick(*this, vxAktion::actMoveAndPaste, state, sb, mi);
}

void twFrontEndClass::RotateClick(bool state, MSpeedButton *sb, QAction *mi)
{
    transformationClick(*this, vxAktion::actRotate, state, sb, mi);
}

void twFrontEndClass::MirrorClick(bool state, MSpeedButton *sb, QAction *mi)
{
    transformationClick(*this, vxAktion::actMirror, state, sb, mi);
}

void twFrontEndClass::PointAddClick(bool state, MSpeedButton *)
{
    if (!state) {
        interactionReset();
        return;
    }
    setAction(vxAktion::actInsertPoint);
    setEdgeSelection(true);
    SetStatusText(QString());
}

void twFrontEndClass::PointDelClick(bool state, MSpeedButton *)
{
    if (!state) {
        interactionReset();
        return;
    }
    setAction(vxAktion::actDeletePoint);
    setEdgeSelection(true);
    SetStatusText(QString());
}

void twFrontEndClass::TextClick(bool state)
{
    textDialogClick(state, K::reText, "TextSB");
}

void twFrontEndClass::MarkierungClick(bool state)
{
    textDialogClick(state, K::reMarkierungsObjekt, "MarkierungsElementSB");
}

void twFrontEndClass::SolarModuleGroupClick(bool state)
{
    if (state)
        setAction(vxAktion::actPlaceFormbyRectangle);
    else
        interactionReset();
}

void twFrontEndClass::SolarModuleSingleClick(bool state)
{
    if (state)
        setAction(vxAktion::actPlaceForm);
    else
        interactionReset();
}

void twFrontEndClass::SolarModuleRemoveSingleClick(bool state, MSpeedButton *sb, QAction *mi)
{
    CommandElementButtonClick(state, sb, mi);
    if (state)
        setAction(vxAktion::actModuleSingleDelete);
    else
        interactionReset();
}

void twFrontEndClass::RechteckauswahlClick(bool state, MSpeedButton *sb, QAction *mi)
{
    interactionReset();
    if (!state)
        return;
    if (sb)
        sb->setDown(true);
    if (mi)
        mi->setChecked(true);
    CommandElementButtonClick(state, sb, mi);
    setAction(vxAktion::actSelectElementsByRectangle);
}

void twFrontEndClass::RemoveClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (twControlObjectX *c = control())
        c->DeleteActiveElements();
    QApplication::restoreOverrideCursor();
}

void twFrontEndClass::RemoveConstructionLineClick()
{
    if (twProjectManagementClass *pm = getProjectManagement())
        pm->DelAllHelplines();
}

void twFrontEndClass::Enable_actInsertPoint()
{
    if (MSpeedButton *b = toolButton("PointAddSB"))
        b->setDown(currentAction() == vxAktion::actInsertPoint);
    SetStatusText(QString());
}

void twFrontEndClass::Enable_actDeletePoint()
{
    if (MSpeedButton *b = toolButton("PointDelSB"))
        b->setDown(currentAction() == vxAktion::actDeletePoint);
    SetStatusText(QString());
}

void twFrontEndClass::Enable_actMoveAndPaste()
{
    setAction(vxAktion::actMoveAndPaste);
    if (MSpeedButton *b = toolButton("MoveAndPasteSB"))
        b->setDown(true);
    if (QAction *item = mainItem("MoveAndPasteMM"))
        item->setChecked(true);
    SetStatusText(QString());
}

void twFrontEndClass::EnableMoveAndPaste(bool enabled)
{
    if (enabled)
        Enable_actMoveAndPaste();
}

bool twFrontEndClass::ButtonClick(QObject *)
{
    if (currentAction() != vxAktion::actSelect) {
        if (!prompt().confirm(QCoreApplication::translate(
                                  "twFrontEndClass", "Wollen Sie die aktuelle Konstruktion abbrechen?"),
                QString(), TGUIControlForm::instance()))
            return false;
        interactionReset();
    }
    if (currentAction() == vxAktion::actSelectTwo)
        interactionReset();
    return true;
}

// ---- the last command -----------------------------------------------------------------------

MSpeedButton *twFrontEndClass::LastCommandSB() const
{
    return m_lastCommandSB.data();
}

QAction *twFrontEndClass::LastCommandMI() const
{
    return m_lastCommandMI.data();
}

void twFrontEndClass::SetLastCommandSB(MSpeedButton *sb)
{
    if (m_lastCommandSB && m_lastCommandSB != sb)
        m_lastCommandSB->setDown(false);
    m_lastCommandSB = sb;
    if (LogicalFrontendClass *gui = getLogicalFrontend(); gui && sb && gui->isHFCommandComponent(sb))
        if (twProjectManagementClass *pm = getProjectManagement())
            pm->ProjectFrontendVars.LldDeductionState = GetDeductionMode();
    if (QAction *repeat = mainItem("letztenBefehlwiederholen1"))
        repeat->setEnabled(sb != nullptr);
}

void twFrontEndClass::SetLastCommandMI(QAction *mi)
{
    if (m_lastCommandMI && m_lastCommandMI != mi)
        m_lastCommandMI->setChecked(false);
    m_lastCommandMI = mi;
}

void twFrontEndClass::ResetLastCommand()
{
    if (m_lastCommandSB)
        m_lastCommandSB->setDown(false);
    if (m_lastCommandMI)
        m_lastCommandMI->setChecked(false);
}

void twFrontEndClass::DisableLastCommand()
{
    ResetLastCommand();
    m_lastCommandSB = nullptr;
    m_lastCommandMI = nullptr;
    if (QAction *repeat = mainItem("letztenBefehlwiederholen1"))
        repeat->setEnabled(false);
}

bool twFrontEndClass::checkandperformLastCommand(QObject *aComponent)
{
    if (!aComponent)
        return false;
    vxZeichenObjekt_InteractionClass *draw
        = getProjectManagement() ? getProjectManagement()->DrawObj() : nullptr;
    if (draw)
        draw->setUpdateEnabled(false, 1111);
    bool performed = false;
    const LogicalFrontendClass *gui = getLogicalFrontend();
    const twProjectManagementClass *pm = getProjectManagement();
    const twActiveList *active = pm ? pm->ActiveList() : nullptr;
    bool repeat = true;
    if (gui && gui->isElementModificationElement(aComponent)) {
        if (!active || !active->OneOrMoreElemsActivated()) {
            DisableLastCommand();
            repeat = false;
        }
    } else if (twControlObjectX *c = control()) {
        c->SetAllInactive(false);
    }
    if (repeat) {
        if (auto *b = qobject_cast<MSpeedButton *>(aComponent)) {
            b->setDown(true);
            b->Click();
            performed = true;
        } else if (auto *item = qobject_cast<QAction *>(aComponent)) {
            item->setChecked(true);
            item->trigger();
            performed = true;
        }
    }
    if (draw) {
        draw->setUpdateEnabled(true, 1111);
        draw->update();
    }
    return performed;
}

namespace {
void afterTransformation()
{
    const twSettings *settings = GetSettings();
    if (settings && settings->lglobalProgramSettings.repeatCommands)
        return;
    if (twFrontEndClass *fe = getFrontEnd())
        fe->ResetLastCommand();
    setAction(vxAktion::actSelect);
}
} // namespace

void twFrontEndClass::Elementmoved(twBase *)
{
    afterTransformation();
}

void twFrontEndClass::Elementrotated(twBase *)
{
    afterTransformation();
}

void twFrontEndClass::Elementmirrored(twBase *)
{
    afterTransformation();
}

void twFrontEndClass::Elementscaled(twBase *)
{
    afterTransformation();
}

void twFrontEndClass::ElementPasteClp()
{
    afterTransformation();
}

void twFrontEndClass::PastElementConstruction(bool doReset)
{
    if (RenderControlClass *render = renderControl()) {
        const twSettings *settings = GetSettings();
        if (settings && settings->lglobalProgramSettings.LineModeByDeductionOn
            && render->lastRenderMode != -1)
            render->SetRenderMode(render->lastRenderMode);
        render->lastRenderMode = -1;
    }
    if (doReset)
        Reset();
}

// ---- buttons and menu items by name ---------------------------------------------------------

QAction *twFrontEndClass::getAssignedMenuItem(const QString &buttonName)
{
    QString wanted = buttonName;
    wanted.remove(QStringLiteral("SB"));
    wanted += QStringLiteral("MI");
    return lastNamed<QAction>(wanted, {TGUIControlForm::instance(), toolForm()});
}

MSpeedButton *twFrontEndClass::getAssignedSpeedButton(const QString &itemName)
{
    if (!itemName.endsWith(QLatin1String("MI"), Qt::CaseInsensitive))
        return nullptr;
    const QString wanted = itemName.left(itemName.size() - 2) + QStringLiteral("SB");
    return lastNamed<MSpeedButton>(wanted, {toolForm(), TGUIControlForm::instance()});
}

namespace {
// Every item of the menu takes its button's enabled and down state.
void mirrorMenu(const char *menuName)
{
    QAction *menuItem = mainItem(menuName);
    const QMenu *menu = menuItem ? menuItem->menu() : nullptr;
    if (!menu)
        return;
    for (QAction *item : menu->actions())
        if (const MSpeedButton *b = twFrontEndClass::getAssignedSpeedButton(item->objectName())) {
            item->setEnabled(b->isEnabled());
            item->setChecked(b->Down());
        }
}
} // namespace

void twFrontEndClass::OeffnungMIClick()
{
    mirrorMenu("OeffnungMI");
}

void twFrontEndClass::FlaecheMIClick()
{
    mirrorMenu("FlaecheMI");
}

void twFrontEndClass::checkWallCutMM()
{
    QAction *wallCut = mainItem("WallCutMM");
    if (!wallCut)
        return;
    const twProjectManagementClass *pm = getProjectManagement();
    const twActiveList *active = pm ? pm->ActiveList() : nullptr;
    bool enabled = false;
    if (active)
        if (const auto *first = dynamic_cast<const twAttributObjekt *>(active->getFirstElement())) {
            const C c = first->getConstructionCommand();
            enabled = c == C::vx10_3DWand || c == C::vx10_3DGiebelwand || c == C::vx10_3DBogenwand;
        }
    wallCut->setEnabled(enabled);
}

void twFrontEndClass::CheckSoModuleLoeschenEnabled()
{
    const bool groups = twvxDynamicSettingsClass::isSoModuleGroupExisting();
    if (MSpeedButton *b = toolButton("ModuleSingleRemoveSB"))
        b->setEnabled(groups);
    if (QAction *item = mainItem("ModuleSingleRemoveMM"))
        item->setEnabled(groups);
}

void twFrontEndClass::CheckKonstruktionslinienLoeschenEnabled()
{
    QAction *item = mainItem("RemoveConstructionLineMM");
    const twProjectManagementClass *pm = getProjectManagement();
    if (!item || !pm)
        return;
    bool any = false;
    for (C c : {C::vx10_Konstruktionslinie, C::vx10_KonstruktionslinieDiagonal,
             C::vx10_KonstruktionslinieWaagerecht}) {
        const MOptionalElementList found = pm->getallItemsWithConstructionCommand(c, true);
        any = any || (found && !found->isEmpty());
    }
    item->setEnabled(any);
}

// ---- the reset to the current action ----------------------------------------------------------

void twFrontEndClass::Reset()
{
    if (LogicalFrontendClass *gui = getLogicalFrontend())
        gui->ControlState(currentAction(), controlaccess::calibrationAction());
    if (const twSettings *settings = GetSettings()) {
        SetOrthogonalMode(settings->GetOrthogonalOn());
        if (RenderControlClass *render = renderControl())
            render->SetRenderMode(settings->GetRenderMode());
    }
    setEdgeSelection(false);
    SetStatusText(QString());
}

void twFrontEndClass::saveProject()
{
    if (twvxLoadSaveClass *files = getLoadSaveClass())
        files->SaveProject();
}

void twFrontEndClass::showSettingsDialog()
{
    if (TSettingsForm *form = getSettingsForm())
        form->Execute();
}

// ---- construction properties ------------------------------------------------------------------

MFlEigenschaften twFrontEndClass::GetProps() const
{
    using T = CommonStructs::MSurfaceTypeTyp;
    MFlEigenschaften props;
    if (currentAction() == vxAktion::actConstructRolladenkaesten)
        props.Abzug.Typ = T::FlNormal_plus_FlAbzug_eineranderenFarbe;
    else if ((GetDeductionMode() && isAllgemeinCommand()) || isDown("ModuleOcclusionSB"))
        props.Abzug.Typ = T::FlAbzug_derselbenFarbe;
    else if (isDown("HFRolladenkastenSB"))
        props.Abzug.Typ = T::FlNormal_plus_FlAbzug_eineranderenFarbe;
    else
        props.Abzug.Typ = T::FlNormal;
    if (const twSettings *settings = GetSettings())
        props.DrawParams = settings->GetParams(MElementTypes::etBaseForm, false);
    return props;
}

void twFrontEndClass::GetPreDefinedDropPictureGeometry(
    const twConstructionObject &Constr, MPlaceFormInformation &information)
{
    information.placeForm = true;
    information.FormType = K::reRechteck;
    information.x = 0;
    information.y = 0;
    if (Constr.PlaceFormInformation.dx != 0 && Constr.PlaceFormInformation.dy != 0) {
        information.dx = Constr.PlaceFormInformation.dx;
        information.dy = Constr.PlaceFormInformation.dy;
    }
    information.nx = 1;
    information.ny = 1;
    information.selectbyRectangle = false;
    information.p1 = Constr.Con_XMLConst_PlaceFormInformationp1;
    information.p2 = Constr.Con_XMLConst_PlaceFormInformationp2;
    information.actx = 0;
    information.acty = 0;
}

bool twFrontEndClass::getDeltaPoint(const MPunkt &clicked, MPunkt &offset)
{
    TAbstandsForm form(TGUIControlForm::instance());
    return form.Execute(clicked, offset);
}
