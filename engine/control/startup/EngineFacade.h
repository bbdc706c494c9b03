#pragma once

// The engine's side of the calls a host window makes: the preview windows
// reach it through previewFacade() once installEngineFacade() has run.

#include "engine/control/startup/PreviewFacade.h"
#include "engine/files/KartierungEintrag.h"

#include <QString>

class MEngineFacade : public MPreviewFacade
{
public:
    bool EngineInitialize(QWidget *surface) override;
    void EngineDeinitialize() override;
    // False when the file does not load; the engine then holds an empty
    // project.
    bool EngineLoadProject(const QString &Filename) override;
    // A project file that does not load falls back to the picture alone and
    // forgets the remembered project name, so no later save overwrites it.
    bool EngineLoadPictureOrProject(const QString &Picture, const QString &ProjectFile) override;
    int EngineElementCountInRoom() override;
    bool EngineSaveVectoredPictureFast(const QString &Path, int NewWidth, int NewHeight, int JPEGQuality,
        bool overwriteFileIfExist) override;

    bool EngineLoadPicture(const QString &Filename) override;
    void EngineSaveRememberedProject() override;
    bool EngineProjectChanged() const override;
    void EngineSetEventsAllowed(bool allowed) override;
    int EngineActiveElementCount() const override;
    int EngineGetAction() override;
    // The first selected element's class by the engine's class names
    // ("twText", "twConstructionLineObject", ...); empty without one.
    QString EngineGetActiveElementClassName() const override;
    bool EngineSaveVectoredPicture(const QString &Path, int NewWidth, int NewHeight, int JPEGQuality,
        bool overwriteFileIfExist) override;

    void EngineZoomFit() override;
    void EngineZoomIn() override;
    void EngineZoomOut() override;
    void EngineRenderModeLine() override;
    void EngineRenderModeColor() override;
    void EngineRenderModePresentation() override;
    void EngineRenderActiveElements() override;

    void EngineSetMoveDistance(int n) override;
    void EngineMoveUp(int n) override;
    void EngineMoveDown(int n) override;
    void EngineMoveLeft(int n) override;
    void EngineMoveRight(int n) override;
    void EngineSnapOff() override;
    void EngineSnapOn(int FW) override;
    void EngineSetOrthogonalMode(bool on) override;
    void EngineESC() override;
    void EngineResetOrtho() override;
    void EngineDeleteActiveElements() override;

    void EngineSelectLineCommand() override;
    void EngineSelectPolygonCommand() override;
    void EngineSelectArcCommand() override;
    void EngineSelectCircleCommand() override;
    void EngineSelectRectangle2PCommand() override;
    void EngineSelectDimensionLineCommand() override;
    void EngineSelectTextCommand() override;

    CommonStructs::TColor EngineGetBorderColor() const override;
    CommonStructs::TColor EngineGetFillColor() const override;
    int EngineGetBorderLineStyle() const override;
    int EngineGetBorderWidth() const override;
    bool EngineGetBorderOn() const override;
    double EngineGetAlpha() const override;
    int EngineGetFontSize() const override;
    // The text of a text-bearing element; empty for any other.
    QString EngineGetText() const override;

    void EngineSetBorderOn(bool on) override;
    void EngineSetBorderColor(CommonStructs::TColor colour) override;
    void EngineSetFillColor(CommonStructs::TColor colour) override;
    void EngineSetBorderLineStyle(int style) override;
    void EngineSetBorderWidth(int width) override;
    void EngineSetFontSize(int size) override;
    void EngineSetText(const QString &text) override;
    void EngineSetAlpha(double alpha) override;

    void EngineSetDefaultBorderOn(bool on) override;
    void EngineSetDefaultFontName(const QString &name) override;
    void EngineSetDefaultFontSize(int size);
    void EngineSetDefaultFontSize(int size, int Nr) override;
    void EngineSetDefaultFillColor(CommonStructs::TColor colour) override;
    void EngineSetDefaultBorderColor(CommonStructs::TColor colour) override;
    void EngineSetDefaultLineStyle(int style) override;
    void EngineSetDefaultAlpha(double alpha) override;
    void EngineSetDefaultBorderWidth(int width) override;

    void EngineUpdateAllRooms() override;
    void EngineForceUpdate() override;

    // The remembered names of the last EngineLoadPictureOrProject.
    static QString &rememberedPicture();
    static QString &rememberedProject();
};

class twBase;

// The engine's class name of an element, the most derived one known; empty
// for null.
QString EngineElementClassName(const twBase *element);

// The host's six-colour palette (1 red .. 6 grey); 0 outside it.
CommonStructs::TColor MappingColorIndexToColor(int index);
int MappingColorToColorIndex(CommonStructs::TColor colour);
// The alpha a default stores: rounded to the nearest integer, kept in 0..255.
int EngineAlphaValue(double alpha);

// Installs the one engine facade for this process (idempotent).
void installEngineFacade();
