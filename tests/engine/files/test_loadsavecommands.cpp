// The engine's file commands with a scripted prompt.

#include "helpers/ProjectFileFixture.h"

#include "common/enginehelpers/EngineHooks.h"
#include "engine/files/ProjectArchive.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "support/TestShots.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace projectfiletest;

namespace {

class LoadSaveCommandsTest : public ProjectFileTest
{
protected:
    void TearDown() override
    {
        qunsetenv("QD_PROGRAM_DIR");
        ResetEngineStartValues();
        ProjectFileTest::TearDown();
    }
    twvxLoadSaveClass &commands() { return *getLoadSaveClass(); }
    QString &fileName() { return project().ProjectControlVars.LFilename; }
    bool changed() { return project().DynamicSettings()->ProjectChanged(); }
    QString lastProjectPath() { return GetSettings()->lglobalProgramSettings.sLastProjectPath; }
    QStringList fileDialogs() const
    {
        QStringList titles;
        for (const auto &a : ask->asked)
            if (a.kind == MScriptedPrompt::Asked::Kind::File)
                titles.append(a.text);
        return titles;
    }
    QString picture(const QString &name, const char *format)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }
};

const QString kSaveAsTitle = QStringLiteral("Quiro Projekt speichern unter ...");

} // namespace

TEST_F(LoadSaveCommandsTest, AnExampleInTheInstallationTreeGoesToSaveAs)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("install/bin"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("install/examples"))));
    qputenv("QD_PROGRAM_DIR", path(QStringLiteral("install/bin")).toUtf8());
    calibratedViews(1);
    const QString example = path(QStringLiteral("install/examples/Kirche.xml"));
    save(example);
    const QByteArray shipped = bytesOf(example);
    commands().LoadExample(QStringLiteral("Kirche"), example);
    EXPECT_EQ(fileName(), example);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);

    commands().SaveProject(); // the dialog is cancelled
    EXPECT_EQ(fileDialogs(), QStringList {kSaveAsTitle});
    EXPECT_EQ(bytesOf(example), shipped);
    EXPECT_TRUE(commands().CanceledSave);

    // A missing example names itself.
    ask->asked.clear();
    commands().LoadExample(QStringLiteral("Haus"), path(QStringLiteral("none.xml")));
    EXPECT_EQ(ask->messages(),
        QStringList {QStringLiteral("Das Beispiel konnte nicht geladen werden: Haus \\n")
            + path(QStringLiteral("none.xml"))});
}

TEST_F(LoadSaveCommandsTest, SaveAsTurnsHashesIntoBlanksAndKeepsTheChosenFolder)
{
    calibratedViews(1);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("my#folder"))));
    ask->texts = {path(QStringLiteral("my#folder/Haus#Nord.xml"))};
    EXPECT_TRUE(commands().SaveProjectAs());
    EXPECT_EQ(fileDialogs(), QStringList {kSaveAsTitle});
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("my#folder/Haus Nord.xml"))));
    EXPECT_EQ(fileName(), path(QStringLiteral("my#folder/Haus Nord.xml")));
    EXPECT_EQ(lastProjectPath(), path(QStringLiteral("my#folder")));
    EXPECT_FALSE(changed());
}

TEST_F(LoadSaveCommandsTest, DecliningToOverwriteLeavesTheFile)
{
    calibratedViews(1);
    const QString existing = path(QStringLiteral("e.xml"));
    writeFile(existing, "old");
    ask->texts = {existing};
    ask->buttons = {QMessageBox::No};
    EXPECT_FALSE(commands().SaveProjectAs());
    EXPECT_EQ(bytesOf(existing), QByteArray("old"));
    EXPECT_TRUE(commands().CanceledSave);
    EXPECT_EQ(
        ask->messages(), QStringList {QString::fromUtf8("Die Datei ist bereits vorhanden. Überschreiben?")});

    commands().CanceledSave = false;
    ask->texts = {existing};
    ask->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(commands().SaveProjectAs());
    EXPECT_NE(bytesOf(existing), QByteArray("old"));
}

TEST_F(LoadSaveCommandsTest, AFailedSaveIsShownAndKeepsNameAndChangedFlag)
{
    calibratedViews(1);
    const QString good = path(QStringLiteral("good.xml"));
    ask->texts = {good};
    ASSERT_TRUE(commands().SaveProjectAs());
    const QByteArray before = bytesOf(good);

    // The chosen name is a folder: nothing can be written there.
    const QString blocked = path(QStringLiteral("blocked.xml"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);
    project().DynamicSettings()->SetProjectChanged(true);
    ask->asked.clear();
    ask->texts = {blocked};
    ask->buttons = {QMessageBox::Yes}; // overwrite
    EXPECT_FALSE(commands().SaveProjectAs());
    EXPECT_EQ(fileName(), good);
    EXPECT_TRUE(changed());
    ASSERT_EQ(ask->messages().size(), 2);
    EXPECT_EQ(ask->messages().last(),
        QStringLiteral("Projekt konnte nicht unter:\n%1 gespeichert werden.").arg(blocked));
    EXPECT_EQ(bytesOf(good), before);
}

TEST_F(LoadSaveCommandsTest, ProjectExtensionsOpenAsProjectsAndOthersAsPictures)
{
    GetEngineStartValues().databaseExtension = QStringLiteral("mdb");
    for (const char *e : {"xml", ".XML", "Xml", "mdb", ".MDB"})
        EXPECT_TRUE(twvxLoadSaveClass::isProjectExtension(QString::fromLatin1(e))) << e;
    for (const char *e : {"exp", ".jpg", "", "xm"})
        EXPECT_FALSE(twvxLoadSaveClass::isProjectExtension(QString::fromLatin1(e))) << e;
    EXPECT_TRUE(IOInterface::isMDBFile(QStringLiteral("/a/b.MDB")));
    EXPECT_FALSE(IOInterface::isMDBFile(QStringLiteral("/a/mdb")));

    calibratedViews(1);
    const QString upper = path(QStringLiteral("P.XML"));
    save(upper);
    project().doCreateEmptyProject();
    commands().LoadContent(upper);
    EXPECT_EQ(fileName(), upper);
    EXPECT_EQ(project().RoomCount(), 1);

    // ".exp" is a picture to this command, whatever its content.
    project().doCreateEmptyProject();
    const QString exp = picture(QStringLiteral("scan.exp"), "PNG");
    commands().LoadContent(exp);
    EXPECT_EQ(GetStretchSourcePicture(zoom().StretchParams()), exp);
}

TEST_F(LoadSaveCommandsTest, ADamagedElementIsReportedAndTheRestLoads)
{
    calibratedViews(1);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);
    add(MRaumElemente::reLinie, {MPunktXY(5, 5), MPunktXY(60, 70)}, 40);
    const QString file = path(QStringLiteral("d.xml"));
    writeFile(file, withBrokenElement(save(file)).toUtf8());
    ASSERT_TRUE(commands().LoadProject(file, false, true));
    EXPECT_EQ(project().GetRoom(0)->Count(), 2);
    EXPECT_FALSE(commands().LoadingResult);
    EXPECT_EQ(ask->messages(),
        QStringList {QStringLiteral("Es konnte mindestens ein Element nicht geladen werden.")});
    EXPECT_EQ(fileName(), file);
    EXPECT_FALSE(changed());
}

TEST_F(LoadSaveCommandsTest, ExportingTwiceNumbersThePicturesAndPacksTheFolder)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("src"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    calibratedViews(3);
    const QString pictures[] = {picture(QStringLiteral("src/a.png"), "PNG"),
        picture(QStringLiteral("src/b.JPG"), "JPEG"), picture(QStringLiteral("out/here.png"), "PNG")};
    for (int i = 0; i < 3; ++i) {
        MStretchParams sp = zoom().StretchParamsByIndex(i);
        SetStretchSourcePicture(sp, pictures[i]);
        zoom().setStretchParam(i, sp);
    }
    ask->texts = {path(QStringLiteral("proj/Haus.xml"))};
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("proj"))));
    ASSERT_TRUE(commands().SaveProjectAs());

    ask->texts = {path(QStringLiteral("out"))};
    commands().ExportProject(false);
    QStringList files = QDir(path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    // Numbered per extension, from the first free name.
    EXPECT_EQ(files,
        (QStringList {QStringLiteral("Haus.xml"), QStringLiteral("Haus0.jpg"), QStringLiteral("Haus0.png"),
            QStringLiteral("here.png")}));
    const QString exported = QString::fromUtf8(bytesOf(path(QStringLiteral("out/Haus.xml"))));
    EXPECT_TRUE(exported.contains(QStringLiteral("Haus0.png")));
    EXPECT_TRUE(exported.contains(QStringLiteral("here.png")));
    // The project keeps its own pictures.
    EXPECT_EQ(GetStretchPicturename(zoom().StretchParamsByIndex(0)), pictures[0]);
    EXPECT_FALSE(project().DynamicSettings()->whileProjectExporting);
    // The user's pictures stay where they were.
    EXPECT_TRUE(QFileInfo::exists(pictures[0]));

    ask->texts = {path(QStringLiteral("out"))};
    commands().ExportProject(true);
    files = QDir(path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    // The second save over the exported file leaves its ".bak" there too.
    EXPECT_EQ(files,
        (QStringList {QStringLiteral("Haus.7z"), QStringLiteral("Haus.xml"), QStringLiteral("Haus.xml.bak"),
            QStringLiteral("Haus0.jpg"), QStringLiteral("Haus0.png"), QStringLiteral("Haus1.jpg"),
            QStringLiteral("Haus1.png"), QStringLiteral("here.png")}));
    QStringList packed = MProjectArchive::entryNames(path(QStringLiteral("out/Haus.7z")));
    packed.sort();
    files.removeOne(QStringLiteral("Haus.7z"));
    EXPECT_EQ(packed, files);
    // Copies of the export are nobody's temporary files.
    vxTempFilenameHandlerU::FreeEngineTempHandlers();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/Haus0.png"))));
    vxTempFilenameHandlerU::CreateEngineTempHandlers();
}

TEST_F(LoadSaveCommandsTest, APictureCopiedFromTheEnginesTemporaryFolderIsMovedOthersCopied)
{
    auto *temp = vxTempFilenameHandlerU::GetFirstEngineTempHandler();
    const QString own = temp->CreateTempFolder() + QStringLiteral("/rectified.png");
    QImage(10, 10, QImage::Format_RGB32).save(own);
    const QString user = picture(QStringLiteral("user.png"), "PNG");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    const QString project = path(QStringLiteral("out/P.xml"));
    EXPECT_EQ(commands().CopyTemplateToProjectDirectory(path(QStringLiteral("out/")), own, project, 0),
        path(QStringLiteral("out/P0.png")));
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_EQ(commands().CopyTemplateToProjectDirectory(path(QStringLiteral("out/")), user, project, 1),
        path(QStringLiteral("out/P1.png")));
    EXPECT_TRUE(QFileInfo::exists(user));
    // A missing source keeps its name and copies nothing.
    EXPECT_EQ(commands().CopyTemplateToProjectDirectory(
                  path(QStringLiteral("out/")), path(QStringLiteral("gone.tif")), project, 2),
        path(QStringLiteral("gone.tif")));
}

TEST_F(LoadSaveCommandsTest, TheDisplayedPictureIsSavedWithOrWithoutItsDrawing)
{
    TImageEnVect surface;
    QImage shown(200, 150, QImage::Format_RGB32);
    shown.fill(Qt::white);
    surface.resize(200, 150);
    surface.setPicture(shown);
    surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
    const int h = surface.AddNewObject();
    surface.SetObjKind(h, imageview::TIEVObjectKind::iekBOX);
    surface.SetObjRect(h, 20, 20, 120, 100);
    surface.SetObjPenColor(h, imageview::tcolorOf(Qt::red));
    surface.SetObjPenWidth(h, 3);
    surface.SetObjBrushStyle(h, imageview::TBrushStyle::bsClear);
    surface.SetObjVisible(h, true);
    project().setPaintBox(&surface);
    SaveTestShot(surface, "loadsave_displayed_picture");

    for (bool withDrawing : {true, false}) {
        const QString target = path(withDrawing ? QStringLiteral("with.bmp") : QStringLiteral("without.bmp"));
        ask->texts = {target};
        commands().BilddateiSpeichern(withDrawing);
        const QImage saved(target);
        ASSERT_FALSE(saved.isNull()) << withDrawing;
        EXPECT_EQ(saved.size(), QSize(200, 150));
        EXPECT_EQ(QColor(saved.pixel(20, 60)) == QColor(Qt::red), withDrawing)
            << QColor(saved.pixel(20, 60)).name().toStdString();
        EXPECT_EQ(QColor(saved.pixel(70, 60)), QColor(Qt::white));
    }
    EXPECT_EQ(GetSettings()->sLastPicturePath, dir.path());
    // The last name chosen comes back without its folder and extension.
    EXPECT_EQ(ask->proposedFiles, (QStringList {QString(), QStringLiteral("with")}));
    project().setPaintBox(nullptr);
}

TEST_F(LoadSaveCommandsTest, QuestionsBeforeReplacingACalibratedProject)
{
    calibratedViews(1);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);
    const QString before = GetStretchSourcePicture(zoom().StretchParams());
    const QString photo = picture(QStringLiteral("new.png"), "PNG");

    // A new picture would close the project: No changes nothing.
    ask->buttons = {QMessageBox::No};
    EXPECT_FALSE(commands().Bildladen(photo, false));
    EXPECT_EQ(ask->messages(),
        QStringList {QString::fromUtf8(
            "Diese Ebene ist kalibriert. Wollen Sie ein neues Bild laden? Dies schließt das "
            "aktuelle Projekt!")});
    EXPECT_EQ(GetStretchSourcePicture(zoom().StretchParams()), before);
    EXPECT_EQ(project().GetRoom(0)->Count(), 1);

    // Opening another project with unsaved changes: Cancel stops, No goes on.
    const QString other = path(QStringLiteral("other.xml"));
    save(other);
    project().DynamicSettings()->SetProjectChanged(true);
    ask->asked.clear();
    ask->buttons = {QMessageBox::Cancel};
    EXPECT_FALSE(commands().LoadProject(other, false, true));
    EXPECT_EQ(ask->messages(),
        QStringList {QString::fromUtf8("Wollen Sie die Änderungen an Ihrem Projekt speichern?")});
    EXPECT_TRUE(fileName().isEmpty());
    ask->buttons = {QMessageBox::No};
    EXPECT_TRUE(commands().LoadProject(other, false, true));
    EXPECT_EQ(fileName(), other);
    EXPECT_FALSE(changed());

    // A missing file asks for one; cancelling ends with false.
    ask->asked.clear();
    EXPECT_FALSE(commands().LoadProject(path(QStringLiteral("gone.xml")), false, true));
    EXPECT_EQ(fileDialogs(), QStringList {QString::fromUtf8("Projekt Öffnen ...")});
}
