// The engine's file commands as the rest of the engine sees them: the action
// class's loading and saving events, the front end, the recent files, the
// example menu and the picture reloads.

#include "helpers/ProjectFileFixture.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/enginehelpers/EngineHooks.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/helpers/RecordingEngine.h"
#include "engine/files/RecentFiles.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>

using namespace projectfiletest;

namespace {

class Front : public recording::FrontEnd
{
public:
    using recording::FrontEnd::FrontEnd;
    void PictureLoaded(const QString &file) override
    {
        log.add(QStringLiteral("front PictureLoaded ") + QFileInfo(file).fileName());
    }
    void updateGUI() override { log.add(QStringLiteral("front updateGUI")); }
};

class Controls : public LogicalControlClass
{
public:
    explicit Controls(recording::Log &log) : log(log) { }
    void Reset(int, bool full) override { log.add(QStringLiteral("controls reset %1").arg(full)); }
    recording::Log &log;
};

class LoadSaveEventsTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        actions = CreateActionClass();
        auto s = std::make_unique<recording::Services>(log);
        services = s.get();
        actions->setServices(std::move(s));
        InstallFrontEnd(std::make_unique<Front>(log));
        InstallLogicalControl(std::make_unique<Controls>(log));
    }
    void TearDown() override
    {
        FreeLogicalControl();
        FreeFrontEnd();
        FreeActionClass();
        qunsetenv("QD_PROGRAM_DIR");
        qunsetenv("QD_REGISTRY_FILE");
        ResetEngineStartValues();
        ProjectFileTest::TearDown();
    }
    twvxLoadSaveClass &commands() { return *getLoadSaveClass(); }
    QString &fileName() { return project().ProjectControlVars.LFilename; }
    twSettings &settings() { return *GetSettings(); }
    QString picture(const QString &name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
    // The busy cursor is taken back after a command: no override left, and
    // the last cursor the action class's services were told is the arrow.
    void expectReleased()
    {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        QString last;
        for (const QString &line : log.lines)
            if (line == QStringLiteral("busy") || line == QStringLiteral("arrow"))
                last = line;
        if (!last.isEmpty()) {
            EXPECT_EQ(last, QStringLiteral("arrow")) << log.lines.join(u'|').toStdString();
        }
    }
    // Whether `before` is logged ahead of `after`.
    bool inOrder(const QString &before, const QString &after) const
    {
        const qsizetype a = log.lines.indexOf(before);
        const qsizetype b = log.lines.indexOf(after);
        return a >= 0 && b > a;
    }

    recording::Log log;
    twActionClass *actions = nullptr;
    recording::Services *services = nullptr;
};

} // namespace

TEST_F(LoadSaveEventsTest, OpeningAProjectReportsItsStartAndEndAndListsTheFile)
{
    calibratedViews(1);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);
    const QString file = path(QStringLiteral("p.xml"));
    save(file);
    project().doCreateEmptyProject();
    log.clear();

    ASSERT_TRUE(commands().LoadProject(file, false, true));
    EXPECT_EQ(log.lines.first(), QStringLiteral("busy"));
    EXPECT_TRUE(inOrder(QStringLiteral("reset cards"), QStringLiteral("front Caption")));
    EXPECT_TRUE(inOrder(QStringLiteral("front Caption"), QStringLiteral("front ProjectLoaded")));
    EXPECT_EQ(settings().RecentFiles[0], file);
    EXPECT_EQ(settings().lglobalProgramSettings.RecentFilesCount, 1);
    expectReleased();

    // Without doUpdateRecentFiles the list stays; an unreadable file gives
    // the empty project and no ProjectLoaded.
    const QString other = path(QStringLiteral("q.xml"));
    save(other);
    commands().LoadProject(other, false, false);
    EXPECT_EQ(settings().RecentFiles[0], file);
    const QString junk = path(QStringLiteral("junk.xml"));
    writeFile(junk, "no xml");
    log.clear();
    EXPECT_FALSE(commands().LoadProject(junk, false, true));
    EXPECT_FALSE(log.lines.contains(QStringLiteral("front ProjectLoaded")));
    EXPECT_TRUE(fileName().isEmpty());
    expectReleased();

    // Early exits: Cancel on the save question, and a cancelled file dialog.
    calibratedViews(1);
    project().DynamicSettings()->SetProjectChanged(true);
    for (const QString &target : {file, path(QStringLiteral("gone.xml"))}) {
        log.clear();
        ask->buttons = {QMessageBox::Cancel};
        EXPECT_FALSE(commands().LoadProject(target, false, true)) << target.toStdString();
        EXPECT_FALSE(log.lines.contains(QStringLiteral("front ProjectLoaded")));
        expectReleased();
        project().DynamicSettings()->SetProjectChanged(false);
    }
}

TEST_F(LoadSaveEventsTest, PictureLoadsReportOnlyWhenAskedTo)
{
    const QString photo = picture(QStringLiteral("wall.png"));
    struct Case
    {
        const char *name;
        bool fire;
        bool exists;
        bool loaded;
        bool busy;
        bool reported;
    } cases[] = {
        {"reported", true, true, true, true, true},
        {"silent", false, true, true, false, false},
        {"dialog cancelled", true, false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        project().doCreateEmptyProject();
        commands().fireActionClassEvents = c.fire;
        log.clear();
        const QString target = c.exists ? photo : path(QStringLiteral("none.png"));
        EXPECT_EQ(commands().Bildladen(target, false), c.loaded);
        EXPECT_EQ(log.lines.contains(QStringLiteral("busy")), c.busy);
        EXPECT_EQ(log.lines.contains(QStringLiteral("front PictureLoaded wall.png")), c.reported);
        if (c.loaded) {
            EXPECT_EQ(GetStretchSourcePicture(zoom().StretchParams()), photo);
            EXPECT_EQ(GetStretchPicturename(zoom().StretchParams()), photo);
        }
        expectReleased();
    }
    commands().fireActionClassEvents = true;

    // BildLadenX updates the GUI after a load only.
    log.clear();
    EXPECT_TRUE(commands().BildLadenX(photo));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front updateGUI")));
    log.clear();
    EXPECT_FALSE(commands().BildLadenX(path(QStringLiteral("none.png"))));
    EXPECT_FALSE(log.lines.contains(QStringLiteral("front updateGUI")));
}

TEST_F(LoadSaveEventsTest, ANewPictureIntoACalibratedRoomAsksToSaveAndCancelKeepsTheProject)
{
    calibratedViews(1);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(20, 30)}, 40);
    project().DynamicSettings()->SetProjectChanged(true);
    const QString before = GetStretchSourcePicture(zoom().StretchParams());
    ask->buttons = {QMessageBox::Yes, QMessageBox::Cancel};
    log.clear();
    EXPECT_FALSE(commands().Bildladen(picture(QStringLiteral("n.png")), false));
    EXPECT_EQ(ask->messages().size(), 2);
    EXPECT_EQ(
        ask->messages().last(), QString::fromUtf8("Wollen Sie die Änderungen an Ihrem Projekt speichern?"));
    EXPECT_EQ(GetStretchSourcePicture(zoom().StretchParams()), before);
    EXPECT_EQ(project().GetRoom(0)->Count(), 1);
    expectReleased();
}

TEST_F(LoadSaveEventsTest, ForcedLoadKeepsTheViewsNamesButTakesTheFile)
{
    const QString first = picture(QStringLiteral("first.png"));
    ASSERT_TRUE(commands().Bildladen(first, false));
    MStretchParams sp = zoom().StretchParams();
    SetStretchExportedPicture(sp, path(QStringLiteral("export.png")));
    zoom().setStretchParams(sp);
    const QString second = picture(QStringLiteral("second.png"));

    EXPECT_FALSE(commands().ForceLoadPicture(path(QStringLiteral("none.png")), true));
    EXPECT_EQ(GetStretchPicturename(zoom().StretchParams()), first);

    log.clear();
    ASSERT_TRUE(commands().ForceLoadPicture(second, true));
    sp = zoom().StretchParams();
    EXPECT_EQ(GetStretchSourcePicture(sp), first);
    EXPECT_EQ(GetStretchExportedPicture(sp), path(QStringLiteral("export.png")));
    EXPECT_EQ(GetStretchPicturename(sp), second);
    EXPECT_EQ(settings().RecentFiles[0], second);
    expectReleased();
}

TEST_F(LoadSaveEventsTest, ALensCorrectedPictureReplacesTheCalibrationButKeepsTheView)
{
    calibratedViews(1);
    const QUuid view = zoom().StretchParams().GUID;
    ASSERT_TRUE(project().StretchApplied());
    const QString corrected = picture(QStringLiteral("room_ok.png"));

    log.clear();
    ASSERT_TRUE(commands().LensCorrection_ReloadPicture(corrected));
    const MStretchParams sp = zoom().StretchParams();
    EXPECT_FALSE(project().StretchApplied());
    EXPECT_EQ(sp.GUID, view);
    EXPECT_EQ(GetStretchPicturename(sp), corrected);
    EXPECT_TRUE(inOrder(QStringLiteral("busy"), QStringLiteral("front PictureLoaded room_ok.png")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front Caption")));
    EXPECT_EQ(settings().RecentFiles[0], corrected);
    expectReleased();

    // A missing picture: false, nothing listed, the cursor back.
    log.clear();
    EXPECT_FALSE(commands().LensCorrection_ReloadPicture(path(QStringLiteral("gone.png"))));
    EXPECT_FALSE(log.lines.contains(QStringLiteral("front PictureLoaded gone.png")));
    EXPECT_EQ(settings().RecentFiles[0], corrected);
    EXPECT_EQ(settings().lglobalProgramSettings.RecentFilesCount, 1);
    expectReleased();
}

TEST_F(LoadSaveEventsTest, RecentFilesMoveToTheTopAtMostThirtyNeverTheStartPicture)
{
    twSettings list;
    vxRecentFiles::Update(list, QStringLiteral("/a/one.xml"));
    vxRecentFiles::Update(list, QStringLiteral("/a/two.xml"));
    vxRecentFiles::Update(list, QStringLiteral("/a/./one.xml")); // the same file moves up
    EXPECT_EQ(list.lglobalProgramSettings.RecentFilesCount, 2);
    EXPECT_EQ(list.RecentFiles[0], QStringLiteral("/a/./one.xml"));
    EXPECT_EQ(list.RecentFiles[1], QStringLiteral("/a/two.xml"));
    vxRecentFiles::Update(list, QString());
    vxRecentFiles::Update(list, GetStartPicturePath());
    EXPECT_EQ(list.lglobalProgramSettings.RecentFilesCount, 2);

    for (int i = 0; i < 40; ++i)
        vxRecentFiles::Update(list, QStringLiteral("/b/%1.xml").arg(i));
    EXPECT_EQ(list.lglobalProgramSettings.RecentFilesCount, twSettings::kRecentFiles);
    EXPECT_EQ(list.RecentFiles[0], QStringLiteral("/b/39.xml"));
    EXPECT_EQ(list.RecentFiles[twSettings::kRecentFiles - 1], QStringLiteral("/b/10.xml"));
    // The last entry moved to the top leaves no gap and no double.
    vxRecentFiles::Update(list, QStringLiteral("/b/10.xml"));
    EXPECT_EQ(list.RecentFiles[0], QStringLiteral("/b/10.xml"));
    EXPECT_EQ(list.RecentFiles[1], QStringLiteral("/b/39.xml"));
    EXPECT_EQ(list.RecentFiles[twSettings::kRecentFiles - 1], QStringLiteral("/b/11.xml"));
}

TEST_F(LoadSaveEventsTest, ARecentNameAloneIsFoundInTheDocumentsFolderWhenTheBasePathIsSet)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("install/bin"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("install/project documents"))));
    qputenv("QD_PROGRAM_DIR", path(QStringLiteral("install/bin")).toUtf8());
    calibratedViews(1);
    const QString inDocuments = path(QStringLiteral("install/project documents/Haus.xml"));
    save(inDocuments);
    project().doCreateEmptyProject();

    // Without the base path the name alone finds nothing.
    log.clear();
    commands().loadRecentFile(QStringLiteral("Haus.xml"));
    EXPECT_TRUE(fileName().isEmpty());
    EXPECT_EQ(log.lines, QStringList {QStringLiteral("controls reset 1")});

    writeFile(path(QStringLiteral("registry.ini")),
        "[SOFTWARE\\Tarnwick-software\\Quiro\\2013]\nbase_path=/opt/quiro\n");
    qputenv("QD_REGISTRY_FILE", path(QStringLiteral("registry.ini")).toUtf8());
    GetEngineStartValues().registryKey = QString::fromUtf16(kEngineRegistryKey);
    commands().loadRecentFile(QStringLiteral("Haus.xml"));
    EXPECT_EQ(QFileInfo(fileName()).canonicalFilePath(), QFileInfo(inDocuments).canonicalFilePath());
    EXPECT_EQ(project().RoomCount(), 1);

    // An existing path opens as it stands: a picture, with the status cleared.
    const QString photo = picture(QStringLiteral("p.png"));
    log.clear();
    ask->buttons = {QMessageBox::Yes}; // replace the calibrated picture
    commands().loadRecentFile(photo);
    EXPECT_EQ(GetStretchSourcePicture(zoom().StretchParams()), photo);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front status cleared")));
    EXPECT_TRUE(getFrontEnd()->Arbeitsbereichinitialisiert);
}

TEST_F(LoadSaveEventsTest, ExamplesTakeThePlaceOfTheirPlaceholderAndOpenByIndex)
{
    calibratedViews(1);
    const QString kirche = path(QStringLiteral("Kirche.xml"));
    save(kirche);
    project().doCreateEmptyProject();
    settings().slExamples = {{QStringLiteral("Kirche"), kirche, {}, {}},
        {QStringLiteral("Haus"), path(QStringLiteral("fehlt.xml")), {}, {}}};

    QWidget form;
    auto *menu = new QMenu(&form);
    menu->addAction(QStringLiteral("Neu"));
    menu->addAction(QStringLiteral("Beispiel"))->setObjectName(QStringLiteral("BeispielMM"));
    menu->addAction(QStringLiteral("Ende"));

    commands().InitExamples(&form);
    QStringList captions;
    for (QAction *a : menu->actions())
        captions << a->text();
    EXPECT_EQ(captions,
        (QStringList {QStringLiteral("Neu"), QStringLiteral("Beispiel Kirche"),
            QStringLiteral("Beispiel Haus"), QStringLiteral("Ende")}));
    EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("BeispielMM")), nullptr);
    EXPECT_EQ(menu->actions().at(2)->toolTip(), QStringLiteral("Beispiel Haus"));
    EXPECT_EQ(menu->actions().at(2)->data().toInt(), 1);

    log.clear();
    menu->actions().at(2)->trigger();
    EXPECT_EQ(ask->messages(),
        QStringList {QStringLiteral("Das Beispiel konnte nicht geladen werden: Haus \\n")
            + path(QStringLiteral("fehlt.xml"))});
    EXPECT_EQ(log.lines.last(), QStringLiteral("controls reset 0"));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(fileName(), kirche);
    commands().OnExampleClick(7); // out of range: nothing
    EXPECT_EQ(fileName(), kirche);
}

TEST_F(LoadSaveEventsTest, ANewProjectAsksForAChangedOneAndCancelKeepsIt)
{
    calibratedViews(1);
    const QString file = path(QStringLiteral("p.xml"));
    save(file);
    fileName() = file;
    project().DynamicSettings()->SetProjectChanged(true);

    ask->buttons = {QMessageBox::Cancel};
    EXPECT_FALSE(commands().NewProject());
    EXPECT_EQ(fileName(), file);
    EXPECT_EQ(project().RoomCount(), 1);

    ask->buttons = {QMessageBox::No};
    log.clear();
    EXPECT_TRUE(commands().NewProject());
    EXPECT_TRUE(fileName().isEmpty());
    EXPECT_FALSE(project().StretchApplied());
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front PictureLoaded start.jpg")));

    // Unchanged: no question at all.
    project().DynamicSettings()->SetProjectChanged(false);
    ask->asked.clear();
    EXPECT_TRUE(commands().NewProject());
    EXPECT_TRUE(ask->messages().isEmpty());
}

namespace {

// Answers file dialogs like the scripted prompt and notes whether the
// engine main form was frozen while each was open.
class FreezeProbe : public MScriptedPrompt
{
public:
    explicit FreezeProbe(const TGUIControlForm &form) : form(form) { }
    bool fileName(MFileRequest &request) override
    {
        frozenWhileOpen << form.isFrozen();
        return MScriptedPrompt::fileName(request);
    }
    const TGUIControlForm &form;
    QList<bool> frozenWhileOpen;
};

} // namespace

TEST_F(LoadSaveEventsTest, TheMainFormIsFrozenWhileAFileDialogIsOpen)
{
    TGUIControlForm form;
    QImage shown(320, 240, QImage::Format_RGB32);
    shown.fill(QColor(90, 140, 200));
    form.pb->setPicture(shown);
    form.show();
    QApplication::processEvents();
    auto owned = std::make_unique<FreezeProbe>(form);
    FreezeProbe *probe = owned.get();
    std::unique_ptr<MPrompt> scripted = setPrompt(std::move(owned));

    commands().LoadProject(path(QStringLiteral("gone.xml")), false, true); // open, cancelled
    commands().SaveProjectAs(); // save as, cancelled
    commands().Bildladen(path(QStringLiteral("none.png")), false); // picture, cancelled
    EXPECT_EQ(probe->frozenWhileOpen, (QList<bool> {true, true, true}));
    EXPECT_FALSE(form.isFrozen());
    EXPECT_TRUE(form.pb->isVisible());
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("loadsave_after_file_dialogs")));
    setPrompt(std::move(scripted));
}
