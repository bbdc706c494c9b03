#include "engine/model/DynamicSettings.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/SystemUtilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/ControlFormItems.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include <QLocale>

#include <initializer_list>
#include <stdexcept>

using namespace CommonStructs;
using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;
using C = IEVect_vx10Command;

namespace {

constexpr char16_t kNode[] = u"dnamicpojectsttings";

C commandOf(const twAttributObjekt *elem)
{
    return elem ? elem->getConstructionCommand() : C::vx10_unbekannt;
}

bool isOneOf(C cc, std::initializer_list<C> commands)
{
    for (C c : commands) {
        if (c == cc)
            return true;
    }
    return false;
}

TImageEnVect *currentPaintBox()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->PaintBox() : nullptr;
}

const twAttributObjekt *lastAddedElement()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->LastAddedElement() : nullptr;
}

bool constructingWindowReveal()
{
    const twControlObjectX *controller = getControlObject();
    return controller && controller->Aktion() == vxAktion::actConstructFensterfasche;
}

int integerValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not an integer: " + text.toStdString());
    return value;
}

} // namespace

twvxDynamicSettingsClass::twvxDynamicSettingsClass()
{
    SetvisibleElements(getCompleteVisibleSet());
}

// ---- rules -------------------------------------------------------------------

bool twvxDynamicSettingsClass::isVisibleCommand(C CC) const
{
    const TImageEnVect *box = currentPaintBox();
    return box && box->isVisibleCommand(CC);
}

bool twvxDynamicSettingsClass::isAlwaysVisibleConstructionCommand(C CC)
{
    return TImageEnVect::isAlwaysVisibleConstructionCommand(int(CC));
}

bool twvxDynamicSettingsClass::doGetTexturedElementHoles(const twAttributObjekt *oRoomItem)
{
    return commandOf(oRoomItem) != C::vx10_HFFensterfasche;
}

QAbstractButton *twvxDynamicSettingsClass::GetActiveSender()
{
    const twControlFormItems *form = getControlFormItems();
    return constructingWindowReveal() && form ? form->WindowRevealButton.data() : nullptr;
}

bool twvxDynamicSettingsClass::doCheckElemReference(const twAttributObjekt *lastElement)
{
    return lastElement && lastElement->getConstructionCommand() != C::vx10_SoModuleOcclusion;
}

TFontStyles twvxDynamicSettingsClass::handleFontStyles(const TFontStyles &someFontStyles)
{
    return someFontStyles.contains(TFontStyle::fsBold) ? TFontStyles {TFontStyle::fsBold} : TFontStyles {};
}

bool twvxDynamicSettingsClass::isOpenPolygoneAllowed()
{
    const twAttributObjekt *last = lastAddedElement();
    return !last
        || isOneOf(last->getConstructionCommand(),
            {C::vx10_Polygon, C::vx10_Spline, C::vx10_Parallelkontur, C::vx10_HFFensterfasche});
}

bool twvxDynamicSettingsClass::isSoModuleGroupExisting()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twStructure *workspace = project ? project->CurrentWorkspace() : nullptr;
    const twStructure *owner = workspace ? workspace->theOwner() : nullptr;
    if (!owner)
        return false;
    for (int i = 0; i < owner->Count(); ++i) {
        const auto *sibling = dynamic_cast<const twStructure *>(owner->GetItem(i));
        if (sibling && !sibling->getAllElementsWithConstructionCommand(C::vx10_SoModuleGroup).isEmpty())
            return true;
    }
    return false;
}

bool twvxDynamicSettingsClass::CanSetInInsertOrDeletePoint()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *selection = project ? project->ActiveList() : nullptr;
    const auto *first = selection ? dynamic_cast<const twAttributObjekt *>(selection->getFirstElement()) : nullptr;
    return first
        && isOneOf(first->getConstructionCommand(),
            {C::vx10_Polygon, C::vx10_HFWandPolygon, C::vx10_HFFensterPolygon, C::vx10_HFTuerPolygon,
                C::vx10_SoModuleOcclusion, C::vx10_HFDachPolygone, C::vx10_HFRolladenkasten,
                C::vx10_HFFensterfasche});
}

bool twvxDynamicSettingsClass::Oeffnungschneidenerlaubt(const twAttributObjekt *elem)
{
    const twAttributObjekt *last = lastAddedElement();
    if (!last)
        return false;
    if (is3DElementCommand(last->getConstructionCommand()))
        return is3DElementCommand(commandOf(elem));
    return true;
}

bool twvxDynamicSettingsClass::isFlNormal_plus_FlAbzug_eineranderenFarbe(const twAttributObjekt *elem)
{
    return isOneOf(commandOf(elem), {C::vx10_HFRolladenkasten, C::vx10_HFFensterfasche});
}

MFlaechenstil twvxDynamicSettingsClass::handleFlNormal_plus_FlAbzug_eineranderenFarbe(
    const twAttributObjekt *, MFlaechenstil style)
{
    style.Typ = MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
    style.Ref = 105;
    return style;
}

MFlaechenstil twvxDynamicSettingsClass::handleFlAbzug_eineranderenFarbeElem(
    const twAttributObjekt *elem, MFlaechenstil style)
{
    style.Typ = MSurfaceTypeTyp::FlAbzug_eineranderenFarbe;
    style.Ref = commandOf(elem) == C::vx10_SoModuleOcclusion ? 111 : 105;
    return style;
}

bool twvxDynamicSettingsClass::isFlAbzug_eineranderenFarbeElem(C activeCommand)
{
    const int c = int(activeCommand);
    return (c >= int(C::vx10_HFFensterPolygon) && c <= int(C::vx10_HFTuerPolygon))
        || activeCommand == C::vx10_HFFensterhalbKreis;
}

QStringList twvxDynamicSettingsClass::GroupNames()
{
    const twControlFormItems *form = getControlFormItems();
    return form ? form->GroupItems : QStringList();
}

bool twvxDynamicSettingsClass::checkElemReference_Point2toN(const twAttributObjekt *elem)
{
    return !isOneOf(commandOf(elem),
        {C::vx10_3DFenster, C::vx10_3DRundbogenFenster, C::vx10_3DTuer, C::vx10_3DRundbogenTuer,
            C::vx10_3DDurchgang, C::vx10_3DRundbogenDurchgang});
}

bool twvxDynamicSettingsClass::isElementdeleteable(const twBase *anElement)
{
    const auto *form = dynamic_cast<const twRoomelement *>(anElement);
    return form && form->isElementaryForm() ? form->deleteable() : true;
}

bool twvxDynamicSettingsClass::showTextAllowdforthisElement(const twBase *Element)
{
    if (!Element || !Element->isTemporaryInformationValue(QStringLiteral("x")))
        return true;
    const int x = integerValue(Element->getTemporaryInformationValue(QStringLiteral("x")));
    if (!Element->isTemporaryInformationValue(QStringLiteral("y")))
        return false;
    const int y = integerValue(Element->getTemporaryInformationValue(QStringLiteral("y")));
    return x == 0 && y == 0;
}

// ---- state -------------------------------------------------------------------

void twvxDynamicSettingsClass::SetProjectChanged(bool state)
{
    lProjectChanged = state;
    if (twActionClass *action = getActionClass())
        action->SetProjectChanged();
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->showProjectChangedState();
}

MKartierungEintrag twvxDynamicSettingsClass::PrecisionCursorCard()
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->GetKartierung(18) : MKartierungEintrag {};
}

bool twvxDynamicSettingsClass::GetShowvxConstructionHelp() const
{
    if (constructingWindowReveal() || !LShowvxConstructionHelp)
        return false;
    const twProjectManagementClass *project = getProjectManagement();
    return !(project && project->CalibrationRunning());
}

void twvxDynamicSettingsClass::SetvisibleElements(const IEVect_vx10CommandSet &Value)
{
    LvisibleElements = Value;
    if (TImageEnVect *box = currentPaintBox())
        box->visibleElements = Value;
}

IEVect_vx10CommandSet twvxDynamicSettingsClass::completeVisibleConstructionCommandSet()
{
    return TImageEnVect::completeVisibleConstructionCommandSet();
}

IEVect_vx10CommandSet twvxDynamicSettingsClass::getAlwaysVisibleConstructionCommandSet()
{
    return TImageEnVect::getAlwaysVisibleConstructionCommandSet();
}

IEVect_vx10CommandSet twvxDynamicSettingsClass::getCompleteVisibleSet()
{
    IEVect_vx10CommandSet set = completeVisibleConstructionCommandSet();
    const IEVect_vx10CommandSet always = getAlwaysVisibleConstructionCommandSet();
    for (int c = 0; c <= int(C::vx10_Falzausgleich); ++c) {
        if (always.contains(C(c)))
            set.remove(C(c));
    }
    return set;
}

bool twvxDynamicSettingsClass::isBrexalVXistalled(const QString &Version)
{
    return OpenRegistryKey(QStringLiteral("SOFTWARE\\Orvand\\Brexal\\") + Version + QStringLiteral(".0"))
        != nullptr;
}

// ---- the project file ----------------------------------------------------------

bool twvxDynamicSettingsClass::loadDynamicProjectSettings(MXmlArchive &xml)
{
    pugi::xml_node node;
    if (!xml.getNode(QStringLiteral("//") + QString::fromUtf16(kNode), node))
        return false;
    xml.SetCurrNode(node);
    QString text;
    if (xml.ReadAttrib(u"ProjectDesc", text))
        sProjectDesc = text;
    if (xml.ReadAttrib(u"ProjectAddiction", text))
        dProjectAddiction = twUnitTrafo::StrToDouble(text, KZahlenTyp::ztNone);
    if (xml.ReadAttrib(u"PointOfCompass", text))
        iPointOfCompas = integerValue(text);
    if (xml.ReadAttrib(u"alpha_channel", text)) {
        const int alpha = integerValue(text);
        if (twSettings *settings = GetSettings())
            settings->AlphaChannelPerc = alpha;
    }
    return true;
}

void twvxDynamicSettingsClass::saveDynamicProjectSettings(MXmlArchive &xml) const
{
    xml.writeElemOpen(kNode);
    xml.saveString(u"ProjectDesc", sProjectDesc, MWriteMode::Always);
    xml.saveString(
        u"ProjectAddiction", FloatToStrFixed(2, dProjectAddiction, QLocale::c()), MWriteMode::Always);
    xml.saveInteger(u"PointOfCompass", iPointOfCompas, MWriteMode::Always);
    if (const twSettings *settings = GetSettings())
        xml.saveInteger(u"alpha_channel", settings->AlphaChannelPerc, MWriteMode::Always);
    xml.writeElemClose();
}
