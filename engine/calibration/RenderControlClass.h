#pragma once

// The render control of the project: the render mode of the view (lines,
// colours, presentation), the element visibility that goes with it, and
// the bitmap each area element shows in the colour modes, cut to its
// outline and holes.

#include <QImage>
#include <QList>
#include <QString>

#include <vector>

class twBase;
class twAttributObjekt;
class twRoomelement;

class RenderControlClass
{
public:
    virtual ~RenderControlClass() = default;

    // Stored modes.
    static constexpr int LineMode = 0;
    static constexpr int ColourMode = 2;
    static constexpr int PresentationMode = 4;
    // A request below 2 is line mode, 3 colour mode, above 3 presentation.
    static int storedMode(int requested);

    int GetRenderMode() const;
    // Stores the mode, switches visibility and renders the calibrated
    // pictures; the same mode again only re-applies the fill state.
    virtual void SetRenderMode(int mode);
    // From a mode button: colour or presentation, then repaint.
    void RenderMode_View(int mode);
    virtual bool isTexturRenderMode() const;
    // Every mapping's fill switch := filling.
    static void applyFillState(bool filling);
    void checkElementVisibility();
    void resetElementVisibility();
    void calibrationFinished() { SetRenderMode(1); }
    void ElementCreated(twAttributObjekt *) { }
    // The element Element refers to drops its cached bitmaps.
    bool checkParentElement(twBase *element);

    // A render run for one element (null: every textured element). Skipped
    // while a run is in progress.
    virtual void RenderMode_View(twBase *element, bool ParentElementBitmapRefresh);
    void RenderMode_View(const QList<twBase *> &elements);
    void RenderMode_View_ActiveElementsOnly();
    void RenderMode_View_Create(twAttributObjekt *element, const QList<twAttributObjekt *> &occlusions);
    // A copy of the area-texture file's picture at the picture's size.
    QImage getFarbverlaufBitmap(const QString &path);

    bool isRendering() const { return bRenderMode_View; }
    bool renderOnlyCuttedSolarModules = false;
    int lastRenderMode = -1;

    // The 1-bit mask of an area element: its outline in picture pixels of
    // the current stretch, scaled by factor, with the holes cut out; null
    // when the outline has no area.
    static QImage colourMask(twAttributObjekt *element, const QList<twAttributObjekt *> &holes, int factor);

private:
    void renderColoured(twRoomelement *element, const QList<twAttributObjekt *> &occlusions);
    void renderTextured(twRoomelement *element, const QList<twAttributObjekt *> &occlusions);
    void renderSolarModule(twRoomelement *element, const QList<twAttributObjekt *> &occlusions);

    struct CachedTexture
    {
        QString Filename;
        QImage theBitmap;
    };
    std::vector<CachedTexture> Farbverlaufbitmaps;
    bool bRenderMode_View = false;
    int m_renderMode = 0; // without engine settings
};
