#include "project/db/DBRecords.h"

#include <QFileInfo>

namespace {

// The full file's name without folder, split at its last point.
QString derivedName(const MFileHeader &header, const QString &suffix)
{
    const QString name = QFileInfo(header[MFileResolution::resFull]).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

} // namespace

QDateTime EmptyCheckInDate()
{
    return QDateTime(QDate(100, 1, 1), QTime(0, 0));
}

QString ThumbFilename(const MFileHeader &header)
{
    return derivedName(header, QStringLiteral("_thumb"));
}

QString SmallFilename(const MFileHeader &header)
{
    return derivedName(header, QStringLiteral("_small"));
}

QString DisplayName(const MFileHeader &header)
{
    const QString &full = header[MFileResolution::resFull];
    if (header.Caption.isEmpty() || header.Caption == QFileInfo(full).completeBaseName())
        return full;
    return header.Caption;
}

bool HasAssignment(const MFileHeader &header, const QUuid &guid)
{
    for (const MFileAssignment &assignment : header.assignments) {
        if (assignment.AssignedGuid == guid)
            return true;
    }
    return false;
}

int AssignmentCount(const MFileHeader &header)
{
    return static_cast<int>(header.assignments.size());
}

int AttachmentCount(const MFileHeader &header)
{
    return static_cast<int>(header.attachments.size());
}
