#include "../../common/helpers/TempTreeTest.h"
#include "../../platform/network/helpers/LocalServers.h"
#include "support/QtTestSupport.h"
#include "support/RecordingRunner.h"

#include "engine/files/UpdateNotice.h"

#include <QSettings>

class UpdateNotice : public TempTreeTest
{
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        setAddress(QStringLiteral("https://notice.example/ovsaupdateinfo.txt"));
        MUpdate::setToday([this] { return today; });
        MUpdate::setFetch([this](const QString &url, QByteArray &body) {
            requests << url;
            body = answer;
            return true;
        });
        MUpdate::setTerminate([this] { ++terminated; });
    }
    void TearDown() override
    {
        MUpdate::setToday({});
        MUpdate::setFetch({});
        MUpdate::setTerminate({});
    }
    void setAddress(const QString &url) const
    {
        QSettings registry(path(QStringLiteral("registry.ini")), QSettings::IniFormat);
        registry.setValue(QStringLiteral("SOFTWARE/Tarnwick-software/Quiro/2013/UpdateInfoUrl"), url);
    }
    const EnvGuard registry_ {"QD_REGISTRY_FILE", path(QStringLiteral("registry.ini"))};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", path(QStringLiteral("appdata"))};
    RecordingRunnerGuard runner;
    QDate today {2014, 3, 1};
    QByteArray answer;
    QStringList requests;
    int terminated = 0;
};

TEST_F(UpdateNotice, AsksOnceOnTheFirstOfTheMonthAndNotOnOtherDays)
{
    answer = "nothing\n";
    EXPECT_TRUE(MUpdate::IntegrityTest());
    EXPECT_EQ(requests, QStringList {QStringLiteral("https://notice.example/ovsaupdateinfo.txt")});
    EXPECT_TRUE(QFile::exists(MUpdate::dayMarker(today)));
    EXPECT_TRUE(MUpdate::dayMarker(today).endsWith(QStringLiteral("/2014-03-01.tmp")));
    EXPECT_TRUE(MUpdate::IntegrityTest());
    EXPECT_EQ(requests.size(), 1) << "the day marker stops a second request";
    today = QDate(2014, 3, 2);
    EXPECT_TRUE(MUpdate::IntegrityTest());
    EXPECT_EQ(requests.size(), 1);
    // While the standing marker exists every start asks.
    writeFile(MUpdate::standingMarker(), " ");
    EXPECT_TRUE(MUpdate::IntegrityTest());
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(UpdateNotice, EachAnswerOpensEndsOrStopsAsItSays)
{
    // The engine's build is 2013.
    const struct
    {
        const char *answer;
        const char *opened; // empty: nothing opened
        bool result;
        bool terminated;
        bool standing;
        bool dayMarker;
    } cases[] = {
        {"exit\n2014", "", false, true, true, true},
        {"exit\r\n2014\r\n", "", false, true, true, true},
        {"exit\n2013", "", true, false, true, true},
        {"exit\n2012", "", true, false, true, true},
        {"exit\nnot a number", "", false, true, true, true},
        {"exit", "", true, true, true, true},
        {"weblink", "", true, false, false, true},
        {"patch\nfile:///x", "", true, false, false, true},
        {"patch\n/usr/bin/xterm", "", true, false, false, true},
        {"weblink\nhttp://news.example/", "", true, false, false, true},
        {"weblink\nhttps://news.example/a b", "", true, false, false, true},
        {"weblink\nhttps://news.example/n?id=1", "https://news.example/n?id=1", true, false, false, true},
        {"patch\r\nhttps://patch.example/p.run\r\n", "https://patch.example/p.run", true, false, false, true},
        {"Exit\n2014", "", true, false, false, true},
        {"", "", true, false, false, false},
    };
    for (const auto &c : cases) {
        QFile::remove(MUpdate::dayMarker(today));
        QFile::remove(MUpdate::standingMarker());
        runner->calls.clear();
        terminated = 0;
        answer = c.answer;
        EXPECT_EQ(MUpdate::IntegrityTest(), c.result) << c.answer;
        EXPECT_EQ(terminated, c.terminated ? 1 : 0) << c.answer;
        EXPECT_EQ(QFile::exists(MUpdate::standingMarker()), c.standing) << c.answer;
        EXPECT_EQ(QFile::exists(MUpdate::dayMarker(today)), c.dayMarker) << c.answer;
        if (*c.opened) {
            ASSERT_EQ(runner->calls.size(), 1) << c.answer;
            EXPECT_EQ(runner->calls[0].program, QString::fromLatin1(c.opened));
        } else {
            EXPECT_TRUE(runner->calls.isEmpty()) << c.answer;
        }
    }
}

TEST_F(UpdateNotice, AfterAnExitEveryStartAsksAgainAndAFailedFetchLetsTheStartGoOn)
{
    answer = "exit\n2014";
    EXPECT_FALSE(MUpdate::IntegrityTest());
    today = QDate(2014, 3, 2);
    EXPECT_FALSE(MUpdate::IntegrityTest()) << "the standing marker makes the second day ask too";
    EXPECT_EQ(requests.size(), 2);
    // No network: nothing is known, so the engine starts.
    MUpdate::setFetch([this](const QString &url, QByteArray &) {
        requests << url;
        return false;
    });
    EXPECT_TRUE(MUpdate::IntegrityTest());
    EXPECT_EQ(requests.size(), 3);
    EXPECT_EQ(terminated, 2);
}

TEST_F(UpdateNotice, WithoutAnHttpsAddressNothingIsAsked)
{
    for (const char *url : {"", "http://notice.example/ovsaupdateinfo.txt", "ftp://notice.example/x"}) {
        setAddress(QString::fromLatin1(url));
        EXPECT_TRUE(MUpdate::IntegrityTest());
        EXPECT_TRUE(requests.isEmpty()) << url;
    }
}

TEST_F(UpdateNotice, FetchesTheTextOverHttps)
{
    REQUIRE_LOCAL_SERVERS();
    LocalServers servers;
    servers.put(QStringLiteral("ovsaupdateinfo.txt"), "weblink\nhttps://news.example/\n");
    setAddress(servers.httpsUrl(QStringLiteral("ovsaupdateinfo.txt")));
    MUpdate::setFetch({});
    EXPECT_TRUE(MUpdate::IntegrityTest());
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls[0].program, QStringLiteral("https://news.example/"));
    EXPECT_TRUE(QFile::exists(MUpdate::dayMarker(today)));
}
