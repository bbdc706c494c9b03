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
