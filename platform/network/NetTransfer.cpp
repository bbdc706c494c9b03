#include "platform/network/NetTransfer.h"

#include "common/system/Utilities.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/evp.h>

#include <mutex>

namespace qdnet {

namespace {

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// SHA-256 by OpenSSL, whose code uses the processor's hash instructions.
class Sha256
{
public:
    Sha256() : m_context(EVP_MD_CTX_new()) { EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;
    void addData(QByteArrayView data) { EVP_DigestUpdate(m_context, data.data(), size_t(data.size())); }
    QByteArray result()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context, digest, &size);
        return QByteArray(reinterpret_cast<const char *>(digest), int(size));
    }

private:
    EVP_MD_CTX *m_context;
};

// Where the received bytes go, with their running hash.
struct Sink
{
    QFile *file = nullptr;
    QByteArray *buffer = nullptr;
    Sha256 hash;
    qint64 bytes = 0;
    qint64 maxBytes = 0;
    bool failed = false;
};

size_t writeChunk(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const qint64 n = qint64(size * count);
    if (sink->maxBytes > 0 && sink->bytes + n > sink->maxBytes) {
        sink->failed = true;
        return 0;
    }
    if (sink->file && sink->file->write(data, n) != n) {
        sink->failed = true;
        return 0;
    }
    if (sink->buffer)
        sink->buffer->append(data, n);
    sink->hash.addData(QByteArrayView(data, n));
    sink->bytes += n;
    return size_t(n);
}

struct ProgressContext
{
    const TransferOptions *options;
    qint64 reported = -1;
};

int progressCallback(void *user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t)
{
    auto *context = static_cast<ProgressContext *>(user);
    const TransferOptions &options = *context->options;
    if (options.abort && options.abort->load())
        return 1;
    if (options.progress && now != context->reported) {
        context->reported = now;
        if (!options.progress(qint64(now)))
            return 1;
    }
    return 0;
}

QByteArray encodedPath(const QString &remotePath)
{
    QByteArray path;
    const QStringList segments = QString(remotePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return {};
        // Every segment is taken from the server's root.
        path += '/' + QUrl::toPercentEncoding(segment);
    }
    return path;
}

// One handle per thread, kept between transfers: its connection cache lets
// a series of files from one server share a connection (libcurl reuses one
// only for the same host, port and credentials).
struct ThreadHandle
{
    CURL *curl = nullptr;
    ~ThreadHandle()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

CURL *threadHandle()
{
    thread_local ThreadHandle handle;
    if (handle.curl)
        curl_easy_reset(handle.curl);
    else
        handle.curl = curl_easy_init();
    return handle.curl;
}

// Common options; the handle answers nothing when it cannot be made.
CURL *newHandle(const QByteArray &url, const char *protocol, const TransferOptions &options,
    ProgressContext &progress, Sink &sink, char *errorBuffer)
{
    globalInit();
    CURL *curl = threadHandle();
    if (!curl)
        return nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocol);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocol);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    // Nothing received for the read timeout fails the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, (options.readTimeoutMs + 999) / 1000)));
    const QByteArray ca = qgetenv("QD_NETWORK_CA_FILE");
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 256L * 1024L);
    return curl;
}

TransferResult perform(CURL *curl, Sink &sink, const char *errorBuffer)
{
    TransferResult result;
    const CURLcode code = curl_easy_perform(curl);
    result.bytes = sink.bytes;
    if (code == CURLE_OK && !sink.failed) {
        result.ok = true;
        result.sha256 = QString::fromLatin1(sink.hash.result().toHex());
    } else {
        result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    }
    // The buffers given to the handle end with this call.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    return result;
}

TransferResult ftpsTransfer(const QString &host, const QString &remotePath, const QString &user,
    const QString &password, Sink &sink, const TransferOptions &options)
{
    TransferResult failed;
    const QString plainHost = ftpHostOf(host);
    const QByteArray path = encodedPath(remotePath);
    if (plainHost.isEmpty() || path.isEmpty()) {
        failed.error = QStringLiteral("invalid address");
        return failed;
    }
    ProgressContext progress {&options};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL *curl = newHandle("ftp://" + plainHost.toUtf8() + path, "ftp", options, progress, sink, errorBuffer);
    if (!curl) {
        failed.error = QStringLiteral("no transfer handle");
        return failed;
    }
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    // The server's own address for the data connection, never one it names.
    curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    const QByteArray userText = user.toUtf8();
    const QByteArray passwordText = password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, userText.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordText.constData());
    return perform(curl, sink, errorBuffer);
}

} // namespace

QString ftpHostOf(const QString &server)
{
    QString host = server.trimmed();
    for (const QLatin1String prefix : {QLatin1String("ftp://"), QLatin1String("ftps://")})
        while (host.startsWith(prefix, Qt::CaseInsensitive))
            host.remove(0, prefix.size());
    while (host.endsWith(u'/'))
        host.chop(1);
    if (host.isEmpty())
        return {};
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u':' || c == u'[' || c == u']')
            || c.unicode() > 127)
            return {};
    return host;
}

TransferResult ftpsDownload(const QString &host, const QString &remotePath, const QString &user,
    const QString &password, const QString &localFile, const TransferOptions &options)
{
    QFile file(localFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        TransferResult failed;
        failed.error = file.errorString();
        return failed;
    }
    Sink sink;
    sink.file = &file;
    sink.maxBytes = options.maxBytes;
    TransferResult result = ftpsTransfer(host, remotePath, user, password, sink, options);
    if (!file.flush())
        result.ok = false;
    file.close();
    if (!result.ok)
        QFile::remove(localFile);
    return result;
}

TransferResult ftpsFetch(const QString &host, const QString &remotePath, const QString &user,
    const QString &password, QByteArray &body, const TransferOptions &options)
{
    body.clear();
    Sink sink;
    sink.buffer = &body;
    sink.maxBytes = options.maxBytes;
    TransferResult result = ftpsTransfer(host, remotePath, user, password, sink, options);
    if (!result.ok)
        body.clear();
    return result;
}

TransferResult httpsGet(const QString &url, QByteArray &body, const TransferOptions &options)
{
    body.clear();
    TransferResult failed;
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != QLatin1String("https") || address.host().isEmpty()
        || !address.userInfo().isEmpty()) {
        failed.error = QStringLiteral("not an https address");
        return failed;
    }
    Sink sink;
    sink.buffer = &body;
    sink.maxBytes = options.maxBytes;
    ProgressContext progress {&options};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL *curl = newHandle(address.toEncoded(), "https", options, progress, sink, errorBuffer);
    if (!curl) {
        failed.error = QStringLiteral("no transfer handle");
        return failed;
    }
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    long status = 0;
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    TransferResult result;
    result.bytes = sink.bytes;
    if (code == CURLE_OK && !sink.failed && status == 200) {
        result.ok = true;
        result.sha256 = QString::fromLatin1(sink.hash.result().toHex());
    } else {
        result.error
            = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
        body.clear();
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    return result;
}

void installAsFtpDownloader()
{
    SetFTPTransfer(
        [](const QString &host, const QString &remoteFile, const QString &user, const QString &password,
            int timeoutMs, const DownloadProgress &progress, const QString &localFile) {
            TransferOptions options;
            options.connectTimeoutMs = timeoutMs;
            options.readTimeoutMs = timeoutMs;
            if (progress)
                options.progress = [&progress](qint64 done) {
                    progress(done);
                    return true;
                };
            return ftpsDownload(host, remoteFile, user, password, localFile, options).ok;
        });
}

} // namespace qdnet
