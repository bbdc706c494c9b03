#include "app/core/DBGuard.h"

#include "common/system/Prompt.h"

QString DBFailureText(const QString &heading, const QStringList &names, const QString &reason)
{
    QString text = heading;
    if (!names.isEmpty())
        text += QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

bool GuardedDBCall(QWidget *parent, const QString &notDone, const std::function<MDBError()> &call)
{
    QString reason;
    if (guardedDBStep(call, &reason) == MDBError::errNone)
        return true;
    prompt().error(DBFailureText(notDone, {}, reason), QString(), parent);
    return false;
}

bool GuardedDBWork(QWidget *parent, const QString &notDone, const std::function<void()> &work)
{
    return GuardedDBCall(parent, notDone, [&] {
        work();
        return MDBError::errNone;
    });
}
