#pragma once

// The monthly update notice of the engine: on the first day of a month (or at
// every start while the standing marker exists) the engine asks a short text
// from the address in its registry key and acts on it: "weblink" and
// "patch" open the https address of line 2, "exit" is only noted. Engine
// start goes on when the test answers true, which it always does here.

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

    static bool IntegrityTest();

    // For tests: the date of today and the fetch (an empty function
    // restores the real one). The fetch answers whether a body came.
    using Today = std::function<QDate()>;
    using Fetch = std::function<bool(const QString &url, QByteArray &body)>;
    static void setToday(Today today);
    static void setFetch(Fetch fetch);

    // The day marker's and the standing marker's names.
    static QString dayMarker(const QDate &day);
    static QString standingMarker();
};
