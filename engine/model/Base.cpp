#include "engine/model/Base.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/LoadSaveClass.h"

#include <cmath>

using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using vxstXMLarchive::MXmlArchive;

namespace {

constexpr int kCurrentFileVersion = 2013;

bool readInt(const MXmlArchive &xml, QAnyStringView name, int &value)
{
    QString text;
    if (!xml.ReadAttrib(name, text))
        return false;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

} // namespace

twBase::twBase(vxZeichenObjekt_InteractionClass *DrawObj)
    : Timestamp(QDateTime::currentDateTime()), LGUID(QUuid::createUuid()), LDrawObject(DrawObj)
{
    SetAppearanceChanged(true);
}

twBase::~twBase() = default;

void twBase::Assign(const temporaryInformationClass *Src)
{
    const auto *src = dynamic_cast<const twBase *>(Src);
    if (!src)
        return;
    LState = src->LState;
    LOwner = src->LOwner;
    LID = src->LID;
    LGUID = src->LGUID;
    LreferencedElemGUID = src->LreferencedElemGUID;
    LreferencedElemID = src->LreferencedElemID;
    XCMID = src->XCMID;
    XData = src->XData;
    LObsoleteGroupID = src->LObsoleteGroupID;
    LReportToHistory = src->LReportToHistory;
    ExtraInfo = src->ExtraInfo;
    LDrawObject = src->LDrawObject;
    LDescription = src->LDescription;
    LAppearanceChanged = src->LAppearanceChanged;
    LoadResult = src->LoadResult;
    Temporary = src->Temporary;
    constructed = src->constructed;
    gobalUndoRedoAllowed = src->gobalUndoRedoAllowed;
    Timestamp = src->Timestamp;
    temporaryInformationClass::Assign(src);
    // A copy is never selected.
    MStatusInfo state = src->LState;
    state.Status = MStatus::MSTnone;
    LState = state;
}

bool twBase::Load(MXmlArchive &xml)
{
    readInt(xml, u"id", LID);
    LObsoleteGroupID = -1;
    const twvxLoadSaveClass *loading = getLoadSaveClass();
    const QString version = loading ? loading->LoadVersion : QString();
    if (FileVersionToInt(version, kCurrentFileVersion) < kCurrentFileVersion)
        readInt(xml, u"gid", LObsoleteGroupID);
    // Empty texts are not written: a missing one reads as empty.
    xml.readString(u"xcmid", XCMID);
    QString text;
    if (xml.ReadAttrib(u"guid", text))
        LGUID = TextToGUID(text);
    SetreferencedElemGUID(xml.ReadAttrib(u"referencedGUID", text) ? TextToGUID(text) : QUuid());
    xml.readString(u"xdata", XData);
    temporaryInformationClass::Load(xml);
    LAppearanceChanged = true;
    return LoadResult;
}

void twBase::Save(MXmlArchive &xml)
{
    xml.saveString(u"guid", GUIDToString(LGUID));
    if (!LreferencedElemGUID.isNull())
        xml.saveString(u"referencedGUID", GUIDToString(LreferencedElemGUID));
    xml.saveString(u"xcmid", XCMID);
    xml.saveString(u"xdata", XData);
    temporaryInformationClass::Save(xml);
}

void twBase::SetState(const MStatusInfo &NewState)
{
    if (NewState.Status != LState.Status)
        LAppearanceChanged = true;
    LState = NewState;
    UpdateDrawObject(false);
}

void twBase::SetAppearanceChanged(bool Value)
{
    LAppearanceChanged = Value;
    if (Value)
        Timestamp = QDateTime::currentDateTime();
}

QUuid twBase::GetreferencedElemGUID() const
{
    return LreferencedElemGUID;
}

void twBase::SetreferencedElemGUID(const QUuid &Value)
{
    LreferencedElemGUID = Value;
}

CommonStructs::MRaumElemente twBase::getRaumelementeTyp() const
{
    return CommonStructs::MRaumElemente::reAll;
}

void twBase::UpdateLast(const PointArray &) { }

void twBase::UpdateDrawObject(bool)
{
    constructed = false;
}

double twBase::GetBaseArea()
{
    return 0;
}

double twBase::GetBaseAreaNetto()
{
    return 0;
}

double twBase::GetClearArea()
{
    return 0;
}

double twBase::GetVolume()
{
    return 0;
}

double twBase::GetClearVolume()
{
    return 0;
}

double twBase::GetBaseCircumference()
{
    return 0;
}

double twBase::GetHeight()
{
    return 0;
}

double twBase::GetLength()
{
    return 0;
}

void twBase::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    MinPoint = MPunktNull;
    MaxPoint = MPunktNull;
}

void twBase::ShowInfo() { }

void twBase::Utilize() { }

void twBase::SelectNextItem() { }

bool twBase::isInside(const MPunkt &)
{
    return false;
}

bool twBase::onEdge(const MPunkt &)
{
    return false;
}

twBase *twBase::GetItemByID(int TheID)
{
    return TheID == LID ? this : nullptr;
}

twBase *twBase::GetItemByGUID(const QUuid &TheGUID)
{
    return TheGUID == LGUID ? this : nullptr;
}

void twBase::startEditProperties() { }

void twBase::stopEditProperties() { }

std::unique_ptr<twBase> twBase::Duplicate() const
{
    return nullptr;
}

bool twBase::deleteable() const
{
    return true;
}

bool twBase::allPointsequalState() const
{
    return false;
}

void twBase::ElementInfoList(QStringList &) { }

bool twBase::IsAreaElement() const
{
    return false;
}

bool twBase::Closed() const
{
    return true;
}

bool twBase::GetLengths(double &length, double &width, double &height, double &circumference)
{
    MPunkt min, max;
    GetConstraints(min, max);
    length = std::abs(max.x - min.x);
    width = std::abs(max.y - min.y);
    height = 0;
    circumference = GetBaseCircumference();
    return true;
}

int twBase::GetPieces()
{
    return 0;
}

int twBase::GetItemIdxByGUID(const QUuid &)
{
    return -1;
}

void twBase::registerAtIDMigrator(IDMigrator &migrator)
{
    migrator.registerBasicObject(LID, LGUID);
}

void twBase::ResolveOldIds(const IDMigrator &migrator)
{
    if (!LreferencedElemGUID.isNull())
        return;
    QUuid guid;
    migrator.resolve(LreferencedElemID, guid);
    SetreferencedElemGUID(guid);
}

void twBase::loadBasicObject_referencedElemID(MXmlArchive &xml)
{
    LreferencedElemID = -1;
    readInt(xml, u"referencedID", LreferencedElemID);
}

void twBase::CreateMirror()
{
    MirrorCopy = Duplicate();
    if (MirrorCopy)
        MirrorCopy->addTemporaryInformation(QStringLiteral("im"));
    addTemporaryInformation(QStringLiteral("im"));
}

bool twBase::Report(
    QString &ElementGroup, QString &ElementType, std::vector<double> &Values, std::vector<int> &Types)
{
    ElementGroup.clear();
    ElementType = LDescription;
    double length = 0, width = 0, height = 0, circumference = 0;
    if (!GetLengths(length, width, height, circumference))
        length = width = height = circumference = 0;
    const double area = GetBaseArea();
    const double volume = GetVolume();
    Values = {area, area * 1.0, volume, volume, length, width, height, circumference, double(GetPieces())};
    Types = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return true;
}
