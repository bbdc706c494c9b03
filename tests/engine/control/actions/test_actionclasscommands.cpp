// The action class's application commands: the picture with its drawing,
// printing, the clipboard picture, calibrations, the command line, outside
// programs, the manual and the home page.

#include "common/enginehelpers/DrawingParams.h"
#include "helpers/ControlFixture.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/enginehelpers/EngineHooks.h"
#include "common/files/ProgramFolders.h"
#include "engine/calibration/StretchParams.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/forms/GUIControlForm.h"
#include "platform/imageview/Resampler.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <random>

using namespace controltest;

namespace {

// The steps the commands call outside, answered and recorded here.
struct CommandServices : twActionClassServices
{
    bool loadProject(const QString &file, bool toDefault, bool recent) override
    {
        calls << QStringLiteral("load project '%1' %2 %3").arg(file).arg(toDefault).arg(recent);
        return projectLoads;
    }
    void loadContent(const QString &file) override { calls << QStringLiteral("load ") + file; }
    bool loadPicture(const QString &file) override
    {
        calls << QStringLiteral("picture ") + file;
        return true;
    }
    QStringList commandLineParameters() const override { return parameters; }
    QStringList calls;
    QStringList parameters;
    bool projectLoads = true;
};

class ActionCommands : public ControlFixture
{
protected:
    void SetUp() override
    {
        qputenv("QD_PROGRAM_DIR", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        ControlFixture::SetUp();
        auto s = std::make_unique<CommandServices>();
        services = s.get();
        action->setServices(std::move(s));
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        qunsetenv("QD_PROGRAM_DIR");
    }
    // A grey picture of the size on the surface with one red square area of
    // a tenth of its width drawn at its centre.
    TImageEnVect &pictureWithArea(int w, int h)
    {
        TImageEnVect &box = *facade.PaintBox();
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        box.setPicture(picture);
        const double half = w / 20.0;
        CommonStructs::MFlaeche area;
        for (const QPointF &c :
            {QPointF(-half, -half), QPointF(half, -half), QPointF(half, half), QPointF(-half, half)}) {
            MPunkt p = MPunktXY(w / 2.0 + c.x(), h / 2.0 + c.y());
            project->ZoomObj()->zoom2global(p); // the facade takes world points
            area.Ecken.push_back(p);
        }
        area.AnzahlEcken = 4;
        area.FlParams.Stil = Qt::SolidPattern;
        area.FlParams.Fuellfarbe = 0x0000FF;
        area.FlParams.Abzug.Typ = CommonStructs::MSurfaceTypeTyp::FlNormal;
        facade.Add(&drawn, area);
        return box;
    }
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    twAttributObjekt drawn;
    CommandServices *services = nullptr;
};

// Whether the colour lies clearly away from the grey of the picture.
bool drawnOver(const QColor &c)
{
    return std::abs(c.red() - 128) + std::abs(c.green() - 128) + std::abs(c.blue() - 128) > 60;
}

QByteArray hashOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5)
                                       : QByteArray();
}

TEST_F(ActionCommands, TheSavedPictureKeepsItsAspectRatioAndCarriesTheDrawing)
{
    struct Case
    {
        QSize picture;
        QSize asked;
        QSize written;
    };
    const Case cases[] = {
        {{1600, 1200}, {400, 0}, {400, 300}},
        {{1600, 1200}, {0, 0}, {1600, 1200}},
        {{1600, 1200}, {400, 400}, {400, 300}}, // the longer side decides
        {{1600, 1200}, {0, 300}, {400, 300}}, // a missing width follows the height
        {{1200, 1600}, {0, 400}, {300, 400}},
        {{1200, 1600}, {300, 0}, {300, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 asked %3x%4")
                         .arg(c.picture.width())
                         .arg(c.picture.height())
                         .arg(c.asked.width())
                         .arg(c.asked.height())
                         .toStdString());
        TImageEnVect &box = pictureWithArea(c.picture.width(), c.picture.height());
        for (const bool fast : {false, true}) {
            const QString out = file(QStringLiteral("out.png"));
            QFile::remove(out);
            EXPECT_TRUE(fast
                    ? action->saveVectoredPictureFast(out, c.asked.width(), c.asked.height(), 90, false)
                    : action->saveVectoredPicture(out, c.asked.width(), c.asked.height(), 90, false));
            const QImage written(out);
            ASSERT_EQ(written.size(), c.written);
            EXPECT_TRUE(drawnOver(written.pixelColor(c.written.width() / 2, c.written.height() / 2)))
                << "the drawing is burnt in";
            EXPECT_FALSE(drawnOver(written.pixelColor(2, 2)));
        }
        box.RemoveAllObjects();
    }
    EXPECT_EQ(facade.PaintBox()->picture().pixelColor(600, 800), QColor(128, 128, 128))
        << "the surface is untouched";
}

// The copy keeps its look: sampled, averaged and B-spline filtered in the
// same stages as the plain Qt and resampler calls would do them, pixel for
// pixel, whichever stages the size calls for.
TEST_F(ActionCommands, TheSavedCopyHasThePixelsOfItsScalingStages)
{
    std::mt19937 rng(5);
    QImage picture(1280, 960, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = (x / 40 + y / 30) % 2 ? 0xff000000u | rng() : qRgb(x % 256, y % 256, 90);
    }
    facade.PaintBox()->setPicture(picture);
    const auto bspline = [](const QImage &image, QSize size) {
        return imageview::resampled(
            image, size.width(), size.height(), imageview::TResampleFilter::rfBSpline);
    };
    const auto smooth = [](const QImage &image, QSize size) {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const struct
    {
        QSize size;
        QImage expected;
    } cases[] = {
        {{100, 75}, bspline(smooth(imageview::fastScaled(picture, {400, 300}), {200, 150}), {100, 75})},
        {{400, 300}, bspline(smooth(picture, {800, 600}), {400, 300})},
        {{800, 600}, bspline(picture, {800, 600})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size.width());
        const QString out = file(QStringLiteral("stages.png"));
        ASSERT_TRUE(action->saveVectoredPicture(out, c.size.width(), 0, 90, true));
        EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32), c.expected);
    }
}

TEST_F(ActionCommands, AnExistingFileIsOverwrittenOnlyWhenAllowed)
{
    pictureWithArea(160, 120);
    const QString out = file(QStringLiteral("kept.jpg"));
    QImage other(10, 10, QImage::Format_RGB32);
    other.fill(Qt::green);
    ASSERT_TRUE(other.save(out));
    const QByteArray before = hashOf(out);
    EXPECT_FALSE(action->saveVectoredPicture(out, 80, 0, 90, false));
    EXPECT_FALSE(action->saveVectoredPictureFast(out, 0, 0, 90, false));
    EXPECT_FALSE(action->saveVectoredPictureFast(out, 80, 60, 90, false));
    EXPECT_EQ(hashOf(out), before);
    EXPECT_TRUE(action->saveVectoredPictureFast(out, 0, 0, 90, true));
    EXPECT_EQ(QImageReader(out).size(), QSize(160, 120));

    // The caller's JPEG quality holds on both paths.
    for (const bool fast : {false, true}) {
        qint64 sizes[2] = {0, 0};
        for (const int quality : {10, 95}) {
            const QString q = file(QStringLiteral("q%1.jpg").arg(quality));
            ASSERT_TRUE(fast ? action->saveVectoredPictureFast(q, 0, 0, quality, true)
                             : action->saveVectoredPicture(q, 160, 120, quality, true));
            sizes[quality == 95] = QFileInfo(q).size();
        }
        EXPECT_LT(sizes[0], sizes[1]) << (fast ? "fast" : "resampling");
    }

    EXPECT_FALSE(action->saveVectoredPicture(file(QStringLiteral("x.unknown")), 0, 0, 90, true))
        << "a file that was not written is no success";
    facade.PaintBox()->setPicture(QImage());
    EXPECT_FALSE(action->saveVectoredPicture(file(QStringLiteral("none.png")), 0, 0, 90, true));
}

TEST_F(ActionCommands, PrintingPreviewsACopyWithTheDrawingBurntIn)
{
    TImageEnVect &box = pictureWithArea(400, 300);
    const int objects = box.ObjectsCount();
    const QString pdf = file(QStringLiteral("print.pdf"));
    bool shot = false;
    scripted->onDialog = [&](QDialog &dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(&dialog);
        ASSERT_TRUE(preview);
        dialog.resize(800, 600);
        dialog.show();
        QApplication::processEvents();
        shot = SaveTestShot(dialog, QStringLiteral("actionclass_print_preview"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit preview->paintRequested(&printer);
        dialog.hide();
    };
    action->Drucken2(nullptr);
    ASSERT_EQ(scripted->asked.size(), 1);
    EXPECT_EQ(scripted->asked[0].text, QStringLiteral("QPrintPreviewDialog"));
    EXPECT_TRUE(shot);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(box.ObjectsCount(), objects) << "the surface keeps its objects";
    EXPECT_EQ(box.picture().pixelColor(200, 150), QColor(128, 128, 128)) << "the surface keeps its picture";
}

TEST_F(ActionCommands, APictureFromTheClipboardIsSavedAndLoadedOrTakenBack)
{
    TImageEnVect &box = *facade.PaintBox();
    QImage old(20, 10, QImage::Format_RGB32);
    old.fill(Qt::white);
    box.setPicture(old);
    QImage pasted(30, 20, QImage::Format_RGB32);
    pasted.fill(Qt::blue);

    TGUIControlForm form;
    QAction *item = form.menuItem(QStringLiteral("BildOeffnenByClippboardMM"));
    ASSERT_TRUE(item);
    QApplication::clipboard()->setText(QStringLiteral("no picture"));
    action->aEinfuegenExecute(nullptr);
    EXPECT_TRUE(scripted->asked.isEmpty()) << "without a picture nothing is asked";
    EXPECT_FALSE(item->isEnabled());

    QApplication::clipboard()->setImage(pasted);
    action->aEinfuegenExecute(nullptr);
    EXPECT_TRUE(item->isEnabled());
    ASSERT_EQ(scripted->asked.size(), 1) << "the file to save it to";
    EXPECT_EQ(box.picture().size(), old.size()) << "a cancelled dialog takes the paste back";
    EXPECT_TRUE(services->calls.isEmpty());

    scripted->texts << file(QStringLiteral("pasted"));
    action->Paste();
    EXPECT_EQ(QImageReader(file(QStringLiteral("pasted.bmp"))).size(), pasted.size());
    EXPECT_EQ(services->calls, QStringList {QStringLiteral("picture ") + file(QStringLiteral("pasted.bmp"))});
    EXPECT_FALSE(action->whileCopyPaste);
}

TEST_F(ActionCommands, TheLastCalibrationIsNeverDeleted)
{
    twZoomObject *zoom = project->ZoomObj();
    // Room i belongs to stretch i.
    while (zoom->StretchParamsCount() < project->RoomCount())
        zoom->AddEmptyStretchParams();
    ASSERT_EQ(project->RoomCount(), 1);
    const int stretches = zoom->StretchParamsCount();
    EXPECT_FALSE(action->KalibrierungLoeschen(0));
    EXPECT_EQ(project->RoomCount(), 1);
    EXPECT_EQ(zoom->StretchParamsCount(), stretches);

    action->neueKalibrierungErstellen();
    ASSERT_EQ(project->RoomCount(), 2);
    ASSERT_EQ(zoom->StretchParamsCount(), stretches + 1);
    const MStretchParams made = zoom->StretchParamsByIndex(stretches);
    EXPECT_EQ(project->GetRoom(1)->GUID(), made.GUID);
    EXPECT_FALSE(made.GUID.isNull());
    EXPECT_EQ(project->GetRoomName(1), QStringLiteral("Raum2"));
    EXPECT_TRUE(IsStartPicturePath(GetStretchPicturename(made)));
    EXPECT_TRUE(IsStartPicturePath(GetStretchSourcePicture(made)));

    EXPECT_FALSE(action->KalibrierungLoeschen(2));
    EXPECT_FALSE(action->KalibrierungLoeschen(-1));
    EXPECT_TRUE(action->KalibrierungLoeschen(0));
    EXPECT_EQ(project->RoomCount(), 1);
    EXPECT_EQ(zoom->StretchParamsCount(), stretches);
    EXPECT_EQ(project->GetRoom(0)->GUID(), made.GUID) << "the other calibration stays";
    EXPECT_FALSE(action->KalibrierungLoeschen(0));
}

TEST_F(ActionCommands, ASetCalibrationCopiesTheCurrentSourcePictureAndDirection)
{
    twZoomObject *zoom = project->ZoomObj();
    MStretchParams current = zoom->StretchParams();
    SetStretchSourcePicture(current, file(QStringLiteral("house.jpg")));
    current.Richtung.Richtung = QStringLiteral("SW");
    current.KalibName = QStringLiteral("old");
    zoom->setStretchParams(current);

    action->neueKalibrierungSetzen(true);
    MStretchParams copy = zoom->StretchParamsByIndex(zoom->StretchParamsCount() - 1);
    EXPECT_EQ(GetStretchSourcePicture(copy), file(QStringLiteral("house.jpg")));
    EXPECT_TRUE(GetStretchPicturename(copy).isEmpty());
    EXPECT_EQ(copy.Richtung.Richtung, QStringLiteral("SW"));
    EXPECT_TRUE(copy.KalibName.isEmpty());

    action->neueKalibrierungSetzen(false);
    copy = zoom->StretchParamsByIndex(zoom->StretchParamsCount() - 1);
    EXPECT_TRUE(IsStartPicturePath(GetStretchSourcePicture(copy)));
    EXPECT_NE(copy.Richtung.Richtung, QStringLiteral("SW"));
}

// The picture of a view, loaded by the zoom object, has the action class
// check the view: a calibration without a width and a height above zero
// is switched off, everything else stays.
TEST_F(ActionCommands, ALoadedViewPictureSwitchesOffACalibrationWithoutWidthOrHeight)
{
    twZoomObject *zoom = project->ZoomObj();
    MZoomObjectLinks links = zoom->links();
    links.activeSurface = [this] { return facade.PaintBox(); };
    zoom->setLinks(std::move(links));
    const QString picture = file(QStringLiteral("view.png"));
    QImage grey(40, 30, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    ASSERT_TRUE(grey.save(picture));
    const struct
    {
        const char *name;
        double width, height;
        bool applied;
    } cases[] = {{"both", 400, 300, true}, {"no width", 0, 300, false}, {"no height", 400, 0, false},
        {"negative", -400, 300, false}};
    for (const auto &c : cases) {
        MStretchParams sp = zoom->StretchParams();
        SetStretchPicturename(sp, picture);
        sp.TransformMatrix = {{{2, 0, 10}, {0, 2, 20}, {0, 0, 0}}};
        sp.OBreite = c.width;
        sp.OHoehe = c.height;
        sp.KalibName = QString::fromLatin1(c.name);
        zoom->setStretchParams(sp);
        ASSERT_EQ(zoom->checkStretchPicture(), picture) << c.name;
        const MStretchParams after = zoom->StretchParams();
        EXPECT_EQ(HasTransformMatrix(after), c.applied) << c.name;
        EXPECT_EQ(after.OBreite, c.width) << c.name;
        EXPECT_EQ(after.KalibName, QString::fromLatin1(c.name));
    }
    // Without a matrix there is nothing to switch off.
    MStretchParams plain = zoom->StretchParams();
    ClearTransformMatrix(plain);
    plain.OBreite = 0;
    EXPECT_TRUE(ValidateStretchParams(plain));
}

TEST_F(ActionCommands, TheCommandLineLoadsAFileAndChoosesTheDatabaseEdition)
{
    const QString project = file(QStringLiteral("a.xml"));
    QFile(project).open(QIODevice::WriteOnly);
    struct LoadCase
    {
        QStringList parameters;
        bool loads;
    };
    const LoadCase loads[] = {
        {{}, false}, {{QStringLiteral("\"") + project + QStringLiteral("\"")}, true},
        {{QStringLiteral("ismdb=1"), project}, true},
        {{project, QStringLiteral("ismdb=1")}, false}, // only the last one counts
        {{file(QStringLiteral("missing.xml"))}, false}, {{dir.path()}, false}, // a folder is no file
    };
    for (const LoadCase &c : loads) {
        SCOPED_TRACE(c.parameters.join(u' ').toStdString());
        services->calls.clear();
        services->parameters = c.parameters;
        EXPECT_EQ(action->checkParams(), c.loads);
        EXPECT_EQ(
            services->calls, c.loads ? QStringList {QStringLiteral("load ") + project} : QStringList {});
    }

    struct EditionCase
    {
        QStringList parameters;
        bool cleanDatabase;
        bool edition;
    };
    const EditionCase editions[] = {
        {{}, true, true},
        {{QStringLiteral("ISMDB=0")}, true, false},
        {{QStringLiteral("/ismdb=TRUE")}, true, true},
        {{QStringLiteral("x"), QStringLiteral("ismdb=1"), QStringLiteral("ismdb=0")}, true, true},
        {{QStringLiteral("ismdb=yes")}, true, false},
        {{QStringLiteral("ismdb=1")}, false, false},
        {{}, false, false},
    };
    const QString clean = GetProgramFolderWithSlash() + QStringLiteral("PMclean.mdb");
    for (const EditionCase &c : editions) {
        SCOPED_TRACE(c.parameters.join(u' ').toStdString());
        QFile::remove(clean);
        if (c.cleanDatabase)
            QFile(clean).open(QIODevice::WriteOnly);
        services->parameters = c.parameters;
        EXPECT_EQ(action->isMDBVersion(), c.edition);
    }
}

TEST_F(ActionCommands, OpeningAProjectRefreshesOnlyWhenOneWasLoaded)
{
    GetSettings()->lglobalProgramSettings.RecentFilesCount = 0;
    EXPECT_TRUE(action->ProjektOeffnen(nullptr));
    GetSettings()->lglobalProgramSettings.RecentFilesCount = 4;
    services->projectLoads = false;
    EXPECT_FALSE(action->ProjektOeffnen(nullptr));
    EXPECT_EQ(services->calls,
        (QStringList {QStringLiteral("load project '' 1 1"), QStringLiteral("load project '' 0 1")}));
}

TEST_F(ActionCommands, TheStitcherIsLookedForInTheProgramFolder)
{
    RecordingRunnerGuard recorder;
    const QString folder = GetProgramFolderWithSlash();
    action->startStitcher();
    EXPECT_TRUE(recorder->calls.isEmpty()) << "without a stitcher nothing starts, silently";
    EXPECT_TRUE(scripted->asked.isEmpty());

    auto place = [&](const QString &name, bool executable) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    : QFile::ReadOwner | QFile::WriteOwner);
    };
    place(QStringLiteral("Stitcher_vx"), false);
    place(QStringLiteral("Stitcher_pq"), true);
    action->startStitcher();
    ASSERT_EQ(recorder->calls.size(), 1);
    EXPECT_EQ(recorder->calls[0].kind, MRecordingRunner::Call::Kind::Start);
    EXPECT_EQ(QFileInfo(recorder->calls[0].program).fileName(), QStringLiteral("Stitcher_pq"));
    EXPECT_TRUE(recorder->calls[0].arguments.isEmpty());
    EXPECT_EQ(QDir(recorder->calls[0].workingFolder), QDir(folder));

    place(QStringLiteral("Stitcher_vx"), true);
    action->startStitcher();
    ASSERT_EQ(recorder->calls.size(), 2);
    EXPECT_EQ(QFileInfo(recorder->calls[1].program).fileName(), QStringLiteral("Stitcher_vx"));
}

TEST_F(ActionCommands, TheManualOpensOnlyAsAnExistingPdf)
{
    RecordingRunnerGuard recorder;
    const QString manual = GetSettings()->GetManual();
    action->ShowManual();
    EXPECT_TRUE(recorder->calls.isEmpty());
    EXPECT_EQ(
        scripted->messages(), QStringList {QStringLiteral("Das PDF-Handbuch konnte nicht gefunden werden!")});

    scripted->asked.clear();
    QDir().mkpath(QFileInfo(manual).path());
    QFile(manual).open(QIODevice::WriteOnly);
    action->ShowManual();
    ASSERT_EQ(recorder->calls.size(), 1);
    EXPECT_EQ(recorder->calls[0].kind, MRecordingRunner::Call::Kind::Open);
    EXPECT_EQ(QUrl(recorder->calls[0].program).toLocalFile(), QFileInfo(manual).absoluteFilePath());
    EXPECT_TRUE(scripted->asked.isEmpty());

    recorder->answer = false;
    action->ShowManual();
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(
        scripted->messages()[0].startsWith(QStringLiteral("Die Anzeige und der Druck des Quiro Handbuches")));
}

TEST_F(ActionCommands, TheHomePageOpensOnlyWebAddresses)
{
    RecordingRunnerGuard recorder;
    GetSettings()->lglobalProgramSettings.HomePage = QStringLiteral("https://home.example/start");
    struct Case
    {
        QString address;
        QString opened; // empty: nothing
    };
    const Case cases[] = {
        {QStringLiteral("https://example.org/a?b=1"), QStringLiteral("https://example.org/a?b=1")},
        {QStringLiteral("HTTP://example.org"), QStringLiteral("http://example.org")},
        {QString(), QStringLiteral("https://home.example/start")},
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("/usr/bin/xterm"), QString()},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("ftp://example.org"), QString()},
        {QStringLiteral("https://"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        recorder->calls.clear();
        action->showHomepage(nullptr, c.address);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(recorder->calls.isEmpty());
        } else {
            ASSERT_EQ(recorder->calls.size(), 1);
            EXPECT_EQ(recorder->calls[0].kind, MRecordingRunner::Call::Kind::Open);
            EXPECT_EQ(recorder->calls[0].program, c.opened);
        }
    }
}

TEST_F(ActionCommands, ScanningReportsThatThereIsNoPictureSource)
{
    EXPECT_FALSE(action->AcquireSource());
    EXPECT_FALSE(action->AcquireScan());
    EXPECT_EQ(scripted->messages(), QStringList(2, QStringLiteral("Keine Bildquelle gefunden!")));
}

} // namespace

namespace {

struct MoveCardFrontEnd : FrontEndLog
{
    void SetMoveCardTo(bool bEnabled) override { modes.append(bEnabled); }
    QList<bool> modes;
};

} // namespace

TEST_F(ActionCommands, DisplayModesAboveTwoSmoothTheBitmapsAndTheMoveCardModeReachesTheFrontEnd)
{
    TImageEnVect &box = *facade.PaintBox();
    // A black diagonal on white: drawn hard-edged it has no grey pixel.
    QImage white(100, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    box.setPicture(white);
    box.resize(100, 100);
    box.setZoom(100);
    CommonStructs::MLinie line;
    InitLinie(line);
    line.p1 = MPunktXY(10, 10);
    line.p2 = MPunktXY(90, 60);
    for (MPunkt *p : {&line.p1, &line.p2})
        project->ZoomObj()->zoom2global(*p);
    facade.Add(&drawn, line);
    const auto pixels = [&box](int low, int high) {
        const QImage shot = box.renderView();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const int g = qGray(shot.pixel(x, y)); g >= low && g <= high)
                    ++n;
        return n;
    };
    const auto greyPixels = [&pixels] { return pixels(21, 234); };
    ASSERT_GT(pixels(0, 20), 40) << "the line is drawn";
    ASSERT_EQ(greyPixels(), 0) << "a new surface draws its vectors without smoothing";

    struct Case
    {
        int mode;
        bool smoothed;
    } cases[] = {{0, false}, {2, false}, {3, true}, {1, false}};
    for (const Case &c : cases) {
        action->setDisplayMode(c.mode, false);
        EXPECT_EQ(box.LBitmapAntialiazeMode, c.smoothed) << c.mode;
        // Every display mode smooths lines and texts.
        EXPECT_TRUE(box.LVectorAntialiazeMode) << c.mode;
        EXPECT_GT(greyPixels(), 20) << c.mode;
    }

    auto *fe = static_cast<MoveCardFrontEnd *>(InstallFrontEnd(std::make_unique<MoveCardFrontEnd>()));
    frontEnd = fe;
    action->SetMoveCardTo(true);
    action->SetMoveCardTo(false);
    EXPECT_EQ(fe->modes, (QList<bool> {true, false}));
}
