#include "common/system/Utilities.h"
#include "support/QtTestSupport.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Switches the default locale for one test and restores it afterwards.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(previous_); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale previous_;
};

const QString B = QStringLiteral("Byte");
const QString KB = QStringLiteral("KB");
const QString MB = QStringLiteral("MB");
const QString GB = QStringLiteral("GB");

} // namespace

TEST(Utilities, StrToFloatLenient)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"", 0.0},
        {"12,5 cm", 12.5},
        {"12.5abc", 12.5},
        {"0,5", 0.5},
        {"12.", 12.0},
        {"abc", 0.0},
        {"-3.25", -3.25},
        {"+7", 7.0},
        {"1.4E-14", 1.4},
        {"--5", 0.0},
        {"1-2", 0.0}, // a sign after the first character is no number
        {"-0,25", -0.25},
        {"12345678.875", 12345678.875},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"7.", 7.0},
        {"-.", 0.0},
        {"1,000.5", 1.0}, // no thousands separators: the second separator ends it
        {" 12", 0.0},     // reading starts at the first character
    };
    // The same with either decimal separator in the user's locale.
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const LocaleGuard guard{locale};
        for (const auto &c : cases)
            EXPECT_DOUBLE_EQ(StrToFloatLenient(QString::fromUtf8(c.text)), c.value)
                << c.text << " " << locale.name().toStdString();
    }
}

// Short decimals take a quicker way than long ones: both must give the
// double that the full conversion of the same digits gives, bit for bit.
TEST(Utilities, StrToFloatLenientRoundsShortAndLongDecimalsAlike)
{
    const auto reference = [](std::string digits) {
        std::replace(digits.begin(), digits.end(), ',', '.');
        const bool negative = !digits.empty() && digits[0] == '-';
        if (negative || (!digits.empty() && digits[0] == '+'))
            digits.erase(0, 1);
        double value = 0.0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
        return negative ? -value : value;
    };
    std::vector<std::string> texts = {"0.1", "0,3", "-0.7", "+2.675", "36.75", "999999999999999",
        "99999999999999.9", "0.000000000000001", "9007199254740993", "1.0000000000000002",
        "123456789012.345", "1234567890123.456", "0.30000000000000004", "-0", "-0.0", "5e-324",
        "4.35", "1.005", "2.5", "0.015"};
    std::uint64_t seed = 76;
    for (int i = 0; i < 2000; ++i) {
        std::string text = (i % 3 == 0) ? "-" : "";
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digits = 1 + int((seed >> 33) % 18);
        const int point = int((seed >> 20) % std::uint64_t(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                text += (i % 2) ? ',' : '.';
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            text += char('0' + (seed >> 40) % 10);
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        const double got = StrToFloatLenient(QString::fromLatin1(text));
        const double want = reference(text.substr(0, text.find_first_of("eE")));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want)) << text;
    }
}

TEST(Utilities, FormatFileSizeUnitsChoosesTheUnitBySize)
{
    const LocaleGuard german{QLocale(QLocale::German, QLocale::Germany)};
    struct Case {
        qint64 size;
        const char *text;
        const QString &unit;
    } cases[] = {
        {0, "0 Byte", B},
        {-5, "-5 Byte", B},
        {1023, "1023 Byte", B},
        {1024, "1 KB", KB},
        {1536, "1,5 KB", KB},
        {1048575, "1024 KB", KB}, // 1023.999 rounds up to hundredths
        {1048576, "1 MB", MB},
        {5 * 1048576 + 1048576 / 4, "5,25 MB", MB},
        {1073741823, "1024 MB", MB},
        {1073741824, "1 GB", GB},
        // Beyond 32 bits: 5 GiB and 3 TiB.
        {5LL * 1073741824, "5 GB", GB},
        {3LL * 1024 * 1073741824, "3072 GB", GB},
    };
    for (const auto &c : cases) {
        QString unit;
        EXPECT_EQ(FormatFileSizeUnits(B, KB, MB, GB, c.size, unit), QString::fromUtf8(c.text))
            << c.size;
        EXPECT_EQ(unit, c.unit) << c.size;
    }
}

TEST(Utilities, FormatFileSizeUsesTheWantedUnit)
{
    const LocaleGuard german{QLocale(QLocale::German, QLocale::Germany)};
    struct Case {
        const QString &wanted;
        qint64 size;
        const char *text;
    } cases[] = {
        {B, 6LL * 1073741824, "6442450944 Byte"}, // integer, no thousands separator
        {KB, 1536, "1,5 KB"},
        {KB, 10LL * 1073741824, "10485760 KB"}, // no exponent, no separators
        {MB, 1048576 + 1048576 / 8, "1,12 MB"}, // 1.125: halves go to even
        {MB, 1048576 + 3 * 1048576 / 8, "1,38 MB"}, // 1.375 -> 1.38
        {GB, 1073741824 / 2, "0,5 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(B, KB, MB, GB, c.wanted, c.size), QString::fromUtf8(c.text))
            << c.size;
    // Any other wanted text divides by 1024^3 and carries that text.
    EXPECT_EQ(FormatFileSize(B, KB, MB, GB, QStringLiteral("gb"), 1073741824),
              QStringLiteral("1 gb"));
}

TEST(Utilities, FloatToStr2FollowsTheLocaleWithoutGrouping)
{
    {
        const LocaleGuard german{QLocale(QLocale::German, QLocale::Germany)};
        EXPECT_EQ(FloatToStr2(1234567.891), QStringLiteral("1234567,89"));
        EXPECT_EQ(FloatToStr2(-0.5), QStringLiteral("-0,50"));
    }
    const LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(FloatToStr2(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(FloatToStr2(1.005), QStringLiteral("1.01"));
    EXPECT_EQ(FloatToStr2(-2.675), QStringLiteral("-2.68"));
}

TEST(Utilities, ReplaceParams)
{
    struct Case {
        const char *text;
        const char *expected;
    } cases[] = {
        {"%S1 und %s1", "eins und eins"},
        {"%s2%s1", "zweieins"},
        {"%s7 %s3 %s4", "sieben drei vier"},
        {"%s8 %s0 %x1 %s", "%s8 %s0 %x1 %s"},
        {"100%s1%", "100eins%"},
        {"", ""},
        {"%s5", ""}, // an argument not given is empty
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceParams(QString::fromUtf8(c.text), QStringLiteral("eins"),
                                QStringLiteral("zwei"), QStringLiteral("drei"),
                                QStringLiteral("vier"), {}, {}, QStringLiteral("sieben")),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST(Utilities, ReplaceParamsNeverRescansArgumentText)
{
    // A path that holds a marker itself must arrive whole.
    const QString path = QStringLiteral("/home/anna/100%s2 Bilder/%S3.jpg");
    EXPECT_EQ(ReplaceParams(QStringLiteral("Datei %s1 (%s2)"), path, QStringLiteral("neu")),
              QStringLiteral("Datei /home/anna/100%s2 Bilder/%S3.jpg (neu)"));
    // An argument that brings in its own marker is not expanded either.
    EXPECT_EQ(ReplaceParams(QStringLiteral("%s1"), QStringLiteral("%s1%s1")),
              QStringLiteral("%s1%s1"));
}

TEST(Utilities, MonthNamesAndBack)
{
    const char *names[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthName(m), QString::fromUtf8(names[m - 1]));
        EXPECT_EQ(MonthFromName(MonthName(m)), m);
    }
    EXPECT_EQ(MonthName(0), QStringLiteral("Januar"));
    EXPECT_EQ(MonthName(-3), QStringLiteral("Januar"));
    EXPECT_EQ(MonthName(13), QStringLiteral("Dezember"));

    struct Case {
        const char *text;
        int month;
    } cases[] = {
        {"  märz ", 3}, {"MAI", 5},   {"Sep tember", 9}, {"7", 7},  {" 1 2", 12},
        {"13", 13},     {"Mond", -1}, {"", -1},          {"3a", -1},
        {"MÄRZ", -1}, // only A-Z are folded, as the stored texts expect
    };
    for (const auto &c : cases)
        EXPECT_EQ(MonthFromName(QString::fromUtf8(c.text)), c.month) << c.text;
}

TEST(Utilities, ReverseTextKeepsSurrogatePairs)
{
    EXPECT_EQ(ReverseText(QStringLiteral("abc")), QStringLiteral("cba"));
    EXPECT_EQ(ReverseText(QString()), QString());
    const QString withEmoji = QString::fromUtf8("a\xF0\x9F\x93\xB7" "b"); // a, camera, b
    EXPECT_EQ(ReverseText(withEmoji), QString::fromUtf8("b\xF0\x9F\x93\xB7" "a"));
}

TEST(Utilities, GuidHelpers)
{
    const QString text = QStringLiteral("{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}");
    const QUuid guid = TextToGUID(text);
    EXPECT_FALSE(guid.isNull());
    EXPECT_EQ(guid.toString(QUuid::WithBraces).toUpper(), text);
    EXPECT_EQ(GUIDToString(guid), text);
    EXPECT_EQ(GUIDToString(QUuid()), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    for (int i = 0; i < 100; ++i) {
        const QUuid any = QUuid::createUuid();
        EXPECT_EQ(GUIDToString(any), any.toString(QUuid::WithBraces).toUpper());
    }
    EXPECT_TRUE(SameGUID(guid, TextToGUID(text.toLower())));
    EXPECT_FALSE(SameGUID(guid, QUuid::createUuid()));

    const char *invalid[] = {"", "{}", "0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6",
                             "{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5FZ}", "{kein GUID}",
                             // trailing or leading text, blanks, dashes out of place
                             "{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}x}",
                             "{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}junk}",
                             "{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}}",
                             "{{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}",
                             " {0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6}",
                             "{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F6} ",
                             "{0C2E6F7A1-B2C-4D3E-8F90-A1B2C3D4E5F6}",
                             "{0C2E6F7A-1B2C-4D3E-8F90A1B2C3D4E5F6}",
                             "{0C2E6F7A1B2C4D3E8F90A1B2C3D4E5F6}"};
    for (const char *t : invalid) {
        EXPECT_TRUE(TextToGUID(QString::fromUtf8(t)).isNull()) << t;
        EXPECT_TRUE(TextToGUID(QUtf8StringView(t)).isNull()) << t;
    }
    // The archive hands over its stored UTF-8 (and Latin-1) as it stands.
    const QByteArray ascii = text.toLatin1();
    EXPECT_EQ(TextToGUID(QUtf8StringView(ascii)), guid);
    EXPECT_EQ(TextToGUID(QLatin1StringView(ascii.toLower())), guid);
    EXPECT_TRUE(TextToGUID(QUtf8StringView("{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5\xC3\xA4}")).isNull());
    EXPECT_TRUE(TextToGUID(QLatin1StringView("{0C2E6F7A-1B2C-4D3E-8F90-A1B2C3D4E5F\xE4}")).isNull());

    QUuid reset = guid;
    NullGUID(reset);
    EXPECT_EQ(reset.toString(QUuid::WithBraces),
              QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

TEST(Utilities, LanguageCodeStartsGerman)
{
    EXPECT_EQ(GetLanguageCode(), QStringLiteral("DEU"));
    SetLanguageCode(QStringLiteral("HRV"));
    EXPECT_EQ(GetLanguageCode(), QStringLiteral("HRV"));
    SetLanguageCode(QStringLiteral("DEU"));
}

TEST(Utilities, FtpDownloadNeverDownloads)
{
    int progressCalls = 0;
    const QString local = QStringLiteral("nie-geschrieben.bin");
    EXPECT_FALSE(FTPDownloadFile(QStringLiteral("127.0.0.1"), QStringLiteral("/x"),
                                 QStringLiteral("user"), QStringLiteral("pw"), 1000,
                                 [&](qint64) { ++progressCalls; }, true, local));
    EXPECT_EQ(progressCalls, 0);
    EXPECT_FALSE(QFile::exists(local));
}
