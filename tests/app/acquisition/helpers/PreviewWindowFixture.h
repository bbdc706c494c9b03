#pragma once
// A project whose checked-in pictures the preview window opens on the real
// engine; the window, the engine and its facade go with each test.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/EngineStartup.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QToolButton>

#include <memory>

class PreviewWindowTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        installEngineFacade();
    }
    void TearDown() override
    {
        window.reset();
        EngineStop(nullptr);
        setPreviewFacade(nullptr);
        engineHostHooks() = {};
        AcquisitionProjectTest::TearDown();
    }

    QToolButton *button(const char *name) const
    {
        return window->findChild<QToolButton *>(QString::fromLatin1(name));
    }

    QList<QUuid> guids;
    const EnvGuard program_ {"QD_PROGRAM_DIR", folder.filePath(QStringLiteral("bin"))};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", folder.filePath(QStringLiteral("alle"))};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", folder.filePath(QStringLiteral("docs"))};
    ScriptedPromptGuard prompts;
    std::unique_ptr<TPreviewPictureF> window;
};
