#pragma once

// Look-ups over the file headers of the open project that views ask for
// every listed picture or every tree node: built once per list, each answer
// then found by hashing instead of scanning every file.

#include "project/db/DBRecords.h"

#include <QHash>
#include <QString>
#include <QUuid>

class MProjectFileIndex
{
public:
    explicit MProjectFileIndex(const MFileHeaderList &files);

    // Contained: some file of the same full-size name (exact), which either
    // carries the orientation marker in its EXIF text or has the file's size
    // and file date.
    bool IsFileInProject(const QString &name, const QString &fullPath) const;

    // How many assignments of all files name that node.
    int AssignmentsOf(const QUuid &node) const { return m_assignments.value(node); }

private:
    struct Entry
    {
        qint64 size = 0;
        QDateTime date;
        bool adapted = false;
    };
    QMultiHash<QString, Entry> m_byName;
    QHash<QUuid, int> m_assignments;
};
