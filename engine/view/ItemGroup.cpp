#include "engine/view/ItemGroup.h"

#include "common/enginehelpers/PointHelpers.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/model/ElementRegistry.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>

namespace {

const QString kTypeName = QStringLiteral("itemgroup");

QString memberAttribute(std::size_t i)
{
    return QStringLiteral("guid_") + QString::number(i);
}

} // namespace

twItemGroup::twItemGroup(vxZeichenObjekt_InteractionClass *DrawObj) : twAttributObjekt(DrawObj)
{
    LDescription = kTypeName;
}

bool twItemGroup::registerKind()
{
    return twElementRegistry::instance().registerKind<twItemGroup>(kTypeName,
        {CommonStructs::MRaumElemente::reItemGroup, CommonStructs::MRaumElemente::reSolarItemGroup,
            CommonStructs::MRaumElemente::refreeSolarItemGroup});
}

void twItemGroup::unregisterKind()
{
    twElementRegistry::instance().unregisterKind(kTypeName);
}

void twItemGroup::Assign(const temporaryInformationClass *Source)
{
    if (const auto *group = dynamic_cast<const twItemGroup *>(Source)) {
        if (group != this)
            theGUIDs = group->theGUIDs;
    }
}

bool twItemGroup::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twAttributObjekt::Load(xml);
    for (std::size_t i = 0;; ++i) {
        QString text;
        if (!vxstXMLarchive::MXmlArchive::getAttributeValue(memberAttribute(i), xml.GetCurrNode(), text))
            break;
        registerElem(TextToGUID(text));
    }
    return result;
}

void twItemGroup::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twAttributObjekt::Save(xml);
    for (std::size_t i = 0; i < theGUIDs.size(); ++i)
        xml.WriteAttrib(memberAttribute(i), GUIDToString(theGUIDs[i]));
}

void twItemGroup::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    MinPoint = MPunktNull;
    MaxPoint = MPunktNull;
    // The first member found starts the box, so a missing first member does
    // not drag the origin in.
    bool started = false;
    for (int i = 0; i < GetCount(); ++i) {
        twAttributObjekt *member = Item(i);
        if (!member)
            continue;
        MPunkt lo, hi;
        member->GetConstraints(lo, hi);
        ExtendBounds3D(lo, MinPoint, MaxPoint, !started);
        ExtendBounds3D(hi, MinPoint, MaxPoint, false);
        started = true;
    }
}

std::unique_ptr<twBase> twItemGroup::Duplicate() const
{
    auto copy = std::make_unique<twItemGroup>(DrawObject());
    copy->Assign(this);
    return copy;
}

CommonStructs::IEVect_vx10Command twItemGroup::getConstructionCommand() const
{
    return CommonStructs::IEVect_vx10Command::vx10_Itemgroup;
}

bool twItemGroup::registerElem(const QUuid &GUID)
{
    if (isElement(GUID))
        return false;
    theGUIDs.push_back(GUID);
    return true;
}

bool twItemGroup::unregisterElem(const QUuid &GUID)
{
    const auto it = std::find(theGUIDs.begin(), theGUIDs.end(), GUID);
    if (it == theGUIDs.end())
        return false;
    theGUIDs.erase(it);
    return true;
}

bool twItemGroup::isElement(const QUuid &GUID) const
{
    return std::find(theGUIDs.begin(), theGUIDs.end(), GUID) != theGUIDs.end();
}

twAttributObjekt *twItemGroup::Item(int idx) const
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project || idx < 0 || idx >= GetCount())
        return nullptr;
    return project->GetItemByGUID(theGUIDs[std::size_t(idx)]);
}
