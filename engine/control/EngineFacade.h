#pragma once

// The engine's side of the calls a host window makes: the preview windows
// reach it through previewFacade() once installEngineFacade() has run.

#include "engine/control/PreviewFacade.h"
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

    bool EngineLoadPicture(const QString &Filename);
    // Saves under the remembered project name when both names are known,
    // then forgets them.
    void EngineSaveRememberedProject();
    bool EngineProjectChanged() const;
    void EngineSetEventsAllowed(bool allowed);
    int EngineActiveElementCount() const;

    // The first selected element's values; the "nothing selected" value
    // without a selection.
    CommonStructs::TColor EngineGetBorderColor() const;
    CommonStructs::TColor EngineGetFillColor() const;
    int EngineGetBorderLineStyle() const;
    int EngineGetBorderWidth() const;
    bool EngineGetBorderOn() const;
    double EngineGetAlpha() const;
    int EngineGetFontSize() const;
    // The text of a text-bearing element; empty for any other.
    QString EngineGetText() const;

    // Change every selected element, then redraw.
    void EngineSetBorderOn(bool on);
    void EngineSetBorderColor(CommonStructs::TColor colour);
    void EngineSetFillColor(CommonStructs::TColor colour);
    void EngineSetBorderLineStyle(int style);
    void EngineSetBorderWidth(int width);
    void EngineSetFontSize(int size);
    // Only text-bearing elements take it.
    void EngineSetText(const QString &text);
    // Transparent view for any alpha but 0; the host renders the selection.
    void EngineSetAlpha(double alpha);

    // Defaults that the next created element takes.
    void EngineSetDefaultBorderOn(bool on);
    void EngineSetDefaultFontName(const QString &name);
    void EngineSetDefaultFontSize(int size);
    // Also checks the text dialog's size button Nr (0 small .. 2 large).
    void EngineSetDefaultFontSize(int size, int Nr);
    void EngineSetDefaultFillColor(CommonStructs::TColor colour);
    void EngineSetDefaultBorderColor(CommonStructs::TColor colour);
    void EngineSetDefaultLineStyle(int style);
    void EngineSetDefaultAlpha(double alpha);
    void EngineSetDefaultBorderWidth(int width);

    void EngineUpdateAllRooms();
    void EngineForceUpdate();

    // The remembered names of the last EngineLoadPictureOrProject.
    static QString &rememberedPicture();
    static QString &rememberedProject();
};

// The host's six-colour palette (1 red .. 6 grey); 0 outside it.
CommonStructs::TColor MappingColorIndexToColor(int index);
int MappingColorToColorIndex(CommonStructs::TColor colour);
// The alpha a default stores: rounded to the nearest integer, kept in 0..255.
int EngineAlphaValue(double alpha);

// Installs the one engine facade for this process (idempotent).
void installEngineFacade();
