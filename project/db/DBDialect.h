#pragma once

// The SQL that differs between the two engines behind the project database:
// SQLite for the file kinds, PostgreSQL for the server kind. Everything
// engine-specific is here, so the callers write one statement for both.

#include "project/db/DBSchema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class MDBEngine {
    SQLite,
    PostgreSQL,
};

class TDBDialect
{
public:
    static const TDBDialect &ForEngine(MDBEngine engine);

    MDBEngine Engine() const { return m_engine; }
    QString DriverName() const;

    QString ColumnType(DBSchema::MColumnType type) const;
    // "CREATE TABLE name (col type, ...)" of every table of the schema, in
    // the order of DBSchema::Tables(); made once.
    const QStringList &CreateStatements() const { return m_createStatements; }
    // "ALTER TABLE table ADD COLUMN column type".
    QString AddColumn(QLatin1StringView table, const DBSchema::MColumnDef &column) const;

    // Every table and view of the schema with its columns, in lower case, as
    // rows (table, column, is base table), so one query plans an upgrade.
    // Names compare through CatalogueName.
    QString SchemaColumnsQuery() const;
    // Every table with the statement that made it, as rows (table, statement);
    // empty where the catalogue keeps no such text.
    QString SchemaTextsQuery() const;
    QString CatalogueName(QLatin1StringView name) const;

    // A write transaction that takes the write lock at once.
    QString BeginWrite() const;
    // Locks a table against other writers until the transaction ends; empty
    // when BeginWrite already locks the whole database.
    QString LockTable(QLatin1StringView table) const;

private:
    explicit TDBDialect(MDBEngine engine);
    QString createTable(const DBSchema::MTableDef &table) const;
    MDBEngine m_engine;
    QStringList m_createStatements;
};

// Values as both engines store them: dates as ISO-8601 local time without
// zone (SQLite text, PostgreSQL timestamp), an invalid date as NULL.
QVariant DBDateValue(const QDateTime &value);
QDateTime DBDateFromValue(const QVariant &value);
// Text never bound as NULL (a null QString binds as NULL).
QVariant DBTextValue(const QString &value);
// An integer column read as 64 bits; NULL and non-numbers read as 0.
qint64 DBInt64FromValue(const QVariant &value);
