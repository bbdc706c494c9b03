// The front end's keyboard: the key dispatcher with the arrow-key moves of
// the selection, Escape, the single-letter shortcuts of the language file,
// Enter and Space, scrolling and the keypad zoom keys.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

using CommonStructs::vxAktion;

namespace {

bool calibrationRunning()
{
    return controlaccess::calibrationAction() != vxCalibrationAction::calActNone;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The modifiers a shortcut row asks for.
enum class MMods { Any, Ctrl, CtrlAlt, CtrlOnly, CtrlAltShift };

bool modsMatch(MMods wanted, Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool alt = Shift & Qt::AltModifier;
    const bool shift = Shift & Qt::ShiftModifier;
    switch (wanted) {
    case MMods::Any:
        return true;
    case MMods::Ctrl:
        return ctrl && !alt;
    case MMods::CtrlAlt:
        return ctrl && alt;
    case MMods::CtrlOnly:
        return ctrl && !alt && !shift;
    case MMods::CtrlAltShift:
        return ctrl && alt && shift;
    }
    return false;
}

enum class MEffect {
    Nothing,
    ToggleButton,
    ClickMainItem,
    Delete,
    FinishOrRepeat,
    Save,
    Settings,
    AlphaChannel,
};

// One row of the shortcut table. The key is the first character of the
// translated text (texts that share a source text carry a comment to tell
// them apart), or a fixed Qt key when there is no text.
struct MShortcutRow
{
    const char *text;
    const char *comment;
    int fixedKey;
    MMods mods;
    MEffect effect;
    const char *target;
};

constexpr MShortcutRow row(
    const char *text, MMods mods, MEffect effect, const char *target = nullptr, const char *comment = nullptr)
{
    return {text, comment, 0, mods, effect, target};
}

constexpr MShortcutRow keyRow(int key, MEffect effect)
{
    return {nullptr, nullptr, key, MMods::Any, effect, nullptr};
}

const MShortcutRow kShortcuts[] = {
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "V_ShortCut"), MMods::CtrlAltShift, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "V_ShortCut"), MMods::CtrlOnly, MEffect::ClickMainItem,
        "WallCutMM"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "O_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "W_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "F_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "D_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "T_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "S_ShortCut"), MMods::Any, MEffect::ToggleButton, "SplineFlSB"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "Y_ShortCut"), MMods::Any, MEffect::ToggleButton, "PolygonFlSB"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "H_ShortCut"), MMods::Any, MEffect::ClickMainItem,
        "KonstruktionslinieMI"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "P_ShortCut"), MMods::Any, MEffect::ClickMainItem, "PunktMI"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "R_ShortCut"), MMods::Any, MEffect::ToggleButton,
        "RechteckBy3PointsFlSB"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "K_ShortCut"), MMods::Any, MEffect::ToggleButton, "KreisFlSB"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "L_ShortCut"), MMods::Any, MEffect::ClickMainItem, "LinieMI"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "B_ShortCut"), MMods::Any, MEffect::ToggleButton, "BogenFlSB"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "M_ShortCut"), MMods::Ctrl, MEffect::ClickMainItem, "MoveMM"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "R_ShortCut"), MMods::Ctrl, MEffect::ClickMainItem, "RotateMM",
        "rotate"),
    keyRow(Qt::Key_Delete, MEffect::Delete),
    keyRow(Qt::Key_Return, MEffect::FinishOrRepeat),
    keyRow(Qt::Key_Enter, MEffect::FinishOrRepeat),
    keyRow(Qt::Key_Space, MEffect::FinishOrRepeat),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "w_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "S_ShortCut"), MMods::Ctrl, MEffect::Save, nullptr, "save"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "E_ShortCut"), MMods::CtrlAlt, MEffect::Settings),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "V_ShortCut"), MMods::Any, MEffect::AlphaChannel, nullptr,
        "alpha"),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "1_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "2_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "3_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "4_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "5_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "6_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "7_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "8_ShortCut"), MMods::Any, MEffect::Nothing),
    row(QT_TRANSLATE_NOOP("twFrontEndClass", "9_ShortCut"), MMods::Any, MEffect::Nothing),
};

int rowKey(const MShortcutRow &r)
{
    if (!r.text)
        return r.fixedKey;
    return twFrontEndClass::shortcutKey(QCoreApplication::translate("twFrontEndClass", r.text, r.comment));
}

vxZeichenObjekt_InteractionClass *drawFacade()
{
    twProjectManagementClass *pm = getProjectManagement();
    return pm ? pm->DrawObj() : nullptr;
}

} // namespace

int twFrontEndClass::shortcutKey(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    // The key code of F8 is the character "w" of the original key table.
    if (c == QLatin1Char('w'))
        return Qt::Key_F8;
    const QChar upper = c.toUpper();
    if ((upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
        || (upper >= QLatin1Char('0') && upper <= QLatin1Char('9')))
        return upper.unicode();
    return 0;
}

int twFrontEndClass::getLastKeyPressed() const
{
    const twProjectManagementClass *pm = getProjectManagement();
    return pm ? pm->ProjectFrontendVars.wLastKeyPressed : 0;
}

double twFrontEndClass::getMoveDistance(bool far) const
{
    if (MoveDistance > 0)
        return MoveDistance;
    const twProjectManagementClass *pm = getProjectManagement();
    twZoomObject *zoom = pm ? pm->ZoomObj() : nullptr;
    if (zoom && HasTransformMatrix(zoom->currentStretchParams()))
        return far ? 5 : 1;
    const TImageEnVect *s = pm ? pm->PaintBox() : nullptr;
    const int size = s ? std::max(s->picture().width(), s->picture().height()) : 0;
    return std::max(1, far ? size / 100 : size / 1000);
}

double twFrontEndClass::getMoveDistance(Qt::KeyboardModifiers Shift) const
{
    return getMoveDistance(bool(Shift & Qt::ControlModifier));
}

void twFrontEndClass::UpdateMeasuredValues(bool GeometryChanged)
{
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *pm = getProjectManagement();
    if (!GeometryChanged || !control || !pm || !control->CalibrationRectActivated())
        return;
    if (twvxCalibrationClass *cal = pm->Calibration())
        cal->StretchBmp(false, false);
}

void twFrontEndClass::toggleButton(const char *name)
{
    TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    MSpeedButton *b = tools ? tools->speedButton(QString::fromLatin1(name)) : nullptr;
    if (!b || !b->isEnabled())
        return;
    if (!b->Down()) {
        b->setDown(true);
        b->Click();
    } else {
        if (twActionClass *ac = getActionClass())
            ac->ESC(1);
        b->setDown(false);
    }
}

void twFrontEndClass::clickMenuItem(const char *name)
{
    TGUIControlForm *main = TGUIControlForm::instance();
    QAction *item = main ? main->menuItem(QString::fromLatin1(name)) : nullptr;
    if (item && item->isEnabled())
        item->trigger();
}

bool twFrontEndClass::handleHotkey_normal_Mode(int &Key, Qt::KeyboardModifiers Shift)
{
    if (calibrationRunning())
        return false;
    twProjectManagementClass *pm = getProjectManagement();
    twControlObjectX *control = getControlObject();
    if (pm && control)
        if (twConstructionObject *constr = pm->Constr()) {
            const twCollectedPointList *CL = control->getCollectedPointList();
            constr->vxConstructionHelpInformation.vxConstructionHelperUsedState.set(
                CL ? CL->Count() : 0, false);
        }
    if (twvxConstructionHelp *help = getvxConstructionHelp();
        help && help->handleConstructionHotkey(Key, Shift))
        return true;

    // A row that names modifiers is tried before the rows of the same key
    // for any modifiers, so Ctrl+S saves and Ctrl+R rotates while S and R
    // alone toggle their buttons.
    const MShortcutRow *hit = nullptr;
    for (bool withMods : {true, false}) {
        for (const MShortcutRow &r : kShortcuts)
            if ((r.mods != MMods::Any) == withMods && rowKey(r) == Key && modsMatch(r.mods, Shift)) {
                hit = &r;
                break;
            }
        if (hit)
            break;
    }
    if (!hit)
        return false;

    switch (hit->effect) {
    case MEffect::Nothing:
        break;
    case MEffect::ToggleButton:
        toggleButton(hit->target);
        break;
    case MEffect::ClickMainItem:
        clickMenuItem(hit->target);
        break;
    case MEffect::Delete:
        if (control)
            control->DeleteActiveElements();
        break;
    case MEffect::FinishOrRepeat: {
        const vxAktion a = control ? control->Aktion() : vxAktion::actNone;
        if (a == vxAktion::actConstructn || a == vxAktion::actConstructFensterfasche) {
            const bool closed = Key != Qt::Key_Space;
            if (closed || twvxDynamicSettingsClass::isOpenPolygoneAllowed()) {
                control->FinishConstruction(closed);
                if (pm)
                    pm->ProjectVars.ProjectControlVars.LElementConstructed = false;
            }
        } else if (a == vxAktion::actSelect) {
            const twSettings *settings = GetSettings();
            if (!settings || !settings->lglobalProgramSettings.repeatCommands) {
                if (LastCommandSB())
                    checkandperformLastCommand(LastCommandSB());
                else
                    checkandperformLastCommand(LastCommandMI());
            }
        }
        break;
    }
    case MEffect::Save:
        saveProject();
        break;
    case MEffect::Settings:
        showSettingsDialog();
        break;
    case MEffect::AlphaChannel:
        switchAlphaChannel();
        break;
    }
    return true;
}

void twFrontEndClass::Hotkey(int &Key, Qt::KeyboardModifiers Shift)
{
    twProjectManagementClass *pm = getProjectManagement();
    twControlObjectX *control = getControlObject();
    if (!pm || !control)
        return;
    twVelunorProjectFrontendVars &fv = pm->ProjectFrontendVars;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twvxCalibrationClass *cal = pm->Calibration();
    twZoomObject *zoom = pm->ZoomObj();
    vxZeichenObjekt_InteractionClass *draw = drawFacade();
    // Only the keys of the calibration workflow and the modifiers stay in
    // Key; the numeric keypad is told by the modifier.
    const Qt::KeyboardModifiers mods = Shift & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    bool cursorSet = false;

    if (!(cal && cal->Hotkey(Key, Shift))) {
        fv.wLastKeyPressed = quint16(Key);
        // A key that arrives while one is handled is dropped; the running
        // call cleans up.
        if (fv.bHotkeyPressed)
            return;
        fv.bHotkeyPressed = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet = true;
        if (draw)
            draw->setzoomtopoint(false);

        const twActiveList *active = pm->ActiveList();
        const bool keyMove
            = isArrow(Key) && ((active && active->OneOrMoreElemsActivated()) || calibrationRunning());
        MPunkt P;
        bool update = false;
        if (keyMove) {
            control->SetAction(vxAktion::actMove);
            const MPunkt start = control->LastElementClickedPoint();
            P = start;
            if (zoom)
                zoom->global2zoom(P);
            fv.lastMouseButtonwasright = false;
            control->SetPoint(start, update);
            if (update)
                UpdateMeasuredValues(true);
        }

        if (Key == Qt::Key_Escape) {
            if (twActionClass *ac = getActionClass())
                ac->ESC(1);
        } else if (!handleHotkey_normal_Mode(Key, mods)) {
            const double d = getMoveDistance(mods);
            const bool far = mods & Qt::ControlModifier;
            // The view moves by screen pixels; its origin is in picture pixels.
            const auto scroll = [pm](int dx, int dy) {
                TImageEnVect *s = pm->PaintBox();
                if (!s || s->Zoom() <= 0)
                    return;
                const double perPixel = 100.0 / s->Zoom();
                s->setViewXY(s->ViewX() + dx * perPixel, s->ViewY() + dy * perPixel);
            };
            // The arrow keys: a step of the move in picture pixels, or the
            // view scrolled.
            struct MArrow
            {
                int key, dx, dy;
                bool twVelunorProjectControlVars::*flag;
            };
            static const MArrow arrows[] = {{Qt::Key_Left, -1, 0, &twVelunorProjectControlVars::LKeyMoveLeft},
                {Qt::Key_Right, 1, 0, &twVelunorProjectControlVars::LKeyMoveRight},
                {Qt::Key_Up, 0, -1, &twVelunorProjectControlVars::LKeyMoveUp},
                {Qt::Key_Down, 0, 1, &twVelunorProjectControlVars::LKeyMoveDown}};
            const MArrow *arrow = nullptr;
            for (const MArrow &a : arrows)
                if (a.key == Key)
                    arrow = &a;
            if (arrow && keyMove) {
                v.*(arrow->flag) = true;
                v.LKeyFarMove = far;
                P.x += arrow->dx * d;
                P.y += arrow->dy * d;
            } else if (arrow) {
                scroll(100 * arrow->dx, 100 * arrow->dy);
            } else {
                switch (Key) {
                case Qt::Key_Plus:
                    if ((Shift & Qt::KeypadModifier) && draw)
                        draw->setZoom(draw->getZoom() + 10);
                    break;
                case Qt::Key_Minus:
                    if ((Shift & Qt::KeypadModifier) && draw)
                        draw->setZoom(draw->getZoom() - 10);
                    break;
                default:
                    if (Key == shortcutKey(QCoreApplication::translate("twFrontEndClass", "Q_ShortCut"))) {
                        control->SetAction(vxAktion::actSelectRectangle);
                        SetStatusInfo(
                            0, QCoreApplication::translate("twFrontEndClass", "1. Fensterpunkt wählen"));
                    }
                    break;
                }
            }
        }

        if (keyMove) {
            if (zoom)
                zoom->zoom2global(P);
            fv.lastMouseButtonwasright = false;
            update = false;
            control->SetPoint(P, update);
            if (cal)
                cal->bLensCorrectionStarted = false;
            if (update)
                UpdateMeasuredValues(true);
        }
    }

    if (cursorSet)
        QApplication::restoreOverrideCursor();
    fv.wLastKeyPressed = 0;
    fv.bHotkeyPressed = false;
    v.LKeyMoveLeft = v.LKeyMoveRight = v.LKeyMoveUp = v.LKeyMoveDown = false;
    v.LKeyFarMove = false;
}
