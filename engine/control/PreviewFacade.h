#pragma once

// The engine calls that the picture windows make while they show a picture
// with its sketch. The engine implements them; windows reach them through
// previewFacade(), so that a host can run without the engine (tests install
// a recording one).

#include <QString>

class QWidget;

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
