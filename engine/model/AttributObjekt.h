#pragma once

// The user-facing attributes of every element: name, count, mapping numbers,
// deduction, weighting, fixed flag, evaluation group, category, construction
// command, energy type and texture reference, and their XML attributes.
// The per-element special mappings and the texture object join with the
// mapping manager and the texture library.

#include "engine/model/Base.h"

class twAttributObjekt : public twBase
{
public:
    explicit twAttributObjekt(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    // A calibration element's flags also set its command to vx10_Kalibrierung.
    void addTemporaryInformation(const QString &Value) override;
    void Assign(const temporaryInformationClass *Src) override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void setzeStatus(const CommonStructs::MStatusInfo &NewState) override { SetState(NewState); }
    // The base package with the element's name.
    std::unique_ptr<MHistoryPaket> CreateHistoryPackage() override;
    using twBase::Utilize;
    // Fills the command and the evaluation group of the result.
    virtual void Utilize(CommonStructs::MAusgabeobjekt &result);

    virtual CommonStructs::MWichtung GetWichtung() const { return LWichtung; }
    virtual QString getLyricName() const { return LName; }
    virtual QString getName() const { return LName; }
    virtual int getKartierungNr() const { return LKartierungNr; }
    virtual int getKartierung2Nr() const { return LKartierung2Nr; }
    virtual void Setabzug(const CommonStructs::MFlaechenstil &value) { LAbzug = value; }
    virtual void SetWichtung(CommonStructs::MWichtung value) { LWichtung = value; }
    virtual void Setname(const QString &value) { LName = value; }
    virtual void setKartierungNr(int n) { LKartierungNr = n; }
    virtual void setKartierung2Nr(int n) { LKartierung2Nr = n; }
    virtual void setConstructionCommand(CommonStructs::IEVect_vx10Command cc) { LConstructionCommand = cc; }
    virtual CommonStructs::IEVect_vx10Command getConstructionCommand() const { return LConstructionCommand; }
    virtual int getGroupCard() const { return getKartierungNr(); }
    // Category KatViewColor2008 of old files: line-like kinds become
    // construction, all others areas.
    virtual void solveCategoryRAVOK3();

    // Commands 47 .. 51 and 46 .. 51.
    static bool isCalibrationLine(CommonStructs::IEVect_vx10Command cc);
    static bool isCalibrationElement(CommonStructs::IEVect_vx10Command cc);
    // aName, or the element's name when it is empty, without digits.
    QString Name4StatusInfo(const QString &aName) const;

    const CommonStructs::MFlaechenstil &abzug() const { return LAbzug; }
    bool fixed() const { return LFixed; }
    void setFixed(bool value) { LFixed = value; }
    int Anzahl() const { return LAnzahl; }
    void setAnzahl(int value) { LAnzahl = value; }
    int TextureIDREF() const { return LiTextureIDREF; }
    void setTextureIDREF(int value) { LiTextureIDREF = value; }
    CommonStructs::MElementKategorie ElementCategory() const { return lElementCategory; }
    void SetElementCategory(CommonStructs::MElementKategorie value) { lElementCategory = value; }
    int AuswertungsGruppierungsNr() const { return LAuswertungsGruppierungsNr; }
    void setAuswertungsGruppierungsNr(int value) { LAuswertungsGruppierungsNr = value; }
    int EnergyTypeIndex() const { return LEnergyTypeIndex; }
    void setEnergyTypeIndex(int value) { LEnergyTypeIndex = value; }
    bool PenStyleClear() const { return lPenStyleClear; }
    void setPenStyleClear(bool value) { lPenStyleClear = value; }

protected:
    CommonStructs::MFlaechenstil LAbzug;
    CommonStructs::MWichtung LWichtung = CommonStructs::MWichtung::wicht0;
    bool lPenStyleClear = false;
    bool lrerenderSolarBitmap = false;
    bool lConstuctionHelperUsed = false;
    bool LFixed = false;
    QString LName;
    int LEnergyTypeIndex = 0;
    int LAuswertungsGruppierungsNr = 0;
    int LKartierungNr = -1;
    int LKartierung2Nr = -1;
    int LiTextureIDREF = -1;
    int LAnzahl = 1;
    CommonStructs::MParams LDrawParams;
    CommonStructs::MElementKategorie lElementCategory = CommonStructs::MElementKategorie::KatKonstruktion;
    CommonStructs::IEVect_vx10Command LConstructionCommand
        = CommonStructs::IEVect_vx10Command::vx10_Programmsteuerung;
};
