#pragma once

// Keeps the engine main form's menus in step with the tool panels: when a
// menu opens, its items take the enabled state of their buttons and, for the
// construction menus, the buttons' down state as their check mark.

class QMenu;
class QObject;
class TGUIControlForm;

class MenuHandlerClass
{
public:
    virtual ~MenuHandlerClass() = default;

    // Updates the items of the picture-settings, lens-correction,
    // calibration, construction-element, building-envelope and solar menus;
    // anything else is left alone.
    void setMenuItemEnabled(QObject *MenuItem);
    // Every item below Sender, at any depth, gets the enabled state.
    void setTopMenuItemEnabled(QObject *Sender, bool globalCommandAllowed);
    // Every item of the main menu gets the enabled state.
    void setTopMenuEnabled(bool val);
    // Binds the open events of the mirrored menus to setMenuItemEnabled.
    // also the top menus' open events: each first asks the program state
    // (disabled while no command is allowed), then refreshes its own items.
    void connectMenus(TGUIControlForm *form);
    void topMenuOpened(TGUIControlForm &form, QMenu &menu);

protected:
    static void restoreOrDisable(QMenu &menu, bool allowed);
    // The database edition (set at engine start) has no energy-consultant
    // export.
    virtual bool isMDBVersion() const;
};

// The one menu handler, made at engine start; null before and after.
MenuHandlerClass *getMenuHandler();
MenuHandlerClass *CreateMenuHandler();
void FreeMenuHandler();
