#include "helpers/PluginFixture.h"

#include "app/core/QuiroActionClass.h"
#include "common/xml/XmlArchive.h"

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {

const QString kGuidA = QStringLiteral("{11111111-AAAA-4AAA-8AAA-AAAAAAAAAAAA}");
const QString kGuidB = QStringLiteral("{22222222-BBBB-4BBB-8BBB-BBBBBBBBBBBB}");
const QString kGuidC = QStringLiteral("{33333333-CCCC-4CCC-8CCC-CCCCCCCCCCCC}");

std::unique_ptr<PluginInfo> parse(const QByteArray &element)
{
    MXmlArchive xa;
    if (!xa.Set_xml(QString::fromUtf8(element)))
        return nullptr;
    pugi::xml_node node;
    xa.getNode(QStringLiteral("/PlugInInfo"), node);
    xa.SetCurrNode(node);
    return PluginInfo::load_from_XML(xa, false);
}

QString written(const PluginInfo &info)
{
    MXmlArchive xa = MXmlArchive::OpenForSave(u"PlugIns");
    info.save_to_XML(xa);
    return xa.ToString();
}

// The default locale (the user's number format) for one scope.
class ScopedLocale
{
public:
    explicit ScopedLocale(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~ScopedLocale() { QLocale::setDefault(m_former); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    QLocale m_former;
};

QStringList childNames(const PluginInfo &info)
{
    MXmlArchive xa = MXmlArchive::OpenForSave(u"PlugIns");
    info.save_to_XML(xa);
    pugi::xml_node node;
    xa.getNode(QStringLiteral("/PlugIns/PlugInInfo"), node);
    QStringList names;
    for (pugi::xml_node child : node.children())
        names.append(QString::fromUtf8(child.name()));
    return names;
}

} // namespace

class PluginDescriptionTest : public PluginTest
{
};

TEST_F(PluginDescriptionTest, ReadsEveryFieldAndWritesThemBackInOrder)
{
    const ScopedLocale english(QLocale::English);
    const QByteArray xml
        = "<PlugInInfo><name><![CDATA[Formulare]]></name><sbname><![CDATA[Form#10#13ulare]]></sbname>"
          "<description><![CDATA[Erfassung]]></description>"
          "<guid><![CDATA[{b7f53102-7eec-40fc-bfa9-f47a1c48e2ad}]]></guid>"
          "<exename><![CDATA[quillform]]></exename><installdir><![CDATA[[App_Path]Quillform]]></installdir>"
          "<ftpserver>ftp.example.org</ftpserver><ftpfile>/setup.bin</ftpfile><ftpuser>u</ftpuser>"
          "<ftppassword>p</ftppassword><version>2.1</version><companyname>Tarnwick</companyname>"
          "<projectfile>forms.qfp</projectfile><manual>help/manual.pdf</manual><size>12345</size>"
          "<systemplugin>-1</systemplugin><preferredpositioninlist>4</preferredpositioninlist>"
          "<PlugInUpdateInfo><Language>deu</Language><UpdateAllowed>-1</UpdateAllowed>"
          "<Version>1,50</Version></PlugInUpdateInfo></PlugInInfo>";
    const std::unique_ptr<PluginInfo> info = parse(xml);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->guid(), FormDesignerGUID());
    EXPECT_EQ(info->UpdateInfo->guid, FormDesignerGUID());
    EXPECT_EQ(info->getSBName(), QStringLiteral("Form\n\rulare"));
    EXPECT_EQ(info->installdir(), program() + QStringLiteral("Quillform"));
    EXPECT_EQ(info->programFile(), program() + QStringLiteral("Quillform/quillform"));
    EXPECT_EQ(info->getManualFilename(), program() + QStringLiteral("Quillform/help/manual.pdf"));
    EXPECT_EQ(info->SetupSize(), 12345);
    EXPECT_TRUE(info->isSystemPlugin);
    EXPECT_EQ(info->preferredPositionInList, 4);
    EXPECT_EQ(info->UpdateInfo->Language, QStringLiteral("deu"));
    EXPECT_TRUE(info->UpdateInfo->UpdateAllowed);
    EXPECT_DOUBLE_EQ(info->UpdateInfo->Version, 1.5);
    EXPECT_EQ(info->ftpUser, QStringLiteral("u"));
    EXPECT_EQ(info->ftpPassword, QStringLiteral("p"));

    const QStringList order = {"name", "sbname", "description", "guid", "exename", "installdir", "ftpserver",
        "ftpfile", "ftpuser", "ftppassword", "version", "companyname", "projectfile", "manual", "size",
        "systemplugin", "preferredpositioninlist", "PlugInUpdateInfo"};
    EXPECT_EQ(childNames(*info), order);
    const QString text = written(*info);
    EXPECT_TRUE(
        text.contains(QStringLiteral("<guid><![CDATA[{B7F53102-7EEC-40FC-BFA9-F47A1C48E2AD}]]></guid>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Version><![CDATA[1.50]]></Version>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<systemplugin><![CDATA[-1]]></systemplugin>")));

    // A copy reads back the same description with its own update info.
    const std::unique_ptr<PluginInfo> copy = info->copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(written(*copy), text);
    EXPECT_NE(copy->UpdateInfo.get(), info->UpdateInfo.get());
}

TEST_F(PluginDescriptionTest, UpdateVersionIsWrittenInTheUsersNumberFormatAndReadInEither)
{
    struct Case
    {
        QLocale::Language language;
        const char *stored;
        const char *written;
    };
    for (const Case &c : {Case {QLocale::German, "1.50", "1,50"}, Case {QLocale::German, "1,50", "1,50"},
             Case {QLocale::English, "1,50", "1.50"}, Case {QLocale::English, "1.50", "1.50"}}) {
        const ScopedLocale locale(c.language);
        PluginXml xml {QStringLiteral("A"), kGuidA};
        QByteArray element = xml.element();
        element.replace("</PlugInInfo>",
            QByteArray("<PlugInUpdateInfo><Version>") + c.stored
                + "</Version></PlugInUpdateInfo></PlugInInfo>");
        const std::unique_ptr<PluginInfo> info = parse(element);
        ASSERT_TRUE(info) << c.stored;
        EXPECT_DOUBLE_EQ(info->UpdateInfo->Version, 1.5) << c.stored;
        EXPECT_TRUE(written(*info).contains(
            QStringLiteral("<Version><![CDATA[%1]]></Version>").arg(QLatin1String(c.written))))
            << c.stored << " " << QLocale().name().toStdString();
    }
}

TEST_F(PluginDescriptionTest, OptionalElementsAndPlaceholders)
{
    // Without a position none is written; -1 written back stays without it.
    const std::unique_ptr<PluginInfo> bare = parse(PluginXml {QStringLiteral("A"), kGuidA}.element());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->preferredPositionInList, -1);
    EXPECT_FALSE(bare->isSystemPlugin);
    EXPECT_FALSE(childNames(*bare).contains(QStringLiteral("preferredpositioninlist")));
    EXPECT_TRUE(childNames(*bare).contains(QStringLiteral("systemplugin")));

    PluginXml minusOne {QStringLiteral("B"), kGuidB};
    minusOne.position = QStringLiteral("-1");
    EXPECT_FALSE(childNames(*parse(minusOne.element())).contains(QStringLiteral("preferredpositioninlist")));

    // "$INSTALLDIR$" is the program folder with one trailing separator; it is
    // written back as held.
    PluginXml token {QStringLiteral("C"), kGuidC};
    token.installdir = QStringLiteral("$INSTALLDIR$");
    const std::unique_ptr<PluginInfo> inProgram = parse(token.element());
    EXPECT_EQ(inProgram->installdir(), program());
    EXPECT_EQ(inProgram->programFile(), program() + QStringLiteral("plugin"));
    EXPECT_TRUE(written(*inProgram).contains(QStringLiteral("$INSTALLDIR$")));

    // A Windows-style sub-folder after "[App_Path]".
    token.installdir = QStringLiteral("[App_Path]Lumora\\");
    EXPECT_EQ(parse(token.element())->programFile(), program() + QStringLiteral("Lumora/plugin"));
}

TEST_F(PluginDescriptionTest, ProgramNamesOutsideTheInstallFolderAreRefused)
{
    for (const char *exe : {"", "../evil", "sub/plugin", "..\\evil", "..", "."}) {
        PluginXml xml {QStringLiteral("A"), kGuidA};
        xml.exe = QString::fromUtf8(exe);
        xml.installdir = QStringLiteral("$INSTALLDIR$");
        EXPECT_TRUE(parse(xml.element())->programFile().isEmpty()) << exe;
    }
}

class PlugInManagerTest : public PluginTest
{
};

TEST_F(PlugInManagerTest, MissingManifestIsCreatedPrivateAndEmpty)
{
    EXPECT_TRUE(installedNames().isEmpty());
    EXPECT_EQ(read(manifest()), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PlugIns></PlugIns>\r\n");
    EXPECT_EQ(QFileInfo(manifest()).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_TRUE(GetPlugInManager()->getAllAvailablePlugins().isEmpty());
}

TEST_F(PlugInManagerTest, NewDescriptionsMergeAndEveryDescriptionFileGoes)
{
    writeManifest({PluginXml {QStringLiteral("Known"), kGuidA}});
    const QString fresh = write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/PlugIns/sub/new.Plugin"),
        PluginXml {QStringLiteral("New"), kGuidB}.element());
    const QString known = writeFile(plugInFolder() + QStringLiteral("known.Plugin"),
        PluginXml {QStringLiteral("Known again"), kGuidA}.element());
    const QString several = writeFile(plugInFolder() + QStringLiteral("several.Plugin"),
        "<Wrap>" + PluginXml {QStringLiteral("One"), kGuidC}.element()
            + PluginXml {QStringLiteral("Two"), QStringLiteral("{44444444-4444-4444-8444-444444444444}")}
                  .element()
            + "</Wrap>");
    const QString broken = writeFile(plugInFolder() + QStringLiteral("broken.Plugin"), "<PlugInInfo><name>");

    QStringList parseErrors;
    const auto former
        = MXmlArchive::setParseErrorHandler([&](const QString &why) { parseErrors.append(why); });
    EXPECT_TRUE(GetPlugInManager()->checkForUpdatedPlugIns());
    MXmlArchive::setParseErrorHandler(former);
    EXPECT_TRUE(parseErrors.isEmpty());
    EXPECT_EQ(installedNames(), QStringList({"Known", "New"}));
    for (const QString &file : {fresh, known, several, broken})
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(QFileInfo(manifest()).permissions() & kGroupOrOther, QFile::Permissions());

    // Nothing new: the manifest stays as it is.
    const QByteArray before = read(manifest());
    EXPECT_TRUE(GetPlugInManager()->checkForUpdatedPlugIns());
    EXPECT_EQ(read(manifest()), before);
}

TEST_F(PlugInManagerTest, RemovalsAndVanishedProgramsLeaveTheManifest)
{
    const QString folder = program() + QStringLiteral("plugins");
    PluginXml a {QStringLiteral("A"), kGuidA, QStringLiteral("a"), folder};
    PluginXml b {QStringLiteral("B"), kGuidB, QStringLiteral("b"), folder};
    PluginXml c {QStringLiteral("C"), kGuidC, QStringLiteral("c"), folder};
    writeManifest({a, b, c});
    writeProgram(folder, QStringLiteral("a"));
    writeProgram(folder, QStringLiteral("b"));
    // c's program is gone; b is removed by a removal file.
    const QString removal = writeFile(
        plugInFolder() + QStringLiteral("x/b.deinstall"), "<PlugInInfo>" + b.element() + "</PlugInInfo>");

    EXPECT_TRUE(GetPlugInManager()->checkForNewDeInstalledPlugins());
    EXPECT_EQ(installedNames(), QStringList({"A"}));
    EXPECT_FALSE(QFileInfo::exists(removal));
}

TEST_F(PlugInManagerTest, AnswersForTheScanAndPdfPlugIns)
{
    writeManifest({PluginXml {QStringLiteral("Scan"), PlugInManager::ScanPlugInGUID().toString().toUpper()}});
    PlugInManager *manager = GetPlugInManager();
    EXPECT_TRUE(manager->isSCANPluginInstalled());
    EXPECT_FALSE(manager->isPDFPluginInstalled());
    const std::unique_ptr<PluginInfo> scan = manager->SCANPlugIn();
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->name, QStringLiteral("Scan"));
    EXPECT_TRUE(manager->isInstalledPlugin(*scan));
    EXPECT_EQ(manager->PDFImportPlugIn(), nullptr);
}

TEST_F(PlugInManagerTest, WithoutWriteRightsOnlyTheDeliveredFilesGo)
{
    CreateQuiroActionClass()->notenoughRights();
    EXPECT_TRUE(installedNames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(manifest()));

    writeManifest({PluginXml {QStringLiteral("Known"), kGuidA}});
    const QByteArray before = read(manifest());
    const QString fresh = writeFile(
        plugInFolder() + QStringLiteral("new.Plugin"), PluginXml {QStringLiteral("New"), kGuidB}.element());
    EXPECT_TRUE(GetPlugInManager()->checkForUpdatedPlugIns());
    EXPECT_TRUE(GetPlugInManager()->checkForNewDeInstalledPlugins());
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(read(manifest()), before);

    // A program that is ending lists nothing.
    GetQuiroActionClass()->ProgramEndBegin();
    EXPECT_TRUE(installedNames().isEmpty());
    FreeQuiroActionClass();
}
