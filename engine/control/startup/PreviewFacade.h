#pragma once

// The engine calls that the picture windows make while they show a picture
// with its sketch. The engine implements them; windows reach them through
// previewFacade(), so that a host can run without the engine (tests install
// a recording one).

#include "common/records/Records.h"

#include <QString>

#include <functional>

class QWidget;

// What the engine reports back to its host. Set by the host before the
// engine starts; the engine calls each one that is set and never clears
// them, so they outlive a stop.
struct MEngineHostHooks
{
    std::function<void()> OnFontArial;
    std::function<void()> OnFontVerdana;
    std::function<void()> OnFontTimesNewRoman;
    std::function<void()> OnTextSizeKlein;
    std::function<void()> OnTextSizeMittel;
    std::function<void()> OnTextSizeGross;
    std::function<void()> OnActionChanged;
    std::function<void()> OnElementSelected;
    std::function<void()> OnAllElementsDeselected;
};

// The one set of host hooks of this process.
inline MEngineHostHooks &engineHostHooks()
{
    static MEngineHostHooks hooks;
    return hooks;
}

class MPreviewFacade
{
public:
    virtual ~MPreviewFacade() = default;

    // Starts and stops the engine on a host drawing surface.
    virtual bool EngineInitialize(QWidget *surface) = 0;
    virtual void EngineDeinitialize() = 0;
    virtual bool EngineLoadProject(const QString &Filename) = 0;
    // Remembers both names; loads the project file when it exists, else the
    // picture alone.
    virtual bool EngineLoadPictureOrProject(const QString &Picture, const QString &ProjectFile) = 0;
    virtual int EngineElementCountInRoom() = 0;
    // The current picture with its drawing burnt in; 0 x 0 keeps the size.
    virtual bool EngineSaveVectoredPictureFast(
        const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
        = 0;

    // The routines below answer a neutral value until an engine overrides
    // them, so that a recording host needs only what it records.

    // State: the controller's action (5 selects), the selection and
    // whether the project has unsaved changes.
    virtual int EngineGetAction() { return 5; }
    virtual int EngineActiveElementCount() const { return 0; }
    // The class name of the first selected element; empty without one.
    virtual QString EngineGetActiveElementClassName() const { return {}; }
    virtual bool EngineProjectChanged() const { return false; }
    // The surface's handlers act only while events are allowed.
    virtual void EngineSetEventsAllowed(bool) { }

    virtual bool EngineLoadPicture(const QString &) { return false; }
    // Saves under the remembered project name when both names are known,
    // then forgets them.
    virtual void EngineSaveRememberedProject() { }
    // As the fast save, at the quality of the full drawing.
    virtual bool EngineSaveVectoredPicture(const QString &, int, int, int, bool) { return false; }

    // View and rendering.
    virtual void EngineZoomFit() { }
    virtual void EngineZoomIn() { }
    virtual void EngineZoomOut() { }
    virtual void EngineRenderModeLine() { }
    virtual void EngineRenderModeColor() { }
    virtual void EngineRenderModePresentation() { }
    virtual void EngineRenderActiveElements() { }
    virtual void EngineUpdateAllRooms() { }
    virtual void EngineForceUpdate() { }

    // Input and editing: n is the arrow-key step of a move.
    virtual void EngineSetMoveDistance(int) { }
    virtual void EngineMoveUp(int) { }
    virtual void EngineMoveDown(int) { }
    virtual void EngineMoveLeft(int) { }
    virtual void EngineMoveRight(int) { }
    virtual void EngineSnapOff() { }
    virtual void EngineSnapOn(int) { }
    virtual void EngineSetOrthogonalMode(bool) { }
    // Cancels the command under way and deselects.
    virtual void EngineESC() { }
    // Cancels the construction and switches orthogonal mode off.
    virtual void EngineResetOrtho() { }
    virtual void EngineDeleteActiveElements() { }

    // Construction tools.
    virtual void EngineSelectLineCommand() { }
    virtual void EngineSelectPolygonCommand() { }
    virtual void EngineSelectArcCommand() { }
    virtual void EngineSelectCircleCommand() { }
    virtual void EngineSelectRectangle2PCommand() { }
    virtual void EngineSelectDimensionLineCommand() { }
    virtual void EngineSelectTextCommand() { }

    // The first selected element's values; 0, empty or true (border on)
    // without a selection.
    virtual CommonStructs::TColor EngineGetBorderColor() const { return 0; }
    virtual CommonStructs::TColor EngineGetFillColor() const { return 0; }
    virtual int EngineGetBorderLineStyle() const { return 0; }
    virtual int EngineGetBorderWidth() const { return 0; }
    virtual bool EngineGetBorderOn() const { return true; }
    virtual double EngineGetAlpha() const { return 0; }
    virtual int EngineGetFontSize() const { return 0; }
    virtual QString EngineGetText() const { return {}; }

    // Change every selected element, then redraw.
    virtual void EngineSetBorderOn(bool) { }
    virtual void EngineSetBorderColor(CommonStructs::TColor) { }
    virtual void EngineSetFillColor(CommonStructs::TColor) { }
    virtual void EngineSetBorderLineStyle(int) { }
    virtual void EngineSetBorderWidth(int) { }
    virtual void EngineSetFontSize(int) { }
    // Only text-bearing elements take it.
    virtual void EngineSetText(const QString &) { }
    // Transparent view for any alpha but 0; the host renders the selection.
    virtual void EngineSetAlpha(double) { }

    // Defaults that the next created element takes.
    virtual void EngineSetDefaultBorderOn(bool) { }
    virtual void EngineSetDefaultFontName(const QString &) { }
    // Also checks the text dialog's size button Nr (0 small .. 2 large).
    virtual void EngineSetDefaultFontSize(int, int) { }
    virtual void EngineSetDefaultFillColor(CommonStructs::TColor) { }
    virtual void EngineSetDefaultBorderColor(CommonStructs::TColor) { }
    virtual void EngineSetDefaultLineStyle(int) { }
    virtual void EngineSetDefaultAlpha(double) { }
    virtual void EngineSetDefaultBorderWidth(int) { }
};

namespace PreviewFacadeDetail {
inline MPreviewFacade *&current()
{
    static MPreviewFacade *facade = nullptr;
    return facade;
}
} // namespace PreviewFacadeDetail

// The installed facade; null while none is (no engine in this program).
inline MPreviewFacade *previewFacade()
{
    return PreviewFacadeDetail::current();
}

// Installs a facade the caller keeps alive; null removes it. Answers the
// previous one.
inline MPreviewFacade *setPreviewFacade(MPreviewFacade *facade)
{
    MPreviewFacade *previous = PreviewFacadeDetail::current();
    PreviewFacadeDetail::current() = facade;
    return previous;
}
