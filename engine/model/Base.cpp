#include "engine/model/Base.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/XMLObject.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/ElementServices.h"
#include "engine/model/GroupMigrator.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ProjectManagement.h"

#include <QRandomGenerator>

#include <cmath>

using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using CommonStructs::vxAktion;
using vxstXMLarchive::MXmlArchive;

namespace {

// A random (version 4) GUID from the process's seeded generator: the system
// source behind QUuid::createUuid costs microseconds a call, and every
// element made, loaded ones too, takes a GUID.
QUuid newElementGUID()
{
    quint32 r[4];
    QRandomGenerator::global()->fillRange(r);
    QUuid guid;
    guid.data1 = r[0];
    guid.data2 = quint16(r[1] >> 16);
    guid.data3 = quint16((r[1] & 0x0FFF) | 0x4000);
    guid.data4[0] = uchar(((r[2] >> 24) & 0x3F) | 0x80);
    guid.data4[1] = uchar(r[2] >> 16);
    guid.data4[2] = uchar(r[2] >> 8);
    guid.data4[3] = uchar(r[2]);
    guid.data4[4] = uchar(r[3] >> 24);
    guid.data4[5] = uchar(r[3] >> 16);
    guid.data4[6] = uchar(r[3] >> 8);
    guid.data4[7] = uchar(r[3]);
    return guid;
}

bool readInt(const MXmlArchive &xml, QAnyStringView name, int &value)
{
    // One buffer for the thread: every element loaded reads its id.
    thread_local QString text;
    if (!xml.ReadAttrib(name, text))
        return false;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

template <typename T>
T parameter(const std::vector<MHistoryParameter> &parameters, std::size_t i)
{
    if (i < parameters.size()) {
        if (const T *value = std::get_if<T>(&parameters[i]))
            return *value;
    }
    return T {};
}

} // namespace

twBase::twBase(vxZeichenObjekt_InteractionClass *DrawObj) : LGUID(newElementGUID()), LDrawObject(DrawObj)
{
    // Stamps the time as well.
    SetAppearanceChanged(true);
}

twBase::~twBase() = default;

void twBase::Assign(const temporaryInformationClass *Src)
{
    const auto *src = dynamic_cast<const twBase *>(Src);
    // Assigning an element to itself would clear its information first.
    if (!src || src == this)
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
    readInt(xml, "id", LID);
    LObsoleteGroupID = -1;
    if (elementservices::loadedFileVersion() < vxKonstanten::ProjectFileVersion) {
        readInt(xml, "gid", LObsoleteGroupID);
        // Older files refer to other elements by their numeric ID.
        loadBasicObject_referencedElemID(xml);
    }
    // Empty texts are not written: a missing one reads as empty.
    xml.readString("xcmid", XCMID);
    xml.readGUID("guid", LGUID);
    QUuid referenced;
    xml.readGUID("referencedGUID", referenced);
    SetreferencedElemGUID(referenced);
    xml.readString("xdata", XData);
    temporaryInformationClass::Load(xml);
    LAppearanceChanged = true;
    return LoadResult;
}

void twBase::Save(MXmlArchive &xml)
{
    // GUIDs go straight from their numbers into the document.
    xml.WriteAttrib("guid", LGUID);
    if (!LreferencedElemGUID.isNull())
        xml.WriteAttrib("referencedGUID", LreferencedElemGUID);
    xml.saveString("xcmid", XCMID);
    xml.saveString("xdata", XData);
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
    // In UTC: the local time would read the time zone file on every call.
    if (Value)
        Timestamp = QDateTime::currentDateTimeUtc();
}

QUuid twBase::GetreferencedElemGUID() const
{
    return LreferencedElemGUID;
}

void twBase::SetreferencedElemGUID(const QUuid &Value)
{
    LreferencedElemGUID = Value;
}

std::unique_ptr<MHistoryPaket> twBase::CreateHistoryPackage()
{
    auto package = std::make_unique<MHistoryPaket>();
    if (const twProjectManagementClass *project = getProjectManagement())
        package->SchrittID = project->ProjectUndoRedoVars.History.LAktStep;
    package->ObjectGUID = LGUID;
    return package;
}

std::unique_ptr<MHistoryPaket> twBase::startRecording(vxAktion operation)
{
    const twProjectManagementClass *project = getProjectManagement();
    if (!LReportToHistory || !project || !project->ProjectUndoRedoVars.History.LInitialized)
        return nullptr;
    std::unique_ptr<MHistoryPaket> package = CreateHistoryPackage();
    package->Operation = operation;
    package->InversOperation = operation;
    m_lastHistoryPakt = package.get();
    return package;
}

void twBase::doStep(std::unique_ptr<MHistoryPaket> package)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!package || !project)
        return;
    if (twUndoRedoObject *undoRedo = project->GetCurrentUndoRedo())
        undoRedo->DoStep(package.get());
    project->ProjectUndoRedoVars.History.Add(std::move(package));
}

void twBase::Move(const MPunkt &Vector, bool All, const MPunkt &, int)
{
    if (auto package = startRecording(vxAktion::actMove)) {
        package->Parameter = {Vector, All};
        package->InversParameter = {MPunktScale(Vector, -1), All};
        doStep(std::move(package));
    }
}

void twBase::Rotate(const MPunkt &Base, double Angle, bool All)
{
    if (auto package = startRecording(vxAktion::actRotate)) {
        package->Parameter = {Base, Angle, All};
        package->InversParameter = {Base, -Angle, All};
        doStep(std::move(package));
    }
}

void twBase::Scale(const MPunkt &Base, double Factor, bool All)
{
    if (Factor == 0.0)
        return;
    if (auto package = startRecording(vxAktion::actScale)) {
        package->Parameter = {Base, Factor, All};
        package->InversParameter = {Base, 1.0 / Factor, All};
        // Scaling reaches the history store only.
        if (twProjectManagementClass *project = getProjectManagement())
            project->ProjectUndoRedoVars.History.Add(std::move(package));
    }
}

void twBase::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    if (auto package = startRecording(vxAktion::actMirror)) {
        package->Parameter = {MirrP1, MirrP2, All};
        package->InversParameter = {MirrP1, MirrP2, All};
        doStep(std::move(package));
    }
}

void twBase::flipx(double maxx, bool All)
{
    if (auto package = startRecording(vxAktion::actFlipx)) {
        package->Parameter = {maxx, All};
        package->InversParameter = {-maxx, All};
        doStep(std::move(package));
    }
}

void twBase::flipy(double maxy, bool All)
{
    if (auto package = startRecording(vxAktion::actFlipy)) {
        package->Parameter = {maxy, All};
        package->InversParameter = {-maxy, All};
        doStep(std::move(package));
    }
}

void twBase::DoOperation(const MHistoryPaket &package, bool Invers)
{
    twBAseDoOperation(package, Invers);
}

void twBase::twBAseDoOperation(const MHistoryPaket &package, bool Invers)
{
    const vxAktion operation = Invers ? package.InversOperation : package.Operation;
    const std::vector<MHistoryParameter> &p = Invers ? package.InversParameter : package.Parameter;
    const bool report = LReportToHistory;
    LReportToHistory = false;
    switch (operation) {
    case vxAktion::actSelect:
        SetState(parameter<MStatusInfo>(p, 0));
        break;
    case vxAktion::actRotate:
        Rotate(parameter<MPunkt>(p, 0), parameter<double>(p, 1), parameter<bool>(p, 2));
        break;
    case vxAktion::actScale:
        Scale(parameter<MPunkt>(p, 0), parameter<double>(p, 1), parameter<bool>(p, 2));
        break;
    case vxAktion::actMove:
        Move(parameter<MPunkt>(p, 0), parameter<bool>(p, 1), MPunktNull, 0);
        break;
    case vxAktion::actMirror:
        Mirror(parameter<MPunkt>(p, 0), parameter<MPunkt>(p, 1), parameter<bool>(p, 2));
        break;
    default:
        break;
    }
    LReportToHistory = report;
}

bool twBase::FreePackage(MHistoryPaket &package)
{
    switch (package.Operation) {
    case vxAktion::actSelect:
    case vxAktion::actRotate:
    case vxAktion::actScale:
    case vxAktion::actMove:
    case vxAktion::actMirror:
    case vxAktion::actFlipx:
    case vxAktion::actFlipy:
        package.Parameter.clear();
        package.InversParameter.clear();
        return true;
    default:
        return false;
    }
}

QString twBase::HistoryPackageDescription(const MHistoryPaket &package, bool)
{
    QString text;
    switch (package.Operation) {
    case vxAktion::actRotate:
        text = tr("Drehen um Winkel");
        break;
    case vxAktion::actScale:
        text = tr("Skalieren um Faktor");
        break;
    case vxAktion::actMove:
        text = tr("Verschieben um Vektor");
        break;
    case vxAktion::actMirror:
        text = tr("Spiegeln an Achse");
        break;
    default:
        text = tr("unbekannter Befehl");
        break;
    }
    return text + QLatin1String(" - ") + package.ObjectName;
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

void twBase::ExportData(QObject *, bool, MExportType) { }

void twBase::ExportAbstract(QObject *, MExportType) { }

void twBase::AddIfSharedPoint(const MPunkt &, QList<twBase *> &) { }

void twBase::CollectSharedPoints(const MPunkt &, QList<twBase *> &) { }

void twBase::SetValue(const MMesswert &) { }

MMesswert twBase::GetValue() const
{
    return {};
}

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

QString twBase::preEdit()
{
    return getXMLRepresentation();
}

QString twBase::pastEdit()
{
    return getXMLRepresentation();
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

void twBase::registerAtGroupMigrator(GroupMigrator &migrator)
{
    migrator.registerBasicObject(LObsoleteGroupID, this);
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
    readInt(xml, "referencedID", LreferencedElemID);
}

QString twBase::getXMLRepresentation()
{
    // Containers hold attributed elements only; every element kind is one.
    QList<twAttributObjekt *> list;
    if (auto *self = dynamic_cast<twAttributObjekt *>(this))
        list.append(self);
    return twXMLObject::CopyClp(list, QStringLiteral("clipboard"));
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
