#include "helpers/LocalServers.h"

#include "platform/network/NetTransfer.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qdnet;

namespace {

QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return data;
}

QString sha(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(NetTransfer, FtpHostTakesOnlyAPlainHost)
{
    const struct
    {
        const char *server;
        const char *host;
    } cases[] = {
        {"ftp://update.example.org", "update.example.org"},
        {"FTP://ftp://127.0.0.1:2121/", "127.0.0.1:2121"},
        {"ftps://h", "h"},
        {"user:pw@host", ""},
        {"host/path", ""},
        {"host?x=1", ""},
        {"", ""},
        {"ftp://", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ftpHostOf(QString::fromUtf8(c.server)), QString::fromUtf8(c.host)) << c.server;
}

TEST(NetTransfer, FtpsDownloadWritesTheFileAndItsHash)
{
    REQUIRE_LOCAL_SERVERS();
    LocalServers servers;
    const QByteArray data = pattern(300000);
    const QString remote = servers.put(QStringLiteral("dir with blank/a#b.bin"), data);
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("got.bin"));
    qint64 lastProgress = 0;
    TransferOptions options;
    options.progress = [&](qint64 done) {
        lastProgress = done;
        return true;
    };
    const TransferResult r = ftpsDownload(
        LocalServers::ftpHost(), remote, LocalServers::user(), LocalServers::password(), local, options);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.bytes, data.size());
    EXPECT_EQ(r.sha256, sha(data));
    EXPECT_EQ(lastProgress, data.size());
    QFile in(local);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), data);
}

TEST(NetTransfer, FailuresLeaveNoFile)
{
    REQUIRE_LOCAL_SERVERS();
    LocalServers servers;
    const QString remote = servers.put(QStringLiteral("x.bin"), pattern(5000));
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("got.bin"));
    const QString host = LocalServers::ftpHost();
    struct Case
    {
        const char *what;
        QString host, path, user, password;
        qint64 maxBytes;
    };
    const Case cases[] = {
        {"missing file", host, servers.folder() + QStringLiteral("/none.bin"), LocalServers::user(),
            LocalServers::password(), 0},
        {"wrong password", host, remote, LocalServers::user(), QStringLiteral("wrong"), 0},
        {"dot segments", host, servers.folder() + QStringLiteral("/../x.bin"), LocalServers::user(),
            LocalServers::password(), 0},
        {"longer than allowed", host, remote, LocalServers::user(), LocalServers::password(), 100},
        {"host with user information", QStringLiteral("u:p@") + host, remote, LocalServers::user(),
            LocalServers::password(), 0},
    };
    for (const Case &c : cases) {
        TransferOptions options;
        options.maxBytes = c.maxBytes;
        options.connectTimeoutMs = 3000;
        EXPECT_FALSE(ftpsDownload(c.host, c.path, c.user, c.password, local, options).ok) << c.what;
        EXPECT_FALSE(QFile::exists(local)) << c.what;
    }
}

TEST(NetTransfer, AbortStopsARunningTransfer)
{
    REQUIRE_LOCAL_SERVERS();
    LocalServers servers;
    const QString remote = servers.put(QStringLiteral("big.bin"), pattern(8 << 20));
    QByteArray body;
    TransferOptions options;
    options.progress = [](qint64 done) { return done == 0; };
    const TransferResult r = ftpsFetch(
        LocalServers::ftpHost(), remote, LocalServers::user(), LocalServers::password(), body, options);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(body.isEmpty());
}

TEST(NetTransfer, HttpsGetOnlyOverVerifiedHttps)
{
    REQUIRE_LOCAL_SERVERS();
    LocalServers servers;
    servers.put(QStringLiteral("page.txt"), "quiroupdateserver=x;");
    QByteArray body;
    const TransferResult r = httpsGet(servers.httpsUrl(QStringLiteral("page.txt")), body);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(body, QByteArray("quiroupdateserver=x;"));

    // The same server by another scheme, a missing page, user information
    // and a host name the certificate does not name are all refused.
    QString plain = servers.httpsUrl(QStringLiteral("page.txt"));
    plain.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    QString byName = servers.httpsUrl(QStringLiteral("page.txt"));
    byName.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    QString withUser = servers.httpsUrl(QStringLiteral("page.txt"));
    withUser.replace(QStringLiteral("https://"), QStringLiteral("https://u:p@"));
    for (const QString &url : {plain, servers.httpsUrl(QStringLiteral("none.txt")), withUser, byName,
             QStringLiteral("file:///etc/passwd")}) {
        EXPECT_FALSE(httpsGet(url, body).ok) << url.toStdString();
        EXPECT_TRUE(body.isEmpty());
    }
}
