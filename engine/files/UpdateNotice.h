#pragma once

// The monthly update notice of the engine: on the first day of a month (or at
// every start while the standing marker exists) the engine asks a short text
// from the address in its registry key and acts on it: "weblink" and
// "patch" open the https address of line 2, "exit" tells the application to
// end and, when it names a newer or unreadable build, answers false, which
// stops the engine start.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

class MUpdate
{
public:
    // The registry value of the engine's key that holds the address; an
    // empty value or one that is not https makes no request.
    static constexpr char16_t kAddressValue[] = u"UpdateInfoUrl";
    // The engine's build, compared with the build an "exit" notice names.
    static QString BuildText() { return QStringLiteral("2013"); }

    // True unless an "exit" answer named a build newer than this one or one
    // that is not a whole number.
    static bool IntegrityTest();

    // For tests: the date of today, the fetch and how the application is
    // told to end (an empty function restores the real one). The fetch
    // answers whether a body came. The real end is a queued quit, so it
    // takes effect once the application's loop runs.
    using Today = std::function<QDate()>;
    using Fetch = std::function<bool(const QString &url, QByteArray &body)>;
    using Terminate = std::function<void()>;
    static void setToday(Today today);
    static void setFetch(Fetch fetch);
    static void setTerminate(Terminate terminate);

    // The day marker's and the standing marker's names.
    static QString dayMarker(const QDate &day);
    static QString standingMarker();
};
