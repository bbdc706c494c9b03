#pragma once

// The closed four-corner area ("quadrangle"): area, circumference, width
// and height, corners recomputed from typed sides, diagonals and angles by
// the quadrangle solver, and the name prefix "Viereck" or "Rechteck" kept in
// step with the shape. Rectangles and the calibration rectangle are stored
// in this form.

#include "engine/elements/ElementaryForm.h"

class twQuadrangleObject : public twElementaryForm
{
public:
    explicit twQuadrangleObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekQuadrangleObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reRechteck;
    }

    // The elementary form's and FatHighlight.
    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // A move or mirroring that leaves no regular quadrangle is undone.
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    // Four corners: sides 0-3, the area 4, the name label and, for a
    // deduction with a second mapping, a second area.
    void UpdateLast(const PointArray &Punkte) override;
    double GetBaseArea() override;
    double GetBaseCircumference() override;
    double GetHeight() override;
    bool IsAreaElement() const override { return true; }
    // Solves the corners when exactly five values are measured or
    // calculated.
    void TryToSolve() override;

    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    QString getStatusInfoString(const MPunkt &offset) override;
    using twElementaryForm::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    QString Breite2Excel(Excel excel, bool uebergeben) override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    bool getBreite2ExcelEnabled() const override { return true; }
    bool getLaenge2ExcelEnabled() const override { return true; }
    bool getUmfang2ExcelEnabled() const override { return true; }
    bool getGrundflaeche2ExcelEnabled() const override { return true; }

    // No effect here; the rectangle sets its width and height.
    virtual void SetWidth(double w) { Q_UNUSED(w); }
    virtual void SetHeight(double h) { Q_UNUSED(h); }

    double getWidth() const;
    void NewWidth(double w);
    void NewHeight(double h);
    bool IsRectangle() const;
    enum class MCalOptions : std::uint8_t { calNone, calWidth, calHeight };
    // Side 0 (width) or side 1 (height) drawn fat, the others inactive.
    void ShowCalSides(MCalOptions CalOptions);
    // "Viereck ..." becomes "Rechteck ..." when the corners form a
    // rectangle, and back; the calibration rectangle keeps its name.
    void UpdateRectangleName();

    // The name of the calibration rectangle in the current language.
    static QString calibrationRectangleName();

    // The next drawn edge is drawn fat.
    bool FatHighlight = false;

protected:
    bool hasFourPoints() const { return PointCount() >= 4; }
    double side(int i) const;
    // Side sideIndex and its opposite get newLength along their directions.
    void stretchSides(int sideIndex, double newLength);
    void writeEdges();
    void clearEdges();
    // Puts the corners back when they no longer form a regular quadrangle.
    void keepRegular(const std::vector<MXPunkt> &before);
};
