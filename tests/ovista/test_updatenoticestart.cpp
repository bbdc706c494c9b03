// The monthly update notice decides whether Ovista starts at all: an "exit"
// answer naming a newer build stops the engine start before any window is
// made and tells the application to end; the same answer naming this build
// lets the program start.

#include "engine/control/startup/EngineFacade.h"
#include "engine/files/UpdateNotice.h"

#include "helpers/OvistaFixture.h"

#include <QSettings>

namespace {

class UpdateNoticeStart : public OvistaProgramTest
{
protected:
    void SetUp() override
    {
        OvistaProgramTest::SetUp();
        QSettings registry(registryFile, QSettings::IniFormat);
        registry.setValue(QStringLiteral("SOFTWARE/Tarnwick-software/Quiro/2013/UpdateInfoUrl"),
            QStringLiteral("https://notice.example/ovsaupdateinfo.txt"));
        registry.sync();
        MUpdate::setToday([] { return QDate(2014, 3, 1); });
        MUpdate::setFetch([this](const QString &, QByteArray &body) {
            body = answer;
            return true;
        });
        MUpdate::setTerminate([this] { ++terminated; });
    }
    void TearDown() override
    {
        OvistaProgramTest::TearDown();
        MUpdate::setToday({});
        MUpdate::setFetch({});
        MUpdate::setTerminate({});
    }
    const QString registryFile = dir.filePath(QStringLiteral("registry.ini"));
    const EnvGuard registry_ {"QD_REGISTRY_FILE", registryFile};
    QByteArray answer;
    int terminated = 0;
};

TEST_F(UpdateNoticeStart, ANewerBuildStopsTheStartAndThisBuildLetsItGoOn)
{
    answer = "exit\n2014";
    program = std::make_unique<MOvistaProgram>();
    EXPECT_FALSE(program->startUp());
    EXPECT_FALSE(isEngineRunning());
    EXPECT_EQ(TAppMainform::instance(), nullptr) << "no window is made";
    EXPECT_EQ(terminated, 1);
    program.reset();

    // The host's own start is told so too.
    EXPECT_FALSE(MEngineFacade().EngineInitialize(nullptr));
    EXPECT_FALSE(isEngineRunning());
    EXPECT_EQ(terminated, 2);

    // The standing marker makes the next start ask again; this time the
    // server names this very build.
    answer = "exit\n2013";
    start({});
    EXPECT_TRUE(isEngineRunning());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(terminated, 2);
}

} // namespace
