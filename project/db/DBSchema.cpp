#include "project/db/DBSchema.h"

namespace DBSchema {

namespace {

using T = MColumnType;
using L = QLatin1StringView;

QList<MTableDef> buildTables()
{
    return {
        {Projects,
         {{L("id"), T::Key},
          {L("project_name"), T::Text255},
          {L("editor"), T::Text255},
          {L("pguid"), T::Text255},
          {L("created"), T::DateTime},
          {L("modified"), T::DateTime},
          {L("marker"), T::Memo},
          {L("filesize"), T::Integer64}}},
        {Files,
         {{L("id"), T::Key},
          {L("path"), T::Text255},
          {L("filename"), T::Text255},
          {L("fguid"), T::Text255},
          {L("filetype"), T::Integer},
          {L("caption"), T::Memo},
          {L("checkindate"), T::DateTime},
          {L("filesize"), T::Integer64},
          {L("fileoriginalsize"), T::Integer64},
          {L("project_ref"), T::Integer},
          {L("created"), T::DateTime},
          {L("exif"), T::Memo},
          {L("md5tag"), T::Text255},
          {L("content"), T::Blob},
          {L("content_thumb"), T::Blob},
          {L("content_small"), T::Blob}}},
        {Nodes,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("parent"), T::Integer},
          {L("nguid"), T::Text255},
          {L("caption"), T::Text255},
          {L("info"), T::Memo},
          {L("node_def_ref"), T::Integer},
          {L("sort_id"), T::Integer},
          {L("category"), T::Integer}}},
        {NodeStrings,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("node_ref"), T::Integer},
          {L("caption"), T::Text255},
          {L("val"), T::Memo},
          {L("prop_guid"), T::Text255},
          {L("sort_id"), T::Integer}}},
        {NodeInts,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("node_ref"), T::Integer},
          {L("caption"), T::Text255},
          {L("val"), T::Integer},
          {L("prop_guid"), T::Text255},
          {L("sort_id"), T::Integer}}},
        {TimeSpans,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("start_time"), T::DateTime},
          {L("end_time"), T::DateTime},
          {L("caption"), T::Text255},
          {L("node_ref"), T::Integer}}},
        {FileAssignments,
         {{L("id"), T::Key},
          {L("file_ref"), T::Integer},
          {L("assign_type"), T::Integer},
          {L("reference"), T::Integer},
          {L("reference_guid"), T::Text255},
          {L("comment"), T::Memo}}},
        {TimeStamps,
         {{L("id"), T::Key},
          {L("info"), T::Memo},
          {L("project_ref"), T::Integer},
          {L("ts_time"), T::DateTime},
          {L("ts_guid"), T::Text255},
          // The node that holds the stamp, so that a tree reads back whole.
          {L("node_ref"), T::Integer}}},
        // Application rows take their ids from the table's counter.
        {Applications,
         {{L("id"), T::CounterKey},
          {L("project_ref"), T::Integer},
          {L("app_name"), T::Text255},
          {L("app_guid"), T::Text255},
          {L("app_version"), T::Text255}}},
        {NodeDefs,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("parent"), T::Integer},
          {L("nguid"), T::Text255},
          {L("caption"), T::Text255},
          {L("info"), T::Text255},
          {L("level_type"), T::Integer},
          {L("sort_id"), T::Integer},
          {L("state"), T::Integer}}},
        {NodeTypes,
         {{L("id"), T::Key},
          {L("project_ref"), T::Integer},
          {L("typname"), T::Text255},
          {L("def_ref"), T::Integer},
          {L("enum_index"), T::Integer}}},
    };
}

} // namespace

const QList<MTableDef> &Tables()
{
    static const QList<MTableDef> tables = buildTables();
    return tables;
}

const MColumnDef *FindColumn(QLatin1StringView table, QLatin1StringView column)
{
    for (const MTableDef &def : Tables()) {
        if (def.name != table)
            continue;
        for (const MColumnDef &col : def.columns) {
            if (col.name == column)
                return &col;
        }
    }
    return nullptr;
}

const QList<MUpgradeColumn> &UpgradeColumns()
{
    static const QList<MUpgradeColumn> columns = {
        {NodeInts, L("prop_guid")},
        {NodeStrings, L("prop_guid")},
        {Nodes, L("node_def_ref")},
        {Files, L("md5tag")},
        {Nodes, L("category")},
        {Projects, L("editor")},
        {TimeStamps, L("node_ref")},
    };
    return columns;
}

} // namespace DBSchema
