#include "project/db/DBRecords.h"

#include <QFileInfo>

#include <algorithm>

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

int MFileHeaderList::Index(const QUuid &aGUID) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).Guid == aGUID)
            return static_cast<int>(i);
    }
    return -1;
}

void AddFileAssignment(MFileHeader &header, const QUuid &guid, MFileAssignmentType kind)
{
    if (HasAssignment(header, guid))
        return;
    header.assignments.append({kind, guid, QString()});
}

void DeleteFileAssignment(MFileHeader &header, int index)
{
    if (index >= 0 && index < header.assignments.size())
        header.assignments.removeAt(index);
}

void SetFileApplication(MFileHeader &header, const MApplication &app, bool replace)
{
    if (replace) {
        header.applications = {app};
    } else {
        const bool present = std::any_of(header.applications.cbegin(), header.applications.cend(),
                                         [&](const MApplication &known) {
                                             return known.Guid == app.Guid && known.Version == app.Version;
                                         });
        if (!present)
            header.applications.append(app);
    }
    for (MFileAssignment &assignment : header.assignments) {
        if (assignment.Typ == MFileAssignmentType::assApplication
            && (replace || assignment.AssignedGuid == app.Guid)) {
            assignment.AssignedGuid = app.Guid;
            assignment.Comment = app.Name;
            return;
        }
    }
    header.assignments.append({MFileAssignmentType::assApplication, app.Guid, app.Name});
}

MApplication MakeApplication(qint32 ID, const QString &name, const QUuid &guid, const QString &version)
{
    return {ID, name, version, guid};
}

QUuid PictorAppGuid()
{
    return QUuid::fromString(QLatin1StringView("{F477BED9-4DC9-4C2E-9855-333E8E0AEAE7}"));
}

QUuid SketchToolAppGuid()
{
    return QUuid::fromString(QLatin1StringView("{46ED865D-20E1-487C-93BC-9C95CCB21A13}"));
}

MApplication PictorAppEntry(const QString &version)
{
    return MakeApplication(-1, QStringLiteral("Pictorum"), PictorAppGuid(), version);
}

MApplication SketchToolAppEntry(const QString &version)
{
    return MakeApplication(-1, QStringLiteral("Sketch tool"), SketchToolAppGuid(), version);
}
