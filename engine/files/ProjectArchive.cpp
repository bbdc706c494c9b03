#include "engine/files/ProjectArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace MProjectArchive {

namespace {

struct WriterDeleter
{
    void operator()(archive *a) const { archive_write_free(a); }
};
struct ReaderDeleter
{
    void operator()(archive *a) const { archive_read_free(a); }
};

QString tr(const char *text)
{
    return QCoreApplication::translate("MProjectArchive", text);
}

} // namespace

bool packFolder(const QString &folder, const QString &archivePath, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QDir root(folder);
    const QString archiveAbsolute = QFileInfo(archivePath).absoluteFilePath();
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).absoluteFilePath() != archiveAbsolute && !it.fileInfo().isSymLink())
            files.append(path);
    }
    files.sort();

    // Written beside the target and renamed into place.
    const QString partial = archivePath + QStringLiteral(".part");
    std::unique_ptr<archive, WriterDeleter> writer(archive_write_new());
    if (!writer || archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK
        || archive_write_open_filename(writer.get(), QFile::encodeName(partial).constData()) != ARCHIVE_OK)
        return fail(
            tr("Das Archiv %1 konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(archivePath)));
    bool ok = true;
    for (const QString &path : std::as_const(files)) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            ok = false;
            break;
        }
        const QByteArray data = in.readAll();
        std::unique_ptr<archive_entry, void (*)(archive_entry *)> entry(
            archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), root.relativeFilePath(path).toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), data.size());
        archive_entry_set_mtime(entry.get(), QFileInfo(path).lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK
            || (data.size() > 0
                && archive_write_data(writer.get(), data.constData(), size_t(data.size())) < 0)) {
            ok = false;
            break;
        }
    }
    ok = archive_write_close(writer.get()) == ARCHIVE_OK && ok;
    writer.reset();
    if (!ok) {
        QFile::remove(partial);
        return fail(
            tr("Das Archiv %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(archivePath)));
    }
    QFile::remove(archivePath);
    if (!QFile::rename(partial, archivePath)) {
        QFile::remove(partial);
        return fail(
            tr("Das Archiv %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(archivePath)));
    }
    return true;
}

QStringList entryNames(const QString &archivePath)
{
    QStringList names;
    std::unique_ptr<archive, ReaderDeleter> reader(archive_read_new());
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 10240)
        != ARCHIVE_OK)
        return names;
    archive_entry *entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        names.append(QString::fromUtf8(archive_entry_pathname_utf8(entry)));
        archive_read_data_skip(reader.get());
    }
    return names;
}

} // namespace MProjectArchive
