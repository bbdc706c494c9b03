#pragma once

// The common base of the kinds that carry text (free text, dimension line,
// marker): a two-point line whose first point is the text's insertion point
// and whose second gives its direction, with up to two text lines, the font,
// the rotation angle and the text box measured in world coordinates. Texts
// are measured at a fixed 96 pixels per inch, so that layout and drawing
// agree on every machine.

#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/ConstructionRecords.h"

#include <QRect>

#include <array>
#include <vector>

class twCollectedPointList;

class twhasTextObject : public twConstructionLineObject
{
public:
    using Polylines = std::vector<std::vector<MPunkt>>;
    using Box = std::array<MPunkt, 4>;

    // Logical resolution of every text measurement.
    static constexpr double PixelsPerInch = 96.0;

    explicit twhasTextObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    void Assign(const temporaryInformationClass *Src) override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;

    // ---- properties ----------------------------------------------------------------
    // The drawing takes font and size from the element's mapping; the stored
    // values are what the user set.
    int FontSize() const;
    void setFontSize(int value) { iFontSize = value; }
    QString FontName() const;
    void setFontName(const QString &value) { sFontName = value; }
    // Bold and italic only.
    CommonStructs::MFontStyles FontStyle() const;
    void setFontStyle(CommonStructs::MFontStyles value) { sFontStyles = value; }
    virtual QString Text() const { return sText1; }
    virtual void setText(const QString &value) { sText1 = value; }
    virtual QString Text2() const { return sText2; }
    virtual void setText2(const QString &value) { sText2 = value; }

    // ---- new virtual operations ------------------------------------------------------
    // Degrees; reduced by 180 where the text would read upside down.
    virtual double getRotationAngle(const MPunkt &Punkt0, const MPunkt &Punkt1) const;
    virtual bool doSwitchTexts() const { return false; }
    virtual MPunkt Preview_getPoint(const MPunkt &currPoint, const MPlaceFormInformation &) const
    {
        return currPoint;
    }
    virtual MPunkt Preview_getPreviousPoint(const MPunkt &currPoint, const MPlaceFormInformation &) const
    {
        return currPoint;
    }
    // The placement preview of the kind; nothing here.
    virtual void getPreview(const MPunkt &currPoint, const twCollectedPointList *CL, Polylines &PaintList,
        const MPlaceFormInformation &PlaceFormInformation);

    // ---- measuring (screen pixels at 96 pixels per inch) --------------------------------
    // Line 1 or 2; 0 for an empty line or another number.
    int getTextWidth(int LineNr);
    int getTextHeight(int LineNr);
    int getmaxTextWidth();
    int getmaxTextHeight();
    bool getTextExtends(int &ifw, int &ifh);
    // The world extent of the text box around the point in the current view.
    int getStretchTextWidth(const MPunkt &OutPutPoint);
    int getStretchTextHeight(const MPunkt &OutPutPoint);

    // ---- layout and previews -------------------------------------------------------------
    // Lays the box out for insertion point P1 and direction point P2.
    void UpdateTextDrawing(const MPunkt &P1, const MPunkt &P2);
    double Preview_getTextBoxHeight() const;
    void Preview_createTextBox_Coords(MPunkt P1, const MPunkt &P2, bool doOrtho);
    void Preview_addTextBox2PaintList(Polylines &PaintList) const;
    // An X across the box.
    void Preview_addCross2PaintList(const MPunkt &currPoint,
        const MPlaceFormInformation &PlaceFormInformation, Polylines &PaintList) const;

    double RotationAngle() const { return dRotationAngle; }
    QRect FontRect() const { return oFontRect; }
    const Box &TextBox() const { return oBox; }
    int FontHeight() const { return iFontHeight; }
    int StoredFontSize() const { return iFontSize; }
    QString StoredFontName() const { return sFontName; }
    CommonStructs::MFontStyles StoredFontStyles() const { return sFontStyles; }

protected:
    // The text from Punkt0 to Punkt1 would read upside down (world
    // coordinates, compared at thousandths).
    static bool readsBackwards(const MPunkt &Punkt0, const MPunkt &Punkt1);
    // World and zoomed (picture) coordinates through the view in use; a
    // point stays when there is no view.
    void toZoom(MPunkt &p) const;
    void toWorld(MPunkt &p) const;
    // The surface's normalised font size, 1 without a surface.
    double normalizedFontSize() const;
    // Width and height of the text in the mapping's font; sets iFontHeight.
    void measure(const QString &text, int &width, int &height);
    // The box of w x h pixels (corners (-w/2, -h/d) ...), turned by the
    // rotation angle about centre, in world coordinates.
    Box boxAround(const MPunkt &centre, double w, double halfHeight) const;
    // The text record both text kinds draw: anchor, second point, the
    // mapping's font, the box corners.
    void fillTextRecord(CommonStructs::MText &text, const CommonStructs::MParams &para,
        const CommonStructs::MSteuerParam &steu, const MPunkt &anchor, const MPunkt &second, double angle,
        const Box &corners);
    // The box corners and side midpoints in turn: corner 0, middle of side
    // 0, corner 1, ...
    std::array<MPunkt, 8> boxRing() const;
    // Both text lines from the text input form, when there is one.
    void takeFormTexts();
    // Moves the box and the points from first on by the shift that puts
    // the new box centre back on a0.
    void keepCentre(const MPunkt &a0, const MPunkt &newCentre, int first);
    // The evaluation record of a text kind after the line's: the text's
    // width and size, no area.
    void utilizeText(CommonStructs::MAusgabeobjekt &result, CommonStructs::MRaumElemente kind, double umfang);
    // Reads the stored points p1..pN (the origin for a missing one).
    std::vector<MPunkt> readStoredPoints(vxstXMLarchive::MXmlArchive &xml, int n) const;

    int iFontSize = -1;
    int iFontHeight = 0;
    QRect oFontRect;
    QString sFontName;
    QString sText1;
    QString sText2;
    double dRotationAngle = 0;
    CommonStructs::MFontStyles sFontStyles;
    Box oBox {};
};

// The middle of two points.
MPunkt MiddleOf(const MPunkt &a, const MPunkt &b);
