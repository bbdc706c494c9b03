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
    }
    void TearDown() override
    {
        MUpdate::setToday({});
        MUpdate::setFetch({});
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

TEST_F(UpdateNotice, AnswersOpenOnlyHttpsAddressesAndNeverStopTheEngine)
{
    const struct
    {
        const char *answer;
        const char *opened; // empty: nothing opened
        bool dayMarker;
    } cases[] = {
        {"exit\n2014", "", true},
        {"exit\n2013", "", true},
        {"exit\nnot a number", "", true},
        {"exit", "", true},
        {"weblink", "", true},
        {"patch\nfile:///x", "", true},
        {"patch\n/usr/bin/xterm", "", true},
        {"weblink\nhttp://news.example/", "", true},
        {"weblink\nhttps://news.example/a b", "", true},
        {"weblink\nhttps://news.example/n?id=1", "https://news.example/n?id=1", true},
        {"patch\r\nhttps://patch.example/p.run\r\n", "https://patch.example/p.run", true},
        {"", "", false},
    };
    for (const auto &c : cases) {
        QFile::remove(MUpdate::dayMarker(today));
        runner->calls.clear();
        answer = c.answer;
        EXPECT_TRUE(MUpdate::IntegrityTest()) << c.answer;
        EXPECT_FALSE(QFile::exists(MUpdate::standingMarker())) << c.answer;
        EXPECT_EQ(QFile::exists(MUpdate::dayMarker(today)), c.dayMarker) << c.answer;
        if (*c.opened) {
            ASSERT_EQ(runner->calls.size(), 1) << c.answer;
            EXPECT_EQ(runner->calls[0].program, QString::fromLatin1(c.opened));
        } else {
            EXPECT_TRUE(runner->calls.isEmpty()) << c.answer;
        }
    }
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
