#include "project/db/ProjectHeaderList.h"

#include "common/files/FileUtilities.h"

#include <algorithm>
#include <stdexcept>
#include <string>

QString DatabaseFileKey(const QString &path)
{
    // Stored paths may carry either separator.
    QString name = path;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        name = name.mid(slash + 1);
    return name.toLower();
}

void MProjectHeaderList::Delete(int idx)
{
    if (idx < 0 || idx >= m_items.size())
        throw std::out_of_range("MProjectHeaderList::Delete: index " + std::to_string(idx) + " out of range");
    m_items.removeAt(idx);
}

void MProjectHeaderList::Delete(const QUuid &Guid, const QString &Filename)
{
    const QString key = DatabaseFileKey(Filename);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).Guid == Guid && DatabaseFileKey(m_items.at(i).Database) == key) {
            m_items.removeAt(i);
            return;
        }
    }
}

void MProjectHeaderList::Assign(const MProjectHeaderList &Source)
{
    m_items = Source.m_items;
}

qint64 MProjectHeaderList::SizeInBytes() const
{
    qint64 sum = 0;
    for (const MProjectHeader &header : m_items)
        sum += header.SizeInBytes != 0 ? header.SizeInBytes : GetFileSizeStrict(header.Database);
    return sum;
}
