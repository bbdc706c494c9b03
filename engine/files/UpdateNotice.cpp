#include "engine/files/UpdateNotice.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Runner.h"
#include "common/system/SystemUtilities.h"
#include "platform/network/NetTransfer.h"

#include <QCoreApplication>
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

MUpdate::Terminate &terminator()
{
    static MUpdate::Terminate terminate;
    return terminate;
}

void terminateApplication()
{
    if (terminator()) {
        terminator()();
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool isWholeNumber(const QString &text, qlonglong &value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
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

void MUpdate::setTerminate(Terminate terminate)
{
    terminator() = std::move(terminate);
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
    bool result = true;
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
        if (command == QLatin1String("exit")) {
            qlonglong build = 0;
            qlonglong named = 0;
            if (lines.size() < 2) {
                terminateApplication();
            } else if (isWholeNumber(BuildText(), build) && (!isWholeNumber(lines[1], named) || build < named)) {
                result = false;
                terminateApplication();
            }
            // From now on every start asks again.
            QFile standing(standingMarker());
            if (standing.open(QIODevice::WriteOnly))
                standing.write(" \r\n");
        }
        QFile file(marker);
        if (file.open(QIODevice::WriteOnly))
            file.write(" \r\n");
    } catch (...) {
        // No network, no server or a failed write: the result stands as it was.
    }
    return result;
}
