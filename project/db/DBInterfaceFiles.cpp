// The file operations of the database interface object: listing the files
// of a project, checking them out into the check-out folder, checking them
// in (new or changed) with their renditions, and deleting them.

#include "project/db/DBInterface.h"

#include "common/files/AtomicFile.h"
#include "common/system/Utilities.h"
#include "project/db/DBFilePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

using CommonStructs::MFileType;
using CommonStructs::MFileTypes;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TDBInterface", text);
}

// The columns of a listed file, as ReadFileHeader reads them.
const QString FileColumns = QStringLiteral("filename, path, caption, checkindate, filetype, filesize, "
                                           "fileoriginalsize, id, fguid, created, exif, md5tag");

// The three resolutions in the order they are written and their columns.
struct ResolutionColumn
{
    MFileResolution resolution;
    const char *column;
};
constexpr std::array<ResolutionColumn, 3> ContentColumns = {{
    {MFileResolution::resFull, "content"},
    {MFileResolution::resThumb, "content_thumb"},
    {MFileResolution::resSmall, "content_small"},
}};

// The date an old row stored as text in the locale's form, else the time
// itself; a text that is no date gives the empty date.
QDateTime checkInDateOf(const QVariant &value)
{
    if (value.isNull())
        return EmptyCheckInDate();
    QDateTime result = DBDateFromValue(value);
    if (result.isValid())
        return result;
    // The locale's short date and long time, as the system wrote them; its
    // date with the year in full and its time without the zone too.
    const QLocale locale;
    const QString text = value.toString().trimmed();
    QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    QString longTime = locale.timeFormat(QLocale::LongFormat);
    QStringList dates = {shortDate};
    if (!shortDate.contains(QLatin1String("yyyy")))
        dates << shortDate.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QStringList times = {longTime};
    if (longTime.endsWith(QLatin1String(" t")))
        times << longTime.chopped(2);
    times << locale.timeFormat(QLocale::ShortFormat);
    for (const QString &date : std::as_const(dates)) {
        for (const QString &time : std::as_const(times)) {
            result = locale.toDateTime(text, date + QLatin1Char(' ') + time);
            if (result.isValid())
                return result;
        }
    }
    return EmptyCheckInDate();
}

QByteArray readContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDBError(tr("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EDBError(tr("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    return bytes;
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString nameOfResolution(const MFileHeader &header, MFileResolution resolution)
{
    switch (resolution) {
    case MFileResolution::resFull:
        return header[MFileResolution::resFull];
    case MFileResolution::resThumb:
        return ThumbFilename(header);
    case MFileResolution::resSmall:
        return SmallFilename(header);
    }
    return QString();
}

// The day count's day 0, which a missing creation date stands for.
QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

void TDBInterface::proceed(const TProceedEvent &event, const QString &message, int index, int count) const
{
    if (event)
        event(message, double(index) / double(std::max(count - 1, 1)));
}

void TDBInterface::addTempFile(const QString &path)
{
    if (!LTempFiles.contains(path))
        LTempFiles.append(path);
}

MFileHeader TDBInterface::ReadFileHeader(const TDBRow &row) const
{
    MFileHeader header;
    header.ID = row.value(QStringLiteral("id")).toInt();
    header[MFileResolution::resFull] = row.value(QStringLiteral("filename")).toString();
    header.Path = DBFilePaths::HeaderPath(row.value(QStringLiteral("path")).toString());
    header.Caption = row.value(QStringLiteral("caption")).toString();
    if (header.Caption.isEmpty() && !header[MFileResolution::resFull].isEmpty())
        header.Caption = QFileInfo(header[MFileResolution::resFull]).fileName();
    header.CheckInDate = checkInDateOf(row.value(QStringLiteral("checkindate")));
    header.FileType
        = static_cast<MFileType>(std::clamp(row.value(QStringLiteral("filetype")).toInt(), 0, 255));
    header.Guid = TextToGUID(row.value(QStringLiteral("fguid")).toString());
    header.SizeInBytes = DBInt64FromValue(row.value(QStringLiteral("filesize")));
    header.OriginalFileSize = DBInt64FromValue(row.value(QStringLiteral("fileoriginalsize")));
    header.CreationDateTime = DBDateFromValue(row.value(QStringLiteral("created")));
    header.EXIF = row.value(QStringLiteral("exif")).toString();
    header.MD5Tag = row.value(QStringLiteral("md5tag")).toString();
    return header;
}

void TDBInterface::readFileDetails(MFileHeader &header)
{
    ReadFileAssignments(header);
    readFileAttachments(header);
    ReadFileApplications(header);
}

// ---- listing ------------------------------------------------------------------

MFileHeaderList TDBInterface::GetFilesInProject(
    const QUuid &appGuid, const QUuid &FileGUID, const MFileTypes &types)
{
    MFileHeaderList result;
    if (!IsProjectOpen())
        return result;
    const QList<TDBRow> rows = m_connection.Select(QStringLiteral("SELECT ") + FileColumns
            + QStringLiteral(" FROM Quiro_Files WHERE project_ref = :OpenProjectDBIndex ORDER BY id"),
        {{QStringLiteral(":OpenProjectDBIndex"), LOpenProjectDBIndex}});
    const int count = static_cast<int>(rows.size());
    proceed(OnGetFileProceedEvent, QString(), 0, 1);
    for (int i = 0; i < count; ++i) {
        const MFileHeader header = ReadFileHeader(rows.at(i));
        if ((types.isEmpty() || types.contains(header.FileType))
            && (FileGUID.isNull() || FileGUID == header.Guid))
            result.append(header);
        proceed(OnGetFileProceedEvent, header[MFileResolution::resFull], i, count);
    }
    proceed(OnGetFileDataProceedEvent, QString(), 0, 1);
    const int kept = static_cast<int>(result.size());
    for (int i = 0; i < kept; ++i) {
        readFileDetails(result[i]);
        proceed(OnGetFileDataProceedEvent, result.at(i)[MFileResolution::resFull], i, kept);
    }
    if (!appGuid.isNull()) {
        for (qsizetype i = result.size() - 1; i >= 0; --i) {
            const bool assigned
                = std::any_of(result.at(i).assignments.cbegin(), result.at(i).assignments.cend(),
                    [&](const MFileAssignment &assignment) { return assignment.AssignedGuid == appGuid; });
            if (!assigned)
                result.removeAt(i);
        }
    }
    return result;
}

MFileHeaderList TDBInterface::GetFilesInProject(const MFileTypes &types)
{
    return GetFilesInProject(QUuid(), QUuid(), types);
}

MFileHeaderList TDBInterface::GetFilesInProject(const QUuid &FileGUID)
{
    return GetFilesInProject(QUuid(), FileGUID, MFileTypes());
}

MFileHeaderList TDBInterface::GetProjectFiles()
{
    return GetFilesInProject(MFileTypes {MFileType::fileTypeProject});
}

MFileHeaderList TDBInterface::GetProjectFiles(const QUuid &appGuid)
{
    return GetFilesInProject(appGuid, QUuid(), MFileTypes {MFileType::fileTypeProject});
}

// ---- check-out ------------------------------------------------------------------

bool TDBInterface::WriteContentFiles(MFileHeader &header, const TDBRow &row, MFileResolutions Resolutions)
{
    // Folder and name come from a row: neither may lead out of the
    // check-out folder.
    const std::optional<QString> folder = DBFilePaths::FolderBelow(TempPath(), header.Path);
    if (!folder || !DBFilePaths::IsBareFileName(header[MFileResolution::resFull]))
        return false;
    if (!QDir().mkpath(*folder))
        throw EDBError(tr("Der Ordner \"%1\" kann nicht angelegt werden.").arg(*folder));
    for (const ResolutionColumn &content : ContentColumns) {
        if (!Resolutions.contains(content.resolution))
            continue;
        const QByteArray bytes = row.value(QLatin1String(content.column)).toByteArray();
        if (bytes.isEmpty())
            continue;
        const QString name = nameOfResolution(header, content.resolution);
        const QString path = QDir(*folder).filePath(name);
        QString reason;
        if (!WriteFileAtomically(path, bytes, &reason))
            throw EDBError(tr("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(path, reason));
        header[content.resolution] = name;
        addTempFile(path);
    }
    return true;
}

namespace {

QString contentList(MFileResolutions Resolutions)
{
    QString list;
    for (const ResolutionColumn &content : ContentColumns) {
        if (Resolutions.contains(content.resolution))
            list += QStringLiteral(", ") + QLatin1String(content.column);
    }
    return list;
}

} // namespace

MDBError TDBInterface::CheckoutFile(const QUuid &FileGUID, MFileResolutions Resolutions, MFileHeader &header)
{
    header.Filename = {};
    header.Caption.clear();
    header.CheckInDate = EmptyCheckInDate();
    header.FileType = MFileType::fileTypeUnknown;
    header.Guid = QUuid();
    header.assignments.clear();
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    if (Resolutions.isEmpty())
        return MDBError::errNothingDone;

    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral(
            "SELECT filename, path, id, caption, checkindate, fguid, filetype, created, exif, md5tag")
            + contentList(Resolutions)
            + QStringLiteral(" FROM Quiro_Files WHERE fguid = :src_guid AND project_ref = :pref ORDER BY id"),
        {{QStringLiteral(":src_guid"), GUIDToString(FileGUID)},
            {QStringLiteral(":pref"), LOpenProjectDBIndex}});
    MDBError result = MDBError::errNothingDone;
    if (!rows.isEmpty()) {
        const TDBRow &row = rows.first();
        const MFileHeader read = ReadFileHeader(row);
        header[MFileResolution::resFull] = read[MFileResolution::resFull];
        header.Path = read.Path;
        header.ID = read.ID;
        header.Caption = row.value(QStringLiteral("caption")).toString();
        header.CheckInDate = read.CheckInDate;
        header.FileType = read.FileType;
        header.Guid = read.Guid;
        header.CreationDateTime = read.CreationDateTime;
        header.EXIF = read.EXIF;
        header.MD5Tag = read.MD5Tag;
        if (!WriteContentFiles(header, row, Resolutions))
            return MDBError::errDBAccessError;
        result = MDBError::errNone;
    }
    readFileDetails(header);
    return result;
}

MDBError TDBInterface::CheckoutFile(MFileHeader &header, MFileResolutions Resolutions)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    if (Resolutions.isEmpty())
        return MDBError::errNothingDone;
    const QList<TDBRow> rows = m_connection.Select(QStringLiteral("SELECT id") + contentList(Resolutions)
            + QStringLiteral(" FROM Quiro_Files WHERE id = :src_id AND project_ref = :pref"),
        {{QStringLiteral(":src_id"), header.ID}, {QStringLiteral(":pref"), LOpenProjectDBIndex}});
    if (rows.isEmpty())
        return MDBError::errNothingDone;
    return WriteContentFiles(header, rows.first(), Resolutions) ? MDBError::errNone
                                                                : MDBError::errDBAccessError;
}

MFileHeaderList TDBInterface::CheckoutFiles(
    const MFileTypes &types, MFileResolutions Resolutions, const MFileHeaderList &FilesInProject)
{
    MFileHeaderList result;
    const int count = static_cast<int>(FilesInProject.size());
    proceed(OnCheckOutProceedEvent, QString(), 0, 1);
    for (int i = 0; i < count; ++i) {
        if (!types.contains(FilesInProject.at(i).FileType))
            continue;
        MFileHeader header;
        if (CheckoutFile(FilesInProject.at(i).Guid, Resolutions, header) == MDBError::errNone)
            result.append(header);
        proceed(OnCheckOutProceedEvent, header[MFileResolution::resFull], i, count);
    }
    return result;
}

MFileHeaderList TDBInterface::CheckoutFiles(const MFileTypes &types, MFileResolutions Resolutions)
{
    return CheckoutFiles(types, Resolutions, GetFilesInProject(MFileTypes()));
}

// ---- check-in -------------------------------------------------------------------

MDBError TDBInterface::CheckInFile(
    MFileHeader &header, bool UpdateSize, MFileResolutions UpdateContent, const QString &Path)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;

    // Without a folder of the caller's the files are those of the header's
    // check-out folder, which comes from a row.
    const bool readsFiles = UpdateSize || !UpdateContent.isEmpty();
    QString folder = Path;
    if (folder.isEmpty()) {
        const std::optional<QString> below = DBFilePaths::FolderBelow(TempPath(), header.Path);
        if (readsFiles && !below)
            return MDBError::errDBAccessError;
        folder = below.value_or(QString());
    }
    std::array<QString, 3> files;
    for (const ResolutionColumn &content : ContentColumns) {
        const QString &name = header[content.resolution];
        if (name.isEmpty())
            continue;
        if (readsFiles && !DBFilePaths::IsBareFileName(name))
            return MDBError::errDBAccessError;
        files[static_cast<std::size_t>(content.resolution)] = QDir(folder).filePath(name);
    }
    const auto fileOf
        = [&](MFileResolution res) -> const QString & { return files[static_cast<std::size_t>(res)]; };

    QStringList set;
    TDBParams params
        = {{QStringLiteral(":pfileid"), header.ID}, {QStringLiteral(":pfileguid"), GUIDToString(header.Guid)},
            {QStringLiteral(":pfiletype"), static_cast<int>(header.FileType)},
            {QStringLiteral(":ppath"), DBTextValue(header.Path)}};
    if (!header.MD5Tag.isEmpty()) {
        set << QStringLiteral("md5tag = :pmd5tag");
        params.append({QStringLiteral(":pmd5tag"), header.MD5Tag});
    }
    if (header.CheckInDate != EmptyCheckInDate()) {
        set << QStringLiteral("checkindate = :pcheckindate");
        params.append({QStringLiteral(":pcheckindate"), DBDateValue(header.CheckInDate)});
    }
    if (!header.Caption.isEmpty()) {
        set << QStringLiteral("caption = :pcaption");
        params.append({QStringLiteral(":pcaption"), header.Caption});
    }
    if (UpdateSize) {
        const auto sizeOf = [&](MFileResolution res) -> qint64 {
            return isFile(fileOf(res)) ? QFileInfo(fileOf(res)).size() : 0;
        };
        const qint64 full = sizeOf(MFileResolution::resFull);
        const qint64 total = full + sizeOf(MFileResolution::resSmall) + sizeOf(MFileResolution::resThumb);
        set << QStringLiteral("fileoriginalsize = :pfileoriginalsize")
            << QStringLiteral("filesize = :pfilesize");
        params.append({QStringLiteral(":pfileoriginalsize"), full});
        params.append({QStringLiteral(":pfilesize"), total});
    }
    set << QStringLiteral("path = :ppath, filetype = :pfiletype, fguid = :pfileguid");
    for (const auto &[res, column, parameter] :
        {std::tuple {MFileResolution::resFull, "content", ":pcontent"},
            std::tuple {MFileResolution::resSmall, "content_small", ":pcontent_small"},
            std::tuple {MFileResolution::resThumb, "content_thumb", ":pcontent_thumb"}}) {
        if (!UpdateContent.contains(res) || !isFile(fileOf(res)))
            continue;
        set << QLatin1String(column) + QStringLiteral(" = ") + QLatin1String(parameter);
        params.append({QLatin1String(parameter), readContent(fileOf(res))});
    }

    // The row, its applications and its assignments change together.
    TDBTransaction transaction(
        m_connection, {DBSchema::Files, DBSchema::Applications, DBSchema::FileAssignments});
    const int changed = m_connection.Execute(QStringLiteral("UPDATE Quiro_Files SET ")
            + set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = :pfileid"),
        params);
    if (changed <= 0)
        return MDBError::errDBAccessError;
    MFileHeader stored = header;
    if (writeApplications(stored) == MDBError::errDBAccessError
        || writeAssignments(stored) == MDBError::errDBAccessError)
        return MDBError::errDBAccessError;
    transaction.Commit();
    header = stored;
    return MDBError::errNone;
}

void TDBInterface::updateFileHeader(const MFileHeader &FileHeader)
{
    MFileHeader copy = FileHeader;
    CheckInFile(copy, false, MFileResolutions(), QString());
}

namespace {

// The rule by which a list operation sums up its items' results: the first
// success counts, and a later failure of these kinds takes over.
void combineResult(MDBError &result, MDBError item)
{
    if (item == MDBError::errNone && result == MDBError::errNothingDone)
        result = MDBError::errNone;
    else if (item == MDBError::errNoDBOpenend || item == MDBError::errDBAccessError
        || item == MDBError::errUnknown)
        result = item;
}

} // namespace

MDBError TDBInterface::CheckInFiles(MFileHeaderList *files, bool UpdateSize, MFileResolutions UpdateContent)
{
    if (!files)
        return MDBError::errNothingDone;
    MDBError result = MDBError::errNothingDone;
    // Every header checked in gets its results (application ids) back.
    for (MFileHeader &header : *files)
        combineResult(result, CheckInFile(header, UpdateSize, UpdateContent, QString()));
    return result;
}

MDBError TDBInterface::CheckInNewFile(const QString &Filename_Full, const QString &FileName_Thumb,
    const QString &FileName_Small, const QString &Caption, const QString &Path, MFileType FileType,
    const QDateTime &CreationDate, const QString &EXIF, const QString &MD5Tag, bool deleteFiles,
    QUuid &FileGUID)
{
    FileGUID = QUuid::createUuid();
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    // The row's folder is where the file checks out again: it must stay
    // below the check-out folder.
    if (!DBFilePaths::RelativeFolders(Path))
        return MDBError::errDBAccessError;
    MNewFileContents contents;
    contents.Name = QFileInfo(Filename_Full).fileName();
    const std::array<std::pair<const QString *, QByteArray *>, 3> sources
        = {{{&Filename_Full, &contents.Full}, {&FileName_Small, &contents.Small},
            {&FileName_Thumb, &contents.Thumb}}};
    for (const auto &[file, bytes] : sources) {
        if (isFile(*file))
            *bytes = readContent(*file);
    }
    int id = 0;
    const MDBError result
        = insertNewFile(contents, Caption, Path, FileType, CreationDate, EXIF, MD5Tag, FileGUID, id);
    if (result != MDBError::errNone || !deleteFiles)
        return result;
    StoredFile stored {id, {}};
    for (const auto &[column, file, bytes] :
        {std::tuple {QLatin1StringView("content"), &Filename_Full, &contents.Full},
            std::tuple {QLatin1StringView("content_small"), &FileName_Small, &contents.Small},
            std::tuple {QLatin1StringView("content_thumb"), &FileName_Thumb, &contents.Thumb}}) {
        if (!bytes->isEmpty())
            stored.sources.append({column, *file, bytes->size()});
    }
    // Within a batch the sources go once the whole batch is stored.
    if (m_deferredDeletions)
        m_deferredDeletions->push_back(stored);
    else
        deleteStoredSources(stored);
    return MDBError::errNone;
}

MDBError TDBInterface::CheckInNewFile(const MNewFileContents &Contents, const QString &Caption,
    const QString &Path, MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
    const QString &MD5Tag, QUuid &FileGUID)
{
    FileGUID = QUuid::createUuid();
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    if (!DBFilePaths::RelativeFolders(Path))
        return MDBError::errDBAccessError;
    int id = 0;
    return insertNewFile(Contents, Caption, Path, FileType, CreationDate, EXIF, MD5Tag, FileGUID, id);
}

MDBError TDBInterface::insertNewFile(const MNewFileContents &Contents, const QString &Caption,
    const QString &Path, MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
    const QString &MD5Tag, const QUuid &FileGUID, int &id)
{
    QString columns = QStringLiteral("id, fguid, filetype, caption, checkindate, path, filename, filesize, "
                                     "fileoriginalsize, project_ref, created, exif, md5tag");
    QString values
        = QStringLiteral(":pid, :pguid, :pfiletype, :pcaption, :pcheckindate, :ppath, :pfilename, :psize, "
                         ":pfileoriginalsize, :ppref, :pdate, :pexif, :pmd5tag");
    qint64 total = 0;
    TDBParams params;
    for (const auto &[column, parameter, bytes] : {std::tuple {"content", ":pcontent", &Contents.Full},
             std::tuple {"content_small", ":pcontent_small", &Contents.Small},
             std::tuple {"content_thumb", ":pcontent_thumb", &Contents.Thumb}}) {
        if (bytes->isEmpty())
            continue;
        total += bytes->size();
        columns += QStringLiteral(", ") + QLatin1String(column);
        values += QStringLiteral(", ") + QLatin1String(parameter);
        params.append({QLatin1String(parameter), *bytes});
    }

    TDBTransaction transaction(m_connection, {DBSchema::Files});
    id = GetMaxFileID() + 1;
    params.append({{QStringLiteral(":pid"), id}, {QStringLiteral(":pguid"), GUIDToString(FileGUID)},
        {QStringLiteral(":pfiletype"), static_cast<int>(FileType)},
        {QStringLiteral(":pcaption"), DBTextValue(Caption)},
        // The time itself, whatever the locale shows of it.
        {QStringLiteral(":pcheckindate"), DBDateValue(QDateTime::currentDateTime())},
        {QStringLiteral(":ppath"), DBTextValue(Path)},
        {QStringLiteral(":pfilename"), DBTextValue(Contents.Name)}, {QStringLiteral(":psize"), total},
        {QStringLiteral(":pfileoriginalsize"), qint64(Contents.Full.size())},
        {QStringLiteral(":ppref"), LOpenProjectDBIndex},
        {QStringLiteral(":pdate"), DBDateValue(CreationDate)}, {QStringLiteral(":pexif"), DBTextValue(EXIF)},
        {QStringLiteral(":pmd5tag"), DBTextValue(MD5Tag)}});
    const int inserted = m_connection.Execute(QStringLiteral("INSERT INTO Quiro_Files (") + columns
            + QStringLiteral(") VALUES (") + values + QLatin1Char(')'),
        params);
    if (inserted <= 0)
        return MDBError::errDBAccessError;
    transaction.Commit();
    return MDBError::errNone;
}

void TDBInterface::deleteStoredSources(const StoredFile &file)
{
    // A source goes only once its stored copy has been read back at the
    // file's size.
    const QList<TDBRow> stored = m_connection.Select(
        QStringLiteral("SELECT length(content) AS content, length(content_small) AS content_small, "
                       "length(content_thumb) AS content_thumb FROM Quiro_Files WHERE id = :pid"),
        {{QStringLiteral(":pid"), file.id}});
    if (stored.isEmpty())
        return;
    for (const StoredSource &source : file.sources) {
        const QVariant length = stored.first().value(QString(source.column));
        if (!length.isNull() && DBInt64FromValue(length) == QFileInfo(source.file).size()
            && DBInt64FromValue(length) == source.size)
            QFile::remove(source.file);
    }
}

MDBError TDBInterface::CheckInNewFile(const QString &Filename_Full, const QString &FileName_Thumb,
    const QString &FileName_Small, const QString &Caption, const QString &Path, MFileType FileType,
    const QDateTime &CreationDate, const QString &EXIF, const QString &MD5Tag, bool deleteFiles)
{
    QUuid guid;
    return CheckInNewFile(Filename_Full, FileName_Thumb, FileName_Small, Caption, Path, FileType,
        CreationDate, EXIF, MD5Tag, deleteFiles, guid);
}

MDBError TDBInterface::CheckInNewFiles(const QStringList &Filenames, const QStringList &FileNames_Thumb,
    const QStringList &FileNames_Small, const QStringList *Captions, const QString &Path, MFileType FileType,
    const QList<QDateTime> *CreationDates, const QStringList *EXIFs, const QStringList *MD5Tags,
    QList<QUuid> *FileGUIDs, bool deleteFiles)
{
    const auto item = [](const QStringList *list, qsizetype i) {
        return list && i < list->size() ? list->at(i) : QString();
    };
    const int count = static_cast<int>(std::max({Filenames.size(), FileNames_Thumb.size(),
        FileNames_Small.size(), Captions ? Captions->size() : qsizetype(0)}));
    MDBError result = MDBError::errNothingDone;
    proceed(OnCheckInProceedEvent, QString(), 0, 1);
    // One transaction for the batch (a commit per file would wait for the
    // disk each time); each file is a savepoint of its own in it, so a
    // failing file leaves the others, and those stored before an error
    // stay stored.
    std::optional<TDBTransaction> batch;
    std::vector<StoredFile> deletions;
    if (IsProjectOpen()) {
        batch.emplace(m_connection, QList<QLatin1StringView> {DBSchema::Files});
        m_deferredDeletions = &deletions;
    }
    const auto endBatch = [&]() {
        m_deferredDeletions = nullptr;
        if (batch)
            batch->Commit();
    };
    try {
        for (int i = 0; i < count; ++i) {
            const QString full = item(&Filenames, i);
            QString caption = item(Captions, i);
            if (caption.isEmpty())
                caption = QFileInfo(full).completeBaseName();
            const QDateTime created
                = CreationDates && i < CreationDates->size() ? CreationDates->at(i) : zeroDate();
            QUuid guid;
            const MDBError r = CheckInNewFile(full, item(&FileNames_Thumb, i), item(&FileNames_Small, i),
                caption, Path, FileType, created, item(EXIFs, i), item(MD5Tags, i), deleteFiles, guid);
            if (FileGUIDs)
                FileGUIDs->append(guid);
            combineResult(result, r);
            if (count > 1)
                proceed(OnCheckInProceedEvent, QFileInfo(full).fileName(), i, count);
        }
    } catch (...) {
        try {
            endBatch();
        } catch (const std::exception &) {
        }
        throw;
    }
    endBatch();
    for (const StoredFile &file : deletions)
        deleteStoredSources(file);
    return result;
}

// ---- delete ---------------------------------------------------------------------

MDBError TDBInterface::DeleteFileDB(const MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    TDBTransaction transaction(m_connection, {DBSchema::Files, DBSchema::FileAssignments});
    const TDBParams byId = {{QStringLiteral(":pid"), header.ID}};
    if (m_connection.Execute(QStringLiteral("DELETE FROM Quiro_Files WHERE id = :pid"), byId) <= 0)
        return MDBError::errDBAccessError;
    m_connection.Execute(QStringLiteral("DELETE FROM Quiro_FileAssignments WHERE file_ref = :pid"), byId);
    transaction.Commit();
    return MDBError::errNone;
}
