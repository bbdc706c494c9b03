#pragma once

// What the fuzz targets share: the one check, which aborts naming the broken
// rule, and the writing of the input to a file and of what a target saved to
// the seed folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "check failed: %s\n", #condition);                                          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// The same for two texts that must be equal: both are shown.
#define FUZZ_CHECK_EQUAL(a, b)                                                                               \
    do {                                                                                                     \
        const QString left_ = (a);                                                                           \
        const QString right_ = (b);                                                                          \
        if (left_ != right_) {                                                                               \
            std::fprintf(stderr, "check failed: %s == %s\n%s\n----\n%s\n", #a, #b, qPrintable(left_),        \
                qPrintable(right_));                                                                         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz_support {

inline void writeFile(const QString &path, const char *data, qint64 size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(data, size) == size);
}

inline void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    writeFile(path, reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The base application's program folder, all users' data and the user's
// documents in a private folder of the run.
inline void usePrivateProgramFolders()
{
    static QTemporaryDir root;
    qputenv("QD_PROGRAM_DIR", QFile::encodeName(root.filePath(QStringLiteral("program"))));
    qputenv("QD_COMMON_APPDATA_DIR", QFile::encodeName(root.filePath(QStringLiteral("appdata"))));
    qputenv("QD_DOCUMENTS_DIR", QFile::encodeName(root.filePath(QStringLiteral("docs"))));
}

// With QD_FUZZ_KEEP set to a folder, what a target wrote is kept there under
// the name: seeds taken from what the code writes.
inline void keepForSeed(const QString &name, const QByteArray &bytes)
{
    const QString folder = qEnvironmentVariable("QD_FUZZ_KEEP");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    writeFile(QDir(folder).filePath(name), bytes.constData(), bytes.size());
}

} // namespace fuzz_support
