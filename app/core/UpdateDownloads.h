#pragma once

// Downloads that may later run: each is kept only when its size and SHA-256
// equal what the update server announced. It arrives as "<name>.part", is
// renamed after the check and listed in "verifiedDownloads.xml" (name, size,
// SHA-256) in the program data folder; a file that the list does not name,
// or that no longer matches, is deleted at start-up before anything runs.

#include <QString>

#include <atomic>
#include <functional>

namespace UpdateDownloads {

struct Announcement
{
    QString host; // FTP server, "ftp://" allowed in front
    QString remotePath;
    QString user;
    QString password;
    qint64 size = -1;
    QString sha256; // hexadecimal, either case
};

// Counter of received bytes and the stop test of the calling thread.
struct Progress
{
    std::atomic<qint64> *bytesRead = nullptr;
    std::function<bool()> keepGoing;
};

// Downloads, checks and keeps target (replaced); executable makes it a
// program for its owner after the check. False, and nothing kept, on any
// failure or mismatch.
bool fetchVerified(
    const Announcement &announcement, const QString &target, bool executable, const Progress &progress = {});

// Lists a checked file (replacing an older entry); false when the list
// cannot be written.
bool record(const QString &file, qint64 size, const QString &sha256);
// Whether the file is listed and still has its listed size and SHA-256.
bool isVerified(const QString &file);
// Deletes every file below folder that isVerified does not confirm, and
// drops list entries whose file is gone.
void deleteUnverified(const QString &folder);

QString listFile();

} // namespace UpdateDownloads
