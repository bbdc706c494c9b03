#include "engine/model/AttributObjekt.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/view/ProjectManagement.h"

#include <QRegularExpression>

using namespace CommonStructs;
using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

namespace {

constexpr int kCurrentFileVersion = 2013;

QString loadVersion()
{
    const twvxLoadSaveClass *loading = getLoadSaveClass();
    return loading ? loading->LoadVersion : QString();
}

bool whileUndoRedo()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project && project->ProjectUndoRedoVars.whileUndoRedo;
}

// The attribute as an integer; fallback when it is missing.
int readInt(const MXmlArchive &xml, QAnyStringView name, int fallback)
{
    int value = 0;
    return xml.readInteger(name, value) ? value : fallback;
}

} // namespace

twAttributObjekt::twAttributObjekt(vxZeichenObjekt_InteractionClass *DrawObj) : twBase(DrawObj)
{
    LAbzug.Typ = MSurfaceTypeTyp::FlNormal;
}

void twAttributObjekt::addTemporaryInformation(const QString &Value)
{
    twBase::addTemporaryInformation(Value);
    if (isCalibrationElement(LConstructionCommand))
        LConstructionCommand = IEVect_vx10Command::vx10_Kalibrierung;
}

void twAttributObjekt::Assign(const temporaryInformationClass *Src)
{
    twBase::Assign(Src);
    const auto *src = dynamic_cast<const twAttributObjekt *>(Src);
    if (!src)
        return;
    LAbzug = src->LAbzug;
    LWichtung = src->LWichtung;
    lPenStyleClear = src->lPenStyleClear;
    lrerenderSolarBitmap = src->lrerenderSolarBitmap;
    lConstuctionHelperUsed = src->lConstuctionHelperUsed;
    LFixed = src->LFixed;
    LName = src->LName;
    LEnergyTypeIndex = src->LEnergyTypeIndex;
    LAuswertungsGruppierungsNr = src->LAuswertungsGruppierungsNr;
    LKartierungNr = src->LKartierungNr;
    LKartierung2Nr = src->LKartierung2Nr;
    LiTextureIDREF = src->LiTextureIDREF;
    LAnzahl = src->LAnzahl;
    LDrawParams = src->LDrawParams;
    lElementCategory = src->lElementCategory;
    LConstructionCommand = src->LConstructionCommand;
}

void twAttributObjekt::Save(MXmlArchive &xml)
{
    xml.saveString(u"name", LName);
    xml.saveInteger(u"ct", LAnzahl);
    // Values whose readers fall back to something other than 0 are always
    // written, so that they load back as saved.
    xml.saveInteger(u"textureidref", LiTextureIDREF, MWriteMode::Always);
    xml.saveInteger(u"mapping", LKartierungNr);
    xml.saveInteger(u"mapping2", LKartierung2Nr, MWriteMode::Always);
    xml.saveInteger(u"deduction", int(LAbzug.Typ), MWriteMode::Always);
    xml.saveInteger(u"deductionr", LAbzug.Ref, MWriteMode::Always);
    xml.saveInteger(u"portion", int(LWichtung));
    xml.saveBool(u"fixed", LFixed);
    xml.saveInteger(u"groupname", LAuswertungsGruppierungsNr);
    xml.saveInteger(u"category", int(lElementCategory), MWriteMode::Always);
    xml.saveInteger(u"ccommand", int(LConstructionCommand), MWriteMode::Always);
    xml.saveInteger(u"energyt", LEnergyTypeIndex);
    twBase::Save(xml);
}

bool twAttributObjekt::Load(MXmlArchive &xml)
{
    const QString versionText = loadVersion();
    const int version = FileVersionToInt(versionText, kCurrentFileVersion);
    const bool current = version >= kCurrentFileVersion || whileUndoRedo();
    xml.readString(u"name", LName);
    LAnzahl = readInt(xml, u"ct", 0);
    LiTextureIDREF = readInt(xml, u"textureidref", -1);
    LKartierungNr = readInt(xml, u"mapping", 0);
    LKartierung2Nr = readInt(xml, u"mapping2", -1);
    LAbzug.Typ = MSurfaceTypeTyp(readInt(xml, u"deduction", 1));
    if (current) {
        LAbzug.Ref = readInt(xml, u"deductionr", -1);
        lElementCategory = MElementKategorie(readInt(xml, u"category", int(MElementKategorie::KatFlaechen)));
    } else {
        LAbzug.Ref = -1;
        lElementCategory
            = version == 2008 ? MElementKategorie::KatViewColor2008 : MElementKategorie::noneKat2007;
    }
    if (FileVersionToInt(versionText, kCurrentFileVersion) < 2)
        LAbzug.Typ = MSurfaceTypeTyp::FlNormal;
    LWichtung = MWichtung(readInt(xml, u"portion", 0));
    bool fixedFlag = false;
    LFixed = xml.readBool(u"fixed", fixedFlag) && fixedFlag;
    LAuswertungsGruppierungsNr = readInt(xml, u"groupname", 0);
    LConstructionCommand
        = IEVect_vx10Command(readInt(xml, u"ccommand", int(IEVect_vx10Command::vx10_unbekannt)));
    LEnergyTypeIndex = readInt(xml, u"energyt", 0);
    return twBase::Load(xml);
}

std::unique_ptr<MHistoryPaket> twAttributObjekt::CreateHistoryPackage()
{
    std::unique_ptr<MHistoryPaket> package = twBase::CreateHistoryPackage();
    package->ObjectName = getName();
    return package;
}

void twAttributObjekt::Utilize(MAusgabeobjekt &result)
{
    result.ConstructionCommand = LConstructionCommand;
    result.AuswertungsGruppierungsNR = LAuswertungsGruppierungsNr;
}

void twAttributObjekt::solveCategoryRAVOK3()
{
    if (lElementCategory != MElementKategorie::KatViewColor2008)
        return;
    switch (getRaumelementeTyp()) {
    case MRaumElemente::rePunkt:
    case MRaumElemente::reLinie:
    case MRaumElemente::reHLinie:
    case MRaumElemente::reText:
    case MRaumElemente::reParalleleKontur:
        lElementCategory = MElementKategorie::KatKonstruktion;
        break;
    default:
        lElementCategory = MElementKategorie::KatFlaechen;
        break;
    }
}

bool twAttributObjekt::isCalibrationLine(IEVect_vx10Command cc)
{
    return int(cc) >= int(IEVect_vx10Command::vx10_Kalibrierung_X)
        && int(cc) <= int(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
}

bool twAttributObjekt::isCalibrationElement(IEVect_vx10Command cc)
{
    return int(cc) >= int(IEVect_vx10Command::vx10_Kalibrierung_Helpline)
        && int(cc) <= int(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
}

QString twAttributObjekt::Name4StatusInfo(const QString &aName) const
{
    QString name = aName.isEmpty() ? getName() : aName;
    name.remove(QRegularExpression(QStringLiteral("[0-9]")));
    return name;
}
