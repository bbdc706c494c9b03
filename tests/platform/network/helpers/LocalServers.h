#pragma once

// The local FTPS and HTTPS servers that the test command starts (see
// scripts/update-servers.sh). Each test works in a folder of its own below
// the served root, so tests may run side by side. Without the servers'
// variables, tests that need them are skipped.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

class LocalServers
{
public:
    static bool available()
    {
        return !qEnvironmentVariableIsEmpty("QD_TEST_UPDATE_ROOT")
            && !qEnvironmentVariableIsEmpty("QD_TEST_UPDATE_FTP_PORT")
            && !qEnvironmentVariableIsEmpty("QD_TEST_UPDATE_HTTPS_PORT")
            && !qEnvironmentVariableIsEmpty("QD_NETWORK_CA_FILE");
    }
    static const char *skipReason() { return "QD_TEST_UPDATE_* are not set: no local update servers"; }

    LocalServers() : m_folder(QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128).left(12))
    {
        if (available())
            QDir().mkpath(servedPath(QString()));
    }
    ~LocalServers()
    {
        if (available())
            QDir(servedPath(QString())).removeRecursively();
    }

    // "127.0.0.1:<port>" of the FTPS server.
    static QString ftpHost()
    {
        return QStringLiteral("127.0.0.1:") + qEnvironmentVariable("QD_TEST_UPDATE_FTP_PORT");
    }
    static QString user() { return qEnvironmentVariable("QD_TEST_UPDATE_USER"); }
    static QString password() { return qEnvironmentVariable("QD_TEST_UPDATE_PASSWORD"); }
    // The test's folder on the servers, "/t...".
    QString folder() const { return u'/' + m_folder; }
    QString httpsUrl(const QString &relative) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2/%3")
            .arg(qEnvironmentVariable("QD_TEST_UPDATE_HTTPS_PORT"), folder(), relative);
    }
    // Serves content at folder()/relative; answers the server path.
    QString put(const QString &relative, const QByteArray &content) const
    {
        const QString file = servedPath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            ADD_FAILURE() << "cannot serve " << file.toStdString();
        return folder() + u'/' + relative;
    }
    QString servedPath(const QString &relative) const
    {
        return qEnvironmentVariable("QD_TEST_UPDATE_ROOT") + u'/' + m_folder
            + (relative.isEmpty() ? QString() : u'/' + relative);
    }

private:
    QString m_folder;
};

#define REQUIRE_LOCAL_SERVERS()                                                                              \
    do {                                                                                                     \
        if (!LocalServers::available())                                                                      \
            GTEST_SKIP() << LocalServers::skipReason();                                                      \
    } while (0)
