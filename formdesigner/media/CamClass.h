#pragma once

// The camera module and its wrapper. The module answers a photo (mode 1) or
// a video (mode 2) as a file path, or -1 when it cannot start; the wrapper
// reports a failing module once and stays disabled for the rest of the run.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class MCameraModule
{
public:
    virtual ~MCameraModule() = default;
    // -1 on failure; otherwise result holds a file path or a folder that
    // holds "twVideo.avi".
    virtual int StartModul(
        QWidget *owner, QString &result, int mode, const QString &language, const QString &savePath)
        = 0;
    virtual void EndModul() = 0;
    virtual bool ActiveModul() = 0;
    virtual void ActivateModul(bool flag) = 0;
};

// Our own module over Qt's camera: answers -1 without a video input.
std::unique_ptr<MCameraModule> CreateQtCameraModule();

class twCamClass
{
public:
    // The factory makes the module on first use; null means no module.
    using ModuleFactory = std::function<std::unique_ptr<MCameraModule>()>;
    explicit twCamClass(QWidget *owner = nullptr, ModuleFactory factory = CreateQtCameraModule);
    ~twCamClass();
    twCamClass(const twCamClass &) = delete;
    twCamClass &operator=(const twCamClass &) = delete;

    QString Execute(int mode);
    bool CamModulIsActive();
    bool Enabled() const { return FEnabled; }

private:
    void load();

    ModuleFactory factory_;
    std::unique_ptr<MCameraModule> module_;
    bool loaded_ = false;
    bool FEnabled = true;
    QWidget *FOwner = nullptr;
    QString FResult;
};

// The one wrapper of the program, made on first use.
twCamClass *GetCamClass();
// Replaces it (tests); answers the previous one.
std::unique_ptr<twCamClass> SetCamClass(std::unique_ptr<twCamClass> replacement);
