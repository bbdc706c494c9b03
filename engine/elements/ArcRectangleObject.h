#pragma once

// A rectangle topped by a circular arc ("arcrectangle"): the outline of
// arched windows, doors and openings. It builds a rectangle and an arc on
// the rectangle's side R2-R3 as its two sub-elements and passes mappings,
// names, state and transformations on to them.

#include "engine/elements/RoomElementContainer.h"

class twArcObject;
class twRectangleObject;

class twArcRectangleObject : public twRoomElementContainer
{
public:
    explicit twArcRectangleObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekArcRectangleObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reBogenRechteck;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // Two clicked corners and the arc point, or (loading) R0, R1, R2 and A3.
    void UpdateLast(const PointArray &Punkte) override;
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void SetAppearanceChanged(bool Value) override;
    void UpdateDrawObject(bool forceUpdate) override;

    // ---- transformations: own points, then the parts ----------------------------
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void flipx(double maxx, bool All) override;
    void flipy(double maxy, bool All) override;
    void saveactPointStatforHistory() override;
    void DoOperation(const MHistoryPaket &package, bool Invers) override;

    // ---- measures -----------------------------------------------------------
    double GetLength() override;
    double GetSupportHeight() const;
    double GetHeight() override;
    double GetBaseArea() override;
    double GetBaseCircumference() override;
    bool GetDimensions(double &Width, double &Height, double &Height2) override;
    double Bogenradius() const;
    double Bogenlaenge() const;
    double Stuetzhoehe() const;
    bool IsAreaElement() const override { return true; }
    using twRoomElementContainer::isInside;
    bool isInside(const MPunkt &p) override;
    bool isFullyInside(twAttributObjekt *RE) override;
    bool allPointsequalState() const override;
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override;
    using twRoomElementContainer::Constraints;
    void Constraints(MPunkt &minp, MPunkt &maxp) override;
    // The arc's outline framed by the rectangle corners beside its ends.
    PointArray getPoints() override;
    void AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste_) override;

    // ---- mappings, names and commands reach the parts -------------------------------
    void setKartierung(const MKartierungEintrag &val) override;
    void setKartierung2(const MKartierungEintrag &val) override;
    void setKartierungNr(int n) override;
    void setKartierung2Nr(int n) override;
    void setsonderKartierung(const MKartierungEintrag &value) override;
    void setsonderKartierung2(const MKartierungEintrag &value) override;
    bool hasSonderKartierung() const override;
    bool hasSonderKartierung2() const override;
    void setConstructionCommand(CommonStructs::IEVect_vx10Command cc) override;
    void Setname(const QString &value) override;
    void setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
        CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
        bool isRestoreAction) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;

    // ---- texts and evaluation ---------------------------------------------------------
    using twRoomElementContainer::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    QString getStatusInfoString(const MPunkt &offset) override;
    QString getShortInformation();
    QString Breite2Excel(Excel excel, bool uebergeben) override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    QString getLaenge2ExcelCaption() const override { return tr("Höhe"); }
    bool getBezeichnung2ExcelEnabled() const override { return true; }
    bool getBreite2ExcelEnabled() const override { return true; }
    bool getLaenge2ExcelEnabled() const override { return true; }
    bool getUmfang2ExcelEnabled() const override { return true; }
    bool getGrundflaeche2ExcelEnabled() const override { return true; }
    using twRoomElementContainer::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;

    twRectangleObject *rectanglePart() const { return theRect; }
    twArcObject *arcPart() const { return theArc; }

    bool whileLoading = false;

private:
    bool hasParts() const { return theRect && theArc; }
    // The rectangle's corner i (R0 .. R3).
    MPunkt corner(int i) const;
    void hidePartEdges();
    // The rectangle part, then the arc part, when present.
    template <typename F>
    void forEachPart(F f);
    template <typename Transform>
    void transformParts(bool onlySelected, Transform transform);

    // Sub-elements of the container (owned there).
    twRectangleObject *theRect = nullptr;
    twArcObject *theArc = nullptr;
};
