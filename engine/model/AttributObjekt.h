#pragma once

// The user-facing attributes of every element: name, count, mapping numbers,
// deduction, weighting, fixed flag, evaluation group, category, construction
// command, energy type and texture reference, and their XML attributes.
// Special mappings are mappings an element carries itself; their numbers
// (125 and more) are kept in use by the mapping manager.

#include "engine/files/ItemTexture.h"
#include "engine/files/KartierungEintrag.h"
#include "engine/model/Base.h"

#include <optional>

class twCollectedPointList;
struct MPlaceFormInformation;

class twAttributObjekt : public twBase
{
public:
    explicit twAttributObjekt(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    // Releases the numbers of the special mappings.
    ~twAttributObjekt() override;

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

    // ---- new virtual operations, in slot order -------------------------------
    virtual CommonStructs::MWichtung GetWichtung() const { return LWichtung; }
    virtual QString getLyricName() const { return LName; }
    virtual QString getName() const { return LName; }
    // The special mapping, else the manager's entry of the mapping number
    // (an empty entry for a negative number); drawn filled as the front
    // end's fill switch says, with a border of at least 1.
    virtual MKartierungEintrag getKartierung() const;
    virtual MKartierungEintrag getKartierung2() const;
    // The special mapping's number when there is one.
    virtual int getKartierungNr() const;
    virtual int getKartierung2Nr() const;
    // A copy of the special mapping; an empty entry without one.
    virtual MKartierungEintrag getsonderKartierung() const;
    virtual MKartierungEintrag getsonderKartierung2() const;
    virtual void Setabzug(const CommonStructs::MFlaechenstil &value) { LAbzug = value; }
    virtual void SetWichtung(CommonStructs::MWichtung value) { LWichtung = value; }
    virtual void Setname(const QString &value)
    {
        LName = value;
        NamesChanged();
    }
    // Writes the changed entry back. Without a special mapping of its own the
    // entry becomes one, so the element shows the change and the shared
    // table entry stays as it is.
    virtual void setKartierung(const MKartierungEintrag &val);
    virtual void setKartierung2(const MKartierungEintrag &val);
    // A number that is no special number of the manager drops the special
    // mapping (releasing its number).
    virtual void setKartierungNr(int n);
    virtual void setKartierung2Nr(int n);
    // A plain or plain-plus-deduction area whose value has another number
    // than the stored one gets a fresh special number.
    virtual void setsonderKartierung(const MKartierungEintrag &value);
    // The same without the test of the deduction type.
    virtual void setsonderKartierung2(const MKartierungEintrag &value);
    virtual void setConstructionCommand(CommonStructs::IEVect_vx10Command cc) { LConstructionCommand = cc; }
    virtual CommonStructs::IEVect_vx10Command getConstructionCommand() const { return LConstructionCommand; }
    virtual bool hasSonderKartierung() const { return LsonderKartierung.has_value(); }
    virtual bool hasSonderKartierung2() const { return LsonderKartierung2.has_value(); }
    virtual int getGroupCard() const { return getKartierungNr(); }
    // Category KatViewColor2008 of old files: line-like kinds become
    // construction, all others areas.
    virtual void solveCategoryRAVOK3();
    // Like setsonderKartierung, but the fresh number is drawn when the
    // value has none (-1).
    virtual void setzesonderKartierung(const MKartierungEintrag &value);

    // The texture reference or the texture of the element's mapping.
    virtual bool isTextureUsed(int TextureID) const;
    // The element's own preview while it is placed at the cursor (world
    // coordinates): polylines appended to PaintPoints; none here.
    virtual void getPreview(const MPunkt &cursor, const twCollectedPointList *CollectedPointList,
        std::vector<std::vector<MPunkt>> &PaintPoints, const MPlaceFormInformation &PlaceFormInformation)
    {
        Q_UNUSED(cursor);
        Q_UNUSED(CollectedPointList);
        Q_UNUSED(PaintPoints);
        Q_UNUSED(PlaceFormInformation);
    }
    twItemTexture &Texture() { return LTexture; }
    const twItemTexture &Texture() const { return LTexture; }

    // Counts the changes that can change what a scan of element names
    // finds: a name set, assigned or loaded, an element freed, added to or
    // taken from a container. Caches of names compare it.
    static quint64 NamesRevision() { return s_namesRevision; }
    static void NamesChanged() { ++s_namesRevision; }

    // Commands 47 .. 51 and 46 .. 51.
    static bool isCalibrationLine(CommonStructs::IEVect_vx10Command cc);
    static bool isCalibrationElement(CommonStructs::IEVect_vx10Command cc);
    // aName, or the element's name when it is empty, without digits.
    QString Name4StatusInfo(const QString &aName) const;

    // The special mapping given by the predecessor migration: a kind and a
    // mapping number (kind 0: none).
    struct MSpecialMapping
    {
        int Kind = 0;
        int Nr = -1;
        bool operator==(const MSpecialMapping &) const = default;
    };
    const MSpecialMapping &SpecialMapping() const { return LSpecialMapping; }
    void setSpecialMapping(const MSpecialMapping &value) { LSpecialMapping = value; }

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
    bool rerenderSolarBitmap() const { return lrerenderSolarBitmap; }
    void setRerenderSolarBitmap(bool value) { lrerenderSolarBitmap = value; }
    bool ConstuctionHelperUsed() const { return lConstuctionHelperUsed; }
    void setConstuctionHelperUsed(bool value) { lConstuctionHelperUsed = value; }
    const CommonStructs::MParams &DrawParams() const { return LDrawParams; }
    void setDrawParams(const CommonStructs::MParams &value) { LDrawParams = value; }

private:
    static inline quint64 s_namesRevision = 0;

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
    std::optional<MKartierungEintrag> LsonderKartierung;
    std::optional<MKartierungEintrag> LsonderKartierung2;
    twItemTexture LTexture {this};
    MSpecialMapping LSpecialMapping;

private:
    // Stores value as a special mapping; a fresh number when drawFresh.
    static void storeSpecial(
        std::optional<MKartierungEintrag> &slot, MKartierungEintrag value, bool drawFresh);
    static void dropSpecial(std::optional<MKartierungEintrag> &slot);
    bool plainArea() const;
    MKartierungEintrag effective(const std::optional<MKartierungEintrag> &special, int nr) const;
};
