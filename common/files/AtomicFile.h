#pragma once

// The one way the suite saves a file: the bytes go to a temporary file
// beside the target, which replaces the target only when every byte has
// reached the disk. A write or flush that fails (a full disk, a size limit)
// cancels the save and keeps the old file as it was.

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class MAtomicFile
{
public:
    explicit MAtomicFile(const QString &fileName);
    MAtomicFile(const MAtomicFile &) = delete;
    MAtomicFile &operator=(const MAtomicFile &) = delete;

    bool open();
    // For writers that stream into a device (image writers, archives); a
    // fault they meet shows in the device's error.
    QIODevice *device() { return &m_file; }
    // False (and the save cancelled) when not every byte was taken.
    bool write(QByteArrayView bytes);
    // Flushes, checks the device and renames over the target; false, with
    // the old file untouched, on any fault on the way.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void cancel();
    QString errorString() const;

private:
    void fail();

    QSaveFile m_file;
    QString m_error;
    bool m_failed = false;
};

// The whole content in one atomic save; error (when given) receives the
// reason of a failure.
bool WriteFileAtomically(const QString &fileName, QByteArrayView bytes, QString *error = nullptr);
