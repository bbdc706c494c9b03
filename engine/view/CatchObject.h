#pragma once

// Snapping and element picking. The snapping facade keeps the draw
// object's item list and one screen list per kind of drawn item (the drawn
// records in picture pixels, each pointing back to its item); the catch
// object searches those lists for a point near the cursor (end, middle and
// grid points, perpendicular feet, contours, texts, virtual extensions) and
// for the item under the cursor.

#include "engine/files/FangvxEinstellungen.h"
#include "engine/view/DrawItems.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QTimer;
class TImageEnVect;
class twAttributObjekt;
class twZoomObject;
class vxZeichenObjekt_vxFangObjekt_Unit;

// The settings' snapping record; a record of its own while no settings
// object exists.
MFangvxEinstellungen &CurrentFangvxEinstellungen();

class twCatchObject
{
public:
    explicit twCatchObject(vxZeichenObjekt_vxFangObjekt_Unit *facade);

    // The snapping step: p comes in picture pixels and, when a snap happens,
    // goes out as the world point of the snap.
    bool CursorMoved(MPunkt &p, bool Force, bool doCatch);
    // The item under the cursor position, or null.
    MDrawItem *doCatchObject(bool forceCalculate);
    MDrawItem *doCatchObject(const MPunkt &Punkt, bool forceCalculate);
    bool doCatchPoint(MPunkt &CatchPoint) const;
    // The world catch width in picture pixels of the active surface; 0 when
    // it is switched off, else at least 1.
    int getCatchwidth() const;
    bool getLastCatchedLinePoints(MPunkt &p1, MPunkt &p2) const;
    void setnoCatch(const MPunkt &p);
    void reset() { LastPMElement = nullptr; }
    void setLeftTop(double left, double top) { LeftTop = MPunktXY(left, top); }
    void setCatchID(int Nr, int ID);
    int getCatchID(int Nr) const;
    bool islastCatchPointused() const { return _LastCatchPointused; }
    static void setFangtimerEnabled(QTimer *Timer, bool enabled);
    bool isacatchableObect(const QString &ClassName) const;
    bool inLayerList(int) const { return true; }

    CommonStructs::MFangTyp CatchTyp = CommonStructs::MFangTyp::catNone;
    MPunkt globalPos;
    twAttributObjekt *LastObject = nullptr;
    bool Fangenabled = true;
    MPunkt CursorPos;
    twAttributObjekt *DontCatch = nullptr;
    MPunkt LastClickPoint;
    bool LotFang = false;
    MPunkt LastCatchPoint() const { return LLastCatchPoint; }
    MPunkt LastWorldCatchPoint() const { return LLastWorldCatchPoint; }
    MDrawItem *lastPickedItem() const { return LastPMElement; }

    MCatchInformation FangEndpunkt, FangMittelpunkt, FangLot, FangKontur, FangRaster, FangVirtualExtension;
    CommonStructs::MLinie lastVirtualExtensionLine;
    int Letzte_Linie = -10;
    int Letzter_Punkt = -10;

    // Whether virtual extensions are caught; the project's dynamic setting
    // unless replaced.
    std::function<bool()> doCatchvirtualStraights;

private:
    struct Found;
    int search(Found &f);
    bool acceptable(double a, bool equalFlag);
    bool passes(const CommonStructs::MSteuerParam &screen, const QUuid &stretch, twAttributObjekt *&element,
        MDrawItem *&owner) const;
    bool catchable(const twAttributObjekt *element) const;
    void take(Found &f, int code, const MPunkt &screenPoint, const MPunkt &wp,
        const CommonStructs::MSteuerParam &screen, twAttributObjekt *element, MDrawItem *owner,
        bool gridRule = true);
    int searchPoints(Found &f);
    int searchLines(Found &f);
    int searchArcs(Found &f);
    int searchDimensions(Found &f);
    int searchContours(Found &f);
    int searchTexts(Found &f);
    int searchVirtualExtensions(Found &f);
    bool toZoom(MPunkt &p) const;
    bool toWorld(MPunkt &p) const;
    const MFangvxEinstellungen &settings() const;

    vxZeichenObjekt_vxFangObjekt_Unit *m_facade;
    std::vector<double> LinienAbstandListe; // NaN for an empty slot
    MPunkt LeftTop;
    MPunkt LLastCatchPoint;
    MPunkt LLastWorldCatchPoint;
    bool _LastCatchPointused = false;
    double MinDist = 1.7e308;
    std::array<int, 9> LCatchID;
    MDrawItem *LastPMElement = nullptr;
    mutable std::unordered_map<std::type_index, QString> m_classNames;
};

class vxZeichenObjekt_vxFangObjekt_Unit
{
public:
    vxZeichenObjekt_vxFangObjekt_Unit();
    ~vxZeichenObjekt_vxFangObjekt_Unit();

    // Creates the zoom object for the surface's client size and the catch
    // object; the zoom object goes to the project object when one exists.
    void MainformCreated(TImageEnVect *surface);
    // Replaces the zoom object used without a project object.
    void setZoomObject(std::unique_ptr<twZoomObject> zoom);
    // The project's zoom object, else this facade's own; null before
    // MainformCreated.
    twZoomObject *zoom() const;
    twCatchObject *CatchObject() const { return m_catch.get(); }
    // The surface the catch width is measured on (not owned).
    TImageEnVect *surface = nullptr;

    bool CursorMoved(int Nr, MPunkt &p, bool Force, bool doCatch);
    void setGlobalPos(int Nr, const MPunkt &p);
    void setCursorPos(int Nr, const MPunkt &p);
    MPunkt getCursorPos(int Nr) const;
    MPunkt getLastCatchPoint(int Nr) const;
    CommonStructs::MFangTyp getFangTyp(int Nr) const;
    bool islastCatchPointused(int Nr) const;
    void setCatchID(int Nr, int ID);
    int getCatchID(int Nr) const;
    MCatchInformation FangEndpunkt() const { return m_catch->FangEndpunkt; }
    MCatchInformation FangMittelpunkt() const { return m_catch->FangMittelpunkt; }
    MCatchInformation FangLot() const { return m_catch->FangLot; }
    MCatchInformation FangKontur() const { return m_catch->FangKontur; }
    MCatchInformation FangRaster() const { return m_catch->FangRaster; }
    MCatchInformation FangVirtualExtension() const { return m_catch->FangVirtualExtension; }

    twItemList LItemListe {3};
    twLinienListe LScrLinienListe {1};
    twPunktListe LScrPunktListe {1};
    twBogenListe LScrBogenliste {4};
    twTextListe LScrTextliste {5};
    twFlaechenListe LScrFlaechenliste {6};
    twBitmapListe LScrBitmapliste {2};
    twXORListe LScrXORListe {1};
    twXORListe LScrXORListe_persistent {1};
    twBemassungsListe LScrBemassungsListe {1};

private:
    std::unique_ptr<twZoomObject> m_ownZoom;
    std::unique_ptr<twCatchObject> m_catch;
};
