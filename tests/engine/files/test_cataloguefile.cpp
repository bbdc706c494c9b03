#include "common/xml/VxXmlArchive.h"
#include "engine/files/CatalogueFile.h"
#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"
#include "engine/files/Settings.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

const QString kData = QStringLiteral(QD_TEST_DATA_DIR "/engine/solar/");

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class CatalogueFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        GetSettings()->SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rdfull);
        vmUtilityClass::initModuleLists();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        vmUtilityClass::deinitModuleLists();
        vmUtilityClass::deinitImportModuleLists();
        FreeSettings();
    }
    vmCatalogueLists &lists = CatalogueLists();
    QTemporaryDir dir;
    ScriptedPromptGuard prompt;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(CatalogueFileTest, FixtureLoadsIntoTheCatalogueLists)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules.xml"));
    EXPECT_TRUE(prompt->messages().isEmpty());
    EXPECT_EQ(lists.CatalogueVendors->iVersion, 7);

    // Entries without id or with an empty name are skipped.
    ASSERT_EQ(lists.CataloguePhotovoltaics->Count(), 2);
    const vmModuleClass *sonne = lists.CataloguePhotovoltaics->ModuleByID(1);
    ASSERT_TRUE(sonne);
    EXPECT_FALSE(sonne->bWriteable);
    EXPECT_EQ(sonne->iStamp, 86400);
    EXPECT_DOUBLE_EQ(sonne->StoredWidth(), 1.7);
    EXPECT_DOUBLE_EQ(sonne->Width(), 170);
    EXPECT_DOUBLE_EQ(sonne->Depth(), 4);
    EXPECT_EQ(sonne->sPicturePath, "/nowhere/sonne.bmp"); // kept as read
    EXPECT_EQ(sonne->cPictureColor, 8388608u);
    EXPECT_EQ(sonne->cPictureBorderColor, 8421504u);

    const vmModuleClass *frei = lists.CataloguePhotovoltaics->ModuleByID(4);
    EXPECT_EQ(frei->iVendor_IDREF, -1);
    EXPECT_EQ(frei->cPictureColor, 255u);
    EXPECT_EQ(frei->cPictureBorderColor, 8421504u); // empty element

    // A collector's colour that is no number takes the default.
    ASSERT_EQ(lists.CatalogueCollectors->Count(), 1);
    EXPECT_EQ(lists.CatalogueCollectors->ModuleByID(9)->cPictureColor, 8388608u);
    EXPECT_EQ(lists.CatalogueCollectors->ModuleByID(9)->sName, QStringLiteral("Wärme"));

    // A vendor with only "ID" loads; one without any ID does not.
    ASSERT_EQ(lists.CatalogueVendors->Count(), 2);
    const vmVendorClass *bare = lists.CatalogueVendors->Vendor(5);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->iStamp, -1);
    EXPECT_FALSE(bare->bExpanded);
    EXPECT_TRUE(bare->bWriteable);
    const vmVendorClass *sw = lists.CatalogueVendors->Vendor(3);
    EXPECT_EQ(sw->photovoltaics.Count(), 1);
    EXPECT_EQ(sw->collectors.Count(), 1);

    // Empty and unknown favourites are dropped.
    ASSERT_EQ(lists.Favorites->Count(), 2);
    EXPECT_EQ(lists.Favorites->At(0)->iID, 4);
    EXPECT_EQ(lists.Favorites->At(1)->iID, 9);
    EXPECT_EQ(lists.Favorites->At(1)->iType, 1);
}

TEST_F(CatalogueFileTest, MalformedNumberEndsTheReading)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules_badnumber.xml"));
    EXPECT_EQ(prompt->messages().size(), 1);
    ASSERT_EQ(lists.CataloguePhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.CataloguePhotovoltaics->ModuleByIndex(0)->sName, "Gut");
    EXPECT_EQ(lists.CatalogueVendors->Count(), 0);
}

TEST_F(CatalogueFileTest, SavingGivesTheGoldenFileAndKeepsTheOldOneOnFailure)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules.xml"));
    const QString saved = path("modules.xml");
    EXPECT_TRUE(vmUtilityClass::saveCollectorXml(saved).isEmpty());
    const QStringList golden = fileLines(kData + QStringLiteral("modules_golden.xml"));
    const QStringList written = fileLines(saved);
    ASSERT_EQ(written.size(), golden.size());
    for (int i = 0; i < golden.size(); ++i)
        EXPECT_EQ(written[i], golden[i]) << "line " << i + 1;

    // Saved once, the file reads back to the same lines.
    vmUtilityClass::loadCollectorXml(true, saved);
    EXPECT_EQ(vmCatalogueFile::lines(*lists.CatalogueVendors, *lists.CatalogueCollectors,
                  *lists.CataloguePhotovoltaics, lists.Favorites.get()),
        golden);

    // A folder that cannot take the file: a message, nothing written.
    const QString blocked = path("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/modules.xml")));
    vmUtilityClass::saveCollectorXml(blocked + QStringLiteral("/modules.xml"));
    EXPECT_EQ(prompt->messages().size(), 1);
    // A failed write leaves the previous file as it was.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    lists.CataloguePhotovoltaics->Delete(4, true, nullptr);
    vmUtilityClass::saveCollectorXml(saved);
    QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (prompt->messages().size() == 2) { // root may write anyway
        EXPECT_EQ(fileLines(saved), golden);
    }
}

TEST_F(CatalogueFileTest, NamesAndPathsThatWouldBreakTheFileAreEscaped)
{
    const QString picture = path("a&b<c.bmp");
    QFile touch(picture);
    ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    touch.close();
    lists.CataloguePhotovoltaics->Add(std::make_unique<vmPhotovoltaicClass>(
        1, 1, true, QStringLiteral("A ]]> B"), 100, 160, 4, -1, picture, 0, 0));
    lists.CatalogueVendors->Add(
        std::make_unique<vmVendorClass>(2, 1, QStringLiteral("V]]>"), QStringLiteral("v"), true, false));
    const QString saved = path("escaped.xml");
    vmUtilityClass::saveCollectorXml(saved);
    vmUtilityClass::loadCollectorXml(true, saved);
    EXPECT_TRUE(prompt->messages().isEmpty()) << prompt->messages().join(u'\n').toStdString();
    ASSERT_EQ(lists.CataloguePhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.CataloguePhotovoltaics->ModuleByIndex(0)->sName, "A ]]> B");
    EXPECT_EQ(lists.CataloguePhotovoltaics->ModuleByIndex(0)->sPicturePath, picture);
    EXPECT_EQ(lists.CatalogueVendors->Vendor(2)->sName, "V]]>");
}

TEST_F(CatalogueFileTest, SizesBelowTenCentimetresSurviveSavingAndReadingTwice)
{
    // Stored width, height and depth and the centimetres they stand for: a
    // stored value below 10 is metres, the depth in the height's unit.
    const struct
    {
        double w, h, d;
        double cmW, cmH, cmD;
    } cases[] = {
        {170, 100, 4, 170, 100, 4},
        {0.05, 100, 4, 5, 100, 4},
        {1.7, 0, 0.04, 170, 0, 4},
        {170, 0.075, 0.0425, 170, 7.5, 4.25},
        {0, 0, 0, 0, 0, 0},
    };
    int id = 1;
    for (const auto &c : cases)
        lists.CataloguePhotovoltaics->Add(std::make_unique<vmPhotovoltaicClass>(
            id++, 1, true, QStringLiteral("M%1").arg(id), c.w, c.h, c.d, -1, QString(), 0, 0));
    for (int round = 0; round <= 2; ++round) {
        if (round > 0) {
            const QString saved = path("sizes.xml");
            vmUtilityClass::saveCollectorXml(saved);
            vmUtilityClass::loadCollectorXml(true, saved);
        }
        ASSERT_EQ(lists.CataloguePhotovoltaics->Count(), int(std::size(cases)));
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const vmModuleClass &m = *lists.CataloguePhotovoltaics->ModuleByID(i + 1);
            EXPECT_DOUBLE_EQ(m.Width(), cases[i].cmW) << "round " << round << ", module " << i + 1;
            EXPECT_DOUBLE_EQ(m.Height(), cases[i].cmH) << "round " << round << ", module " << i + 1;
            EXPECT_DOUBLE_EQ(m.Depth(), cases[i].cmD) << "round " << round << ", module " << i + 1;
        }
    }
}

TEST_F(CatalogueFileTest, SavingAfterDeletingAVendorRemovesItsModulesAndGroups)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules.xml"));
    lists.ModuleGroups->Add(20, 1, 2, 1, 2, 3); // vendor 3's photovoltaic
    lists.ModuleGroups->Add(21, 9, 5.0); // vendor 3's collector
    lists.ModuleGroups->Add(22, 4, 1, 1, 0, 0); // no vendor
    // The module pushed after its vendor goes with the vendor.
    lists.UndoList->Push(lists.CatalogueVendors->Vendor(3));
    lists.UndoList->Push(lists.CataloguePhotovoltaics->ModuleByID(1));
    EXPECT_TRUE(lists.CataloguePhotovoltaics->ModuleByID(1)->bHidden);
    // Undone: shows again and survives.
    lists.UndoList->Push(lists.CataloguePhotovoltaics->ModuleByID(4));
    EXPECT_EQ(lists.UndoList->Pop()->iID, 4);
    EXPECT_FALSE(lists.CataloguePhotovoltaics->ModuleByID(4)->bHidden);

    const QStringList removed = vmUtilityClass::saveCollectorXml(path("modules.xml"));
    EXPECT_EQ(removed, (QStringList {QStringLiteral("20"), QStringLiteral("21")}));
    EXPECT_EQ(lists.UndoList->Count(), 0);
    EXPECT_FALSE(lists.CatalogueVendors->contains(3));
    EXPECT_EQ(lists.CataloguePhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.CatalogueCollectors->Count(), 0);
    EXPECT_TRUE(lists.ModuleGroups->contains(22));

    vmUtilityClass::loadCollectorXml(true, path("modules.xml"));
    EXPECT_EQ(lists.CataloguePhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.CatalogueVendors->Count(), 1);
}

TEST_F(CatalogueFileTest, GroupTextFormsRoundTrip)
{
    vmStandardModuleGroupClass group(12, 7, 2, 3, 2.5, 0.1, {{1, -1}, {1, 1}, {-1, 1}});
    const QStringList lines = vmCatalogueFile::groupLines(group);
    EXPECT_EQ(lines.first(), "  <modulegroup ID=\"12\" type=\"1\">");
    EXPECT_TRUE(lines.contains("    <dx>2.5</dx>"));
    EXPECT_TRUE(lines.contains("    <dy>0.1</dy>")); // its own dy, shortest form
    EXPECT_TRUE(lines.contains("      <m2_0>-1</m2_0>"));
    EXPECT_EQ(lines.last(), "  </modulegroup>");
    const QString one = vmCatalogueFile::groupString(group);
    EXPECT_TRUE(one.startsWith("<modulegroup ID=\"12\" type=\"1\"><module_idref>7</module_idref><nx>2</nx>"));
    EXPECT_TRUE(one.endsWith("</assignment></modulegroup>"));

    for (const QString &xml : {one, lines.join(u'\n')}) {
        auto back = vmCatalogueFile::groupFromXml(xml);
        ASSERT_TRUE(back);
        auto *standard = dynamic_cast<vmStandardModuleGroupClass *>(back.get());
        ASSERT_TRUE(standard);
        EXPECT_EQ(standard->M, group.M);
        EXPECT_DOUBLE_EQ(standard->dx, 2.5);
        EXPECT_DOUBLE_EQ(standard->dy, 0.1);
    }

    // Fewer cells than the size asks: the rest stay -1.
    auto partial
        = vmCatalogueFile::groupFromXml(QStringLiteral("<modulegroup ID=\"3\" "
                                                       "type=\"1\"><nx>2</nx><ny>2</ny><assignment><m0_0>1</"
                                                       "m0_0><m1_1>x</m1_1></assignment></modulegroup>"));
    ASSERT_TRUE(partial);
    const auto &M = static_cast<vmStandardModuleGroupClass &>(*partial).M;
    EXPECT_EQ(M, (vmStandardModuleGroupClass::Matrix {{1, -1}, {-1, -1}}));
    EXPECT_EQ(partial->iModule_IDREF, -1);

    vmFreeModuleGroupClass free(4, 9, 12.345);
    const QString freeText = vmCatalogueFile::groupString(free);
    EXPECT_EQ(freeText,
        "  <modulegroup ID=\"4\" type=\"2\">\n    <module_idref>9</module_idref>\n    <a>12.35</a>\n  "
        "</modulegroup>");
    auto freeBack = vmCatalogueFile::groupFromXml(freeText);
    ASSERT_TRUE(freeBack);
    EXPECT_EQ(freeBack->type(), vmModuleGroupClass::Free);

    for (const char *bad :
        {"<modulegroup type=\"1\"/>", "<modulegroup ID=\"1\" type=\"3\"/>", "<modulegroup"})
        EXPECT_FALSE(vmCatalogueFile::groupFromXml(QString::fromLatin1(bad))) << bad;
}

TEST_F(CatalogueFileTest, ImportKeepsOnlyModulesTheCatalogueLacks)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules.xml"));
    // The other catalogue differs from ours only by a renamed "Frei".
    const QString other = path("other.xml");
    vmUtilityClass::saveCollectorXml(other);
    vmUtilityClass::loadCollectorXml(true, other);
    lists.CataloguePhotovoltaics->ModuleByID(4)->sName = QStringLiteral("Frei neu");
    vmUtilityClass::saveCollectorXml(other);
    lists.CataloguePhotovoltaics->ModuleByID(4)->sName = QStringLiteral("Frei");

    QTreeWidget view;
    vmUtilityClass::loadCollectorXml(other, &view);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Frei neu");
    EXPECT_EQ(lists.ImportPhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.ImportCollectors->Count(), 0);
    EXPECT_EQ(lists.ImportVendors->Vendor(3)->ModuleCount(), 0);
}

TEST(CatalogueTimeStamps, LocalStampsAndTheirTexts)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(vmUtilityClass::DateTimeByUnixStamp(86400), "02.01.70 00:00:00");
    EXPECT_EQ(vmUtilityClass::DateTimeByUnixStamp(86400 + 3661), "02.01.70 01:01:01");
    EXPECT_EQ(vmUtilityClass::DateTimeByUnixStamp(-1), "");
    EXPECT_EQ(vmUtilityClass::DateTimeByUnixStamp(-86400), "");
    QLocale::setDefault(QLocale::c());

    // The stamp is the local wall-clock time counted from 1970.
    qputenv("TZ", "Pacific/Auckland");
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 expected
        = QDate(1970, 1, 1).daysTo(now.date()) * 86400 + now.time().msecsSinceStartOfDay() / 1000;
    EXPECT_LE(std::abs(vmUtilityClass::UnixTime() - expected), 2);
    qunsetenv("TZ");
}

TEST_F(CatalogueFileTest, ProjectFormsRoundTripAndMergeWithTheCatalogue)
{
    vmUtilityClass::loadCollectorXml(true, kData + QStringLiteral("modules.xml"));
    lists.ModuleGroups->Add(1, 4, 3, 2, 2, 3.25);
    lists.ModuleGroups->Delete(1, 2, 1);
    lists.ModuleGroups->Add(2, 9, 7.5);

    vxstXMLarchive::MXmlArchive out;
    ASSERT_TRUE(out.LoadDomNode(QStringLiteral("<project/>")));
    EXPECT_EQ(vmCatalogueFile::saveGroups(out, *lists.ModuleGroups), 2);
    EXPECT_EQ(vmCatalogueFile::saveFavoriteModules(out, *lists.Favorites), 2);
    const QString xml = out.Get_xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<dy>3.250</dy>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<m1_2>-1</m1_2>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vendors count=\"1\">")));

    // The catalogue's collector changes after the project was saved.
    lists.CatalogueCollectors->ModuleByID(9)->iStamp = 99;
    vxstXMLarchive::MXmlArchive in;
    ASSERT_TRUE(in.Set_xml(xml));
    ASSERT_TRUE(in.readElemOpen("project"));
    EXPECT_EQ(vmCatalogueFile::loadGroups(in, *lists.ModuleGroups), 2);
    EXPECT_TRUE(vmCatalogueFile::loadFavoriteModules(in, *lists.Favorites));

    auto *grid = dynamic_cast<vmStandardModuleGroupClass *>(lists.ModuleGroups->ModuleGroup(1));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Count(), 5);
    EXPECT_FALSE(grid->isModule(2, 1));
    EXPECT_DOUBLE_EQ(grid->dy, 3.25);
    auto *area = dynamic_cast<vmFreeModuleGroupClass *>(lists.ModuleGroups->ModuleGroup(2));
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->dA, 7.5);

    // The unchanged type went into the favourites; the changed one stays the
    // project's, with its vendor.
    EXPECT_EQ(lists.ProjectPhotovoltaics->Count(), 0);
    ASSERT_EQ(lists.ProjectCollectors->Count(), 1);
    EXPECT_EQ(PlacedModuleType(9)->iStamp, 6);
    EXPECT_EQ(lists.ProjectVendors->Vendor(3)->collectors.Count(), 1);
    EXPECT_EQ(lists.Favorites->Count(), 2);
    EXPECT_EQ(lists.Favorites->At(0)->iType, 1);

    // Cells matched by position: a child out of place leaves its cell empty.
    vxstXMLarchive::MXmlArchive odd;
    ASSERT_TRUE(
        odd.Set_xml(QStringLiteral("<p><modulegroups count=\"1\"><modulegroup ID=\"5\" type=\"1\"><nx>2</nx>"
                                   "<ny>1</ny><assignment><m0_1>1</m0_1><m0_0>1</m0_0></assignment>"
                                   "</modulegroup></modulegroups></p>")));
    ASSERT_TRUE(odd.readElemOpen("p"));
    EXPECT_EQ(vmCatalogueFile::loadGroups(odd, *lists.ModuleGroups), 1);
    EXPECT_EQ(static_cast<vmStandardModuleGroupClass *>(lists.ModuleGroups->ModuleGroup(5))->M,
        (vmStandardModuleGroupClass::Matrix {{-1, -1}}));
}

// Numbers are read straight from the file's bytes where they have the forms
// the catalogue writes; every text must still give what Qt's reading gave.
TEST_F(CatalogueFileTest, NumbersReadAsQtReadsThem)
{
    const QStringList decimals {QStringLiteral("12.50"), QStringLiteral(" 12.5\t"), QStringLiteral("-0"),
        QStringLiteral("-0.00"), QStringLiteral("007.25"), QStringLiteral("0.1"), QStringLiteral("1e3"),
        QStringLiteral("1,5"), QStringLiteral("1,234.5"), QStringLiteral("+2.5"), QStringLiteral(".5"),
        QStringLiteral("5."), QStringLiteral("12.5x"), QStringLiteral("--1"), QStringLiteral("1.2.3"),
        QStringLiteral("9007199254740993"), QStringLiteral("123456789012345678901234567890.5"),
        QStringLiteral("0.30000000000000004441"), QStringLiteral("\u00A012.5"), QStringLiteral("nan"),
        QStringLiteral("inf")};
    const QStringList integers {QStringLiteral("255"), QStringLiteral(" -7 "), QStringLiteral("+5"),
        QStringLiteral("007"), QStringLiteral("1e3"), QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"), QStringLiteral("99999999999999999999"), QStringLiteral("12abc"),
        QStringLiteral("0x10"), QStringLiteral("\u00A09")};
    const qsizetype rows = std::max(decimals.size(), integers.size());
    // Collectors: a text that is no number gives 0 or the default colour.
    QString xml = QStringLiteral("<modules version=\"1\"><collectors>");
    for (qsizetype i = 0; i < rows; ++i)
        xml += QStringLiteral("<collector id=\"%1\"><name>K</name><dimension><w>%2</w></dimension>"
                              "<picture_color>%3</picture_color></collector>")
                   .arg(i + 1)
                   .arg(decimals.value(i, QStringLiteral("1")), integers.value(i, QStringLiteral("1")));
    xml += QStringLiteral("</collectors></modules>");
    QFile file(path("numbers.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    file.close();

    vmUtilityClass::loadCollectorXml(true, file.fileName());
    ASSERT_EQ(lists.CatalogueCollectors->Count(), rows);
    for (qsizetype i = 0; i < rows; ++i) {
        const vmModuleClass &m = *lists.CatalogueCollectors->ModuleByIndex(int(i));
        const QString decimal = decimals.value(i, QStringLiteral("1"));
        bool ok = false;
        double expected = QLocale::c().toDouble(decimal.trimmed(), &ok);
        expected = ok ? expected : 0;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(m.StoredWidth())) << decimal.toStdString();
        else
            EXPECT_TRUE(
                m.StoredWidth() == expected && std::signbit(m.StoredWidth()) == std::signbit(expected))
                << decimal.toStdString() << " gave " << m.StoredWidth();
        const QString integer = integers.value(i, QStringLiteral("1"));
        const qint64 number = integer.trimmed().toLongLong(&ok);
        EXPECT_EQ(m.cPictureColor, ok ? CommonStructs::TColor(number) : 8388608) << integer.toStdString();
    }
}

// Sizes are written with two decimals as QString::number(value, 'f', 2)
// writes them, whole numbers included.
TEST_F(CatalogueFileTest, SizesAreWrittenAsQtFormatsThem)
{
    const double sizes[] {
        100, -0.0, 10.125, 2.675e3, 12.345, -17, 99.995, 1e15, 1e16, 123456.785, 1e300, 10.005};
    int id = 0;
    for (double size : sizes)
        lists.CataloguePhotovoltaics->Add(std::make_unique<vmPhotovoltaicClass>(
            ++id, 1, true, QStringLiteral("M"), size, size, size, -1, QString(), 0, 0));
    const QStringList lines = vmCatalogueFile::lines(*lists.CatalogueVendors, *lists.CatalogueCollectors,
        *lists.CataloguePhotovoltaics, lists.Favorites.get());
    for (int i = 0; i < int(std::size(sizes)); ++i) {
        const vmModuleClass &m = *lists.CataloguePhotovoltaics->ModuleByIndex(i);
        const QString expected
            = QStringLiteral("        <w>") + QString::number(m.Width(), 'f', 2) + QStringLiteral("</w>");
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    }
}
