// The shell of the engine's project file: declaration, root attributes,
// version dispatch, backup and failed saves, round trips.

#include "helpers/ProjectFileFixture.h"

#include "engine/files/Konstanten.h"
#include "engine/files/Texture.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>

#include <pugixml.hpp>

using namespace projectfiletest;

namespace {

// Restores the application name.
class ProjectShellTest : public ProjectFileTest
{
protected:
    void TearDown() override
    {
        vxKonstanten::SetApplicationName(QString());
        ProjectFileTest::TearDown();
    }
    // A shell around the body text.
    QString file(const char *version, const QString &application, const char *body = "")
    {
        const QString name = path(QStringLiteral("shell.xml"));
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><project version=\"%1\"")
                           .arg(QString::fromLatin1(version));
        if (!application.isNull())
            text += QStringLiteral(" application=\"%1\"").arg(application);
        text += u'>' + QString::fromLatin1(body) + QStringLiteral("</project>");
        writeFile(name, text.toUtf8());
        return name;
    }
};

} // namespace

TEST_F(ProjectShellTest, SaveWritesDeclarationRootAndBodyInOrderWithPointNumbers)
{
    linesAndPolygons();
    const QString text = save(path(QStringLiteral("a.xml")));
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("\xEF\xBB\xBF")
                    + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
        || text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")))
        << qPrintable(text.left(80));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.toUtf8().constData()));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "project");
    EXPECT_STREQ(root.attribute("version").value(), "2013");
    EXPECT_STREQ(root.attribute("application").value(), "Quiro");
    QStringList children;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        children.append(QString::fromUtf8(c.name()));
    EXPECT_EQ(children, (QStringList {QStringLiteral("projectsettings"), QStringLiteral("measurement")}));
    EXPECT_EQ(root.child("measurement").select_nodes("stretchparams").size(), 2u);
    // Under a German locale every number still carries '.'.
    EXPECT_TRUE(text.contains(QStringLiteral("310.25")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
}

TEST_F(ProjectShellTest, ApplicationNameIsTransliteratedAndTheRawFormRefused)
{
    EXPECT_EQ(twXMLObject::XMLString(QString::fromUtf8("Straße Äpfel äÖöÜü x y")),
        QStringLiteral("Strasse_Aepfel_aeOeoeUeue_x_y"));
    vxKonstanten::SetApplicationName(QString::fromUtf8("Möbel Haus"));
    const QString written = save(path(QStringLiteral("m.xml")));
    EXPECT_TRUE(written.contains(QStringLiteral("application=\"Moebel_Haus\"")));
    EXPECT_TRUE(load(path(QStringLiteral("m.xml"))));
    EXPECT_TRUE(ask->messages().isEmpty());

    EXPECT_FALSE(load(file("2013", QString::fromUtf8("Möbel Haus"), "<projectsettings/>")));
    EXPECT_EQ(ask->messages(), QStringList {QStringLiteral("Die Projektdatei konnte nicht geladen werden!")});
}

TEST_F(ProjectShellTest, TheVersionChoosesTheLoader)
{
    int migrations = 0;
    getLoadSaveClass()->Migration
        = [&](vxstXMLarchive::MXmlArchive &xml, const QString &folder, twProjectManagementClass &) {
              ++migrations;
              EXPECT_STREQ(xml.GetCurrNode().name(), "project");
              EXPECT_EQ(folder, dir.path() + u'/');
              return true;
          };
    struct Case
    {
        const char *version;
        const char *application; // null: none
        bool loads;
        int messages;
        int migrations;
    };
    const Case cases[] = {
        {"2013", "Quiro", true, 0, 0},
        {"2013.0", "Quiro", false, 0, 0}, // both loaders want the text "2013"
        {"2014", "Quiro", false, 0, 0},
        {"3", "Quiro", false, 0, 0},
        {"2", "Ovista 3", true, 0, 1},
        {"2", "Quiro", false, 1, 0},
        {"2", nullptr, false, 1, 0},
        {"2013", nullptr, false, 1, 0},
        {"abc", "Quiro", false, 0, 0},
    };
    for (const Case &c : cases) {
        ask->asked.clear();
        migrations = 0;
        const QString application = c.application ? QString::fromLatin1(c.application) : QString();
        EXPECT_EQ(load(file(c.version, application, "<projectsettings/><measurement/>")), c.loads)
            << c.version;
        EXPECT_EQ(ask->messages().size(), c.messages)
            << c.version << " " << (c.application ? c.application : "-");
        EXPECT_EQ(migrations, c.migrations) << c.version;
    }
    // Not XML, no root "project", no version: false and no message.
    ask->asked.clear();
    writeFile(path(QStringLiteral("bad.xml")), "<project version=\"2013\"");
    EXPECT_FALSE(load(path(QStringLiteral("bad.xml"))));
    writeFile(path(QStringLiteral("bad.xml")), "<other version=\"2013\" application=\"Quiro\"/>");
    EXPECT_FALSE(load(path(QStringLiteral("bad.xml"))));
    writeFile(path(QStringLiteral("bad.xml")), "<project application=\"Quiro\"/>");
    EXPECT_FALSE(load(path(QStringLiteral("bad.xml"))));
    EXPECT_FALSE(load(path(QStringLiteral("missing.xml"))));
    EXPECT_TRUE(ask->messages().isEmpty());
}

TEST_F(ProjectShellTest, SavingOverAFileKeepsThePreviousBytesUntilEngineStop)
{
    calibratedViews(1);
    const QString a = path(QStringLiteral("a.xml"));
    const QString bak = a + QStringLiteral(".bak");
    writeFile(bak, "an older backup");
    save(a);
    const QByteArray first = bytesOf(a);
    add(MRaumElemente::reLinie, {MPunktXY(1, 2), MPunktXY(3, 4)}, 40);
    save(a);
    EXPECT_EQ(bytesOf(bak), first);
    EXPECT_NE(bytesOf(a), first);
    EXPECT_TRUE(vxTempFilenameHandlerU::GetFirstEngineTempHandler()->tempFilenames.contains(bak));
    vxTempFilenameHandlerU::FreeEngineTempHandlers();
    EXPECT_FALSE(QFileInfo::exists(bak));
    EXPECT_TRUE(QFileInfo::exists(a));
    vxTempFilenameHandlerU::CreateEngineTempHandlers();

    // The database edition makes no copy.
    twXMLObject::isMDBVersion = true;
    save(a);
    EXPECT_FALSE(QFileInfo::exists(bak));
}

TEST_F(ProjectShellTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString a = folder + QStringLiteral("/a.xml");
    writeFile(a, "previous contents");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    const bool rootCanWrite = probe.open(QIODevice::WriteOnly);
    probe.close();
    QFile::remove(probe.fileName());
    if (!rootCanWrite) {
        twXMLObject file;
        QString reason;
        EXPECT_FALSE(file.SaveProject(a, &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(bytesOf(a), QByteArray("previous contents"));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A target that cannot be replaced (a folder of the name) fails the
    // same way whoever runs the test.
    const QString blocked = path(QStringLiteral("b.xml"));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    twXMLObject file;
    EXPECT_FALSE(file.SaveProject(blocked));
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

TEST_F(ProjectShellTest, LinesAndPolygonsOnTwoCalibratedPicturesLoadBackEqual)
{
    linesAndPolygons();
    const QString first = save(path(QStringLiteral("p.xml")));
    project().doCreateEmptyProject();
    ASSERT_TRUE(load(path(QStringLiteral("p.xml"))));
    EXPECT_TRUE(getLoadSaveClass()->LoadingResult);
    ASSERT_EQ(project().RoomCount(), 2);
    ASSERT_EQ(zoom().StretchParamsCount(), 2);
    for (int room = 0; room < 2; ++room) {
        EXPECT_EQ(project().GetRoom(room)->Count(), 2) << room;
        EXPECT_EQ(project().GetRoom(room)->SPGUID, zoom().StretchParamsByIndex(room).GUID);
        EXPECT_TRUE(HasTransformMatrix(zoom().StretchParamsByIndex(room))) << room;
    }
    const QString second = save(path(QStringLiteral("q.xml")));
    EXPECT_EQ(second.toStdString(), first.toStdString());
}

TEST_F(ProjectShellTest, AStoredProjectReadsAndSavesBackByteForByte)
{
    // Written by the program: lines whose labels carry their names without
    // a leading blank, polygons whose labels carry one.
    const QString golden = QStringLiteral(QD_TEST_DATA_DIR "/engine/files/project_roundtrip.xml");
    const QByteArray stored = bytesOf(golden);
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_TRUE(load(golden));
    const QString once = path(QStringLiteral("once.xml"));
    save(once);
    EXPECT_EQ(bytesOf(once).toStdString(), stored.toStdString());
    ASSERT_TRUE(load(once));
    const QString twice = path(QStringLiteral("twice.xml"));
    save(twice);
    EXPECT_EQ(bytesOf(twice).toStdString(), stored.toStdString());
}

TEST_F(ProjectShellTest, TheProjectsTexturesSurviveSaveAndReopen)
{
    calibratedViews(1);
    const QString brick = path(QStringLiteral("Ziegel_24x11.png"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(brick));
    auto texture = std::make_unique<vmTextureClass>(3, QStringLiteral("Ziegel"), brick);
    texture->iBrightness = 140;
    texture->iAlpha = 25;
    texture->bTiled = true;
    texture->SetWorldWidth(0);
    texture->SetWorldHeight(0);
    project().Textures().Add(std::move(texture));

    const QString text = save(path(QStringLiteral("t.xml")));
    EXPECT_TRUE(text.contains(QStringLiteral("<textures version=")));
    // A second open must not add the texture once more.
    for (int round = 0; round < 2; ++round) {
        project().doCreateEmptyProject();
        ASSERT_TRUE(load(path(QStringLiteral("t.xml")))) << round;
        ASSERT_EQ(project().Textures().Count(), 1) << round;
        const vmTextureClass *read = project().Textures().TextureAt(0);
        EXPECT_EQ(read->iID, 3);
        EXPECT_EQ(read->sName, QStringLiteral("Ziegel"));
        EXPECT_EQ(QFileInfo(read->Filename()), QFileInfo(brick));
        EXPECT_EQ(read->iBrightness, 140);
        EXPECT_EQ(read->iAlpha, 25);
        EXPECT_DOUBLE_EQ(read->dWidth, 24);
        EXPECT_DOUBLE_EQ(read->dHeight, 11);
    }

    // A project without textures writes no section, and opening it leaves
    // none of the previous project's.
    project().Textures().Clear(true);
    EXPECT_FALSE(save(path(QStringLiteral("none.xml"))).contains(QStringLiteral("<textures")));
    ASSERT_TRUE(load(path(QStringLiteral("t.xml"))));
    ASSERT_TRUE(load(path(QStringLiteral("none.xml"))));
    EXPECT_EQ(project().Textures().Count(), 0);
}

TEST_F(ProjectShellTest, CopiedElementsPasteBackAndBadTextsChangeNothing)
{
    calibratedViews(1);
    twAttributObjekt *line = add(MRaumElemente::reLinie, {MPunktXY(1, 2), MPunktXY(30.5, 40)}, 40);
    twAttributObjekt *polygon = add(
        MRaumElemente::reNeck, {MPunktXY(10, 10), MPunktXY(60, 10), MPunktXY(60, 50), MPunktXY(10, 10)});
    const QString text = twXMLObject::CopyClp({line, polygon}, QStringLiteral("clipboard"));
    twStructure *room = project().GetRoom(0);
    ASSERT_EQ(room->Count(), 2);

    QList<twAttributObjekt *> pasted;
    twAttributObjekt *last = twXMLObject::PasteClp(text, pasted);
    ASSERT_EQ(pasted.size(), 2);
    EXPECT_EQ(last, pasted.last());
    EXPECT_EQ(room->Count(), 4);
    EXPECT_EQ(pasted[0]->Description(), line->Description());
    EXPECT_EQ(pasted[1]->Description(), polygon->Description());
    EXPECT_NE(pasted[0]->GUID(), line->GUID());
    // The pasted elements write what the originals wrote, but for GUIDs.
    EXPECT_EQ(withoutGuids(twXMLObject::CopyClp(pasted, QStringLiteral("clipboard"))), withoutGuids(text));

    for (const char *bad : {"", "not xml at all", "<project><item itemCount=\"1\">"}) {
        QList<twAttributObjekt *> none;
        EXPECT_EQ(twXMLObject::PasteClp(QString::fromLatin1(bad), none), nullptr) << bad;
        EXPECT_TRUE(none.isEmpty()) << bad;
        EXPECT_EQ(room->Count(), 4) << bad;
    }
}

TEST(ProjectFileConstants, VersionNameAndVariant)
{
    EXPECT_EQ(vxKonstanten::GetProjectFileVersion(), QStringLiteral("2013"));
    EXPECT_EQ(vxKonstanten::GetApplicationName(), QStringLiteral("Quiro"));
    EXPECT_EQ(vxKonstanten::GetBuildText(), QStringLiteral("2013"));
    EXPECT_TRUE(vxKonstanten::GetProgramVariant().isEmpty());
    vxKonstanten::SetApplicationName(QStringLiteral("Other"));
    EXPECT_EQ(vxKonstanten::GetApplicationName(), QStringLiteral("Other"));
    vxKonstanten::SetApplicationName(QString());
    EXPECT_EQ(vxKonstanten::GetApplicationName(), QStringLiteral("Quiro"));
}
