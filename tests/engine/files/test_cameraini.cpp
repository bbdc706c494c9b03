#include "engine/files/CameraIni.h"

#include "common/files/ProgramFolders.h"
#include "support/QtTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

namespace {

class CameraIniTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("bin"));
        previous = std::setlocale(LC_NUMERIC, nullptr);
        if (QByteArray(GetParam()) == "de") {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
    static QByteArray read(const QString &name)
    {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    static void write(const QString &name, const QByteArray &bytes)
    {
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    std::string previous;
};

INSTANTIATE_TEST_SUITE_P(Locales, CameraIniTest, ::testing::Values("C", "de"));

} // namespace

TEST_P(CameraIniTest, FactorsAsMantissaAndExponent)
{
    struct Case
    {
        double factor;
        const char *k;
        int e;
    } cases[] = {{0.0123, "1.230000000000", 3}, {2.5, "2.500000000000", 1}, {-0.5, "5.000000000000", 2},
        {0, "0.000000000000", 1}};
    for (const Case &c : cases) {
        QString k;
        int e = 0;
        MCameraIni::SplitFactor(c.factor, k, e);
        EXPECT_EQ(k, c.k) << c.factor;
        EXPECT_EQ(e, c.e) << c.factor;
    }
}

TEST_P(CameraIniTest, WritesToTheDataFolderAndReadsBack)
{
    double factor = 0;
    EXPECT_FALSE(MCameraIni::GetCameraFactor("EOS 5D", "28", factor));
    ASSERT_TRUE(MCameraIni::SetCameraFactor("EOS 5D", "28", 0.0123));
    const QString data = GetCommonCameraIniPath();
    EXPECT_EQ(read(data), "[EOS 5D;28]\nname=EOS 5D\nf35=28\nk=1.230000000000\ne=3\n");
    ASSERT_TRUE(MCameraIni::GetCameraFactor("EOS 5D", "28", factor));
    EXPECT_DOUBLE_EQ(factor, 0.0123);

    // An existing section: k and e are rewritten only when they change.
    ASSERT_TRUE(MCameraIni::SetCameraFactor("EOS 5D", "28", 0.0123));
    EXPECT_EQ(read(data), "[EOS 5D;28]\nname=EOS 5D\nf35=28\nk=1.230000000000\ne=3\n");
    ASSERT_TRUE(MCameraIni::SetCameraFactor("EOS 5D", "28", 0.045)); // k alone changes
    EXPECT_EQ(read(data), "[EOS 5D;28]\nname=EOS 5D\nf35=28\ne=3\nk=4.500000000000\n");
    ASSERT_TRUE(MCameraIni::SetCameraFactor("EOS 5D", "28", 0.45)); // e alone changes
    EXPECT_EQ(read(data), "[EOS 5D;28]\nname=EOS 5D\nf35=28\nk=4.500000000000\ne=2\n");
}

TEST_P(CameraIniTest, ReadsCommaMantissaMissingExponentAndTheProgramFolderCopy)
{
    // Only the program folder has a list: it is read, and a write goes to
    // the data folder with its entries kept.
    write(dir.filePath("bin/camera.ini"), "[A;50]\nname=A\nf35=50\nk=1,5\n[B;35]\nk=2.0\ne=4\n[C;1]\nk=x\n");
    double factor = 0;
    ASSERT_TRUE(MCameraIni::GetCameraFactor("A", "50", factor));
    EXPECT_DOUBLE_EQ(factor, 1.5e-8) << "e defaults to 9";
    ASSERT_TRUE(MCameraIni::GetCameraFactor("b", "35", factor));
    EXPECT_DOUBLE_EQ(factor, 0.002);
    EXPECT_FALSE(MCameraIni::GetCameraFactor("C", "1", factor));

    ASSERT_TRUE(MCameraIni::SetCameraFactor("D", "24", 0.5));
    const QByteArray data = read(GetCommonCameraIniPath());
    EXPECT_TRUE(data.startsWith("[A;50]\n"));
    EXPECT_TRUE(data.endsWith("[D;24]\nname=D\nf35=24\nk=5.000000000000\ne=2\n"));
}

TEST_P(CameraIniTest, BracketsAndLineBreaksOfExifTextsCannotBreakTheList)
{
    ASSERT_TRUE(MCameraIni::SetCameraFactor("Cam]era\r\nX", "28]", 0.25));
    ASSERT_TRUE(MCameraIni::SetCameraFactor("EOS 5D", "28", 0.5));
    EXPECT_EQ(read(GetCommonCameraIniPath()),
        "[Cam_era__X;28_]\nname=Cam]era__X\nf35=28]\nk=2.500000000000\ne=2\n"
        "[EOS 5D;28]\nname=EOS 5D\nf35=28\nk=5.000000000000\ne=2\n");
    double factor = 0;
    ASSERT_TRUE(MCameraIni::GetCameraFactor("Cam]era\r\nX", "28]", factor));
    EXPECT_DOUBLE_EQ(factor, 0.25);
    ASSERT_TRUE(MCameraIni::GetCameraFactor("EOS 5D", "28", factor));
    EXPECT_DOUBLE_EQ(factor, 0.5);
    EXPECT_EQ(MCameraIni::SectionName("a]b", "c\nd"), "a_b;c_d");
}
