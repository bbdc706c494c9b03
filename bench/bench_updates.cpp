// Downloads of the update functions against the local FTPS server that the
// test command starts (scripts/update-servers.sh; run the benchmark with its
// QD_TEST_UPDATE_* and QD_NETWORK_CA_FILE variables set): one 200 MB file,
// kept only after its size and SHA-256 are checked, and 100 small ".upd"
// files, each counted and checked. The anchors fetch the same files with
// the curl program and check them with sha256sum.

#include "app/core/UpdateDownloads.h"
#include "platform/network/NetTransfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kBigSize = 200LL * 1024 * 1024;
constexpr int kSmallCount = 100;

struct Served
{
    bool ok = false;
    QString error;
    QString host, user, password, folder;
    QString bigSha;
    QStringList smallSha;
    std::unique_ptr<QTemporaryDir> local;

    Served()
    {
        const QString root = qEnvironmentVariable("QD_TEST_UPDATE_ROOT");
        if (root.isEmpty() || qEnvironmentVariableIsEmpty("QD_NETWORK_CA_FILE")) {
            error = QStringLiteral("QD_TEST_UPDATE_* not set: start scripts/update-servers.sh");
            return;
        }
        host = QStringLiteral("127.0.0.1:") + qEnvironmentVariable("QD_TEST_UPDATE_FTP_PORT");
        user = qEnvironmentVariable("QD_TEST_UPDATE_USER");
        password = qEnvironmentVariable("QD_TEST_UPDATE_PASSWORD");
        folder = QStringLiteral("/bench");
        QDir().mkpath(root + folder);
        QFile big(root + folder + QStringLiteral("/big.bin"));
        if (!big.open(QIODevice::WriteOnly))
            return;
        QByteArray block(1 << 20, Qt::Uninitialized);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (qint64 i = 0; i < kBigSize / block.size(); ++i) {
            for (int j = 0; j < block.size(); j += 4096)
                block[j] = char(i + j);
            big.write(block);
            hash.addData(block);
        }
        bigSha = QString::fromLatin1(hash.result().toHex());
        for (int i = 0; i < kSmallCount; ++i) {
            const QByteArray upd
                = QStringLiteral("<?xml version=\"1.0\"?><Update><version>1.%1</version>"
                                 "<ftpfile>/pl/u%1.run</ftpfile><filesize>%2</filesize></Update>")
                      .arg(i)
                      .arg(1000 + i)
                      .toUtf8();
            QFile small(root + folder + QStringLiteral("/p%1_DEU.upd").arg(i));
            small.open(QIODevice::WriteOnly);
            small.write(upd);
            smallSha << QString::fromLatin1(
                QCryptographicHash::hash(upd, QCryptographicHash::Sha256).toHex());
        }
        local = std::make_unique<QTemporaryDir>();
        qputenv("QD_COMMON_APPDATA_DIR", local->path().toLocal8Bit());
        ok = true;
    }
    // The served files are large: they go when the program ends.
    ~Served()
    {
        if (!folder.isEmpty())
            QDir(qEnvironmentVariable("QD_TEST_UPDATE_ROOT") + folder).removeRecursively();
    }
    QString url(const QString &name) const { return QStringLiteral("ftp://%1%2/%3").arg(host, folder, name); }
    // curl's options on stdin, so the password is in no argument list.
    QByteArray curlConfig() const
    {
        return QStringLiteral("ssl-reqd\ncacert = \"%1\"\nuser = \"%2:%3\"\nsilent\nshow-error\n")
            .arg(qEnvironmentVariable("QD_NETWORK_CA_FILE"), user, password)
            .toUtf8();
    }
};

Served &served()
{
    static Served s;
    return s;
}

bool runShell(const QString &script, const QByteArray &input, QByteArray &output)
{
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_BigOurs(benchmark::State &state)
{
    Served &s = served();
    if (!s.ok) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    const QString target = s.local->filePath(QStringLiteral("big.bin"));
    for (auto _ : state) {
        UpdateDownloads::Announcement a {
            s.host, s.folder + QStringLiteral("/big.bin"), s.user, s.password, kBigSize, s.bigSha};
        if (!UpdateDownloads::fetchVerified(a, target, false))
            state.SkipWithError("download not kept");
    }
    state.SetBytesProcessed(state.iterations() * kBigSize);
}

void BM_BigCurlSha256sum(benchmark::State &state)
{
    Served &s = served();
    if (!s.ok) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    const QString target = s.local->filePath(QStringLiteral("big-curl.bin"));
    for (auto _ : state) {
        QByteArray out;
        const bool ok = runShell(QStringLiteral("curl -K - -o '%1' '%2' && sha256sum '%1'")
                                     .arg(target, s.url(QStringLiteral("big.bin"))),
            s.curlConfig(), out);
        if (!ok || !out.startsWith(s.bigSha.toLatin1()))
            state.SkipWithError("curl download does not match");
    }
    state.SetBytesProcessed(state.iterations() * kBigSize);
}

void BM_SmallOurs(benchmark::State &state)
{
    Served &s = served();
    if (!s.ok) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        int good = 0;
        QByteArray body;
        for (int i = 0; i < kSmallCount; ++i) {
            const qdnet::TransferResult r = qdnet::ftpsFetch(
                s.host, s.folder + QStringLiteral("/p%1_DEU.upd").arg(i), s.user, s.password, body);
            good += r.ok && r.sha256 == s.smallSha[i];
        }
        if (good != kSmallCount)
            state.SkipWithError("not every file arrived checked");
    }
    state.SetItemsProcessed(state.iterations() * kSmallCount);
}

void BM_SmallCurlSha256sum(benchmark::State &state)
{
    Served &s = served();
    if (!s.ok) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    const QString dir = s.local->filePath(QStringLiteral("small"));
    QDir().mkpath(dir);
    QString urls;
    for (int i = 0; i < kSmallCount; ++i)
        urls += QStringLiteral(" -o '%1/p%2_DEU.upd' '%3'")
                    .arg(dir)
                    .arg(i)
                    .arg(s.url(QStringLiteral("p%1_DEU.upd").arg(i)));
    for (auto _ : state) {
        QByteArray out;
        const bool ok = runShell(
            QStringLiteral("curl -K - %1 && sha256sum '%2'/p*_DEU.upd").arg(urls, dir), s.curlConfig(), out);
        int good = 0;
        for (int i = 0; i < kSmallCount; ++i)
            good += out.contains(s.smallSha[i].toLatin1());
        if (!ok || good != kSmallCount)
            state.SkipWithError("curl downloads do not match");
    }
    state.SetItemsProcessed(state.iterations() * kSmallCount);
}

} // namespace

BENCHMARK(BM_BigOurs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BigCurlSha256sum)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SmallOurs)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_SmallCurlSha256sum)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
