#pragma once

// What the fuzz targets share: the one check, which aborts naming the broken
// rule, the writing of the input to a file and of what a target saved to the
// seed folder, a prompt that asks nobody and the application of the readers
// that build windows.

#include "common/system/Prompt.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// Frees a global that the target made once the run ends: registered after
// the global's holder exists, it runs before the holder would leave the
// object to the ending process.
inline void freeAtExit(void (*free)())
{
    FUZZ_CHECK(std::atexit(free) == 0);
}

// Answers every message with its default button and cancels every request:
// readers tell the user of a damaged file, and nobody is there to answer.
class QuietPrompt final : public MPrompt
{
public:
    QMessageBox::StandardButton message(const QString &, const QString &, MPromptIcon,
        QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton, QWidget *) override
    {
        return defaultButton;
    }
    bool inputText(const QString &, const QString &, QString &, QWidget *) override { return false; }
    bool fileName(MFileRequest &) override { return false; }
    bool folder(const QString &, const QString &, QString &, bool, QWidget *) override { return false; }
    int execDialog(QDialog &) override { return 0; }
};

inline void useQuietPrompt()
{
    setPrompt(std::make_unique<QuietPrompt>());
}

// The widget application, offscreen, for the readers that build windows. It
// is never destroyed: Qt's own globals go before a static would, and the
// engine's globals are freed at exit while it still lives.
inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *application = new QApplication(argc, argv);
    (void)application;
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
