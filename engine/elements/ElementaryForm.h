#pragma once

// The common base of the line-like and area-like kinds: typed values on
// edges (value chains) and corners (angles), selection of single corners
// and edges, the corner circles and the stored point list with heights.

#include "engine/files/Settings.h"
#include "engine/model/RoomElement.h"

#include <QStringList>

#include <optional>

#include <vector>

class twElementaryForm : public twRoomelement
{
public:
    explicit twElementaryForm(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    ~twElementaryForm() override;

    bool isElementaryForm() const override { return true; }

    // ---- new virtual operations ---------------------------------------------
    virtual void TryToSolve() { }
    virtual void DrawCornerCircle(int i);
    virtual bool SelectCornerPoints(const CommonStructs::MStatusInfo &NewState);
    virtual void SavePoints(vxstXMLarchive::MXmlArchive &xml);
    virtual void LoadPoints(vxstXMLarchive::MXmlArchive &xml, int Pointcount);
    virtual int LoadPointCount(vxstXMLarchive::MXmlArchive &xml);

    // ---- overridden -----------------------------------------------------------
    void Assign(const temporaryInformationClass *Src) override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    double GetBaseCircumference() override;
    void ShowInfo() override;
    void AddIfSharedPoint(const MPunkt &, QList<twBase *> &) override { }
    void SetValue(const MMesswert &Wert) override;
    MMesswert GetValue() const override;
    void SelectNextItem() override;
    bool isInside(const MPunkt &p) override;
    bool onEdge(const MPunkt &p) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool deleteable() const override;
    void Setname(const QString &value) override;
    int getGroupCard() const override { return getKartierungNr(); }
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;

    // The text to show in the value entry and whether it may be edited.
    struct MEingabeVorlage
    {
        QString Zeichen;
        bool Editierbar = false;
    };
    MEingabeVorlage GetInputPattern() const;

    // Removes the corner circles and the arrow, then the base's reset.
    void ReInit();

    // The solar module kinds hide their outline while the view renders
    // textures; every other element takes the project's outline state.
    virtual void checkOutLinevisibility();

    // A point in the coordinates of an export: the stretched picture in
    // export units, or the picture with the stretch corner as origin.
    static MPunkt CalcPoint_for_Export(MPunkt p, bool Stretched);

    // The two facade handles of the direction arrow, -1 when none is drawn.
    int arrowHandle() const { return LArrowIndex; }

    // ---- typed values -------------------------------------------------------------
    CommonStructs::MWertekette getChain(int i) const;
    CommonStructs::MWinkel getAngle(int i) const;
    bool isopen() const;
    bool hasInside(twGraphicalElement &e);
    bool PointOnInnerEdge(const MPunkt &P) const;

    const QStringList &exportOptions() const { return LAK; }
    const std::vector<int> &cornerCircles() const { return KIndex; }
    bool DoDrawCornerCircle() const { return LDoDrawCornerCircle; }
    void setDoDrawCornerCircle(bool value) { LDoDrawCornerCircle = value; }
    bool ArrowBack() const { return LArrowBack; }
    void setArrowBack(bool value) { LArrowBack = value; }
    // Elements that Rotate, Scale and Mirror take along once.
    QList<twBase *> &chainedObjects() { return ChainedObjects; }

    MElementTypes ElemType = MElementTypes::etBaseForm;
    // Reads and writes the point geometry in Load and Save.
    bool LoadSave_readGeometry = true;
    bool LoadSave_writeGeometry = true;

protected:
    // The text that loading reads attributes into and converts at once: its
    // buffer is kept from element to element of the thread.
    static QString &loadText();
    // Border and fill of the element's own mapping into the draw parameters.
    static void takeMappingLook(
        const MKartierungEintrag &k, CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara);
    // GetDrawParams of the elementary form. The element's mapping, when the
    // status asked for it, is left in mapping: the kinds drawing on top need
    // not copy it out of the table again.
    void elementaryDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status, std::optional<MKartierungEintrag> &mapping);

    // After the area bitmap changed: the area entries drawn anew, shown as
    // active while a bitmap is held; without any, one entry over the points
    // 0, 1, 0 is added once (the curved kinds keep no area entry of their own).
    void redrawAreaEntries();
    // Calibration elements stay where they are unless a picture operation runs.
    bool transformationBlocked() const;
    void deleteCornerCircles();
    // Handles 0 .. count-1 (the list grows to count): deleted while the
    // element is not shown (answer true), else drawn by DrawCornerCircle.
    bool refreshHandles(int count);
    // Whether handle i may be drawn now: corner handles on, a corner-point
    // selection for this element, a facade, an entry in the handle list.
    bool mayDrawHandle(int i) const;
    // Adds handle i to the surface or changes the one it has.
    void drawHandle(int i, const CommonStructs::MZeichenpunkt &point);
    // Fills the evaluation record of an area or outline kind (polygon,
    // spline, circle) after the elementary form's own, with kind number typ.
    void utilizeOutline(CommonStructs::MAusgabeobjekt &result, CommonStructs::MRaumElemente typ);
    // The corner selection rule over a list of points.
    bool SelectPointsOf(std::vector<MXPunkt> &points, const CommonStructs::MStatusInfo &NewState) const;
    void sizePerPointArrays();
    void setNameLabel();
    void MarkPointsOfActiveEdges();
    void UnmarkTemporaryPoints();
    void afterTransformation();
    void drawArrow();
    void deleteArrow();

    QStringList LAK;
    std::vector<CommonStructs::MWertekette> LChains;
    std::vector<CommonStructs::MWinkel> LAngles;
    int LArrowIndex = -1;
    bool LArrowChange = true;
    bool LArrowBack = false;
    bool LDoDrawCornerCircle = true;
    std::vector<bool> tmpPoints;
    QList<twBase *> ChainedObjects;
    std::vector<int> KIndex;
};
