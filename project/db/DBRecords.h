#pragma once

// The records through which the system handles the rows of a project
// database, with the small helpers that work on them.

#include "common/records/Enumerations.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <initializer_list>

enum class MFileResolution : std::uint8_t {
    resFull,
    resThumb,
    resSmall,
};

enum class MFileAssignmentType : std::uint8_t {
    assNode,
    assTimeStamp,
    assUnknown,
    assFileAttachment,
    assApplication,
};

// A set of resolutions: bit n for value n.
class MFileResolutions
{
public:
    constexpr MFileResolutions() = default;
    constexpr MFileResolutions(std::initializer_list<MFileResolution> values)
    {
        for (MFileResolution value : values)
            m_bits |= bit(value);
    }
    constexpr bool contains(MFileResolution value) const { return (m_bits & bit(value)) != 0; }
    constexpr void insert(MFileResolution value) { m_bits |= bit(value); }
    constexpr void remove(MFileResolution value) { m_bits &= static_cast<std::uint8_t>(~bit(value)); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr std::uint8_t bits() const { return m_bits; }
    constexpr bool operator==(const MFileResolutions &) const = default;

private:
    static constexpr std::uint8_t bit(MFileResolution value)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(value));
    }
    std::uint8_t m_bits = 0;
};

struct MProjectHeader {
    QString PName;
    QString Editor;
    QString Database;   // full path of the project's database file
    qint32 DBIndex = 0; // row id in Quiro_Projects
    QString Marker;
    QUuid Guid;
    qint64 SizeInBytes = 0;
    QDateTime CreationDate;
    QDateTime ModificationDate;
};

struct MFileAssignment {
    MFileAssignmentType Typ = MFileAssignmentType::assNode;
    QUuid AssignedGuid;
    QString Comment;
};

struct MApplication {
    qint32 ID = -1; // row id; -1 while not stored
    QString Name;
    QString Version;
    QUuid Guid;
};

// The check-in date that stands for "none": 1 January 100.
QDateTime EmptyCheckInDate();

struct MFileHeader {
    qint32 ID = 0;
    std::array<QString, 3> Filename; // indexed by MFileResolution
    QString Caption;
    QString Path;
    QString EXIF;
    QString MD5Tag;
    CommonStructs::MFileType FileType = CommonStructs::MFileType::fileTypeUnknown;
    QDateTime CheckInDate = EmptyCheckInDate();
    QDateTime CreationDateTime;
    QUuid Guid;
    qint64 SizeInBytes = 0;
    qint64 OriginalFileSize = 0;
    QList<MFileAssignment> assignments;
    QList<MFileHeader> attachments;
    QList<MApplication> applications;

    QString &operator[](MFileResolution res) { return Filename[static_cast<std::size_t>(res)]; }
    const QString &operator[](MFileResolution res) const
    {
        return Filename[static_cast<std::size_t>(res)];
    }
};

class MFileHeaderList : public QList<MFileHeader>
{
public:
    using QList<MFileHeader>::QList;
    // A new list with copies of all headers in order.
    MFileHeaderList Copy() const { return *this; }
    // Index of the first header with that GUID; -1.
    int Index(const QUuid &aGUID) const;
};

// pic.jpg gives pic_thumb.jpg; a name without extension gets "_thumb" only.
QString ThumbFilename(const MFileHeader &header);
// The same with "_small".
QString SmallFilename(const MFileHeader &header);
// The caption, or the full file's name when the caption is empty or is that
// name without extension.
QString DisplayName(const MFileHeader &header);
bool HasAssignment(const MFileHeader &header, const QUuid &guid);
int AssignmentCount(const MFileHeader &header);
int AttachmentCount(const MFileHeader &header);

// Appends an assignment of that kind with an empty comment, unless the header
// has one with that GUID already (of any kind).
void AddFileAssignment(MFileHeader &header, const QUuid &guid, MFileAssignmentType kind);
// Removes the assignment at index; nothing out of range.
void DeleteFileAssignment(MFileHeader &header, int index);
// With replace the applications become app alone; without, app is appended
// unless one of the same GUID and version is there. The application's
// assignment (the first one with replace, the one of app's GUID without)
// names app; one is appended when there is none.
void SetFileApplication(MFileHeader &header, const MApplication &app, bool replace);

MApplication MakeApplication(qint32 ID, const QString &name, const QUuid &guid, const QString &version);
// The suite's own applications, not yet stored (ID -1).
MApplication PictorAppEntry(const QString &version);
MApplication SketchToolAppEntry(const QString &version);
QUuid PictorAppGuid();
QUuid SketchToolAppGuid();
// The version a project file's default application carries.
inline constexpr QLatin1StringView DefaultProjectFileAppVersion{"2013"};
