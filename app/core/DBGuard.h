#pragma once

// What the project database throws stays inside the window that asked: a
// step answers errDBAccessError instead, and a window's work tells the user
// once what was not done and goes on.

#include "project/db/DBConnection.h"
#include "project/db/DBInterface.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QWidget;

// Runs a database step; what it throws becomes errDBAccessError. With
// reason given, the first complaint (the database's message) is kept there.
template <typename Step>
MDBError guardedDBStep(Step step, QString *reason = nullptr)
{
    try {
        return step();
    } catch (const EDBError &error) {
        if (reason && reason->isEmpty())
            *reason = error.Message();
    } catch (const std::exception &error) {
        if (reason && reason->isEmpty())
            *reason = QString::fromLocal8Bit(error.what());
    }
    return MDBError::errDBAccessError;
}

// The heading, the names below it and the database's reason after a blank
// line, when it gave one.
QString DBFailureText(const QString &heading, const QStringList &names = {}, const QString &reason = {});

// Runs a window's database work. When the database throws, one error box
// over parent says notDone with the database's reason, and false comes
// back; whatever the work had not yet done stays undone.
bool GuardedDBWork(QWidget *parent, const QString &notDone, const std::function<void()> &work);
// The same for one database call that answers: a refusal (anything but
// errNone) is told as notDone too, and false comes back.
bool GuardedDBCall(QWidget *parent, const QString &notDone, const std::function<MDBError()> &call);
