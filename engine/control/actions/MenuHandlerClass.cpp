#include "engine/control/actions/MenuHandlerClass.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/XMLObject.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace {
struct Mirror
{
    const char *item;
    const char *control;
};

// The item of a name: an action, or the action of a submenu.
QAction *itemOf(const TGUIControlForm &form, const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (QAction *a = form.menuItem(n))
        return a;
    if (auto *menu = form.findChild<QMenu *>(n))
        return menu->menuAction();
    return nullptr;
}

// The control's enabled state and its down (or checked) state.
struct ControlState
{
    bool found = false, enabled = false, down = false;
};

ControlState stateOf(const QWidget *owner, const char *name)
{
    ControlState s;
    if (!owner)
        return s;
    const QString n = QString::fromLatin1(name);
    const QWidget *w = owner->findChild<QWidget *>(n);
    // The page of the step the navigation bar shows lives on the main form.
    if (!w)
        if (const TGUIControlForm *form = TGUIControlForm::instance(); form && form->MainPanel)
            w = form->MainPanel->findChild<QWidget *>(n);
    if (!w)
        return s;
    s.found = true;
    s.enabled = w->isEnabled();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        s.down = b->isChecked();
    return s;
}

void mirror(
    const TGUIControlForm &form, const QWidget *owner, std::initializer_list<Mirror> table, bool withDown)
{
    for (const Mirror &m : table) {
        QAction *item = itemOf(form, m.item);
        const ControlState s = stateOf(owner, m.control);
        if (!item || !s.found)
            continue;
        item->setEnabled(s.enabled);
        if (withDown) {
            item->setCheckable(true);
            item->setChecked(s.down);
        }
    }
}

// As a click on the step's header: the step's controls are switched for the
// page the menu's items mirror, which setting the selection alone would not do.
void showStep(TGUIControlForm &form, int step)
{
    if (form.HuellflaecheNavbar)
        form.HuellflaecheNavbar->showNav(step);
}

void enableAll(QMenu *menu, bool enabled)
{
    for (QAction *a : menu->actions()) {
        if (QMenu *sub = a->menu())
            enableAll(sub, enabled);
        a->setEnabled(enabled);
    }
}
} // namespace

void MenuHandlerClass::setMenuItemEnabled(QObject *MenuItem)
{
    QMenu *menu = qobject_cast<QMenu *>(MenuItem);
    if (!menu) {
        if (auto *action = qobject_cast<QAction *>(MenuItem))
            menu = action->menu();
    }
    TGUIControlForm *form = TGUIControlForm::instance();
    const TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    if (!menu || !form)
        return;
    const QString name = menu->objectName();

    if (name == QLatin1String("BildvxEinstellungen1")) {
        showStep(*form, 0);
        mirror(*form, tools,
            {{"Tabhinzufgen1", "TabPlusSB"}, {"Tablschen1", "TabMinusSB"},
                {"BildlinksrotierenMI", "RotateLeftSB"}, {"BildrechtsrotierenMI", "RotateRightSB"},
                {"BildhorizontalspiegelnMI", "MirrorHorizontalSB"},
                {"BildvertikalspiegelnMI", "MirrorVerticalSB"},
                {"BildrandhinzufuegenMI", "BildrandhinzufuegenSB"}, {"KontrastPlusMI", "KontrastPlusSB"},
                {"KontrastMinusMI", "KontrastMinusSB"}, {"HelligkeitPlusMI", "HelligkeitPlusSB"},
                {"HelligkeitMinusMI", "HelligkeitMinusSB"},
                {"BildvxEinstellungenZuruecksetzenMI", "CancelSB"},
                {"BildvxEinstellungenWeiterMI", "ApplyPNB"}},
            false);
        if (QAction *contrast = itemOf(*form, "KontrastMI"))
            contrast->setEnabled(
                stateOf(tools, "KontrastPlusSB").enabled || stateOf(tools, "KontrastMinusSB").enabled);
        if (QAction *brightness = itemOf(*form, "HelligkeitMI"))
            brightness->setEnabled(
                stateOf(tools, "HelligkeitPlusSB").enabled || stateOf(tools, "HelligkeitMinusSB").enabled);
    } else if (name == QLatin1String("LensCorrectionMM")) {
        showStep(*form, 1);
        mirror(*form, tools,
            {{"Konstruktionsliniezeichnen1", "ObjektivkorrekturKonstruktionslinieSB"},
                {"Konstruktionslinielschen1", "ObjektivkorrekturRemoveSB"},
                {"Objektivkorrekturvergrern1", "mehrKorrSB"},
                {"Objektivkorrekturverkleinern1", "wenigerKorrSB"}, {"Zurcksetzen1", "zuruecksetzenPNB"},
                {"Weiter1", "ObjektivkorrweiterPNB"}},
            false);
        if (QAction *rectangle = itemOf(*form, "rechteckigesBild1")) {
            rectangle->setCheckable(true);
            rectangle->setChecked(stateOf(tools, "LensCorrectionRectangleYesRB").down);
        }
    } else if (name == QLatin1String("MessebeneByGridMM")) {
        showStep(*form, 2);
        mirror(*form, tools,
            {{"Punktobenlinks1", "OLCB"}, {"Punktobenrechts1", "ORCB"}, {"Punktuntenlinks1", "ULCB"},
                {"Punktuntenrechts1", "URCB"}},
            true);
        mirror(*form, tools,
            {{"Kalibrieren11", "CalibrationBy1ValueSB"}, {"Kalibrieren21", "CalibrationBy2ValuesSB"},
                {"Kalibrierungsetzen1", "KalibrierungSetzenPNB"},
                {"Kalibrierungzurcksetzen1", "KalibrierungZuruecksetzenPNB"},
                {"weiter2", "KalibrierenweiterPNB"}},
            false);
    } else if (name == QLatin1String("KonstruktionselementeMI")) {
        mirror(*form, tools,
            {{"LinieMI", "LinieSB"}, {"MaszlinieMI", "MaszlinieSB"}, {"TextMI", "TextSB"},
                {"PunktMI", "PunktSB"}, {"KonstruktionslinieMI", "KonstruktionslinieSB"},
                {"KonstruktionslinienDiagonalMI", "KonstruktionslinienDiagonalSB"},
                {"KonstruktionsliniengeradeMI", "KonstruktionsliniengeradeSB"},
                {"MesspunktMI", "MesspunktSB"}},
            true);
    } else if (name == QLatin1String("HuellflaecheMM")) {
        mirror(*form, tools,
            {{"HFWandRechteck2PMI", "HFWandRechteck2PSB"}, {"HFWandRechteck3PMI", "HFWandRechteck3PSB"},
                {"HFWandvxBogenrechteckMI", "HFWandvxBogenrechteckSB"},
                {"HFWandPolygonMI", "HFWandPolygonSB"}, {"HFFensterRechteckMI", "HFFensterRechteckSB"},
                {"HFFensterfaschenMI", "HFFensterFaschenSB"},
                {"HFFenstervxBogenrechteckMI", "HFFenstervxBogenrechteckSB"},
                {"HFFensterPolygonMI", "HFFensterPolygonSB"}, {"HFFensterKreisMI", "HFFensterKreisSB"},
                {"HFFensterHalbKreisMI", "HFFensterHalbkreisSB"}, {"HFTuerRechteckMI", "HFTuerRechteckSB"},
                {"HFTuervxBogenrechteckMI", "HFTuervxBogenrechteckSB"},
                {"HFTuerPolygonMI", "HFTuerPolygonSB"}, {"HFDachPolygonMI", "HFDachPolygonSB"},
                {"HFDachRechteckMI", "HFDachRechteckSB"}, {"HFRolladenkastenMI", "HFRolladenkastenSB"}},
            true);
        if (QAction *export_ = itemOf(*form, "HFEnergieberaterExportMI")) {
            export_->setVisible(!isMDBVersion());
            if (const ControlState s = stateOf(form, "HFEnergieberaterExportSB"); s.found) {
                export_->setEnabled(s.enabled);
                export_->setCheckable(true);
                export_->setChecked(s.down);
            }
        }
    } else if (name == QLatin1String("SolarMM")) {
        mirror(*form, tools,
            {{"SoDachPolygonMI", "SoDachPolygonSB"}, {"SoDachRechteckMI", "SoDachRechteckSB"},
                {"ModuleGroupMI", "ModuleGroupSB"}, {"ModuleSingleMI", "ModuleSingleSB"},
                {"ModuleFreeMI", "ModuleFreeSB"}, {"ModuleOcclusionMI", "ModuleOcclusionSB"},
                {"ModuleSingleRemoveMM", "ModuleSingleRemoveSB"}},
            true);
    }
}

void MenuHandlerClass::setTopMenuItemEnabled(QObject *Sender, bool globalCommandAllowed)
{
    QMenu *menu = qobject_cast<QMenu *>(Sender);
    if (!menu)
        if (auto *action = qobject_cast<QAction *>(Sender))
            menu = action->menu();
    if (menu)
        enableAll(menu, globalCommandAllowed);
}

void MenuHandlerClass::topMenuOpened(TGUIControlForm &form, QMenu &menu)
{
    // Enabling again gives back only what this handler took: the GUI state
    // switching decides the rest.
    const bool allowed = !getLogicalControl() || getLogicalControl()->globalCommandAllowed();
    restoreOrDisable(menu, allowed);
    const QString name = menu.objectName();
    twFrontEndClass *front = getFrontEnd();
    if (name == QLatin1String("DateiMM")) {
        if (twActionClass *actions = getActionClass())
            actions->CheckClipboard();
    } else if (name == QLatin1String("Befehle1")) {
        if (front) {
            front->CheckKonstruktionslinienLoeschenEnabled();
            front->CheckSoModuleLoeschenEnabled();
            front->checkWallCutMM();
        }
    } else if (name == QLatin1String("AnsichtMainMM")) {
        if (front)
            for (const auto &[item, on] : {std::pair {"BanneranzeigenMI", front->isBannerVisible()},
                     std::pair {"AssistentanzeigenMI", front->isAssistentVisible()},
                     std::pair {"SchaltflchenlinksMI", front->isCommandPanelLeft()}})
                if (QAction *a = itemOf(form, item)) {
                    a->setCheckable(true);
                    a->setChecked(on);
                }
    } else if (name == QLatin1String("Extras1")) {
        if (QAction *properties = itemOf(form, "PropertiesMM"); properties && allowed)
            properties->setEnabled(twActionClass::activeElements().size() == 1);
    }
}

void MenuHandlerClass::restoreOrDisable(QMenu &menu, bool allowed)
{
    static const char *const kTaken = "disabledByMenuHandler";
    for (QAction *a : menu.actions()) {
        if (QMenu *sub = a->menu())
            restoreOrDisable(*sub, allowed);
        if (!allowed && a->isEnabled()) {
            a->setProperty(kTaken, true);
            a->setEnabled(false);
        } else if (allowed && a->property(kTaken).toBool()) {
            a->setProperty(kTaken, QVariant());
            a->setEnabled(true);
        }
    }
}

void MenuHandlerClass::setTopMenuEnabled(bool val)
{
    if (TGUIControlForm *form = TGUIControlForm::instance(); form && form->MainMenu)
        for (QAction *a : form->MainMenu->findChildren<QAction *>())
            a->setEnabled(val);
}

void MenuHandlerClass::connectMenus(TGUIControlForm *form)
{
    if (!form)
        return;
    for (const char *name : {"BildvxEinstellungen1", "LensCorrectionMM", "MessebeneByGridMM",
             "KonstruktionselementeMI", "HuellflaecheMM", "SolarMM"})
        if (auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name)))
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { setMenuItemEnabled(menu); });
    for (const char *name : {"DateiMM", "Befehle1", "EinmessenMM", "OperationM", "Auswertung1", "AnsichtMainMM",
             "Extras1"})
        if (auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name)))
            QObject::connect(
                menu, &QMenu::aboutToShow, menu, [this, form, menu] { topMenuOpened(*form, *menu); });
    // Opening the area-elements menu shows the design step with the
    // construction elements last; the area and opening menus tell the front
    // end which panel their commands drive.
    if (auto *general = form->findChild<QMenu *>(QStringLiteral("AllgemeinMM")))
        QObject::connect(general, &QMenu::aboutToShow, general, [form, general] {
            if (auto *construction = form->findChild<QMenu *>(QStringLiteral("KonstruktionselementeMI"))) {
                general->removeAction(construction->menuAction());
                general->addAction(construction->menuAction());
            }
            showStep(*form, 5);
        });
    for (const auto &[name, handler] : {std::pair {"FlaecheMI", &twFrontEndClass::FlaecheMIClick},
             std::pair {"OeffnungMI", &twFrontEndClass::OeffnungMIClick}})
        if (auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name)))
            QObject::connect(menu, &QMenu::aboutToShow, menu, [h = handler] {
                if (twFrontEndClass *front = getFrontEnd())
                    (front->*h)();
            });
}

MenuHandlerClass *getMenuHandler()
{
    return MEngineSingleton<MenuHandlerClass>::get();
}

MenuHandlerClass *CreateMenuHandler()
{
    return MEngineSingleton<MenuHandlerClass>::create();
}

void FreeMenuHandler()
{
    MEngineSingleton<MenuHandlerClass>::free();
}

bool MenuHandlerClass::isMDBVersion() const
{
    return twXMLObject::isMDBVersion;
}
