#include "engine/model/AttributObjekt.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementServices.h"
#include "engine/view/ProjectManagement.h"

#include <QRegularExpression>

#include <algorithm>

using namespace CommonStructs;
using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

namespace {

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

// The special mapping of a child element "spmapping" or "spmapping2" when
// it is the next element; its number is announced to the manager.
std::optional<MKartierungEintrag> loadSpecial(MXmlArchive &xml, QAnyStringView name)
{
    if (!xml.readElemOpen(name))
        return std::nullopt;
    std::optional<MKartierungEintrag> special;
    if (const pugi::xml_node mapping = xml.GetCurrNode().child("mapping")) {
        special = twvxLoadSaveClass::loadaMappingFromXML(mapping, -1);
        if (vx09Kartierungsverwaltung *manager = getKartierungsverwaltung())
            manager->SonderKartLoaded(special->CommonData.Nr);
    }
    xml.readElemClose();
    return special;
}

void saveSpecial(MXmlArchive &xml, QAnyStringView name, const std::optional<MKartierungEintrag> &special)
{
    if (!special)
        return;
    xml.writeElemOpen(name);
    twvxLoadSaveClass::saveaMappingToXML(xml, *special);
    xml.writeElemClose();
}

// The energy type named by the first two letters of "element_type_eb" in
// files before 2013; -1 when the attribute is missing.
int oldEnergyType(const MXmlArchive &xml)
{
    QString name;
    if (!xml.ReadAttrib("element_type_eb", name))
        return -1;
    twSettings *settings = GetSettings();
    return settings ? FindEnergyTypeIndex(name.left(2), settings->oEnergyTypeGroup) : 0;
}

} // namespace

twAttributObjekt::twAttributObjekt(vxZeichenObjekt_InteractionClass *DrawObj) : twBase(DrawObj)
{
    LAbzug.Typ = MSurfaceTypeTyp::FlNormal;
}

twAttributObjekt::~twAttributObjekt()
{
    dropSpecial(LsonderKartierung);
    dropSpecial(LsonderKartierung2);
    NamesChanged();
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
    if (!src || src == this)
        return;
    LAbzug = src->LAbzug;
    LWichtung = src->LWichtung;
    lPenStyleClear = src->lPenStyleClear;
    lrerenderSolarBitmap = src->lrerenderSolarBitmap;
    lConstuctionHelperUsed = src->lConstuctionHelperUsed;
    LFixed = src->LFixed;
    LName = src->LName;
    NamesChanged();
    LEnergyTypeIndex = src->LEnergyTypeIndex;
    LAuswertungsGruppierungsNr = src->LAuswertungsGruppierungsNr;
    LKartierungNr = src->LKartierungNr;
    LKartierung2Nr = src->LKartierung2Nr;
    LiTextureIDREF = src->LiTextureIDREF;
    LAnzahl = src->LAnzahl;
    LDrawParams = src->LDrawParams;
    lElementCategory = src->lElementCategory;
    LConstructionCommand = src->LConstructionCommand;
    // Each holder of a special number keeps it in use in the manager, so
    // that freeing a copy does not free the number of the original.
    dropSpecial(LsonderKartierung);
    dropSpecial(LsonderKartierung2);
    LsonderKartierung = src->LsonderKartierung;
    LsonderKartierung2 = src->LsonderKartierung2;
    if (vx09Kartierungsverwaltung *manager = getKartierungsverwaltung()) {
        for (const auto *special : {&LsonderKartierung, &LsonderKartierung2}) {
            if (*special)
                manager->SonderKartLoaded((*special)->CommonData.Nr);
        }
    }
    LTexture.Assign(src->LTexture);
}

void twAttributObjekt::Save(MXmlArchive &xml)
{
    xml.saveString("name", LName);
    xml.saveInteger("ct", LAnzahl);
    // Values whose readers fall back to something other than 0 are always
    // written, so that they load back as saved.
    xml.saveInteger("textureidref", LiTextureIDREF, MWriteMode::Always);
    xml.saveInteger("mapping", LKartierungNr);
    xml.saveInteger("mapping2", LKartierung2Nr, MWriteMode::Always);
    xml.saveInteger("deduction", int(LAbzug.Typ), MWriteMode::Always);
    xml.saveInteger("deductionr", LAbzug.Ref, MWriteMode::Always);
    xml.saveInteger("portion", int(LWichtung));
    xml.saveBool("fixed", LFixed);
    xml.saveInteger("groupname", LAuswertungsGruppierungsNr);
    xml.saveInteger("category", int(lElementCategory), MWriteMode::Always);
    xml.saveInteger("ccommand", int(LConstructionCommand), MWriteMode::Always);
    xml.saveInteger("energyt", LEnergyTypeIndex);
    saveSpecial(xml, "spmapping", LsonderKartierung);
    saveSpecial(xml, "spmapping2", LsonderKartierung2);
    LTexture.save(xml);
    twBase::Save(xml);
}

bool twAttributObjekt::Load(MXmlArchive &xml)
{
    const int version = elementservices::loadedFileVersion();
    const bool current = version >= vxKonstanten::ProjectFileVersion || whileUndoRedo();
    xml.readString("name", LName);
    NamesChanged();
    LAnzahl = readInt(xml, "ct", 0);
    LiTextureIDREF = readInt(xml, "textureidref", -1);
    LKartierungNr = readInt(xml, "mapping", 0);
    LKartierung2Nr = readInt(xml, "mapping2", -1);
    LAbzug.Typ = MSurfaceTypeTyp(readInt(xml, "deduction", 1));
    if (current) {
        LAbzug.Ref = readInt(xml, "deductionr", -1);
        lElementCategory = MElementKategorie(readInt(xml, "category", int(MElementKategorie::KatFlaechen)));
    } else {
        LAbzug.Ref = -1;
        lElementCategory
            = version == 2008 ? MElementKategorie::KatViewColor2008 : MElementKategorie::noneKat2007;
    }
    if (version < 2)
        LAbzug.Typ = MSurfaceTypeTyp::FlNormal;
    LWichtung = MWichtung(readInt(xml, "portion", 0));
    bool fixedFlag = false;
    LFixed = xml.readBool("fixed", fixedFlag) && fixedFlag;
    LAuswertungsGruppierungsNr = readInt(xml, "groupname", 0);
    LConstructionCommand
        = IEVect_vx10Command(readInt(xml, "ccommand", int(IEVect_vx10Command::vx10_unbekannt)));
    // Undo and redo read texts of this version whatever file was loaded.
    LEnergyTypeIndex = current ? readInt(xml, "energyt", 0) : oldEnergyType(xml);
    dropSpecial(LsonderKartierung);
    dropSpecial(LsonderKartierung2);
    LsonderKartierung = loadSpecial(xml, "spmapping");
    LsonderKartierung2 = loadSpecial(xml, "spmapping2");
    LTexture.load(xml);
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

MKartierungEintrag twAttributObjekt::effective(const std::optional<MKartierungEintrag> &special, int nr) const
{
    // Built in place: drawing asks for it for every entry of every element.
    const vx09Kartierungsverwaltung *manager = special || nr < 0 ? nullptr : getKartierungsverwaltung();
    MKartierungEintrag k = special ? *special : manager ? manager->GetKartierung(nr) : MKartierungEintrag {};
    const twFrontEndClass *frontEnd = getFrontEnd();
    k.GDIDisplay.FuellungAn = frontEnd && frontEnd->GetFillingOn();
    k.CommonData.RandStaerke = std::max(k.CommonData.RandStaerke, 1);
    return k;
}

MKartierungEintrag twAttributObjekt::getKartierung() const
{
    return effective(LsonderKartierung, getKartierungNr());
}

MKartierungEintrag twAttributObjekt::getKartierung2() const
{
    return effective(LsonderKartierung2, getKartierung2Nr());
}

int twAttributObjekt::getKartierungNr() const
{
    return LsonderKartierung ? LsonderKartierung->CommonData.Nr : LKartierungNr;
}

int twAttributObjekt::getKartierung2Nr() const
{
    return LsonderKartierung2 ? LsonderKartierung2->CommonData.Nr : LKartierung2Nr;
}

MKartierungEintrag twAttributObjekt::getsonderKartierung() const
{
    return LsonderKartierung.value_or(MKartierungEintrag {});
}

MKartierungEintrag twAttributObjekt::getsonderKartierung2() const
{
    return LsonderKartierung2.value_or(MKartierungEintrag {});
}

void twAttributObjekt::setKartierung(const MKartierungEintrag &val)
{
    setsonderKartierung(val);
}

void twAttributObjekt::setKartierung2(const MKartierungEintrag &val)
{
    setsonderKartierung2(val);
}

void twAttributObjekt::setKartierungNr(int n)
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    if (!manager || !manager->isSonderKartierungNr(n))
        dropSpecial(LsonderKartierung);
    LKartierungNr = n;
}

void twAttributObjekt::setKartierung2Nr(int n)
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    if (!manager || !manager->isSonderKartierungNr(n))
        dropSpecial(LsonderKartierung2);
    LKartierung2Nr = n;
}

bool twAttributObjekt::plainArea() const
{
    return LAbzug.Typ == MSurfaceTypeTyp::FlNormal
        || LAbzug.Typ == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

void twAttributObjekt::setsonderKartierung(const MKartierungEintrag &value)
{
    const int stored = LsonderKartierung ? LsonderKartierung->CommonData.Nr : -1;
    storeSpecial(LsonderKartierung, value, plainArea() && value.CommonData.Nr != stored);
}

void twAttributObjekt::setsonderKartierung2(const MKartierungEintrag &value)
{
    const int stored = LsonderKartierung2 ? LsonderKartierung2->CommonData.Nr : -1;
    storeSpecial(LsonderKartierung2, value, value.CommonData.Nr != stored);
}

void twAttributObjekt::setzesonderKartierung(const MKartierungEintrag &value)
{
    storeSpecial(LsonderKartierung, value, plainArea() && value.CommonData.Nr == -1);
}

void twAttributObjekt::storeSpecial(
    std::optional<MKartierungEintrag> &slot, MKartierungEintrag value, bool drawFresh)
{
    if (drawFresh) {
        if (vx09Kartierungsverwaltung *manager = getKartierungsverwaltung())
            value.CommonData.Nr = manager->getUniqueMappingNr();
    }
    slot = value;
}

void twAttributObjekt::dropSpecial(std::optional<MKartierungEintrag> &slot)
{
    if (!slot)
        return;
    if (vx09Kartierungsverwaltung *manager = getKartierungsverwaltung())
        manager->deleteSonderKartNr(slot->CommonData.Nr);
    slot.reset();
}

bool twAttributObjekt::isTextureUsed(int TextureID) const
{
    return TextureID == LiTextureIDREF || TextureID == getKartierung().TextureDisplay.TextureIDREF;
}
