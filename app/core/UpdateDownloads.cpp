#include "app/core/UpdateDownloads.h"

#include "app/core/PluginXml.h"
#include "app/core/ShellPaths.h"
#include "common/files/AtomicFile.h"
#include "common/files/FileUtilities.h"
#include "common/xml/XmlArchive.h"
#include "platform/network/NetTransfer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <mutex>

using stXMLarchive::MXmlArchive;

namespace UpdateDownloads {

namespace {

struct Entry
{
    qint64 size = 0;
    QString sha256;
};

// One list for every downloader thread.
std::mutex &listMutex()
{
    static std::mutex mutex;
    return mutex;
}

QMap<QString, Entry> readList()
{
    QMap<QString, Entry> entries;
    if (!QFileInfo::exists(listFile()))
        return entries;
    const PluginXmlText::QuietParseErrors quiet;
    try {
        MXmlArchive::NodeList nodes;
        // The archive owns the document the nodes belong to.
        const MXmlArchive xa
            = PluginXmlText::selectInFile(listFile(), QStringLiteral("//verifiedDownloads/file"), nodes);
        for (pugi::xml_node node : nodes) {
            bool ok = false;
            Entry entry;
            entry.size = PluginXmlText::childText(node, "size").toLongLong(&ok);
            entry.sha256 = PluginXmlText::childText(node, "sha256").toLower();
            if (ok)
                entries.insert(PluginXmlText::childText(node, "name"), entry);
        }
    } catch (const std::exception &) {
        // An unreadable list keeps nothing.
    }
    return entries;
}

bool writeList(const QMap<QString, Entry> &entries)
{
    MXmlArchive xa = MXmlArchive::OpenForSave(u"verifiedDownloads");
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        xa.writeElemOpen(u"file");
        PluginXmlText::writeText(xa, u"name", it.key());
        PluginXmlText::writeText(xa, u"size", QString::number(it->size));
        PluginXmlText::writeText(xa, u"sha256", it->sha256);
        xa.writeElemClose();
    }
    return WriteFileAtomically(listFile(), xa.Get_xml().toUtf8());
}

QString keyOf(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

QString sha256Of(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString listFile()
{
    return GetProgramDataFolder(true) + QStringLiteral("verifiedDownloads.xml");
}

bool fetchVerified(
    const Announcement &announcement, const QString &target, bool executable, const Progress &progress)
{
    const QString expected = announcement.sha256.trimmed().toLower();
    if (announcement.size < 0 || expected.size() != 64 || target.isEmpty())
        return false;
    const QString part = target + QStringLiteral(".part");
    qdnet::TransferOptions options;
    options.maxBytes = announcement.size;
    if (progress.bytesRead)
        progress.bytesRead->store(0);
    options.progress = [&progress](qint64 done) {
        if (progress.bytesRead)
            progress.bytesRead->store(done);
        return !progress.keepGoing || progress.keepGoing();
    };
    const qdnet::TransferResult result = qdnet::ftpsDownload(
        announcement.host, announcement.remotePath, announcement.user, announcement.password, part, options);
    if (!result.ok || result.bytes != announcement.size || result.sha256 != expected) {
        QFile::remove(part);
        return false;
    }
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QFile::remove(target);
    if (!QFile::setPermissions(part, permissions) || !QFile::rename(part, target)) {
        QFile::remove(part);
        return false;
    }
    if (!record(target, result.bytes, expected)) {
        QFile::remove(target);
        return false;
    }
    return true;
}

bool record(const QString &file, qint64 size, const QString &sha256)
{
    const std::lock_guard lock(listMutex());
    QMap<QString, Entry> entries = readList();
    entries.insert(keyOf(file), Entry {size, sha256.toLower()});
    return writeList(entries);
}

bool isVerified(const QString &file)
{
    QMap<QString, Entry> entries;
    {
        const std::lock_guard lock(listMutex());
        entries = readList();
    }
    const auto it = entries.constFind(keyOf(file));
    if (it == entries.constEnd())
        return false;
    const QFileInfo info(file);
    return info.isFile() && info.size() == it->size && sha256Of(file) == it->sha256;
}

void deleteUnverified(const QString &folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(walk.next());
    const std::lock_guard lock(listMutex());
    QMap<QString, Entry> entries = readList();
    const qsizetype before = entries.size();
    for (const QString &file : std::as_const(files)) {
        const auto it = entries.constFind(keyOf(file));
        const QFileInfo info(file);
        if (it == entries.constEnd() || info.size() != it->size || sha256Of(file) != it->sha256) {
            QFile::remove(file);
            entries.remove(keyOf(file));
        }
    }
    const QString prefix = keyOf(folder) + u'/';
    for (auto it = entries.begin(); it != entries.end();) {
        if (it.key().startsWith(prefix) && !QFileInfo::exists(it.key()))
            it = entries.erase(it);
        else
            ++it;
    }
    if (entries.size() != before)
        writeList(entries);
}

} // namespace UpdateDownloads
