#include "engine/view/ZoomObject.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class StretchViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        zoom = std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500));
    }
    void TearDown() override { FreeSettings(); }

    // Views named by their index, so moves in the list show.
    void makeViews(int count)
    {
        zoom->SetNrofStretchViews(count);
        for (int i = 0; i < count; ++i) {
            MStretchParams sp = zoom->StretchParamsByIndex(i);
            sp.KalibName = QString::number(i);
            sp.GUID = QUuid::createUuid();
            zoom->setStretchParam(i, sp);
        }
    }
    QString currentName() { return zoom->StretchParams().KalibName; }
    void calibrate(double Breite = 100, double Hoehe = 50)
    {
        zoom->ApplyStretch(MPunktXY(0, 0), MPunktXY(200, 10), MPunktXY(190, 120), MPunktXY(5, 100), Breite,
            Hoehe, QStringLiteral("c"), MCalibrationMethod::CalibrationMethodByRectangle,
            MCalibrationByValue::calBy2Values);
    }

    std::unique_ptr<twZoomObject> zoom;
};

} // namespace

TEST_F(StretchViewsTest, ResetLeavesOneEmptyViewWithANewGuidAndTheOldPictures)
{
    EXPECT_EQ(zoom->StretchParamsCount(), 1);
    EXPECT_FALSE(zoom->StretchParams().GUID.isNull());
    zoom->setSourcePicture(QStringLiteral("/p/source.jpg"));
    zoom->setPicture(QStringLiteral("/p/shown.jpg"));
    calibrate();
    zoom->AddStretchview();
    const QUuid before = zoom->StretchParamsByIndex(0).GUID;

    zoom->StretchReset();
    EXPECT_EQ(zoom->StretchParamsCount(), 1);
    EXPECT_EQ(zoom->StretchIndex(), 0);
    EXPECT_EQ(zoom->BaseStretchIndex(), 0);
    const MStretchParams sp = zoom->StretchParams();
    EXPECT_NE(sp.GUID, before);
    EXPECT_FALSE(HasTransformMatrix(sp));
    EXPECT_EQ(sp.KalibName, QString());
    EXPECT_EQ(sp.SourcePicture.FilePath, QStringLiteral("/p/source.jpg"));
    EXPECT_EQ(sp.Picturename.FilePath, QStringLiteral("/p/shown.jpg"));

    zoom->StretchClear();
    EXPECT_TRUE(zoom->StretchParams().Picturename.FilePath.isEmpty());
    EXPECT_TRUE(zoom->StretchParams().Picturename.FileGUID.isNull());
}

TEST_F(StretchViewsTest, DeletingMovesLaterViewsDownAndKeepsTheCurrentOne)
{
    struct Case
    {
        int count, current, deleted;
        int countAfter;
        QString currentAfter;
    };
    const Case cases[] = {
        {3, 2, 0, 2, "2"}, // a view before the current one
        {3, 0, 2, 2, "0"}, // a view after it
        {3, 2, 2, 2, "1"}, // the current last view: clamped
        {3, 1, 5, 3, "1"}, // out of range: nothing
        {3, 1, -1, 3, "1"}, {1, 0, 0, 1, "0"}, // the only view stays
    };
    for (const Case &c : cases) {
        makeViews(c.count);
        zoom->setStretchIndex(c.current);
        zoom->DeleteStretchview(c.deleted);
        EXPECT_EQ(zoom->StretchParamsCount(), c.countAfter) << c.count << c.current << c.deleted;
        EXPECT_EQ(currentName(), c.currentAfter) << c.count << c.current << c.deleted;
    }
    makeViews(3);
    zoom->setStretchIndex(2);
    zoom->DeleteStretchview(0);
    EXPECT_EQ(zoom->StretchIndex(), 1);
}

TEST_F(StretchViewsTest, AssigningAViewGrowsTheListAndMarksItAloneAsWorking)
{
    makeViews(2);
    zoom->AssignStretchview(5);
    EXPECT_EQ(zoom->StretchParamsCount(), 6);
    EXPECT_EQ(zoom->StretchIndex(), 5);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(zoom->IsWorkingStretch(i), i == 5) << i;

    const QUuid second = zoom->StretchParamsByIndex(1).GUID;
    zoom->AssignStretchviewByGUID(second);
    EXPECT_EQ(zoom->StretchIndex(), 1);
    EXPECT_TRUE(zoom->IsWorkingStretch(1));
    EXPECT_FALSE(zoom->IsWorkingStretch(5));
    zoom->AssignStretchviewByGUID(QUuid::createUuid());
    EXPECT_EQ(zoom->StretchIndex(), 1);

    // Reading the current view grows the list too.
    zoom->setStretchIndex(7);
    EXPECT_EQ(zoom->StretchParams().KalibName, QString());
    EXPECT_EQ(zoom->StretchParamsCount(), 8);
}

TEST_F(StretchViewsTest, AddingCyclingAndCopyingViews)
{
    zoom->setPicture(QStringLiteral("/p/a.jpg"));
    zoom->AddStretchview();
    EXPECT_EQ(zoom->StretchParamsCount(), 2);
    EXPECT_EQ(zoom->StretchIndex(), 1);
    EXPECT_EQ(zoom->StretchParams().Picturename.FilePath, QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(zoom->AddEmptyStretchParams(), 2);
    EXPECT_EQ(zoom->StretchIndex(), 1);

    zoom->nextStretchview();
    EXPECT_EQ(zoom->StretchIndex(), 2);
    zoom->nextStretchview();
    EXPECT_EQ(zoom->StretchIndex(), 0);

    makeViews(3);
    EXPECT_TRUE(zoom->CopyStretchParamsFromTo(0, 2));
    EXPECT_EQ(zoom->StretchParamsByIndex(2).KalibName, QStringLiteral("0"));
    EXPECT_FALSE(zoom->CopyStretchParamsFromTo(0, 3));
    EXPECT_FALSE(zoom->CopyStretchParamsFromTo(3, 0));

    const QUuid building = QUuid::createUuid();
    zoom->setBuidlingGUID(1, building);
    zoom->setBuidlingGUID(9, QUuid::createUuid());
    EXPECT_EQ(zoom->StretchParamsByIndex(1).BuildingGUID, building);
}

TEST_F(StretchViewsTest, NamesAndUniqueLengthTexts)
{
    makeViews(3);
    EXPECT_EQ(zoom->UniqueStretchName(QString()), QStringLiteral("Kalibrierung 3"));
    EXPECT_EQ(zoom->UniqueStretchName(QStringLiteral("Wand")), QStringLiteral("Wand 3"));

    for (int i = 0; i < 3; ++i) {
        MStretchParams sp = zoom->StretchParamsByIndex(i);
        sp.OBreite = 100;
        sp.OHoehe = i == 1 ? 250 : 0;
        zoom->setStretchParam(i, sp);
    }
    QStringList texts;
    zoom->GetStretchParamsUniqueValues(texts);
    EXPECT_EQ(texts.size(), 2);
}

TEST_F(StretchViewsTest, AppliedTestsDisablingAndTheWayBackToOneUncalibratedView)
{
    zoom->setPicture(QStringLiteral("/p/a.jpg"));
    EXPECT_FALSE(zoom->IsStretchApplied());
    EXPECT_FALSE(zoom->isPictureStretchApplied(QStringLiteral("/p/a.jpg")));
    calibrate();
    EXPECT_TRUE(zoom->IsStretchApplied());
    EXPECT_TRUE(zoom->isPictureStretchApplied(QStringLiteral("/p/a.jpg")));
    EXPECT_FALSE(zoom->isPictureStretchApplied(QStringLiteral("/p/A.jpg")));

    zoom->SetStretchDisabled();
    EXPECT_FALSE(zoom->IsStretchApplied());
    EXPECT_EQ(zoom->StretchParams().OBreite, 100);

    const QUuid building = QUuid::createUuid();
    MZoomObjectLinks links;
    links.currentBuildingGUID = [building] { return building; };
    zoom->setLinks(links);
    calibrate();
    EXPECT_EQ(zoom->StretchParams().BuildingGUID, building);
    zoom->AddStretchview();
    zoom->ApplyNonStretch();
    EXPECT_EQ(zoom->StretchParamsCount(), 1);
    EXPECT_EQ(zoom->StretchIndex(), 0);
    const MStretchParams sp = zoom->StretchParams();
    EXPECT_FALSE(HasTransformMatrix(sp));
    EXPECT_EQ(sp.OBreite, 0);
    EXPECT_EQ(sp.Picturename.FilePath, QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(sp.BuildingGUID, building);
}

TEST_F(StretchViewsTest, TransformCarriesAPointFromOneViewToAnother)
{
    calibrate(100, 50);
    const QUuid first = zoom->StretchParams().GUID;
    zoom->AddStretchview();
    MStretchParams sp = zoom->StretchParams();
    sp.GUID = QUuid::createUuid();
    zoom->setStretchParams(sp);
    calibrate(200, 100);
    const QUuid second = zoom->StretchParams().GUID;

    // The first view's world point, seen in the picture, read in the second.
    MPunkt wp = MPunktXY(30, 20);
    MPunkt expected = wp;
    zoom->AssignStretchviewByGUID(first);
    zoom->global2zoom(expected);
    zoom->AssignStretchviewByGUID(second);
    zoom->zoom2global(expected);

    zoom->AssignStretchview(0);
    EXPECT_TRUE(zoom->Transform(wp, first, second));
    EXPECT_NEAR(wp.x, expected.x, 1e-9);
    EXPECT_NEAR(wp.y, expected.y, 1e-9);
    EXPECT_NEAR(wp.x, 60, 1e-6);
    EXPECT_NEAR(wp.y, 40, 1e-6);
    EXPECT_EQ(zoom->StretchParams().GUID, second);

    MPunkt same = MPunktXY(1, 2);
    EXPECT_TRUE(zoom->Transform(same, first, first));
    EXPECT_EQ(same.x, 1);
}

TEST_F(StretchViewsTest, InclinationsOfSeveralViewsFollowTheBaseView)
{
    calibrate();
    const MStretchParams base = zoom->StretchParams();
    EXPECT_TRUE(base.bBaseAddiction);
    EXPECT_EQ(base.dAddictionOfBase, 90);
    EXPECT_EQ(base.dAddictionOfAreaToBase, 90);

    zoom->AddStretchview();
    zoom->ApplyStretch(MPunktXY(0, 0), MPunktXY(300, 0), MPunktXY(300, 100), MPunktXY(0, 100), 300, 100,
        QString(), MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    const MStretchParams headOn = zoom->StretchParams();
    EXPECT_FALSE(headOn.bBaseAddiction);
    EXPECT_EQ(headOn.dAddictionOfCameraToArea, 90);
    const MStretchParams baseAfter = zoom->StretchParamsByIndex(0);
    EXPECT_DOUBLE_EQ(
        headOn.dAddictionOfAreaToBase, baseAfter.dAddictionOfBase - baseAfter.dAddictionOfCameraToArea + 90);
}

namespace {

class PictureActions : public twActionClass
{
public:
    void NewStretchPictureLoaded(const QString &file) override { loaded.append(file); }
    QStringList loaded;
};

} // namespace

TEST_F(StretchViewsTest, CheckStretchPictureLoadsTheFirstPictureFoundIntoTheSurface)
{
    QTemporaryDir project, elsewhere;
    ASSERT_TRUE(project.isValid() && elsewhere.isValid());
    auto picture = [](const QString &path, int width) {
        QImage image(width, 30, QImage::Format_RGB888);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(path, "PNG"));
    };
    const QString source = elsewhere.filePath("source.png");
    const QString shown = elsewhere.filePath("shown.png");
    picture(source, 40);
    picture(shown, 50);

    TImageEnVect surface;
    auto *actions = static_cast<PictureActions *>(InstallActionClass(std::make_unique<PictureActions>()));
    MZoomObjectLinks links;
    links.activeSurface = [&surface] { return &surface; };
    links.projectFolder = [&project] { return project.path(); };
    zoom->setLinks(links);
    zoom->setPictureSizeProvider(std::make_unique<twSurfacePictureSize>(&surface));

    MStretchParams sp = zoom->StretchParams();
    sp.SourcePicture.FilePath = source;
    // Stored by the Windows edition: a backslash path that is not here.
    sp.Picturename.FilePath = QStringLiteral("C:\\Bilder\\shown.png");
    zoom->setStretchParams(sp);
    // Neither file is in the project folder: the source picture's path.
    EXPECT_EQ(zoom->checkStretchPicture(), source);
    EXPECT_EQ(surface.pictureWidth(), 40);
    EXPECT_EQ(zoom->BildMax().x, 40);

    // Moved with the project: the picture's file name in the project folder.
    picture(project.filePath("shown.png"), 60);
    EXPECT_EQ(zoom->checkStretchPicture(), QDir(project.path()).filePath("shown.png"));
    EXPECT_EQ(surface.pictureWidth(), 60);
    EXPECT_EQ(actions->loaded.size(), 2);

    // Nothing there: nothing happens.
    QFile::remove(project.filePath("shown.png"));
    sp.SourcePicture.FilePath = elsewhere.filePath("gone.png");
    sp.Picturename.FilePath = elsewhere.filePath("gone too.png");
    zoom->setStretchParams(sp);
    EXPECT_EQ(zoom->checkStretchPicture(), QString());
    EXPECT_EQ(surface.pictureWidth(), 60);
    EXPECT_EQ(actions->loaded.size(), 2);
    FreeActionClass();
}

TEST_F(StretchViewsTest, ApplyingWithReferenceLinesKeepsThemAndTheLength)
{
    const MPunkt c[4] = {MPunktXY(0, 0), MPunktXY(200, 10), MPunktXY(190, 120), MPunktXY(5, 100)};
    zoom->ApplyStretch(c[0], c[1], c[2], c[3], MPunktXY(1, 2), MPunktXY(3, 4), MPunktXY(5, 6), MPunktXY(7, 8),
        MPunktXY(9, 10), MPunktXY(11, 12), 100, 50, 75, QStringLiteral("lines"),
        MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calByScale);
    const MStretchParams sp = zoom->StretchParams();
    EXPECT_EQ(zoom->LastError, MFehler::errNone);
    EXPECT_EQ(sp.OLaenge, 75);
    EXPECT_EQ(sp.BreiteP2.x, 3);
    EXPECT_EQ(sp.HoeheP1.y, 6);
    EXPECT_EQ(sp.DiaP2.x, 11);
    EXPECT_EQ(sp.CalibrationMethod, int(MCalibrationMethod::CalibrationMethodByGrid));
    EXPECT_EQ(sp.CalibrationByValueMethod, MCalibrationByValue::calByScale);
    EXPECT_EQ(sp.KalibName, QStringLiteral("lines"));
    EXPECT_TRUE(sp.IsFP1 && sp.IsFP2);

    // Bad sizes leave the lines as they were.
    zoom->ApplyStretch(c[0], c[1], c[2], c[3], MPunktNull, MPunktNull, MPunktNull, MPunktNull, MPunktNull,
        MPunktNull, 0, 50, 10, QString(), MCalibrationMethod::CalibrationMethodByGrid,
        MCalibrationByValue::calByScale);
    EXPECT_EQ(zoom->LastError, MFehler::errBadParams);
    EXPECT_EQ(zoom->StretchParams().OLaenge, 75);
}

// The lengths typed for reference lines are theirs: the view's corners
// become the rectangle the lines span, whatever quadrilateral was given,
// and a second application with those corners keeps them.
TEST_F(StretchViewsTest, ReferenceLinesMeasureTheirLengthsInEveryDirection)
{
    const auto distance = [this](MPunkt a, MPunkt b) {
        zoom->RecalcStretch(a);
        zoom->RecalcStretch(b);
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    const struct Case
    {
        const char *name;
        MPunkt c[4];
        MPunkt w1, w2, h1, h2, probe1, probe2;
        double Breite, Hoehe, probeLength;
    } cases[] = {
        // The scale line (0,0)-(300,400) given as 1000 cm on the whole
        // picture: 600 x 800 cm along its legs, 2 cm per pixel.
        {"scale line on the whole picture", {MPunktXY(0, 0), MPunktXY(799, 0), MPunktXY(799, 599), MPunktXY(0, 599)},
            MPunktXY(0, 0), MPunktXY(300, 0), MPunktXY(0, 0), MPunktXY(0, 400), MPunktXY(0, 0), MPunktXY(300, 400),
            600, 800, 1000},
        // Short reference lines inside a perspective grid: a third of each
        // side (the grid's own sides would be 3 x as long).
        {"short lines in a perspective grid",
            {MPunktXY(100, 100), MPunktXY(700, 140), MPunktXY(650, 520), MPunktXY(130, 480)}, MPunkt {},
            MPunkt {}, MPunkt {}, MPunkt {}, MPunkt {}, MPunkt {}, 100, 50, 100},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        MPunkt w1 = k.w1, w2 = k.w2, h1 = k.h1, h2 = k.h2, q1 = k.probe1, q2 = k.probe2;
        if (MPunktEquals(w1, w2)) {
            // Picture points a third and two thirds along the grid's sides,
            // through a transform of the grid itself.
            zoom->ApplyStretch(k.c[0], k.c[1], k.c[2], k.c[3], 3 * k.Breite, 3 * k.Hoehe, QString(),
                MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calBy2Values);
            auto at = [this](double x, double y) {
                MPunkt p = MPunktAdd(zoom->currentStretchParams().Offset, MPunktXY(x, y));
                zoom->CalcStretch(p);
                return p;
            };
            w1 = at(k.Breite, 0);
            w2 = at(2 * k.Breite, 0);
            h1 = at(0, k.Hoehe);
            h2 = at(0, 2 * k.Hoehe);
            q1 = at(k.Breite, k.Hoehe);
            q2 = at(2 * k.Breite, k.Hoehe);
        }
        zoom->ApplyStretch(k.c[0], k.c[1], k.c[2], k.c[3], w1, w2, h1, h2, MPunkt {}, MPunkt {}, k.Breite,
            k.Hoehe, k.probeLength, QString(), MCalibrationMethod::CalibrationMethodByGrid,
            MCalibrationByValue::calByScale);
        ASSERT_EQ(zoom->LastError, MFehler::errNone);
        EXPECT_NEAR(distance(w1, w2), k.Breite, 1e-6 * k.Breite);
        EXPECT_NEAR(distance(h1, h2), k.Hoehe, 1e-6 * k.Hoehe);
        EXPECT_NEAR(distance(q1, q2), k.probeLength, 1e-6 * k.probeLength);

        const MStretchParams first = zoom->currentStretchParams();
        zoom->ApplyStretch(first.p1, first.p2, first.p3, first.P4, w1, w2, h1, h2, MPunkt {}, MPunkt {},
            k.Breite, k.Hoehe, k.probeLength, QString(), MCalibrationMethod::CalibrationMethodByGrid,
            MCalibrationByValue::calByScale);
        const MStretchParams again = zoom->currentStretchParams();
        const auto same = [](const MPunkt &a, const MPunkt &b) { return a.x == b.x && a.y == b.y; };
        EXPECT_TRUE(same(again.p1, first.p1) && same(again.p2, first.p2) && same(again.p3, first.p3)
            && same(again.P4, first.P4));
    }
}

TEST_F(StretchViewsTest, NewBackgroundPictureTakesTheChosenFileIntoTheCurrentViewOnly)
{
    makeViews(2);
    zoom->setBildname(0, QStringLiteral("/p/first.jpg"));
    zoom->setBildname(1, QStringLiteral("/p/second.jpg"));
    zoom->AssignStretchview(1);
    ScriptedPromptGuard guard;
    guard->texts = {QStringLiteral("/p/new.png")};

    zoom->setNewBackgroundPicture();
    EXPECT_EQ(GetStretchPicturename(zoom->StretchParamsByIndex(1)), QStringLiteral("/p/new.png"));
    EXPECT_EQ(GetStretchPicturename(zoom->StretchParamsByIndex(0)), QStringLiteral("/p/first.jpg"));
    ASSERT_EQ(guard->asked.size(), 1);
    EXPECT_EQ(guard->asked[0].kind, MScriptedPrompt::Asked::Kind::File);

    // Cancelled: nothing changes.
    const MStretchParams before = zoom->StretchParams();
    zoom->setNewBackgroundPicture();
    EXPECT_EQ(guard->asked.size(), 2);
    EXPECT_EQ(GetStretchPicturename(zoom->StretchParams()), QStringLiteral("/p/new.png"));
    EXPECT_EQ(zoom->StretchParams().Picturename.FileGUID, before.Picturename.FileGUID);
    EXPECT_EQ(zoom->StretchParamsCount(), 2);
    EXPECT_EQ(zoom->StretchIndex(), 1);
}

TEST_F(StretchViewsTest, AQuadrangleThatCannotBeACalibrationIsRefused)
{
    calibrate();
    const MStretchParams before = zoom->StretchParams();
    const struct
    {
        const char *name;
        MPunkt c[4];
    } cases[] = {
        {"three corners on a line", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(200, 0), MPunktXY(0, 100)}},
        {"two corners in one place", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 0), MPunktXY(0, 100)}},
        {"crossing sides", {MPunktXY(0, 0), MPunktXY(100, 100), MPunktXY(100, 0), MPunktXY(0, 100)}},
        {"a dent", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(30, 30), MPunktXY(0, 100)}},
    };
    for (const auto &c : cases) {
        zoom->ApplyStretch(c.c[0], c.c[1], c.c[2], c.c[3], 100, 50, QStringLiteral("bad"),
            MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
        EXPECT_EQ(zoom->LastError, MFehler::errBadParams) << c.name;
        // The view keeps its calibration.
        EXPECT_EQ(zoom->StretchParams().KalibName, before.KalibName) << c.name;
        EXPECT_TRUE(HasTransformMatrix(zoom->StretchParams())) << c.name;
    }
    // Either way round, a convex quadrangle is a calibration.
    zoom->ApplyStretch(MPunktXY(0, 100), MPunktXY(100, 100), MPunktXY(100, 0), MPunktXY(0, 0), 100, 50,
        QStringLiteral("mirrored"), MCalibrationMethod::CalibrationMethodByRectangle,
        MCalibrationByValue::calBy2Values);
    EXPECT_EQ(zoom->LastError, MFehler::errNone);
}
