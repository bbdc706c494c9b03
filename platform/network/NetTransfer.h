#pragma once

// The one way the suite moves files over the network, over libcurl: FTP
// only with TLS required on the control and the data connection, HTTP only
// as HTTPS, certificates and host names verified, no redirects, credentials
// never in an address and every path segment percent-encoded.
//
// The environment variable QD_NETWORK_CA_FILE names a PEM file of
// certificates to trust in place of the system's store (tests use a
// certificate made for the run).

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

namespace qdnet {

struct TransferOptions
{
    int connectTimeoutMs = 10000;
    // A transfer that receives nothing for this long fails.
    int readTimeoutMs = 10000;
    // Bytes received so far; answering false aborts the transfer.
    std::function<bool(qint64 bytesDone)> progress;
    // Set from another thread to abort a running transfer.
    const std::atomic<bool> *abort = nullptr;
    // A body longer than this fails (0: no limit).
    qint64 maxBytes = 0;
};

struct TransferResult
{
    bool ok = false;
    qint64 bytes = 0;
    // Lower-case hexadecimal SHA-256 of what was received.
    QString sha256;
    QString error;
};

// "host" or "host:port", with any "ftp://" or "ftps://" in front and any
// trailing "/" removed; empty when the text names no plain host (user
// information, a path or a query make it none).
QString ftpHostOf(const QString &server);

// Downloads remotePath from the FTPS server to localFile (replaced). On
// failure the local file is removed.
TransferResult ftpsDownload(const QString &host, const QString &remotePath, const QString &user,
    const QString &password, const QString &localFile, const TransferOptions &options = {});

// The same into memory.
TransferResult ftpsFetch(const QString &host, const QString &remotePath, const QString &user,
    const QString &password, QByteArray &body, const TransferOptions &options = {});

// GETs an https address into memory; any other scheme, an address with user
// information, or a status other than 200 fails.
TransferResult httpsGet(const QString &url, QByteArray &body, const TransferOptions &options = {});

// Makes the common FTP download routine use this layer.
void installAsFtpDownloader();

} // namespace qdnet
