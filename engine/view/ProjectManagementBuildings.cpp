#include "engine/view/ProjectManagementBuildings.h"

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/files/Gebaeude.h"
#include "engine/view/ZoomObject.h"

#include <utility>

namespace {

const QString kModelRoomGUID = QStringLiteral("ModelRoomGUID");

} // namespace

twProjectManagementGebaeudestruktur::~twProjectManagementGebaeudestruktur()
{
    clearBuildingStructure();
}

void twProjectManagementGebaeudestruktur::clearBuildingStructure()
{
    ProjectVars.BuildingsArr.clear();
}

void twProjectManagementGebaeudestruktur::initEmptyProjectBuildingStructure()
{
    clearBuildingStructure();
    ProjectVars.BuildingsArr.push_back(std::make_unique<TGebaeude>());
    setBuildingName(tr("Standardgebäude"));
    setBuildingGuid(QUuid::createUuid());
    setModelRoomGuid(QUuid::createUuid());
}

void twProjectManagementGebaeudestruktur::doCreateEmptyProject()
{
    twProjectManagementUndoRedoClass::doCreateEmptyProject();
    clearBuildingStructure();
    initEmptyProjectBuildingStructure();
    if (twActionClass *action = getActionClass())
        action->createEmptyProject();
}

TGebaeude *twProjectManagementGebaeudestruktur::getBuilding(int idx) const
{
    return idx >= 0 && idx < GetBuildingCount() ? ProjectVars.BuildingsArr[std::size_t(idx)].get() : nullptr;
}

TGebaeude *twProjectManagementGebaeudestruktur::activeBuilding() const
{
    return getBuilding(GetactBuidlingIdx());
}

QString twProjectManagementGebaeudestruktur::GetBuidlingName() const
{
    const TGebaeude *building = activeBuilding();
    return building ? building->name : QString();
}

void twProjectManagementGebaeudestruktur::setBuildingName(const QString &val)
{
    if (TGebaeude *building = activeBuilding())
        building->name = val;
}

QUuid twProjectManagementGebaeudestruktur::GetBuidlingGUID() const
{
    const TGebaeude *building = activeBuilding();
    return building ? building->GUID : QUuid();
}

void twProjectManagementGebaeudestruktur::setBuildingGuid(const QUuid &val)
{
    TGebaeude *building = activeBuilding();
    if (!building)
        return;
    if (twZoomObject *zoom = ZoomObj()) {
        for (int i = 0; i < zoom->StretchParamsCount(); ++i) {
            MStretchParams sp = zoom->StretchParamsByIndex(i);
            if (sp.BuildingGUID == building->GUID) {
                sp.BuildingGUID = val;
                zoom->setStretchParam(i, sp);
            }
        }
    }
    building->GUID = val;
}

QUuid twProjectManagementGebaeudestruktur::GetModelRoomGUID() const
{
    const TGebaeude *building = activeBuilding();
    if (!building || !building->isTemporaryInformationValue(kModelRoomGUID))
        return QUuid();
    return TextToGUID(building->getTemporaryInformationValue(kModelRoomGUID));
}

void twProjectManagementGebaeudestruktur::setModelRoomGuid(const QUuid &val)
{
    if (TGebaeude *building = activeBuilding())
        building->setTemporaryInformationValue(kModelRoomGUID, GUIDToString(val));
}

bool twProjectManagementGebaeudestruktur::addNewBuilding()
{
    QString name;
    if (!prompt().inputText(tr("neuer Gebäudename"), tr("Eingabe"), name, nullptr) || name.isEmpty())
        return false;
    auto building = std::make_unique<TGebaeude>();
    building->name = name;
    building->GUID = QUuid::createUuid();
    ProjectVars.BuildingsArr.push_back(std::move(building));
    return true;
}

bool twProjectManagementGebaeudestruktur::moveUpBuilding(int idx)
{
    if (idx < 1 || idx >= GetBuildingCount())
        return false;
    std::swap(ProjectVars.BuildingsArr[std::size_t(idx - 1)], ProjectVars.BuildingsArr[std::size_t(idx)]);
    return true;
}

bool twProjectManagementGebaeudestruktur::moveDownBuilding(int idx)
{
    if (idx < 0 || idx >= GetBuildingCount() - 1)
        return false;
    std::swap(ProjectVars.BuildingsArr[std::size_t(idx)], ProjectVars.BuildingsArr[std::size_t(idx + 1)]);
    return true;
}

QUuid twProjectManagementGebaeudestruktur::saveBuildingStructure(vxstXMLarchive::MXmlArchive &xml) const
{
    QUuid result;
    xml.writeElemOpen(u"BldngStrctre");
    if (GetBuildingCount() > 0) {
        for (const auto &building : ProjectVars.BuildingsArr)
            building->Save(xml);
    } else {
        result = QUuid::createUuid();
        TGebaeude standard;
        standard.name = tr("Standardgebäude");
        standard.GUID = result;
        standard.Save(xml);
    }
    xml.writeElemClose();
    return result;
}

bool twProjectManagementGebaeudestruktur::loadBuildingStructure(vxstXMLarchive::MXmlArchive &xml)
{
    clearBuildingStructure();
    pugi::xml_node node;
    if (!xml.getNode(QStringLiteral("//BldngStrctre"), node) || !node) {
        initEmptyProjectBuildingStructure();
        return false;
    }
    const pugi::xml_node cursor = xml.GetCurrNode();
    // Left behind the element when it is a child of the current node.
    const pugi::xml_node position = node.parent() == cursor ? node.next_sibling() : cursor.first_child();
    xml.SetCurrNode(node);
    for (;;) {
        auto building = std::make_unique<TGebaeude>();
        if (!building->Load(xml))
            break;
        ProjectVars.BuildingsArr.push_back(std::move(building));
    }
    xml.SetCurrNode(cursor, position);
    return true;
}

void twProjectManagementGebaeudestruktur::saveProjectGUID(vxstXMLarchive::MXmlArchive &xml) const
{
    xml.writeElemOpen(u"PrjGUID");
    xml.WriteAttrib(u"guid", ProjectVars.LProjectGUID);
    xml.writeElemClose();
}

bool twProjectManagementGebaeudestruktur::loadProjectGUID(vxstXMLarchive::MXmlArchive &xml)
{
    pugi::xml_node node;
    if (!xml.getNode(QStringLiteral("//PrjGUID"), node) || !node)
        return false;
    QString text;
    MXmlArchiveBase::getAttributeValue(u"guid", node, text);
    ProjectVars.LProjectGUID = TextToGUID(text);
    return true;
}
