#pragma once

// The first layer of the element chain with geometry: the element's points,
// its edge list (the drawable entries over the points) and the code that
// turns each edge entry into an item of the draw object.

#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"

#include <array>
#include <cstdint>
#include <vector>

namespace imageview {
class TIEBitmap;
}

// One entry of an element's edge list.
struct MXElement
{
    CommonStructs::MElementTyp Typ = CommonStructs::MElementTyp::elemAll;
    std::vector<std::int32_t> index; // point indices, in drawing order
    std::int32_t Kart = 0; // mapping number when specialized
    std::int32_t DrawIndex = -1; // the drawn item; -1 when nothing is drawn
    CommonStructs::MStatus State = CommonStructs::MStatus::MSTnone;
    bool processed = false;
    bool boundingline = false;
    bool specialized = false;
};
using MXElementArray = std::vector<MXElement>;

// Display modes of a mapping entry.
enum class MDarstellungsart : std::uint8_t { GDIView, transparentView, TextureView };

// The fields of a mapping entry that the element chain reads. Stands in for
// the mapping manager's entry until that lands.
struct MKartierungEintrag
{
    int Nr = 0;
    bool Textdarstellung = false;
    double FontSize = 16.0;
    int RandStaerke = 1;
    CommonStructs::TColor Randfarbe = 0;
    CommonStructs::TColor Fuellfarbe = 0xFFFFFF;
    Qt::BrushStyle Fuellmuster = Qt::SolidPattern;
    MDarstellungsart Darstellung = MDarstellungsart::GDIView;
    bool FuellungAn = true;
    int TextureIDREF = -1;
};

class twGraphicalElement;

// What the element chain asks of the engine outside the model: the
// per-project dynamic settings, the mapping manager, the action object's
// selection and the controller's switches. The defaults are those of a
// fresh engine; the real objects answer through it as they land.
class twElementEnvironment
{
public:
    virtual ~twElementEnvironment() = default;

    // Per-project dynamic settings.
    virtual bool EdgeSelection() const { return false; }
    virtual bool UpdateDrawObjectEnabled() const { return true; }
    virtual bool doShowText(int /*nr*/, const twGraphicalElement & /*element*/) const { return true; }
    // True without the flag "x"; with it, only when "y" is there too and
    // both read as the integer 0.
    virtual bool showTextAllowdforthisElement(const twGraphicalElement &element) const;
    virtual bool showTextLine1() const { return true; }
    virtual bool showTextLine2() const { return true; }
    virtual QString getText(const twGraphicalElement & /*element*/) const { return QString(); }

    // Set once at the end of the main window's initialisation.
    virtual bool MainWindowInitialized() const { return false; }
    // The mapping entry of a number.
    virtual MKartierungEintrag GetKartierung(int nr) const;
    // Whether the owner is a room-element container with a bitmap.
    virtual bool OwnerHasContainerBitmap(const twBase * /*owner*/) const { return false; }

    // The action object's corner-point selection and its callbacks.
    virtual bool HasCornerPointSelection(const twBase * /*element*/) const { return false; }
    virtual void PointSelected(twBase * /*element*/) { }
    virtual void EdgeSelected(twBase * /*element*/, int /*edge*/) { }
    // Partial transformations move the selected points only; on from start.
    virtual bool PartialTransformAllowed() const { return true; }

    // The front end's bitmap cache and the settings' colouring resolution.
    virtual bool doCacheBitmas() const { return false; }
    virtual int ColorationResolutionFactor() const { return 1; }

    // The project's picture stretch: applied or not, and the picture size
    // of the current stretch view.
    virtual bool StretchApplied() const { return false; }
    virtual MPunkt GetBildMax() const { return MPunktNull; }

    // The elements of the current workspace that refer to this element.
    virtual std::vector<twBase *> ReferringElements(const twBase * /*element*/) const { return {}; }
    // The settings' set of movable room-element kinds.
    virtual bool isMovableKind(CommonStructs::MRaumElemente /*kind*/) const { return false; }
    // The project's mark that the file being loaded is current.
    virtual bool LoadIsCurrent() const { return false; }

    // The application name that heads spreadsheet cell comments.
    virtual QString GetApplicationName() const { return QStringLiteral("Ovista"); }
};

// The environment installed for the engine, or the defaults.
twElementEnvironment &elementEnvironment();
// Takes over an environment (none: back to the defaults).
void InstallElementEnvironment(std::unique_ptr<twElementEnvironment> environment);

class twGraphicalElement : public twAttributObjekt
{
public:
    using MXPunkt = CommonStructs::MXPunkt;

    explicit twGraphicalElement(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    // Deletes the items the element drew.
    ~twGraphicalElement() override;

    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void UpdateDrawObject(bool forceUpdate) override;

    // ---- new virtual operations ------------------------------------------
    virtual void SetLineEdges(bool Closed);
    // Copies the source's second field into Kart and activates the entry.
    virtual void SetEdgeKartierung(const std::array<std::int32_t, 2> &Source, MXElement &Entry);
    virtual void SetDefaultTextFont(CommonStructs::MText &Text, CommonStructs::TColor Color);
    virtual void GetSecondTextLine(QString &Line);
    virtual bool UpdateDrawObject_Text(int Nr, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, const CommonStructs::MSteuerParam &steu,
        CommonStructs::MText &text);
    virtual PointArray getPoints();
    virtual PointArray getBasePoints();
    virtual void DrawAdd(int Nr, MLinienStatus Stat, bool bFilling);
    virtual void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status);
    virtual void update();
    // The element's bitmap; none at this layer.
    virtual imageview::TIEBitmap *getBitmapEx() const { return nullptr; }

    // ---- points --------------------------------------------------------------
    int PointCount() const { return int(LPoints.size()); }
    // Outside the list only P's position is set, to the zero point.
    void GetPoint(int Index, MXPunkt &P) const;
    // Outside the list nothing happens.
    void SetPoint(int Index, const MXPunkt &P);

    // ---- edge writers: a fresh entry at EdgeIndex (std::out_of_range
    // outside the edge list) ---------------------------------------------
    void SetLineEdge(int EdgeIndex, int I0, int I1);
    void SetArcEdge2(int EdgeIndex, int I0, int I1);
    void SetArcEdge(int EdgeIndex, int I0, int I1, int I2);
    void SetTextEdge(int EdgeIndex, int I0, int I1);
    void SetDimensionEdge(int EdgeIndex, int I0, int I1, int I2, int I3);
    // Nothing is stored for fewer than three points.
    void SetAreaEdge(int EdgeIndex, int First, int Last);
    void SetSpecializedAreaEdge(int EdgeIndex, int First, int Last, int Kart);

    // ---- arcs over points ------------------------------------------------------
    void GetArcBy3Points(int I0, int I1, int I2, CommonStructs::MBogen &Arc) const;
    void GetArcBy4Points(int I0, int I1, int I2, int I3, CommonStructs::MBogen &Arc) const;
    void GetHalfCircle(int I0, int I1, CommonStructs::MBogen &Arc) const;
    void GetCircleBy2Points(int I0, int I1, CommonStructs::MBogen &Arc) const;

    // ---- drawing order and the edge list ---------------------------------------
    void MoveToBack();
    void BringToFront();
    const MXElementArray &Elements() const { return Elems; }
    const MXElementArray &ElementInformation() const { return Elems; }
    // Deletes the drawn items, then takes a copy of the list with nothing drawn.
    void SetElementInformation(const MXElementArray &Value);

protected:
    // The draw parameters with the entry's own mapping when it is
    // specialized with a mapping number; deductions are drawn normally then.
    void drawParamsFor(const MXElement &entry, CommonStructs::MParams &Params,
        CommonStructs::MFlParams &FlPara, CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status);
    // Adds the record or changes the entry's item; a record with a
    // coordinate that is no finite number deletes the item instead.
    void drawRecord(MXElement &entry, const vxZeichenObjekt_InteractionClass::Record &record,
        const MLinienStatus *status);
    void deleteDrawnItem(MXElement &entry);
    // The mapping entry the text display follows.
    MKartierungEintrag textMapping() const;
    bool validPointIndex(int i) const { return i >= 0 && i < PointCount(); }
    const MPunkt &pointAt(int i) const { return LPoints.at(std::size_t(i)).Punkt; }

    int BasePoint = -1;
    int ElemCount = 0;
    MXElementArray Elems;
    int LoadedPointCount = 0;
    std::vector<MXPunkt> LPoints;
};
