#pragma once

// The straight measured line between two points ("line"); also the base of
// the help line and the text-bearing kinds. Calibration lines report the
// nominal sizes entered for the calibration instead of their own length.

#include "engine/elements/ElementaryForm.h"

class twConstructionLineObject : public twElementaryForm
{
public:
    explicit twConstructionLineObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekConstructionLineObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reLinie;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void UpdateLast(const PointArray &Punkte) override;
    double GetBaseArea() override { return 0; }
    double GetLength() override;
    bool isInside(const MPunkt &) override { return false; }
    bool onEdge(const MPunkt &) override { return false; }
    QString getLyricName() const override;
    QString getName() const override;
    MKartierungEintrag getKartierung2() const override;
    int getGroupCard() const override { return 61; }
    QString getStatusInfoString(const MPunkt &offset) override;
    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    using twElementaryForm::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    bool getLaenge2ExcelEnabled() const override { return true; }
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    void TryToSolve() override;

    // Point 1 moves along the line so that its length becomes w; a line
    // whose points coincide has no direction and stays.
    virtual void NewLength(double w);
    // Draw with Para instead of the settings' line parameters.
    void DrawNowSo(const CommonStructs::MParams &Para);

    int LinientypIndex() const { return LLinientypIndex; }
    void setLinientypIndex(int value) { LLinientypIndex = value; }
    int StrichstaerkeIndex() const { return LStrichstaerkeIndex; }
    void setStrichstaerkeIndex(int value) { LStrichstaerkeIndex = value; }

protected:
    // The plain line with its label: Assign and Load of the derived kinds.
    void loadLine(vxstXMLarchive::MXmlArchive &xml, bool &result);
    QString coordinates(double x, double y) const;

    bool LUseNonSettingsParams = false;
    CommonStructs::MParams LParams;
    int LLinientypIndex = -1;
    int LStrichstaerkeIndex = -1;
};
