#pragma once

// An owned list of project headers, as the project listing returns it.

#include "project/db/DBRecords.h"

#include <QList>

class MProjectHeaderList
{
public:
    // Removes the entry at idx (named Delete: "delete" is a keyword);
    // std::out_of_range when there is none.
    void Delete(int idx);
    // Removes the first entry with that GUID whose database file name
    // (without folder, in lower case) is that of Filename.
    void Delete(const QUuid &Guid, const QString &Filename);
    void Assign(const MProjectHeaderList &Source);
    // The sum of the entries' sizes; an entry of size 0 counts with the size
    // of its database file (-1 when that cannot be read).
    qint64 SizeInBytes() const;

    void Append(const MProjectHeader &header) { m_items.append(header); }
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const MProjectHeader &operator[](int idx) const { return m_items.at(idx); }
    MProjectHeader &operator[](int idx) { return m_items[idx]; }
    const QList<MProjectHeader> &Items() const { return m_items; }

private:
    QList<MProjectHeader> m_items;
};

// The file name part of a database path, for comparing headers.
QString DatabaseFileKey(const QString &path);
