#include "engine/files/Kartierungsverwaltung.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/LoadSaveClass.h"
#include "common/system/Prompt.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vxstXMLarchive::MXmlArchive;

namespace {

const QString kShipped = QStringLiteral(QD_TEST_DATA_DIR "/../../data/mappings.xml");

// A program folder holding the shipped system copy and an empty common
// data folder.
struct Folders
{
    Folders()
        : program(dir.filePath(QStringLiteral("program"))), appData(dir.filePath(QStringLiteral("appdata"))),
          programGuard("QD_PROGRAM_DIR", program), appDataGuard("QD_COMMON_APPDATA_DIR", appData)
    {
        QDir().mkpath(program);
        QDir().mkpath(appData);
        QFile::copy(kShipped, systemFile());
    }
    QString systemFile() const { return program + QStringLiteral("/mappings.xml"); }
    QString localFile() const
    {
        QString local;
        vx09Kartierungsverwaltung::GetLocal_XMLConst_MappingsFilename(local);
        return local;
    }
    QTemporaryDir dir;
    QString program, appData;
    EnvGuard programGuard, appDataGuard;
};

QString mappingsDocument(int count, const QString &root = QStringLiteral("Quiromappings"))
{
    QString xml = QStringLiteral("<%1><mappings>").arg(root);
    for (int i = 0; i < count; ++i)
        xml += QStringLiteral("<mapping map_nr=\"%1\" map_alpha=\"%2\"/>").arg(i).arg(i % 256);
    return xml + QStringLiteral("</mappings></%1>").arg(root);
}

} // namespace

TEST(MappingsFile, WritesVerticalAsSixAndBooleansAsWords)
{
    MKartierungEintrag k;
    k.GDIDisplay.Fuellmuster = Qt::VerPattern;
    k.CommonData.iswriteable = true;
    MXmlArchive archive;
    archive.LoadDomNode(QStringLiteral("<m/>"));
    twvxLoadSaveClass::saveaMappingToXML(archive, k);
    const QString xml = archive.Get_xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("map_pattern=\"6\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("map_writeable=\"True\""))) << xml.toStdString();
    // Readers take either case.
    MXmlArchive lower;
    ASSERT_TRUE(lower.Set_xml(QStringLiteral("<mapping map_border=\"false\" map_with_text=\"TRUE\"/>")));
    pugi::xml_node node;
    ASSERT_TRUE(lower.getNode(QStringLiteral("//mapping"), node));
    const MKartierungEintrag read = twvxLoadSaveClass::loadaMappingFromXML(node, 0);
    EXPECT_FALSE(read.CommonData.RandAn);
    EXPECT_TRUE(read.CommonData.Textdarstellung);
}

TEST(MappingsFile, ShippedCopyHas125LegibleEntries)
{
    vx09Kartierungsverwaltung manager;
    ASSERT_TRUE(manager.Load_Mappings_xml(kShipped, nullptr));
    for (int i = 0; i < 125; ++i)
        EXPECT_EQ(manager.Mapping[std::size_t(i)].CommonData.Nr, i);
    // Areas transparent in nine colours, lines as nine pens.
    QList<int> areaColours, lineColours;
    for (int i = 0; i < 9; ++i) {
        const MKartierungEintrag area = manager.GetKartierung(30 + i);
        EXPECT_TRUE(vx09Kartierungsverwaltung::isFarbKart(area)) << 30 + i;
        areaColours << area.GDIDisplay.Fuellfarbe;
        const MKartierungEintrag line = manager.GetKartierung(40 + i);
        EXPECT_TRUE(vx09Kartierungsverwaltung::isAnsichtKart(line)) << 40 + i;
        lineColours << line.CommonData.Randfarbe;
    }
    for (const QList<int> &colours : {areaColours, lineColours}) {
        QList<int> distinct = colours;
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    }
    EXPECT_NE(manager.GetKartierung(1).CommonData.Randfarbe, manager.GetKartierung(2).CommonData.Randfarbe);
    EXPECT_NE(manager.GetKartierung(81).CommonData.Randfarbe, manager.GetKartierung(83).CommonData.Randfarbe);
}

TEST(MappingsFile, RoundTripsTheTableInOrder)
{
    Folders folders;
    vx09Kartierungsverwaltung manager;
    for (int i = 0; i < 125; ++i) {
        MKartierungEintrag k = vx09Kartierungsverwaltung::emptySpecialMapping();
        k.CommonData.Nr = i;
        k.CommonData.Randfarbe = 1000 + i;
        k.GDIDisplay.FuellungAn = false;
        k.CommonData.Fontname = QStringLiteral("Arial");
        manager.Mapping[std::size_t(i)] = k;
    }
    manager.Mapping[114] = manager.Mapping[105];
    manager.Mapping[114].CommonData.Nr = 114;
    const QString file = folders.dir.filePath(QStringLiteral("out.xml"));
    ASSERT_TRUE(manager.Save_Mappings_xml(file, nullptr));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QByteArray text = written.readAll();
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.left(60).toStdString();
    EXPECT_TRUE(text.contains("<Quiromappings><mappings><mapping map_nr=\"0\""));

    vx09Kartierungsverwaltung reader;
    ASSERT_TRUE(reader.Load_Mappings_xml(file, nullptr));
    EXPECT_EQ(reader.Mapping, manager.Mapping);
    EXPECT_EQ(reader.OrigMapping, manager.Mapping) << "the table as loaded is the reference";
    // An empty name writes the local file; the system copy is never written.
    EXPECT_TRUE(manager.Save_Mappings_xml(QString(), nullptr));
    EXPECT_TRUE(QFileInfo::exists(folders.localFile()));
    EXPECT_FALSE(manager.Save_Mappings_xml(folders.systemFile(), nullptr));
}

TEST(MappingsFile, TableReaderFillsByPositionAndSkipsTheSurplus)
{
    MXmlArchive xa;
    ASSERT_TRUE(xa.Set_xml(mappingsDocument(130)));
    vx09Kartierungsverwaltung manager;
    manager.SonderKartLoaded(140);
    ArrayOfMKartierungEintrag table;
    ASSERT_TRUE(manager.Load_mappings(xa, &table));
    ASSERT_EQ(table.size(), 125u);
    EXPECT_EQ(table[124].TransparentDisplay.Alpha, 124);
    EXPECT_TRUE(manager.specialMappingNrs().empty());
    EXPECT_EQ(manager.OrigMapping[3].CommonData.Nr, 0) << "a given table leaves the reference alone";

    // Elements out of order still fill from index 0.
    MXmlArchive shuffled;
    ASSERT_TRUE(shuffled.Set_xml(QStringLiteral("<x><mapping map_nr=\"9\"/><mapping map_nr=\"2\"/></x>")));
    ASSERT_TRUE(manager.Load_mappings(shuffled, nullptr));
    EXPECT_EQ(manager.Mapping[0].CommonData.Nr, 9);
    EXPECT_EQ(manager.Mapping[1].CommonData.Nr, 2);
    MXmlArchive none;
    ASSERT_TRUE(none.Set_xml(QStringLiteral("<x/>")));
    EXPECT_FALSE(manager.Load_mappings(none, nullptr));
}

TEST(MappingsFile, OnlyTheRootCheckedReaderRefusesAProjectDocument)
{
    MXmlArchive project;
    ASSERT_TRUE(project.Set_xml(mappingsDocument(3, QStringLiteral("projectsettings"))));
    vx09Kartierungsverwaltung manager;
    ArrayOfMKartierungEintrag table;
    EXPECT_FALSE(manager.Load_Mappings_xml(project, &table));
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(manager.Load_mappings(project, &table));
    EXPECT_EQ(table[2].TransparentDisplay.Alpha, 2);
}

TEST(MappingsFile, SelectiveReaderChangesOnlyTheListedNumbers)
{
    MXmlArchive xa;
    ASSERT_TRUE(xa.Set_xml(mappingsDocument(125)));
    vx09Kartierungsverwaltung manager;
    for (int i = 0; i < 125; ++i)
        manager.Mapping[std::size_t(i)].TransparentDisplay.Alpha = 7;
    ASSERT_TRUE(manager.Load_Mappings_xml(xa, QList<int> {62, 105, 114}));
    for (int i = 0; i < 125; ++i) {
        const bool listed = i == 62 || i == 105 || i == 114;
        EXPECT_EQ(manager.Mapping[std::size_t(i)].TransparentDisplay.Alpha, listed ? i : 7) << i;
    }
}

TEST(MappingsFile, LocalFileIsCopiedFromTheSystemCopyOnlyWhenMissing)
{
    Folders folders;
    QString local;
    EXPECT_FALSE(vx09Kartierungsverwaltung::GetLocal_XMLConst_MappingsFilename(local));
    ASSERT_TRUE(vx09Kartierungsverwaltung::Get_XMLConst_MappingsFilename(local));
    EXPECT_TRUE(QFileInfo::exists(local));

    // An existing local file is kept as it is.
    QFile changed(local);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write(mappingsDocument(1).toUtf8());
    changed.close();
    ASSERT_TRUE(vx09Kartierungsverwaltung::Get_XMLConst_MappingsFilename(local));
    vx09Kartierungsverwaltung manager;
    ASSERT_TRUE(manager.Load_Mappings_xml());
    EXPECT_EQ(manager.Mapping[30].CommonData.Nr, 0) << "only one entry in the local file";

    // Deleted, it comes back from the system copy.
    QFile::remove(local);
    ASSERT_TRUE(manager.Load_Mappings_xml());
    EXPECT_EQ(manager.Mapping[30].CommonData.Nr, 30);
    ASSERT_TRUE(manager.Load_System_Mappings_xml());

    // With neither copy nothing is read and the table stays.
    QFile::remove(local);
    QFile::remove(folders.systemFile());
    manager.Mapping[30].CommonData.Nr = 77;
    EXPECT_FALSE(manager.Load_Mappings_xml());
    EXPECT_FALSE(manager.Load_System_Mappings_xml());
    EXPECT_EQ(manager.Mapping[30].CommonData.Nr, 77);
}

TEST(MappingsFile, EngineStartReadsTheLocalFileAsTheReference)
{
    Folders folders;
    vx09Kartierungsverwaltung manager;
    manager.Init();
    EXPECT_EQ(manager.initCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(folders.localFile()));
    EXPECT_EQ(manager.Mapping[38].CommonData.Nr, 38);
    EXPECT_EQ(manager.OrigMapping, manager.Mapping);
    EXPECT_EQ(manager.Mapping[114].GDIDisplay, manager.Mapping[105].GDIDisplay) << "the post action ran";
}

TEST(MappingsFile, AFileCutShortIsReportedDamagedAndChangesNothing)
{
    Folders folders;
    vx09Kartierungsverwaltung manager;
    ASSERT_TRUE(manager.Load_Mappings_xml(kShipped, nullptr));
    manager.Mapping[30].CommonData.Nr = 77;
    const auto before = manager.Mapping;

    QFile shipped(kShipped);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    const QString half = folders.dir.filePath(QStringLiteral("half.xml"));
    QFile cut(half);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.size() / 2));
    cut.close();

    auto scripted = std::make_unique<MScriptedPrompt>();
    MScriptedPrompt *asked = scripted.get();
    auto previous = setPrompt(std::move(scripted));
    EXPECT_FALSE(manager.Load_Mappings_xml(half, nullptr));
    EXPECT_FALSE(manager.Load_Mappings_xml(half, QList<int> {30}));
    const QStringList messages = asked->messages();
    setPrompt(std::move(previous));
    EXPECT_EQ(manager.Mapping, before);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Die Kartierungsdatei ist beschädigt")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("half.xml")));
}
