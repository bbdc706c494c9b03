// EXIF access of the common routines: the capture-time text and the Tagpeek
// calls behind it.

#include "common/system/ExifInfo.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

const QString kDataDir = QStringLiteral(QD_TEST_DATA_DIR "/exif/");

// Stands in for "not written" in the failure cases.
const QDateTime kSentinel(QDate(1999, 1, 2), QTime(3, 4, 5));

// A camera time as it is read: the wall-clock value, no time zone.
QDateTime cameraTime(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace

TEST(ExifDateToDateTime, ReadsTheExifForm)
{
    struct Row {
        const char *text;
        QDateTime expected; // invalid: the text is refused
    };
    const Row rows[] = {
        {"2021:06:15 14:30:05", cameraTime(2021, 6, 15, 14, 30, 5)},
        {"2021:6:5 4:3:5", cameraTime(2021, 6, 5, 4, 3, 5)},
        {"2020:02:29 23:59:59", cameraTime(2020, 2, 29, 23, 59, 59)},
        {"2021:06:15 14:30", cameraTime(2021, 6, 15, 14, 30)},
        // No blank after the second colon.
        {"2021:06:15", {}},
        {"2021:06:15T14:30:05", {}},
        {"2021:06:1514:30:05", {}},
        {"2021-06-15 14:30:05", {}},
        {"", {}},
        {"2021", {}},
        // Cameras without a clock write zeros or blanks.
        {"0000:00:00 00:00:00", {}},
        {"    :  :     :  :  ", {}},
        // Not a real date or time.
        {"2021:02:29 10:00:00", {}},
        {"2021:13:01 10:00:00", {}},
        {"2021:06:15 24:00:00", {}},
        {"2021:06:15 14:61:00", {}},
        {"2021:06:15 noon", {}},
        {"year:06:15 14:30:05", {}},
    };
    for (const Row &row : rows) {
        QDateTime out = kSentinel;
        const bool ok = ExifDateToDateTime(QString::fromLatin1(row.text), out);
        EXPECT_EQ(ok, row.expected.isValid()) << row.text;
        EXPECT_EQ(out, ok ? row.expected : kSentinel) << row.text;
    }
}

TEST(ExifDateToDateTime, IgnoresTheUserLocale)
{
    const QLocale previous;
    for (const char *name : {"de_DE", "en_US", "fr_FR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QDateTime out;
        EXPECT_TRUE(ExifDateToDateTime(QStringLiteral("2021:06:15 14:30:05"), out)) << name;
        EXPECT_EQ(out, cameraTime(2021, 6, 15, 14, 30, 5)) << name;
    }
    QLocale::setDefault(previous);
}

TEST(ExifDateToDateTime, DaylightSavingOfTheLocalZoneDoesNotMatter)
{
    // Camera clocks know no daylight saving: the hour that the local clock
    // skips in spring and the one it repeats in autumn are ordinary times.
    const EnvGuard zone("TZ", QStringLiteral("Europe/Berlin"));
    tzset();
    struct Row
    {
        const char *text;
        QDateTime expected;
    } rows[] = {
        {"2021:03:28 02:30:00", cameraTime(2021, 3, 28, 2, 30)},
        {"2021:03:28 02:00:00", cameraTime(2021, 3, 28, 2, 0)},
        {"2021:10:31 02:30:00", cameraTime(2021, 10, 31, 2, 30)},
        {"2021:06:15 14:30:05", cameraTime(2021, 6, 15, 14, 30, 5)},
    };
    for (const Row &row : rows) {
        QDateTime out = kSentinel;
        EXPECT_TRUE(ExifDateToDateTime(QString::fromLatin1(row.text), out)) << row.text;
        EXPECT_EQ(out, row.expected) << row.text;
        EXPECT_EQ(out.timeSpec(), Qt::UTC) << row.text;
        EXPECT_EQ(out.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")), QString::fromLatin1(row.text));
    }
    tzset();
}

TEST(GetEXIFInfo, AnswersThroughTagpeek)
{
    EXPECT_EQ(GetEXIFInfo(kDataDir + "exif.jpg", QStringLiteral("CameraMake")), QStringLiteral("Koralle Kamera"));
    EXPECT_EQ(GetEXIFInfo(kDataDir + "exif.tif", QStringLiteral("width")), QStringLiteral("1600"));
    // No answer and an empty answer both come back as empty text.
    EXPECT_EQ(GetEXIFInfo(kDataDir + "exif.jpg", QStringLiteral("iso")), QString());
    EXPECT_EQ(GetEXIFInfo(kDataDir + "noexif.jpg", QStringLiteral("datetime")), QString());
    EXPECT_EQ(GetEXIFInfo(kDataDir + "missing.jpg", QStringLiteral("datetime")), QString());
}

TEST(GetEXIFDateTime, ReadsTheCaptureTime)
{
    QDateTime out = kSentinel;
    EXPECT_TRUE(GetEXIFDateTime(kDataDir + "exif.jpg", out));
    EXPECT_EQ(out, cameraTime(2021, 6, 15, 14, 30, 5));
    EXPECT_TRUE(GetEXIFDateTime(kDataDir + "datetime-only.jpg", out));
    EXPECT_EQ(out, cameraTime(2018, 3, 4, 5, 6, 7));

    for (const char *name : {"noexif.jpg", "missing.jpg"}) {
        out = kSentinel;
        EXPECT_FALSE(GetEXIFDateTime(kDataDir + name, out)) << name;
        EXPECT_EQ(out, kSentinel) << name;
    }
}
