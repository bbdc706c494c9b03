#include "app/acquisition/ProjectFileIndex.h"

#include "app/acquisition/PictureExif.h"
#include "common/files/FileUtilities.h"

MProjectFileIndex::MProjectFileIndex(const MFileHeaderList &files)
{
    for (const MFileHeader &header : files) {
        m_byName.insert(header[MFileResolution::resFull],
            {header.OriginalFileSize, header.CreationDateTime,
                header.EXIF.contains(PictureExif::OrientationMarker)});
        for (const MFileAssignment &assignment : header.assignments)
            ++m_assignments[assignment.AssignedGuid];
    }
}

bool MProjectFileIndex::IsFileInProject(const QString &name, const QString &fullPath) const
{
    auto it = m_byName.constFind(name);
    if (it == m_byName.cend())
        return false;
    const qint64 size = GetFileSize64(fullPath);
    const QDateTime date = GetFileDate(fullPath);
    for (; it != m_byName.cend() && it.key() == name; ++it) {
        if (it->adapted || (it->size == size && it->date == date))
            return true;
    }
    return false;
}
