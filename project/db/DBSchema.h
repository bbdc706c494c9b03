#pragma once

// The tables of a project database: names, columns in order and their
// logical types. Every table and column name that a statement uses comes
// from here; the SQL types of each engine are in DBDialect.

#include <QLatin1StringView>
#include <QList>

namespace DBSchema {

enum class MColumnType {
    Key,          // integer primary key, the value given by the program
    CounterKey,   // integer primary key, the value given by the table's counter
    Text255,
    Memo,
    Integer,      // 32-bit
    Integer64,    // sizes in bytes
    DateTime,
    Blob,
};

struct MColumnDef {
    QLatin1StringView name;
    MColumnType type;
};

struct MTableDef {
    QLatin1StringView name;
    QList<MColumnDef> columns;
};

inline constexpr QLatin1StringView Projects{"Quiro_Projects"};
inline constexpr QLatin1StringView Files{"Quiro_Files"};
inline constexpr QLatin1StringView Nodes{"Quiro_Nodes"};
inline constexpr QLatin1StringView NodeStrings{"Quiro_Node_Strings"};
inline constexpr QLatin1StringView NodeInts{"Quiro_Node_Ints"};
inline constexpr QLatin1StringView TimeSpans{"Quiro_TimeSpans"};
inline constexpr QLatin1StringView FileAssignments{"Quiro_FileAssignments"};
inline constexpr QLatin1StringView TimeStamps{"Quiro_TimeStamps"};
inline constexpr QLatin1StringView Applications{"Quiro_Applications"};
inline constexpr QLatin1StringView NodeDefs{"Quiro_NodeDefs"};
inline constexpr QLatin1StringView NodeTypes{"Quiro_NodeTypes"};

// The eleven tables in creation order.
const QList<MTableDef> &Tables();
// The column of that table (exact names), or null.
const MColumnDef *FindColumn(QLatin1StringView table, QLatin1StringView column);

// A column that an older database may lack, added when it is opened.
struct MUpgradeColumn {
    QLatin1StringView table;
    QLatin1StringView column;
};
// In the order in which they are tested and added.
const QList<MUpgradeColumn> &UpgradeColumns();

} // namespace DBSchema
