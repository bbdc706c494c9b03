#include "engine/files/UpdateNotice.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Runner.h"
#include "common/system/SystemUtilities.h"
#include "platform/network/NetTransfer.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

namespace {

MUpdate::Today &today()
{
    static MUpdate::Today clock;
    return clock;
}

MUpdate::Fetch &fetcher()
{
    static MUpdate::Fetch fetch;
    return fetch;
}

QString address()
{
    QString url;
    if (std::unique_ptr<QSettings> key = OpenRegistryKey(QString::fromUtf16(kEngineRegistryKey)))
        RegReadString(*key, QString::fromUtf16(MUpdate::kAddressValue), url);
    return url.trimmed();
}

bool isHttps(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

} // namespace

void MUpdate::setToday(Today clock)
{
    today() = std::move(clock);
}

void MUpdate::setFetch(Fetch fetch)
{
    fetcher() = std::move(fetch);
}

QString MUpdate::dayMarker(const QDate &day)
{
    return GetCommonDataFolder(true) + day.toString(Qt::ISODate) + QStringLiteral(".tmp");
}

QString MUpdate::standingMarker()
{
    return GetCommonDataFolder(true) + QStringLiteral("fa3q352.tmp");
}

bool MUpdate::IntegrityTest()
{
    try {
        const QDate day = today() ? today()() : QDate::currentDate();
        const QString marker = dayMarker(day);
        const bool due = (day.day() == 1 && !QFile::exists(marker)) || QFile::exists(standingMarker());
        if (!due)
            return true;
        const QString url = address();
        if (!isHttps(url))
            return true;
        QByteArray body;
        bool ok = false;
        if (fetcher()) {
            ok = fetcher()(url, body);
        } else {
            qdnet::TransferOptions options;
            options.maxBytes = 64 * 1024;
            ok = qdnet::httpsGet(url, body, options).ok;
        }
        if (!ok)
            return true;
        QStringList lines = QString::fromUtf8(body).split(u'\n');
        for (QString &line : lines)
            line = line.trimmed();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (lines.isEmpty())
            return true;
        const QString command = lines[0];
        if ((command == QLatin1String("weblink") || command == QLatin1String("patch")) && lines.size() >= 2
            && isHttps(lines[1]))
            runner().openWithSystem(QUrl(lines[1]));
        // "exit" is a notice only: the engine starts and nothing else is
        // written, so a text from the server can never stop the program.
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly))
            file.write(" \r\n");
    } catch (...) {
        // No network, no server or a failed write: the start goes on.
    }
    return true;
}
