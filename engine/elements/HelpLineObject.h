#pragma once

// The construction aid line ("construction_line"), drawn across the picture
// with the help-line priority and reported without a length; by two points
// or by three, the third giving a parallel offset. The project merges help
// lines into points where they cross.

#include "engine/elements/ConstructionLineObject.h"

class twHelpLineObject : public twConstructionLineObject
{
public:
    explicit twHelpLineObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekHelpLineObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reHLinie;
    }
    int getGroupCard() const override { return 65; }
    MKartierungEintrag getKartierung() const override;
    MKartierungEintrag getKartierung2() const override;
    QString getStatusInfoString(const MPunkt &offset) override;
    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    using twConstructionLineObject::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    void UpdateLast(const PointArray &Punkte) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    using twConstructionLineObject::Utilize;
    // The base's record without a length.
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;

    // What the project's merging reads and sets.
    QList<twAttributObjekt *> *Schnittpunktliste() override { return &m_crossings; }
    bool helpLineReady() const override { return Ready; }
    bool doCalcMergedHelplines() const override { return m_doCalcMergedHelplines; }
    void setDoCalcMergedHelplines(bool value) override { m_doCalcMergedHelplines = value; }

    bool dontCatch = false;
    bool checkBounds = false;
    bool Ready = false;
    CommonStructs::TColor temporaryColor = 0;
    Qt::PenStyle tempLineStyle = Qt::SolidLine;
    int tempLineSize = 1;

private:
    // Border width 0 for a solid line, 1 for any other style.
    MKartierungEintrag helpLineEntry(MKartierungEintrag k) const;

    bool m_doCalcMergedHelplines = true;
    // The crossing points, items of the same container (not owned).
    QList<twAttributObjekt *> m_crossings;
};
