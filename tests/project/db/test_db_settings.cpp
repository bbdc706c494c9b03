// Database kinds: connection strings, providers, extensions and the server
// settings of the installation.

#include "project/db/DBSettings.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

struct KindCase {
    MDatabaseType kind;
    const char *filenameString; // GetConnectionString("C:/p/a.mdb")
    const char *provider;
    const char *extension;
};

TEST(DBSettings, KindsGiveTheirTemplatesProvidersAndExtensions)
{
    const KindCase cases[] = {
        {MDatabaseType::dbMSAccess,
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/p/a.mdb;Jet OLEDB:Engine Type=5",
         "Microsoft.Jet.OLEDB.4.0", ".mdb"},
        {MDatabaseType::dbMSSQLCompact, "Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=/p/a.mdb;",
         "Microsoft.Jet.OLEDB.4.0", ".sdf"},
        {MDatabaseType::dbLocalDB, "Data Source=Server=(localdb)\\MSSQLLocalDB;AttachDbFileName=/p/a.mdb;",
         "Microsoft.ACE.OLEDB.12.0", ".mdf"},
        {MDatabaseType::dbFirebird, "", "Microsoft.Jet.OLEDB.4.0", ""},
    };
    TDBSettings settings;
    EXPECT_EQ(settings.DatabaseType, MDatabaseType::dbMSAccess);
    for (const KindCase &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        settings.DatabaseType = c.kind;
        EXPECT_EQ(settings.GetConnectionString(QStringLiteral("/p/a.mdb")), QString::fromUtf8(c.filenameString));
        EXPECT_EQ(settings.GetProvider(), QLatin1String(c.provider));
        EXPECT_EQ(settings.GetDatabaseExtension(), QLatin1String(c.extension));
    }
    settings.DatabaseType = MDatabaseType::dbFirebird;
    EXPECT_TRUE(settings.ConnectionString().isEmpty());
}

TEST(DBSettings, ServerStringComesFromTheInstallationAndHoldsNoPassword)
{
    {
        QSettings ini(TDBSettings::SettingsFile(), QSettings::IniFormat);
        ini.beginGroup(TDBSettings::ServerGroup());
        ini.setValue(QStringLiteral("Host"), QStringLiteral("db.example"));
        ini.setValue(QStringLiteral("Port"), 6543);
        ini.setValue(QStringLiteral("Database"), QStringLiteral("quiro_%s1"));
        ini.setValue(QStringLiteral("User"), QStringLiteral("anna"));
        ini.setValue(QStringLiteral("Password"), QStringLiteral("geheim"));
        ini.endGroup();
    }
    TDBSettings settings;
    settings.DatabaseType = MDatabaseType::dbMSSQLExpress;
    const QString text = settings.GetConnectionString();
    EXPECT_EQ(text, QStringLiteral("Data Source=db.example:6543/quiro_%s1;Persist Security Info=True;User ID=anna"));
    // The file name has no place in the server string, not even where a
    // setting happens to hold the marker.
    EXPECT_EQ(settings.GetConnectionString(QStringLiteral("/p/a.mdb")), text);
    EXPECT_EQ(settings.GetProvider(), QLatin1String("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_FALSE(text.contains(QLatin1String("geheim")));
    EXPECT_EQ(settings.Server().Port, 6543);
    EXPECT_TRUE(settings.GetDatabaseExtension().isEmpty());

    // Changed settings are the ones the string shows.
    MServerDatabaseSettings other = settings.Server();
    other.Host = QStringLiteral("db2.example");
    settings.SetServer(other);
    EXPECT_TRUE(settings.GetConnectionString().startsWith(QLatin1String("Data Source=db2.example:6543/")));

    QSettings(TDBSettings::SettingsFile(), QSettings::IniFormat).remove(TDBSettings::ServerGroup());
    const TDBSettings defaults;
    EXPECT_EQ(defaults.Server().Host, QLatin1String("localhost"));
    EXPECT_EQ(defaults.Server().Port, 5432);
    EXPECT_EQ(defaults.Server().User, QLatin1String("user"));
}

TEST(DBSettings, ProcessWideObjectIsCreatedAndFreed)
{
    EXPECT_EQ(GetDBSettings(), nullptr);
    TDBSettings *created = CreateDBSettings();
    EXPECT_EQ(GetDBSettings(), created);
    EXPECT_EQ(created->DatabaseType, MDatabaseType::dbMSAccess);
    FreeDBSettings();
    EXPECT_EQ(GetDBSettings(), nullptr);
}

} // namespace
