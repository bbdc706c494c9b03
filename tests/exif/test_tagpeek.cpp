// Tagpeek through its one C export: fields of real files, the ownership rule
// of *Value, and damaged or hostile input.

#include "exif/Tagpeek.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

const QString kDataDir = QStringLiteral(QD_TEST_DATA_DIR "/exif/");

QString dataFile(const char *name)
{
    return kDataDir + QString::fromLatin1(name);
}

const char16_t *wide(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

char16_t *mallocText(const QString &text)
{
    auto *out = static_cast<char16_t *>(std::malloc((text.size() + 1) * sizeof(char16_t)));
    std::memcpy(out, text.utf16(), (text.size() + 1) * sizeof(char16_t));
    return out;
}

// The result of one call; `answered` says whether *Value was replaced.
struct Call {
    bool answered = false;
    QString text;
};

Call ask(const QString &path, const QString &field)
{
    const QString before = QStringLiteral("untouched");
    char16_t *value = mallocText(before);
    char16_t *const passed = value;
    EXIFData(wide(path), wide(field), &value);
    Call call;
    call.answered = value != passed;
    call.text = QString::fromUtf16(value);
    if (!call.answered) {
        EXPECT_EQ(call.text, before) << "text changed in place";
    }
    std::free(value);
    return call;
}

QString answer(const QString &path, const QString &field)
{
    const Call call = ask(path, field);
    EXPECT_TRUE(call.answered) << path.toStdString() << " " << field.toStdString();
    return call.text;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Offset just past the APP1 "Exif" segment of a JPEG; 0 when there is none.
qsizetype exifSegmentEnd(const QByteArray &jpeg)
{
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[pos]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[pos + 1]);
        const int length = (static_cast<unsigned char>(jpeg[pos + 2]) << 8) | static_cast<unsigned char>(jpeg[pos + 3]);
        if (marker == 0xE1 && jpeg.mid(pos + 4, 4) == "Exif")
            return pos + 2 + length;
        pos += 2 + length;
    }
    return 0;
}

QByteArray noise(std::mt19937 &random, int size)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

// Call after testing::internal::CaptureStderr().
void expectNothingPrinted()
{
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(printed.empty()) << printed.substr(0, 400);
}

const char *const kFields[] = {"datetime", "width", "height", "cameramodel", "cameramake"};

} // namespace

TEST(Tagpeek, AnswersTheFiveFieldsOfJpegAndTiff)
{
    struct Row {
        const char *file;
        const char *field;
        const char *expected;
    };
    const Row rows[] = {
        // Original wins over digitized and image time; EXIF size wins over the
        // picture's 40 x 30; make and model lose trailing blanks and NULs.
        {"exif.jpg", "datetime", "2021:06:15 14:30:05"},
        {"exif.jpg", "width", "4000"},
        {"exif.jpg", "height", "3000"},
        {"exif.jpg", "cameramodel", "KX-20 Pro"},
        {"exif.jpg", "cameramake", "Koralle Kamera"},
        {"exif.tif", "datetime", "2019:12:31 23:59:59"},
        {"exif.tif", "width", "1600"},
        {"exif.tif", "height", "1200"},
        {"exif.tif", "cameramodel", "FT-3"},
        {"exif.tif", "cameramake", "Ferrol Optics"},
        // Without pixel dimensions in the EXIF block, the picture's own size.
        {"datetime-only.jpg", "datetime", "2018:03:04 05:06:07"},
        {"datetime-only.jpg", "width", "40"},
        {"datetime-only.jpg", "height", "30"},
        {"datetime-only.jpg", "cameramodel", ""},
        {"datetime-only.jpg", "cameramake", ""},
        {"digitized.jpg", "datetime", "2017:08:09 10:11:12"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(answer(dataFile(row.file), QString::fromLatin1(row.field)), QString::fromLatin1(row.expected))
            << row.file << " " << row.field;
}

TEST(Tagpeek, CaptureTimeAlsoFromTheFirstDirectory)
{
    // The original time in the picture's first directory wins over the
    // digitized and the change time; the EXIF directory's own wins over it.
    EXPECT_EQ(answer(dataFile("ifd0-original.jpg"), QStringLiteral("datetime")),
        QStringLiteral("2016:05:04 03:02:01"));
    EXPECT_EQ(answer(dataFile("both-originals.jpg"), QStringLiteral("datetime")),
        QStringLiteral("2021:01:02 03:04:05"));
}

TEST(Tagpeek, CameraTextsAreUtf8ElseWindows1252)
{
    struct Row
    {
        const char *file;
        const char *field;
        const char *expected; // UTF-8
    };
    const Row rows[] = {
        {"ifd0-original.jpg", "cameramake", "Köralle €"}, // Windows-1252 bytes
        {"ifd0-original.jpg", "cameramodel", "Zürich 5"}, // valid UTF-8
        {"both-originals.jpg", "cameramake", "Grüß"}, // UTF-8 with a stray byte
        {"both-originals.jpg", "cameramodel", "“Alt” €"}, // both in one text
    };
    for (const Row &row : rows)
        EXPECT_EQ(answer(dataFile(row.file), QString::fromLatin1(row.field)), QString::fromUtf8(row.expected))
            << row.file << " " << row.field;
}

TEST(Tagpeek, FieldNameIgnoresLetterCase)
{
    const QString jpeg = dataFile("exif.jpg");
    for (const char *field : {"DateTime", "DATETIME", "dAtEtImE"})
        EXPECT_EQ(answer(jpeg, QString::fromLatin1(field)), answer(jpeg, QStringLiteral("datetime")));
    EXPECT_EQ(answer(jpeg, QStringLiteral("CameraMake")), QStringLiteral("Koralle Kamera"));
    EXPECT_EQ(answer(jpeg, QStringLiteral("Width")), QStringLiteral("4000"));
}

TEST(Tagpeek, UnknownFieldGivesEmptyText)
{
    const QString jpeg = dataFile("exif.jpg");
    for (const QString &field : {QStringLiteral("iso"), QString(), QStringLiteral("datetime "),
                                 QStringLiteral("Exif.Image.Make"), QStringLiteral("wıdth") /* dotless i */}) {
        const Call call = ask(jpeg, field);
        EXPECT_TRUE(call.answered) << field.toStdString();
        EXPECT_EQ(call.text, QString()) << field.toStdString();
    }

    // A missing field name counts as an unknown one.
    char16_t *value = nullptr;
    EXIFData(wide(jpeg), nullptr, &value);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value[0], u'\0');
    std::free(value);
}

TEST(Tagpeek, NoAnswerLeavesValueAsPassed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("empty.jpg")), QByteArray());
    writeFile(dir.filePath(QStringLiteral("text.jpg")), QByteArrayLiteral("not a picture at all\n"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const QString cases[] = {
        dataFile("missing.jpg"),
        dataFile("noexif.jpg"),
        QString(),
        dir.path(),                                // a folder
        dir.filePath(QStringLiteral("empty.jpg")), // zero bytes
        dir.filePath(QStringLiteral("text.jpg")),
        fifo, // would block for ever if it were opened
    };
    for (const QString &path : cases) {
        for (const char *field : {"datetime", "width", "nonsense"})
            EXPECT_FALSE(ask(path, QString::fromLatin1(field)).answered) << path.toStdString() << " " << field;

        char16_t *value = nullptr;
        EXIFData(wide(path), u"datetime", &value);
        EXPECT_EQ(value, nullptr) << path.toStdString();
    }
}

TEST(Tagpeek, ReplacesTheTextPassedIn)
{
    // The old text must be freed (checked under valgrind / ASan) and the new
    // one allocated with malloc, so free() below is the right release.
    char16_t *value = mallocText(QStringLiteral("an older and rather longer text"));
    const char16_t *const old = value;
    EXIFData(wide(dataFile("exif.tif")), u"cameramodel", &value);
    EXPECT_NE(value, old);
    EXPECT_EQ(QString::fromUtf16(value), QStringLiteral("FT-3"));

    // The same variable through several calls, as callers loop over fields.
    for (const char *field : kFields)
        EXIFData(wide(dataFile("exif.jpg")), wide(QString::fromLatin1(field)), &value);
    EXPECT_EQ(QString::fromUtf16(value), QStringLiteral("Koralle Kamera"));
    std::free(value);

    char16_t *fresh = nullptr;
    EXIFData(wide(dataFile("exif.jpg")), u"height", &fresh);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(QString::fromUtf16(fresh), QStringLiteral("3000"));
    std::free(fresh);
}

TEST(Tagpeek, NullArgumentsAreIgnored)
{
    EXIFData(wide(dataFile("exif.jpg")), u"datetime", nullptr);
    char16_t *value = nullptr;
    EXIFData(nullptr, u"datetime", &value);
    EXPECT_EQ(value, nullptr);
}

TEST(Tagpeek, FileNamesBeyondAscii)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = readFile(dataFile("exif.jpg"));
    // Umlauts and a character outside the basic plane (a surrogate pair).
    for (const QString &name : {QStringLiteral("Bäckerei Übersicht.jpg"), QStringLiteral("Fassade \U0001F3E0 Nord.jpg")}) {
        const QString path = dir.filePath(name);
        writeFile(path, jpeg);
        EXPECT_EQ(answer(path, QStringLiteral("cameramake")), QStringLiteral("Koralle Kamera")) << path.toStdString();
    }
}

TEST(Tagpeek, NameThatLooksLikeAnAddressIsReadAsALocalFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("http:/127.0.0.1:9")));
    writeFile(dir.filePath(QStringLiteral("http:/127.0.0.1:9/pic.jpg")), readFile(dataFile("exif.jpg")));

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const Call call = ask(QStringLiteral("http://127.0.0.1:9/pic.jpg"), QStringLiteral("cameramake"));
    QDir::setCurrent(previous);

    EXPECT_TRUE(call.answered);
    EXPECT_EQ(call.text, QStringLiteral("Koralle Kamera"));
}

TEST(Tagpeek, TruncatedJpegGivesNoAnswerBeforeItsExifEnds)
{
    const QByteArray full = readFile(dataFile("exif.jpg"));
    const qsizetype exifEnd = exifSegmentEnd(full);
    ASSERT_GT(exifEnd, 100);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cut.jpg"));

    testing::internal::CaptureStderr();
    for (qsizetype length = 1; length < full.size(); length += (length < exifEnd + 8 ? 3 : 41)) {
        writeFile(path, full.left(length));
        for (const char *field : kFields) {
            const Call call = ask(path, QString::fromLatin1(field));
            if (length < exifEnd) {
                EXPECT_FALSE(call.answered) << "cut at " << length << " " << field;
            } else if (call.answered) {
                EXPECT_EQ(call.text, answer(dataFile("exif.jpg"), QString::fromLatin1(field)))
                    << "cut at " << length << " " << field;
            }
        }
    }
    expectNothingPrinted();
}

TEST(Tagpeek, RandomBytesGiveNoAnswer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("noise.jpg"));
    std::mt19937 random(20240611);

    testing::internal::CaptureStderr();
    for (int size : {1, 2, 7, 64, 512, 4096, 65536}) {
        writeFile(path, noise(random, size));
        for (const char *field : kFields)
            EXPECT_FALSE(ask(path, QString::fromLatin1(field)).answered) << "size " << size << " " << field;
    }
    expectNothingPrinted();
}

TEST(Tagpeek, DamagedExifBlocksNeitherCrashNorPrint)
{
    // Noise behind valid headers reaches the EXIF parser itself, and bytes
    // flipped inside real blocks reach every offset and count it follows.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("damaged"));
    std::mt19937 random(7);

    QList<QByteArray> files;
    for (int i = 0; i < 20; ++i) {
        const QByteArray tiffBody = QByteArray("II*\0\x08\0\0\0", 8) + noise(random, 200 + i * 10);
        QByteArray app1 = QByteArray("Exif\0\0", 6) + tiffBody;
        const int length = app1.size() + 2;
        files << QByteArray("\xFF\xD8\xFF\xE1", 4) + char(length >> 8) + char(length & 0xFF) + app1
                     + QByteArray("\xFF\xD9", 2);
        files << tiffBody;
        files << QByteArray("MM\0*\0\0\0\x08", 8) + noise(random, 300);
    }
    for (const char *source : {"exif.jpg", "exif.tif"}) {
        const QByteArray original = readFile(dataFile(source));
        const qsizetype span = std::strcmp(source, "exif.jpg") == 0 ? exifSegmentEnd(original) : original.size();
        for (int i = 0; i < 150; ++i) {
            QByteArray damaged = original;
            for (int flips = 1 + i % 4; flips > 0; --flips)
                damaged[qsizetype(random() % span)] = static_cast<char>(random());
            files << damaged;
        }
    }

    testing::internal::CaptureStderr();
    for (const QByteArray &bytes : files) {
        writeFile(path, bytes);
        for (const char *field : kFields) {
            char16_t *value = nullptr;
            EXIFData(wide(path), wide(QString::fromLatin1(field)), &value);
            if (value) {
                // A terminated text that converts back.
                EXPECT_LT(std::char_traits<char16_t>::length(value), 1u << 20);
            }
            std::free(value);
        }
    }
    expectNothingPrinted();
}
