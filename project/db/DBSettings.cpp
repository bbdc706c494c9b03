#include "project/db/DBSettings.h"

#include "common/system/Utilities.h"

#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<TDBSettings> &settingsInstance()
{
    static std::unique_ptr<TDBSettings> instance;
    return instance;
}

MServerDatabaseSettings loadServerSettings()
{
    MServerDatabaseSettings server;
    // The user's file first, then the installation-wide one.
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnwick-software"),
                  QStringLiteral("Quiro"));
    ini.beginGroup(TDBSettings::ServerGroup());
    server.Host = ini.value(QStringLiteral("Host"), server.Host).toString();
    server.Port = ini.value(QStringLiteral("Port"), server.Port).toInt();
    server.Database = ini.value(QStringLiteral("Database"), server.Database).toString();
    server.User = ini.value(QStringLiteral("User"), server.User).toString();
    ini.endGroup();
    return server;
}

} // namespace

TDBSettings::TDBSettings()
{
    LConnectionStringAccess =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s1;Jet OLEDB:Engine Type=5");
    LConnectionStringSQLCompact =
        QStringLiteral("Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=%s1;");
    LConnectionStringLocalDB =
        QStringLiteral("Data Source=Server=(localdb)\\MSSQLLocalDB;AttachDbFileName=%s1;");
    SetServer(loadServerSettings());
}

void TDBSettings::SetServer(const MServerDatabaseSettings &server)
{
    m_server = server;
    // The password never stands here; see MServerDatabaseSettings.
    LConnectionStringSQLExpress = QStringLiteral("Data Source=%1:%2/%3;Persist Security Info=True;User ID=%4")
                                      .arg(server.Host)
                                      .arg(server.Port)
                                      .arg(server.Database, server.User);
}

QString TDBSettings::GetConnectionString() const
{
    switch (DatabaseType) {
    case MDatabaseType::dbMSAccess:
        return LConnectionStringAccess;
    case MDatabaseType::dbMSSQLCompact:
        return LConnectionStringSQLCompact;
    case MDatabaseType::dbMSSQLExpress:
        return LConnectionStringSQLExpress;
    case MDatabaseType::dbLocalDB:
        return LConnectionStringLocalDB;
    case MDatabaseType::dbFirebird:
        break;
    }
    return QString();
}

QString TDBSettings::GetConnectionString(const QString &Filename) const
{
    // Server settings are no template: a "%s1" in them is text.
    if (IsServerKind())
        return GetConnectionString();
    return ReplaceParams(GetConnectionString(), Filename);
}

QString TDBSettings::GetProvider() const
{
    if (DatabaseType == MDatabaseType::dbLocalDB)
        return QStringLiteral("Microsoft.ACE.OLEDB.12.0");
    return QStringLiteral("Microsoft.Jet.OLEDB.4.0");
}

QString TDBSettings::GetDatabaseExtension() const
{
    switch (DatabaseType) {
    case MDatabaseType::dbMSAccess:
        return QStringLiteral(".mdb");
    case MDatabaseType::dbMSSQLCompact:
        return QStringLiteral(".sdf");
    case MDatabaseType::dbLocalDB:
        return QStringLiteral(".mdf");
    case MDatabaseType::dbMSSQLExpress:
    case MDatabaseType::dbFirebird:
        break;
    }
    return QString();
}

QString TDBSettings::SettingsFile()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("Tarnwick-software"), QStringLiteral("Quiro"));
    return probe.fileName();
}

TDBSettings *GetDBSettings()
{
    return settingsInstance().get();
}

TDBSettings *CreateDBSettings()
{
    settingsInstance() = std::make_unique<TDBSettings>();
    return settingsInstance().get();
}

void FreeDBSettings()
{
    settingsInstance().reset();
}
