#pragma once

// Which kind of project database is used and how one database is named.
// The file kinds keep one database file per project in the project folder;
// the server kind keeps all projects in one server database.

#include <QString>

#include <cstdint>

enum class MDatabaseType : std::uint8_t {
    dbMSAccess,
    dbMSSQLCompact,
    dbMSSQLExpress,
    dbFirebird,
    dbLocalDB,
};

// Where the server database is. The password is none of these: the server
// client reads it from its own password file or from its environment.
struct MServerDatabaseSettings {
    QString Host = QStringLiteral("localhost");
    int Port = 5432;
    QString Database = QStringLiteral("Quiro");
    QString User = QStringLiteral("user");
};

class TDBSettings
{
public:
    // Access kind; the server settings come from the installation's settings
    // file (group "ServerDatabase": Host, Port, Database, User).
    TDBSettings();

    MDatabaseType DatabaseType = MDatabaseType::dbMSAccess;

    const MServerDatabaseSettings &Server() const { return m_server; }
    // Also rewrites the server kind's connection string.
    void SetServer(const MServerDatabaseSettings &server);

    // The template of the current kind; empty for Firebird.
    QString GetConnectionString() const;
    QString ConnectionString() const { return GetConnectionString(); }
    // The template with "%s1" replaced by the database file's full path; the
    // server string as it stands.
    QString GetConnectionString(const QString &Filename) const;
    QString GetProvider() const;
    // ".mdb", ".sdf", ".mdf" for the file kinds, empty for the others.
    QString GetDatabaseExtension() const;

    bool IsServerKind() const { return DatabaseType == MDatabaseType::dbMSSQLExpress; }

    // The user settings file and the group that hold the server settings
    // (an installation-wide file of the same name backs it).
    static QString SettingsFile();
    static QString ServerGroup() { return QStringLiteral("ServerDatabase"); }

private:
    MServerDatabaseSettings m_server;
    QString LConnectionStringAccess;
    QString LConnectionStringSQLCompact;
    QString LConnectionStringSQLExpress;
    QString LConnectionStringLocalDB;
};

// The process-wide database settings, created at start-up before the project
// management and freed at exit. GetDBSettings() is null in between.
TDBSettings *GetDBSettings();
TDBSettings *CreateDBSettings();
void FreeDBSettings();
