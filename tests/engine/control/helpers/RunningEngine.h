#pragma once

// A fixture whose engine runs on a host surface of its own, with the
// engine's folders in a throwaway directory and every question answered.

#include "engine/control/startup/EngineStartup.h"
#include "engine/view/ImageEnVect.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class RunningEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EngineLifecycleLog().clear();
        host.resize(320, 240);
    }
    void TearDown() override
    {
        EngineStepProbe() = nullptr;
        EngineStop(&host);
    }
    // A plain JPEG outside the install tree.
    QString writePicture(const QString &name, QSize size = QSize(96, 64))
    {
        const QString file = work.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(file, "JPG"));
        return file;
    }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", dir.filePath("docs")};
    // Outside the install tree, where the engine saves without asking.
    QTemporaryDir work;
    ScriptedPromptGuard prompt;
    TImageEnVect host;
};
