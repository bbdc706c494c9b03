#pragma once

// The work behind checking new pictures into a project: each picture file is
// read once; its MD5 digest, EXIF text, decoded picture and the bytes that
// are stored come from that one read, so a file that changes or goes while
// the import runs cannot leave a row without its picture. Pictures whose
// EXIF orientation is not upright get an upright copy that is stored in
// their place. The mid-resolution copy (800 x 600) and the thumbnail
// (128 x 128) are made in memory beside it. Decoding and resizing run on a
// pool of worker threads; the caller takes the results on its own thread in
// list order, so that progress and database writes stay there; each picture
// is stored as it arrives, while the workers go on, and the whole import
// commits as one transaction.

#include "common/records/Records.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct MPreparedPicture
{
    QString Source; // the file as listed
    QByteArray Full; // what is stored: the file as read, or its upright copy
    QByteArray Small; // encoded in the picture's own format
    QByteArray Thumb;
    QString EXIF; // PictureExif layout, with the marker for an upright copy
    QString MD5Tag; // lower-case hexadecimal; empty unless asked for
    QDateTime FileDate;
    bool Ok = false; // false: unreadable or not decodable; nothing else is set
};

class MPictureCheckIn
{
public:
    static constexpr int SmallWidth = 800;
    static constexpr int SmallHeight = 600;
    static constexpr int ThumbSize = 128;
    static constexpr int JpegQuality = 90;

    // Size that a picture of size w x h is resampled to: the longer side of a
    // landscape picture to width, else the height to height, aspect kept.
    static QSize FittedSize(QSize picture, int width, int height);
    // Lets Qt decode pictures up to 512 MB (its default refuses a 36
    // megapixel photograph decoded whole). Call before starting workers.
    static void AllowLargePhotographs();

    // Prepares one picture. Thread-safe.
    static MPreparedPicture Prepare(const QString &file, bool md5);

    // Prepares every file on threads worker threads (0: as many as the
    // machine has) and hands each result to take on the calling thread in
    // list order while later ones are still being prepared. Only a few
    // pictures more than there are workers are held at a time.
    static void PrepareAll(const QStringList &files, bool md5, int threads,
        const std::function<void(int index, MPreparedPicture &picture)> &take);
};

class TProjektBildstrukturFormDataAquisition;

// One check-in of new picture files into the open project of a data access.
class MPictureCheckInRun
{
public:
    explicit MPictureCheckInRun(TProjektBildstrukturFormDataAquisition &access) : m_access(access) { }

    // Worker threads for decoding and resizing; 0: as many as the machine has.
    int Threads = 0;
    // Off: the first file named like a project file is asked about.
    bool doCheckDoubleFilesWhileCheckIn = true;
    CommonStructs::TProceedEvent OnProceedEvent;

    // Checks the files in, in list order; the new GUIDs are appended to GUIDs
    // when given. False when the user declined a duplicate or a picture
    // failed: the user is told which pictures could not be read and which
    // the database did not take (with its reason); none of their rows are
    // stored.
    bool CheckInNewFiles(const QStringList &Files, QList<QUuid> *GUIDs, bool CalculateMD5CheckSums);

    // File names (without folder) of the pictures that the last run could
    // not load, resize or store.
    const QStringList &Failed() const { return m_failed; }

private:
    bool duplicateAccepted(const QStringList &files);
    void proceed(const QString &message, double value) const;

    TProjektBildstrukturFormDataAquisition &m_access;
    QStringList m_failed;
};
