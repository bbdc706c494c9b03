// The database interface object: creation, folders, connection, ids and the
// schema of a project database. The project operations are in
// DBInterfaceProjects.cpp.

#include "project/db/DBInterface.h"

#include "common/files/ShellFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

QString TDBInterface::joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

TDBInterface::TDBInterface()
    : LProjectPath(defaultProjectPath())
{
}

TDBInterface::~TDBInterface()
{
    // Checked-out copies go, whatever was done with them since.
    for (const QString &file : std::as_const(LTempFiles)) {
        if (QFileInfo::exists(file))
            QFile::remove(file);
    }
}

const TDBSettings &TDBInterface::settings() const
{
    if (const TDBSettings *global = GetDBSettings())
        return *global;
    static const TDBSettings fallback;
    return fallback;
}

QString TDBInterface::defaultProjectPath()
{
    return joinPath(GetCommonDocumentsFolder(), QStringLiteral("Quiro/2013/"));
}

QString TDBInterface::TempPath() const
{
    if (!LTempPath.isEmpty() && QFileInfo(LTempPath).isDir())
        return LTempPath;
    return joinPath(GetSystemTempFolder(), QStringLiteral("Quiro"));
}

void TDBInterface::SetConnection(const QString &file)
{
    const TDBSettings &current = settings();
    TDBTarget target;
    target.Kind = current.DatabaseType;
    target.File = file;
    target.Server = current.Server();
    m_connection.SetTarget(target);
}

QString TDBInterface::serverDatabasePath() const
{
    return joinPath(LProjectPath, QString());
}

bool TDBInterface::IsProjectOpen() const
{
    return LOpenProjectDBIndex != -1 && m_connection.Connected();
}

const DBSchema::MColumnDef &TDBInterface::schemaColumn(QLatin1StringView table, QLatin1StringView column)
{
    // Names become part of a statement: only those of the schema pass.
    const DBSchema::MColumnDef *def = DBSchema::FindColumn(table, column);
    if (!def) {
        throw EDBError(QCoreApplication::translate("TDBInterface", "Unbekannte Spalte %1.%2")
                           .arg(QString(table), QString(column)));
    }
    return *def;
}

std::optional<QVariant> TDBInterface::singleValue(const QList<TDBRow> &rows)
{
    if (rows.isEmpty() || rows.first().count() != 1)
        return std::nullopt;
    return rows.first().value(0);
}

int TDBInterface::GetMaxID(QLatin1StringView table, QLatin1StringView column)
{
    schemaColumn(table, column);
    if (!IsProjectOpen())
        return 0;
    const QString sql =
        QStringLiteral("SELECT max(") + QString(column) + QStringLiteral(") FROM ") + QString(table);
    return singleValue(m_connection.Select(sql)).value_or(0).toInt();
}

int TDBInterface::GetMaxFileID()
{
    return GetMaxID(DBSchema::Files, QLatin1StringView("id"));
}

int TDBInterface::GetMaxProjectID()
{
    if (!m_connection.Connected())
        return 0;
    return singleValue(m_connection.Select(QStringLiteral("SELECT max(id) FROM Quiro_Projects")))
        .value_or(0)
        .toInt();
}

void TDBInterface::CreateTables(int level)
{
    const TDBDialect &dialect = m_connection.Dialect();
    auto create = [&](qsizetype index) { m_connection.Execute(dialect.CreateStatements().at(index)); };
    if (level == 0) {
        for (qsizetype i = 0; i < 8; ++i)
            create(i);
    }
    if (level <= 1)
        create(8);
    if (level <= 3) {
        create(9);
        create(10);
    }
}

void TDBInterface::AddMissingColumn(QLatin1StringView table, QLatin1StringView column)
{
    m_connection.Execute(m_connection.Dialect().AddColumn(table, schemaColumn(table, column)));
}

bool TDBInterface::schemaIsCurrent()
{
    // A table made by CreateTables and never altered since keeps the text it
    // was made with, and the same text means the same columns. Any other
    // text (a table upgraded or made elsewhere, a view) is left to the full
    // plan.
    const TDBDialect &dialect = m_connection.Dialect();
    const QString query = dialect.SchemaTextsQuery();
    if (query.isEmpty())
        return false;
    // Names as CreateTables writes them: a table named otherwise was not
    // made by it.
    const QList<DBSchema::MTableDef> &tables = DBSchema::Tables();
    const QStringList &made = dialect.CreateStatements();
    qsizetype unchanged = 0;
    m_connection.SelectEach(query, {}, [&](const TDBRow &row) {
        const QString name = row.value(0).toString();
        for (qsizetype i = 0; i < tables.size(); ++i) {
            if (name == tables.at(i).name) {
                unchanged += row.value(1).toString() == made.at(i) ? 1 : 0;
                break;
            }
        }
    });
    return unchanged == tables.size();
}

TDBInterface::UpgradePlan TDBInterface::plannedUpgrade()
{
    // The listing plans an upgrade for every database of a folder: most are
    // up to date, which one cheap statement can tell.
    if (schemaIsCurrent()) {
        UpgradePlan current;
        current.projectDatabase = true;
        return current;
    }
    // One catalogue query instead of one per table and column.
    QSet<QString> tables;
    QSet<QString> columns;
    const TDBDialect &dialect = m_connection.Dialect();
    m_connection.SelectEach(dialect.SchemaColumnsQuery(), {}, [&](const TDBRow &row) {
        const QString table = row.value(0).toString().toLower();
        if (row.value(2).toBool())
            tables.insert(table);
        columns.insert(table + u'.' + row.value(1).toString().toLower());
    });
    UpgradePlan plan;
    plan.projectDatabase = tables.contains(dialect.CatalogueName(DBSchema::Projects));
    if (!tables.contains(dialect.CatalogueName(DBSchema::Applications)))
        plan.tableLevel = 1;
    else if (!tables.contains(dialect.CatalogueName(DBSchema::NodeDefs)))
        plan.tableLevel = 2;
    for (const DBSchema::MUpgradeColumn &step : DBSchema::UpgradeColumns()) {
        if (!columns.contains(dialect.CatalogueName(step.table) + u'.' + dialect.CatalogueName(step.column)))
            plan.columns.append(step);
    }
    return plan;
}

bool TDBInterface::UpgradePlan::Lacks(QLatin1StringView table, QLatin1StringView column) const
{
    return std::any_of(columns.cbegin(), columns.cend(),
        [&](const DBSchema::MUpgradeColumn &step) { return step.table == table && step.column == column; });
}

bool TDBInterface::UpgradeTables()
{
    return upgradeBy(plannedUpgrade());
}

bool TDBInterface::upgradeBy(const UpgradePlan &needed)
{
    if (!needed.projectDatabase)
        return false;
    if (needed.IsEmpty())
        return true;

    // All or nothing: a failing step leaves the database as it was. Planned
    // again under the lock, as another process may have upgraded meanwhile.
    TDBTransaction transaction(m_connection, {DBSchema::Projects});
    const UpgradePlan plan = plannedUpgrade();
    if (plan.tableLevel)
        CreateTables(*plan.tableLevel);
    for (const DBSchema::MUpgradeColumn &step : plan.columns)
        AddMissingColumn(step.table, step.column);
    const bool editorAdded = plan.Lacks(DBSchema::Projects, QLatin1StringView("editor"));
    transaction.Commit();
    if (editorAdded)
        mustFixProjectName = true;
    return true;
}
