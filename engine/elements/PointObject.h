#pragma once

// A single measured point ("point"), and the crossing point of help lines
// that the project makes (a help-line point, neither saved nor evaluated).

#include "engine/model/RoomElement.h"

class twPointObject : public twRoomelement
{
public:
    explicit twPointObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    ~twPointObject() override;

    bool isPointObject() const override { return true; }
    bool isHelpLinePoint() const override { return HelpLinePoint; }
    void setHelpLineCrossing(const QString &parents) override;
    bool intercept() const override { return m_intercept; }
    void setVisible(bool value) override { visible = value; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::rePunkt;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    void ExportData(QObject *, bool, MExportType) override { }
    using twRoomelement::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    bool isInside(const MPunkt &) override { return false; }
    bool onEdge(const MPunkt &) override { return false; }
    QString getStatusInfoString(const MPunkt &offset) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    QString Breite2Excel(Excel excel, bool uebergeben) override;
    QString getBreite2ExcelCaption() const override { return tr("Koordinaten"); }
    bool getBreite2ExcelEnabled() const override { return true; }
    using twRoomelement::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;

    // The point's surface handle; -1 when it is not drawn.
    int drawIndex() const { return PIndex; }
    MPunkt position() const { return LPoints.empty() ? MPunktNull : LPoints.front().Punkt; }

    bool visible = true;
    bool HelpLinePoint = false;
    QString ParentHelpLines;

private:
    void redraw();
    void deleteDrawObject();

    int PIndex = -1;
    bool m_intercept = false;
};
