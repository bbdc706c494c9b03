#pragma once

// The arc through three points ("arc"): P0 and P1 are the ends of its
// chord, P2 lies on the arc. It measures arc length, chord, radius,
// sagitta and the area of the segment between arc and chord, and is the
// arc part of the arc rectangle.

#include "engine/elements/TriangleObject.h"

#include <array>
#include <optional>

// How fit an arc is for the curvature correction of a picture.
enum class MBogenFehler : std::uint8_t { bogOk, bogZuFlach, bogZuRund, bogInnen };

class twArcObject : public twTriangleObject
{
public:
    explicit twArcObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekArcObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reBogen;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    // Arc entry 0 over the points 0, 2, 1 and the chord 0-1 as entry 1.
    void UpdateLast(const PointArray &Punkte) override;
    // The same with the chord entry only when mitGrundLinie.
    void UpdateLast(const PointArray &Punkte, bool withChord);

    // ---- measures ---------------------------------------------------------------
    double GetBaseArea() override;
    double GetBaseCircumference() override;
    double GetHeight() override { return Stuetzhoehe(); }
    double GetLength() override { return getDistanceBetweenConstructionPoints(); }
    bool IsAreaElement() const override { return true; }
    double getDistanceBetweenConstructionPoints() const;
    double getRadius() const;
    // 0 when two of the three points are equal.
    static double getRadius(const PointArray &points);
    double GetArcLength() const;
    double Stuetzhoehe();
    // The centre of the arc; the arc is kept in Hilfsbogen.
    MPunkt GetMidPoint();
    CommonStructs::MBogen getAsMBogen() const;
    MBogenFehler Regular(const MPunkt &ImageSize) const;

    // ---- outlines ---------------------------------------------------------------
    // The 18-point outline of the segment.
    PointArray getPoints() override;
    void getSurrounding(MPunkt &minp, MPunkt &maxp) override;
    using twTriangleObject::Constraints;
    void Constraints(MPunkt &minp, MPunkt &maxp) override;
    using twTriangleObject::isInside;
    bool isInside(const MPunkt &p) override;
    bool laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete) override;
    // Drops the cached 90-point outline.
    void pastequalization();

    // ---- drawing, texts and evaluation ---------------------------------------------
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    using twTriangleObject::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    QString getStatusInfoString(const MPunkt &offset) override;
    QString Breite2Excel(Excel excel, bool uebergeben) override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    QString getBreite2ExcelCaption() const override { return tr("Sehne"); }
    QString getLaenge2ExcelCaption() const override { return tr("Bogenlänge"); }
    bool getBreite2ExcelEnabled() const override { return true; }
    bool getLaenge2ExcelEnabled() const override { return true; }
    bool getUmfang2ExcelEnabled() const override { return true; }
    bool getGrundflaeche2ExcelEnabled() const override { return true; }
    using twTriangleObject::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;

    // ---- fills ------------------------------------------------------------------
    void setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
        CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
        bool isRestoreAction) override;
    // Removes the arc entries whose specialized flag is the argument.
    void deleteArea(bool specialized) override;
    // Shows or hides the arc entries.
    void setAreasVisible(bool visible) override;

    // The arc last computed by GetMidPoint.
    CommonStructs::MBogen Hilfsbogen;
    // Centre and angle step of the last 90-point outline.
    MPunkt Mittelpunkt;
    double Winkel = 0;
    // The chord belongs to the drawn arc.
    bool mitGrundLinie = true;

    // Whether a 90-point outline is cached (for tests of the cache).
    bool hasCachedOutline() const { return PHilfsbogen.has_value(); }

protected:
    // The outline of n points: P4, its turns towards p3, and P4 again.
    PointArray outline(const CommonStructs::MBogen &arc, int n, bool keep);
    // The cached 90-point outline, made again when the points moved.
    const PointArray &outline90();
    bool hasThreePoints() const { return PointCount() >= 3; }
    std::array<MPunkt, 3> threePoints() const;

private:
    struct CachedArc
    {
        CommonStructs::MBogen arc;
        std::array<MPunkt, 3> points;
        PointArray outline;
    };
    std::optional<CachedArc> PHilfsbogen;
};
