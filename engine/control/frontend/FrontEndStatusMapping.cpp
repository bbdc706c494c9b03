// The front end's mapping choices, mapping combo boxes and popup, user
// colours, evaluation groups and 3D default-value boxes.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/forms/ControlFormItems.h"
#include "engine/control/frontend/FrontEndMappingControls.h"
#include "engine/control/frontend/FrontEndStatusAccess.h"
#include "engine/files/Kartierungsverwaltung.h"

#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QMenu>

using namespace frontendstatus;
using K = vx09Kartierungsverwaltung;
using M = twFrontEndMappingControls;

namespace {

struct MappingRow
{
    int first;
    int images;
    int twVelunorProjectFrontendVars::*field;
};

constexpr MappingRow kLines {K::MappingLineNr, 9, &twVelunorProjectFrontendVars::LLineMappingNr};
constexpr MappingRow kAreas {K::MappingAreaNr, 9, &twVelunorProjectFrontendVars::LAreaMappingNr};
constexpr MappingRow kRoofs {K::MappingSolarDachNr, 3, &twVelunorProjectFrontendVars::LSolarDachNr};
constexpr MappingRow kModules {K::MappingSolarModulNr, 3, &twVelunorProjectFrontendVars::LSolarModulNr};

// The choice of the row in the project; a fresh project (whose record holds
// no mapping of the row yet) has the first image's mapping.
int chosen(const MappingRow &row)
{
    const twProjectManagementClass *pm = project();
    const int value = pm ? pm->ProjectVars.ProjectFrontendVars.*row.field : 0;
    return value >= row.first && value < row.first + row.images ? value : row.first;
}

void choose(const MappingRow &row, const QObject *Sender)
{
    twProjectManagementClass *pm = project();
    int mapping = 0;
    if (!pm || !Sender
        || !M::mappingOfImage(row.first, row.images, M::imageNumber(Sender->objectName()), mapping))
        return;
    pm->ProjectVars.ProjectFrontendVars.*row.field = mapping;
    if (TGUIControlFormOutSourced *tools = toolForm())
        tools->drawMappingImages();
}

QComboBox *groupBox()
{
    return toolControl<QComboBox>(QStringLiteral("GruppierungCB"));
}

} // namespace

// ---- mapping choices --------------------------------------------------------------

void twFrontEndClass::selectMappingLine(const QObject *Sender)
{
    choose(kLines, Sender);
}

void twFrontEndClass::selectMappingArea(const QObject *Sender)
{
    choose(kAreas, Sender);
}

void twFrontEndClass::selectSolarDach(const QObject *Sender)
{
    choose(kRoofs, Sender);
}

void twFrontEndClass::selectSolarModul(const QObject *Sender)
{
    choose(kModules, Sender);
}

int twFrontEndClass::getLineMappingNr() const
{
    return chosen(kLines);
}

int twFrontEndClass::getAreaMappingNr() const
{
    return chosen(kAreas);
}

int twFrontEndClass::getSolarDachNr() const
{
    return chosen(kRoofs);
}

int twFrontEndClass::getSolarModulNr() const
{
    return chosen(kModules);
}

// ---- pass-throughs to the mapping manager -----------------------------------------

void twFrontEndClass::MappingsAlphaChanged(const QObject *Sender)
{
    // Through the action class's step: the view is rendered anew with it.
    const auto *bar = qobject_cast<const QAbstractSlider *>(Sender);
    if (twActionClass *actions = getActionClass(); bar && actions)
        actions->services().mappingsAlphaChanged(bar->value());
}

void twFrontEndClass::CBDrawItem(
    QPainter &canvas, const QObject *Control, int index, const QRect &Rect, bool focused)
{
    if (const K *manager = getKartierungsverwaltung())
        manager->DrawKartierungControls(canvas, Control, index, Rect, focused);
}

void twFrontEndClass::KartierungOwnerDrawPMPopup(const QObject *Component)
{
    const auto *combo = qobject_cast<const QComboBox *>(Component);
    TGUIControlFormOutSourced *tools = toolForm();
    QMenu *popup = tools ? tools->KartierungOwnerDrawPM : nullptr;
    if (!combo || !popup)
        return;
    QAction *properties = nullptr;
    QAction *toChoice = nullptr;
    for (QAction *item : popup->actions()) {
        if (item->objectName() == QLatin1String("KartierungseigenschaftenPM"))
            properties = item;
        else if (item->objectName() == QLatin1String("KartierungAufAuswahlPM"))
            toChoice = item;
    }
    const bool first = combo->currentIndex() == 0;
    if (properties)
        properties->setEnabled(!first);
    // "Kartierung auf Auswahl" keeps its state unless the first mapping shows.
    if (toChoice && first)
        toChoice->setEnabled(false);
}

void twFrontEndClass::CardByControlToChoice(const QObject *Sender)
{
    if (K *manager = getKartierungsverwaltung())
        manager->CardByControlToChoice(Sender);
}

// ---- user colours -----------------------------------------------------------------

void twFrontEndClass::initdefault_UserDefinedColor()
{
    M::initdefault_UserDefinedColor();
}

void twFrontEndClass::initUserDefinedColors()
{
    M::initUserDefinedColors();
}

void twFrontEndClass::set_UserDefinedColor(int nr, const QString &val)
{
    M::set_UserDefinedColor(nr, val);
}

QString twFrontEndClass::get_UserDefinedColor(int nr) const
{
    return M::get_UserDefinedColor(nr);
}

// ---- evaluation groups ------------------------------------------------------------

int twFrontEndClass::get_act_Group() const
{
    M controls;
    controls.setGroupBox(groupBox());
    return controls.get_act_Group();
}

QString twFrontEndClass::get_Groupname(int index) const
{
    M controls;
    controls.setGroupBox(groupBox());
    return controls.get_Groupname(index);
}

void twFrontEndClass::setGroupNames(const QStringList &GruppennamenLB)
{
    M controls;
    controls.setGroupBox(groupBox());
    controls.setGroupNames(GruppennamenLB);
    if (twControlFormItems *items = getControlFormItems())
        items->GroupItems = GruppennamenLB;
}

// ---- 3D default values ------------------------------------------------------------

void twFrontEndClass::Controller_Grundriss_EntryCBChange(const QObject *Sender)
{
    if (const auto *box = qobject_cast<const QComboBox *>(Sender))
        M::Controller_Grundriss_EntryCBChange(box->objectName(), box->currentText());
}

void twFrontEndClass::Controller_Grundriss_EntryCBKeyPress(const QObject *Sender, QChar &Key)
{
    if (const auto *box = qobject_cast<const QComboBox *>(Sender))
        M::Controller_Grundriss_EntryCBKeyPress(box->currentText(), Key);
}
