// The picture import window: fading of imported pictures, the import and
// its message, project mode with attachments faded, and rotation.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PictureExif.h"
#include "app/core/ProgressF.h"
#include "app/core/Settings.h"
#include "common/files/FileUtilities.h"
#include "common/system/Utilities.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AcquisitionTest;

namespace {

// The program's progress window, recording the text of each of its steps.
class RecordedProgress
{
public:
    RecordedProgress() : form(nullptr, std::make_unique<Timer>(*this)) { }
    // The steps without the reading of the project's file list.
    QStringList stepsBesidesListing() const
    {
        QStringList result = steps;
        result.removeAll(QStringLiteral("Dateiinformationen ermitteln"));
        return result;
    }

    QStringList steps;
    TProgressF form;

private:
    // Every step (re)starts or stops the self-closing timer.
    class Timer : public MProgressTimer
    {
    public:
        explicit Timer(RecordedProgress &owner) : m_owner(owner) { }
        void start(int, std::function<void()>) override { record(); }
        void stop() override { record(); }
        bool isActive() const override { return false; }

    private:
        void record()
        {
            const QString text = m_owner.form.MessageLabel->text();
            if (m_owner.steps.isEmpty() || m_owner.steps.last() != text)
                m_owner.steps.append(text);
        }
        RecordedProgress &m_owner;
    };
};

// The main window at its own size around the page that embeds the import
// window: a tab of a tab widget, with the page's margins.
class DefaultSizeHost
{
public:
    DefaultSizeHost()
    {
        main.resize(800, 560);
        auto *tabs = new QTabWidget(&main);
        main.setCentralWidget(tabs);
        page = new QWidget(tabs);
        (new QVBoxLayout(page))->setContentsMargins(6, 6, 6, 6);
        tabs->addTab(page, QStringLiteral("Fotoerfassung"));
    }
    // Shows the host and answers the captions of the visible buttons that
    // are cut off or reach out of the page.
    QStringList clippedButtons()
    {
        main.show();
        QCoreApplication::processEvents();
        QStringList clipped;
        // A page that needs more room widens the window past its size.
        if (main.size() != QSize(800, 560))
            clipped.append(QStringLiteral("window grown to %1 x %2").arg(main.width()).arg(main.height()));
        for (QToolButton *button : page->findChildren<QToolButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect onPage(button->mapTo(page, QPoint(0, 0)), button->size());
            if (!page->rect().contains(onPage) || button->width() < button->sizeHint().width()
                || button->height() < button->sizeHint().height())
                clipped.append(button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        return clipped;
    }

    QMainWindow main;
    QWidget *page = nullptr;
};

class ImportWindowTest : public AcquisitionProjectTest
{
protected:
    static QList<int> transparencies(const MThumbnailGrid *view)
    {
        QList<int> result;
        for (int i = 0; i < view->ImageCount(); ++i)
            result.append(view->ImageTransparency(i));
        return result;
    }
    void TearDown() override
    {
        FreeQuiroSettings();
        AcquisitionProjectTest::TearDown();
    }
    // Settings with only the hard disk source set, to the source folder.
    Settings *hardDiskSettings()
    {
        Settings *settings = CreateQuiroSettings();
        for (QString *path : {&settings->lCameraPath, &settings->lCardSlotPath, &settings->lHDDPath,
                 &settings->lUSBPath, &settings->lIndividualPath})
            path->clear();
        settings->lHDDPath = source.path();
        return settings;
    }
    static QString sizeText(qint64 size)
    {
        QString unit;
        return FormatFileSizeUnits(QStringLiteral("Byte"), QStringLiteral("KB"), QStringLiteral("MB"),
            QStringLiteral("GB"), size, unit);
    }
    MFileHeader stored(const QString &name)
    {
        for (const MFileHeader &header : access->GetFilesInProject())
            if (header[MFileResolution::resFull] == name)
                return header;
        return {};
    }
};

} // namespace

TEST_F(ImportWindowTest, ImportedPicturesFadeAndARenamedSourceIsOpaqueAgain)
{
    picture(QStringLiteral("b.jpg"), 120, 90);
    picture(QStringLiteral("A.jpg"), 120, 90);
    picture(QStringLiteral("c.png"), 90, 120);
    TFImageData window(nullptr, access.get());
    window.setActivePath(source.path());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 3);
    EXPECT_EQ(
        QFileInfo(window.view()->ImageFileName(0)).fileName(), QStringLiteral("A.jpg")); // by name, any case
    EXPECT_EQ(transparencies(window.view()), QList<int>({255, 255, 255}));
    EXPECT_TRUE(
        window.memoText().contains(QStringLiteral("(Transparente Dateien sind schon im Projekt vorhanden)")));

    ScriptedPromptGuard prompts;
    window.view()->item(0)->setSelected(true);
    window.FotosimportierenClicked();
    RecordedProgress progress;
    window.view()->item(1)->setSelected(true);
    window.view()->item(2)->setSelected(true);
    window.FotosimportierenClicked();
    // The last step of the import is storing the last picture.
    EXPECT_EQ(progress.stepsBesidesListing().last(),
        QStringLiteral("Dateien zur Datenbank hinzufügen (2/2) : c.png"));
    EXPECT_EQ(prompts->messages(),
        QStringList({QStringLiteral("Es wurde 1 Bild erfolgreich importiert."),
            QStringLiteral("Es wurden 2 Bilder erfolgreich importiert.")}));
    EXPECT_EQ(transparencies(window.view()), QList<int>({64, 64, 64}));

    ASSERT_TRUE(QFile::rename(sourcePath(QStringLiteral("b.jpg")), sourcePath(QStringLiteral("d.jpg"))));
    window.RefreshList();
    EXPECT_EQ(transparencies(window.view()), QList<int>({64, 64, 255}));

    // Nothing imported: no message.
    prompts->asked.clear();
    window.view()->clearSelection();
    window.FotosimportierenClicked();
    EXPECT_TRUE(prompts->asked.isEmpty());

    DefaultSizeHost host;
    window.Init(host.page, false);
    window.view()->item(0)->setSelected(true);
    EXPECT_TRUE(host.clippedButtons().isEmpty()) << host.clippedButtons().join(u'|').toStdString();
    EXPECT_TRUE(SaveTestShot(host.main, QStringLiteral("picture-import-window")));
}

TEST_F(ImportWindowTest, ProjectModeListsThumbnailsAndFadesAttachments)
{
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles(
        {picture(QStringLiteral("main.jpg"), 120, 90), picture(QStringLiteral("detail.jpg"), 120, 90)},
        &guids, false));
    MFileHeaderList detail = access->getDB().GetFilesInProject(guids.at(1));
    ASSERT_TRUE(access->getDB().SetSubFiles(stored(QStringLiteral("main.jpg")), detail, true, true));

    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 2);
    EXPECT_EQ(window.view()->ImageGuid(0), guids.at(0));
    EXPECT_EQ(transparencies(window.view()), QList<int>({255, 64}));
    EXPECT_EQ(window.memoText(), QStringLiteral("Projektdateien"));
    window.view()->selectAll();
    EXPECT_FALSE(window.findChild<QToolButton *>(QStringLiteral("FotosimportierenSB"))->isEnabled());
    EXPECT_TRUE(window.findChild<QToolButton *>(QStringLiteral("linksDrehenSB"))->isEnabled());
    DefaultSizeHost host;
    window.Init(host.page, true);
    window.view()->selectAll();
    EXPECT_TRUE(host.clippedButtons().isEmpty()) << host.clippedButtons().join(u'|').toStdString();
    EXPECT_TRUE(SaveTestShot(host.main, QStringLiteral("picture-import-window-project")));
}

TEST_F(ImportWindowTest, RotationTurnsAllThreeVersionsUnlessTheSketchHoldsElements)
{
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("r.jpg"), 160, 120)}, &guids, false));
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    RecordingPreviewFacade engine;
    engine.elements = 2;

    window.view()->item(0)->setSelected(true);
    window.RotateSelected(false);
    const auto sizeOf = [&](MFileResolution res) {
        return ReadImage(ReadBytes(access->checkOut_File(checkout.path(), guids.first(), res))).size();
    };
    EXPECT_EQ(sizeOf(MFileResolution::resFull), QSize(120, 160));
    EXPECT_EQ(sizeOf(MFileResolution::resSmall), QSize(600, 800));
    EXPECT_EQ(sizeOf(MFileResolution::resThumb), QSize(96, 128));
    EXPECT_TRUE(engine.calls.isEmpty()); // no sketch: the engine is not asked

    // With a sketch of two elements the picture stays as it is.
    ASSERT_TRUE(attachSketch(stored(QStringLiteral("r.jpg"))));
    window.Init(nullptr, true);
    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.RotateSelected(true);
    EXPECT_EQ(prompts->messages(),
        QStringList(
            {QStringLiteral("Dieses Bild enthält Zeichenelemente und kann daher nicht gedreht werden.")}));
    EXPECT_EQ(sizeOf(MFileResolution::resFull), QSize(120, 160));
}

TEST_F(ImportWindowTest, TurningAndListingProjectFilesShowTheirProgress)
{
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles(
        {picture(QStringLiteral("p.jpg"), 80, 60), picture(QStringLiteral("q.jpg"), 80, 60)}, nullptr,
        false));
    RecordedProgress progress;
    // Reading the project's file headers: the window is up while they are
    // read and closes after.
    QStringList shownWhileReading;
    access->getDB().OnGetFileProceedEvent = [&](const QString &, double) {
        if (progress.form.isVisible())
            shownWhileReading.append(progress.form.MessageLabel->text());
    };
    EXPECT_EQ(access->GetFilesInProject().size(), 2);
    access->getDB().OnGetFileProceedEvent = nullptr;
    ASSERT_FALSE(shownWhileReading.isEmpty());
    EXPECT_EQ(shownWhileReading.first(), QStringLiteral("Dateiinformationen ermitteln"));
    EXPECT_FALSE(progress.form.isVisible());

    const struct
    {
        const char *what;
        bool projectMode;
    } cases[] = {{"source folder", false}, {"project", true}};
    hardDiskSettings();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TFImageData window(nullptr, access.get());
        window.Init(nullptr, c.projectMode);
        ASSERT_EQ(window.view()->ImageCount(), 2);
        window.view()->selectAll();
        progress.steps.clear();
        window.RotateSelected(true);
        EXPECT_EQ(progress.stepsBesidesListing(),
            QStringList({QStringLiteral("Bild drehen"), QStringLiteral("Bild drehen : p.jpg"),
                QStringLiteral("Bild drehen : q.jpg")}));
    }
}

TEST_F(ImportWindowTest, BeforeAFolderIsChosenOnlyTheNoPicturesPanelShows)
{
    // No source has a folder: nothing is listed, before Init and after it.
    hardDiskSettings()->lHDDPath.clear();
    TFImageData window(nullptr, access.get());
    DefaultSizeHost host;
    host.page->layout()->addWidget(&window);
    const auto shows
        = [&](const char *name) { return window.findChild<QWidget *>(QLatin1String(name))->isVisible(); };
    for (const bool initialised : {false, true}) {
        SCOPED_TRACE(initialised);
        if (initialised)
            window.Init(nullptr, false);
        EXPECT_TRUE(host.clippedButtons().isEmpty()) << host.clippedButtons().join(u'|').toStdString();
        EXPECT_FALSE(shows("iemview"));
        EXPECT_TRUE(shows("keineDateienvorhandenP"));
    }
    EXPECT_EQ(window.sourceDown(), -1);
    EXPECT_TRUE(SaveTestShot(host.main, QStringLiteral("picture-import-window-no-folder")));
    host.page->layout()->removeWidget(&window);
    window.setParent(nullptr);
}

TEST_F(ImportWindowTest, SourcesListTheirFoldersAndTheMemoDescribesTheSelection)
{
    using Source = TFImageData::Source;
    hardDiskSettings();
    const QString a = picture(QStringLiteral("a.jpg"), 320, 240, 1);
    const QString b = picture(QStringLiteral("b.png"), 100, 50);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    // The first source with a folder is chosen at start.
    EXPECT_EQ(window.sourceDown(), static_cast<int>(Source::HDD));
    EXPECT_EQ(window.sourceButton(Source::HDD)->toolTip(), source.path());
    EXPECT_EQ(window.sourceButton(Source::Camera)->toolTip(),
        QStringLiteral("(Klicken Sie mit der rechten Maustaste, um ein Verzeichnis zu wählen)"));
    ASSERT_EQ(window.view()->ImageCount(), 2);
    EXPECT_EQ(window.memoText(), source.path() + "\n(Transparente Dateien sind schon im Projekt vorhanden)");

    const qint64 all = GetFileSize64(a) + GetFileSize64(b);
    window.view()->item(0)->setSelected(true);
    EXPECT_EQ(window.memoText(),
        "a.jpg - 2 Dateien insgesamt\n320 x 240 Pixel - " + sizeText(GetFileSize64(a)) + " - "
            + sizeText(all) + " insgesamt\nTestkamera , ");
    window.view()->item(1)->setSelected(true);
    EXPECT_EQ(window.memoText(),
        "2 Dateien gewählt - 2 Dateien insgesamt\n" + sizeText(all) + " - " + sizeText(all) + " insgesamt");

    // An imported picture says so, with the information of the file.
    ScriptedPromptGuard prompts;
    window.view()->clearSelection();
    window.view()->item(1)->setSelected(true);
    window.FotosimportierenClicked();
    window.view()->item(1)->setSelected(true);
    EXPECT_TRUE(window.memoText().startsWith(QStringLiteral("b.png ( im Projekt enthalten ) - 2 Dateien")))
        << window.memoText().toStdString();

    // A source without folder asks for one and, given none, goes up again.
    prompts->asked.clear();
    window.SelectSource(Source::Camera);
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(window.sourceDown(), -1);
    // Right click asks even for a source with folder; the answer is stored.
    QTemporaryDir other;
    prompts->texts = {other.path()};
    window.ChooseSourceFolder(Source::Card);
    EXPECT_EQ(GetQuiroSettings()->lCardSlotPath, other.path());
    EXPECT_EQ(window.sourceDown(), static_cast<int>(Source::Card));
    EXPECT_EQ(window.view()->ImageCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("keineDateienvorhandenP"))->isVisibleTo(&window));
}

TEST_F(ImportWindowTest, DeletingAsksFirstThenRemovesSourceFilesOrProjectPictures)
{
    hardDiskSettings();
    const QString x = picture(QStringLiteral("x.jpg"), 80, 60);
    const QString y = picture(QStringLiteral("y.jpg"), 80, 60);
    const QString z = picture(QStringLiteral("z.jpg"), 80, 60);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 3);
    window.view()->item(0)->setSelected(true);
    window.view()->item(2)->setSelected(true);

    ScriptedPromptGuard prompts;
    prompts->buttons = {QMessageBox::No};
    window.BildloeschenClicked();
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(
        prompts->asked.first().text, QStringLiteral("Wollen Sie die Bilder wirklich löschen?\n\r(Festplatte - Datenträger)?"));
    EXPECT_TRUE(QFileInfo::exists(x) && QFileInfo::exists(z));
    EXPECT_EQ(window.view()->ImageCount(), 3);

    prompts->buttons = {QMessageBox::Yes};
    window.BildloeschenClicked();
    EXPECT_FALSE(QFileInfo::exists(x));
    EXPECT_FALSE(QFileInfo::exists(z));
    EXPECT_TRUE(QFileInfo::exists(y));
    ASSERT_EQ(window.view()->ImageCount(), 1);
    EXPECT_EQ(window.view()->ImageFileName(0), y);

    // In project mode the picture leaves the database.
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({y}, nullptr, false));
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    window.view()->selectAll();
    prompts->asked.clear();
    prompts->buttons = {QMessageBox::Yes};
    window.BildloeschenClicked();
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_TRUE(prompts->asked.first().text.endsWith(QStringLiteral("(Projekt - Datenbank)?")));
    EXPECT_TRUE(access->GetFilesInProject().isEmpty());
    EXPECT_EQ(window.view()->ImageCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(y)); // the source stays
}

TEST_F(ImportWindowTest, PicturesThatCouldNotBeDeletedStayAndAreNamed)
{
    hardDiskSettings();
    const QString kept = picture(QStringLiteral("a.jpg"), 80, 60);
    const QString blocked = picture(QStringLiteral("b.jpg"), 80, 60);
    const QString vanished = picture(QStringLiteral("c.jpg"), 80, 60);
    const QString plain = picture(QStringLiteral("d.jpg"), 80, 60);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 4);
    // After the listing b.jpg becomes a folder with a file in it (no
    // removal takes that away, not even as root) and c.jpg goes away.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(QDir(blocked).filePath(QStringLiteral("inside"))));
    ASSERT_TRUE(QFile::remove(vanished));
    for (int i : {1, 2, 3})
        window.view()->item(i)->setSelected(true);

    ScriptedPromptGuard prompts;
    prompts->buttons = {QMessageBox::Yes};
    window.BildloeschenClicked();
    EXPECT_FALSE(QFileInfo::exists(plain));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    ASSERT_EQ(window.view()->ImageCount(), 2); // a gone file leaves silently
    EXPECT_EQ(window.view()->ImageFileName(0), kept);
    EXPECT_EQ(window.view()->ImageFileName(1), blocked);
    ASSERT_EQ(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked.last().text, QStringLiteral("Diese Bilder konnten nicht gelöscht werden:\nb.jpg"));
    EXPECT_EQ(prompts->asked.last().icon, MPromptIcon::Error);

    // Project mode: with the database closed nothing leaves the project.
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({kept}, nullptr, false));
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    const QString thumb = window.view()->ImageFileName(0);
    window.view()->selectAll();
    ASSERT_EQ(access->getDB().CloseProject(), MDBError::errNone);
    prompts->asked.clear();
    prompts->buttons = {QMessageBox::Yes};
    window.BildloeschenClicked();
    EXPECT_EQ(window.view()->ImageCount(), 1);
    EXPECT_TRUE(QFileInfo(thumb).isFile());
    ASSERT_EQ(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked.last().text, QStringLiteral("Diese Bilder konnten nicht gelöscht werden:\na.jpg"));
}

TEST_F(ImportWindowTest, TurningALinkedSourcePictureTurnsItsTargetAndKeepsTheLink)
{
    hardDiskSettings();
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("real.jpg"));
    // Stored 160 x 120, shown 120 x 160 by its EXIF tag: the turn writes
    // the pixels and then the EXIF fields.
    ASSERT_TRUE(MakePicture(target, 160, 120, 6));
    const QString link = sourcePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(target, link));
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    ASSERT_EQ(window.view()->ImageFileName(0), link);
    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.RotateSelected(true);
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadImage(ReadBytes(target)).size(), QSize(160, 120));
    const QString exif = PictureExif::ExifText(ReadBytes(target));
    EXPECT_TRUE(exif.contains(QStringLiteral("Exif.Image.Orientation=1\n"))) << exif.toStdString();
}

TEST_F(ImportWindowTest, PageButtonsScrollOnePage)
{
    hardDiskSettings();
    for (int i = 0; i < 30; ++i)
        picture(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), 40, 30);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    window.resize(700, 400);
    window.show();
    QCoreApplication::processEvents();
    QScrollBar *bar = window.view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    window.findChild<QToolButton *>(QStringLiteral("PageNextSB"))->click();
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    window.findChild<QToolButton *>(QStringLiteral("PagePrevSB"))->click();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ImportWindowTest, PopupEntriesTakeTheStateOfTheirButtons)
{
    hardDiskSettings();
    const QString a = picture(QStringLiteral("a.jpg"), 80, 60);
    picture(QStringLiteral("b.jpg"), 80, 60);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    QMenu *menu = window.popupMenu();
    const auto states = [menu] {
        QStringList result;
        for (QAction *action : menu->actions())
            result.append(action->text() + (action->isVisible() ? "" : " hidden")
                + (action->isEnabled() ? "" : " off"));
        return result;
    };
    emit menu->aboutToShow();
    EXPECT_EQ(states(),
        QStringList({"Bild anzeigen off", "links drehen off", "rechts drehen off", "Bild löschen off"}));
    window.view()->item(0)->setSelected(true);
    emit menu->aboutToShow();
    EXPECT_EQ(states(), QStringList({"Bild anzeigen", "links drehen", "rechts drehen", "Bild löschen"}));

    ScriptedPromptGuard prompts;
    prompts->buttons = {QMessageBox::Yes};
    menu->actions().at(3)->trigger();
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(window.view()->ImageCount(), 1);
}

TEST_F(ImportWindowTest, SourceGlyphsShowTheSetFoldersAndTheHiddenSortPanelSorts)
{
    hardDiskSettings();
    const QString early = picture(QStringLiteral("z.jpg"), 80, 60);
    const QString late = picture(QStringLiteral("a.jpg"), 80, 60);
    for (const auto &[file, days] : {std::pair {early, -3}, {late, -1}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(days), QFileDevice::FileModificationTime));
    }
    using Source = TFImageData::Source;
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    QList<int> glyphs;
    for (int i = 0; i < TFImageData::SourceCount; ++i)
        glyphs.append(window.sourceGlyph(static_cast<Source>(i)));
    EXPECT_EQ(glyphs, QList<int>({0, 2, 5, 6, 8}));
    EXPECT_FALSE(window.sourceButton(Source::HDD)->icon().isNull());

    auto *sortPanel = window.findChild<QWidget *>(QStringLiteral("SortPanel"));
    ASSERT_TRUE(sortPanel);
    EXPECT_FALSE(sortPanel->isVisibleTo(&window));
    // Name order by default; the date button sorts by file date.
    EXPECT_EQ(window.view()->ImageFileName(0), late);
    auto *byDate = window.findChild<QToolButton *>(QStringLiteral("SBSortDatum"));
    EXPECT_TRUE(byDate->isEnabled());
    byDate->click();
    ASSERT_EQ(window.view()->ImageCount(), 2);
    EXPECT_EQ(window.view()->ImageFileName(0), early);

    window.Init(nullptr, true);
    EXPECT_FALSE(byDate->isEnabled());
    EXPECT_FALSE(window.findChild<QToolButton *>(QStringLiteral("SBSortName"))->isEnabled());
}
