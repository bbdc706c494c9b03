#include "engine/calibration/StretchParams.h"

#include "common/records/Records.h"
#include "common/xml/VxXmlArchive.h"
#include "support/QtTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

using vxstXMLarchive::MXmlArchive;

namespace {

MStretchParams filled()
{
    MStretchParams sp;
    SetStretchSourcePicture(sp, QStringLiteral("/pictures/house.jpg"));
    SetStretchExportedPicture(sp, QStringLiteral("/pictures/house_out.jpg"));
    sp.BuildingGUID = QUuid::createUuid();
    sp.GUID = QUuid::createUuid();
    sp.p1 = MPunktXYZ(1.5, -2.25, 0);
    sp.P4 = MPunktXYZ(1e-7, 123456789.125, 3);
    sp.DiaP2 = MPunktXY(7, 8);
    sp.CalibrationMethod = 0;
    sp.CalibrationByValueMethod = MCalibrationByValue::calBy1Value;
    sp.OBreite = 0;
    sp.OHoehe = 250.5;
    sp.OLaenge = 0;
    sp.KalibName = QString();
    sp.bActive = true;
    sp.Richtung.definiert = true;
    sp.Richtung.Richtung = QStringLiteral("NO");
    sp.Richtung.RichtungDbl = 0;
    sp.Richtung.Neigung = 0;
    return sp;
}

QString savedInProject(const MStretchParams &sp)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.LoadDomNode(QStringLiteral("<project/>")));
    SaveStretchParams(sp, archive);
    archive.writeElemOpen(u"after");
    archive.writeElemClose();
    return archive.Get_xml();
}

// Opens "stretchparams" below the root, loads it and closes it again.
bool loadFromProject(const QString &xml, MStretchParams &sp, bool *closedCleanly = nullptr)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(xml));
    EXPECT_TRUE(archive.readElemOpen(u"project"));
    EXPECT_TRUE(archive.readElemOpen(u"stretchparams"));
    const bool result = LoadStretchParams(sp, archive);
    archive.readElemClose();
    if (closedCleanly)
        *closedCleanly = archive.nextIsElemOpen(u"after");
    return result;
}

void expectSamePoint(const MPunkt &a, const MPunkt &b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

} // namespace

TEST(StretchParams, SaveAndLoadGiveBackEveryValue)
{
    const MStretchParams sp = filled();
    const QString xml = savedInProject(sp);
    MStretchParams read;
    read.OBreite = 99;
    bool closed = false;
    EXPECT_TRUE(loadFromProject(xml, read, &closed));
    EXPECT_TRUE(closed) << "the cursor is back where the caller had it";
    EXPECT_EQ(read.Picturename.FilePath, sp.Picturename.FilePath);
    EXPECT_EQ(read.Picturename.FileGUID, sp.Picturename.FileGUID);
    EXPECT_EQ(read.SourcePicture.FileGUID, sp.SourcePicture.FileGUID);
    EXPECT_EQ(read.ExportedPicture.FilePath, sp.ExportedPicture.FilePath);
    EXPECT_EQ(read.BuildingGUID, sp.BuildingGUID);
    EXPECT_EQ(read.GUID, sp.GUID);
    expectSamePoint(read.p1, sp.p1);
    expectSamePoint(read.P4, sp.P4);
    expectSamePoint(read.DiaP2, sp.DiaP2);
    EXPECT_EQ(read.CalibrationMethod, 0);
    EXPECT_EQ(read.CalibrationByValueMethod, MCalibrationByValue::calBy1Value);
    EXPECT_EQ(read.OBreite, 0);
    EXPECT_EQ(read.OHoehe, 250.5);
    EXPECT_TRUE(read.KalibName.isEmpty());
    EXPECT_TRUE(read.bActive);
    EXPECT_TRUE(read.Richtung.definiert);
    EXPECT_EQ(read.Richtung.Richtung, QStringLiteral("NO"));
    EXPECT_EQ(read.Richtung.Neigung, 0);
}

TEST(StretchParams, NullGuidsAreNotWrittenAndReadBackEmpty)
{
    MStretchParams sp = filled();
    sp.GUID = QUuid();
    sp.BuildingGUID = QUuid();
    sp.Richtung.definiert = false;
    const QString xml = savedInProject(sp);
    EXPECT_FALSE(xml.contains(QStringLiteral("BldgGUID")));
    EXPECT_FALSE(xml.contains(QStringLiteral("StrtchPrmGUID")));
    EXPECT_FALSE(xml.contains(QStringLiteral("spdir")));
    MStretchParams read;
    read.GUID = read.BuildingGUID = QUuid::createUuid();
    EXPECT_TRUE(loadFromProject(xml, read)) << "our own file is not a damaged one";
    EXPECT_TRUE(read.GUID.isNull());
    EXPECT_TRUE(read.BuildingGUID.isNull());
    EXPECT_EQ(read.OHoehe, 250.5);
    EXPECT_EQ(read.Picturename.FilePath, sp.Picturename.FilePath);
    EXPECT_FALSE(read.Richtung.definiert);
}

TEST(StretchParams, OlderFilesAndMissingValues)
{
    MStretchParams read;
    EXPECT_FALSE(loadFromProject(QStringLiteral("<project><stretchparams/><after/></project>"), read));

    bool closed = false;
    EXPECT_FALSE(loadFromProject(
        QStringLiteral(
            "<project><stretchparams name=\"old.jpg\" point1=\"1;2\" point2=\"3\" cal_pt_count=\"2\" "
            "constpoint2=\"4;5;6\"><spdir spdirneig=\"1.5\"/></stretchparams><after/></project>"),
        read, &closed));
    EXPECT_TRUE(closed);
    EXPECT_EQ(read.Picturename.FilePath, QStringLiteral("old.jpg"));
    EXPECT_FALSE(read.Picturename.FileGUID.isNull());
    expectSamePoint(read.p1, MPunktXY(1, 2));
    expectSamePoint(read.p2, MPunktXY(3, 0));
    EXPECT_EQ(read.CalibrationMethod, 1);
    EXPECT_EQ(read.CalibrationByValueMethod, MCalibrationByValue::calBy2Values);
    ASSERT_EQ(read.deprecatedOriginalPoints.size(), 2u);
    expectSamePoint(read.deprecatedOriginalPoints[0], MPunktNull);
    expectSamePoint(read.deprecatedOriginalPoints[1], MPunktXYZ(4, 5, 6));
    EXPECT_FALSE(read.Richtung.definiert); // no "spdirdef"
    EXPECT_EQ(read.Richtung.Neigung, 1.5);

    // The old point list is as long as the points present, whatever the
    // stored count says.
    const struct
    {
        const char *attributes;
        std::size_t size;
    } counts[] = {
        {"cal_pt_count=\"100000000\" constpoint3=\"3;3;3\"", 3},
        {"cal_pt_count=\"2147483647\"", 0},
        {"cal_pt_count=\"2\" constpoint1=\"1;1;1\" constpoint5=\"5;5;5\"", 1},
        {"cal_pt_count=\"-4\" constpoint1=\"1;1;1\"", 0},
    };
    for (const auto &c : counts) {
        MStretchParams damaged;
        loadFromProject(QStringLiteral("<project><stretchparams name=\"old.jpg\" %1/><after/></project>")
                            .arg(QLatin1String(c.attributes)),
            damaged);
        ASSERT_EQ(damaged.deprecatedOriginalPoints.size(), c.size) << c.attributes;
        if (c.size)
            expectSamePoint(damaged.deprecatedOriginalPoints.back(),
                MPunktXYZ(double(c.size), double(c.size), double(c.size)));
    }
}

TEST(StretchParams, PicturesMovedWithTheirFileAreFoundAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile picture(dir.filePath(QStringLiteral("house.jpg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    MXmlArchive archive;
    ASSERT_TRUE(
        archive.Set_xml(QStringLiteral("<e pic=\"C:\\old\\place\\house.jpg\" other=\"/nowhere/x.jpg\"/>")));
    archive.LastFilename = dir.filePath(QStringLiteral("project.xml"));
    ASSERT_TRUE(archive.readElemOpen(u"e"));
    MUniquePicture pic, other, missing;
    EXPECT_TRUE(LoadUniquePicture(pic, archive, QStringLiteral("pic")));
    EXPECT_EQ(pic.FilePath, dir.filePath(QStringLiteral("house.jpg")));
    EXPECT_TRUE(LoadUniquePicture(other, archive, QStringLiteral("other")));
    EXPECT_EQ(other.FilePath, QStringLiteral("/nowhere/x.jpg"));
    EXPECT_FALSE(LoadUniquePicture(missing, archive, QStringLiteral("none")));
    EXPECT_TRUE(missing.FileGUID.isNull());
}

TEST(StretchParams, PicturePathsAndTheirGuids)
{
    MStretchParams sp;
    SetStretchSourcePicture(sp, QStringLiteral("a.jpg"));
    const QUuid source = sp.SourcePicture.FileGUID, picture = sp.Picturename.FileGUID;
    EXPECT_FALSE(source.isNull());
    EXPECT_FALSE(picture.isNull());
    SetStretchSourcePicture(sp, QStringLiteral("a.jpg"));
    EXPECT_EQ(sp.SourcePicture.FileGUID, source);
    EXPECT_EQ(sp.Picturename.FileGUID, picture);
    SetStretchSourcePicture(sp, QStringLiteral("b.jpg"));
    EXPECT_NE(sp.SourcePicture.FileGUID, source);
    EXPECT_NE(sp.Picturename.FileGUID, picture);
    EXPECT_EQ(GetStretchPictureName(sp), QStringLiteral("b.jpg"));
    SetStretchSourcePicture(sp, QString());
    EXPECT_TRUE(sp.SourcePicture.FileGUID.isNull());
    EXPECT_TRUE(sp.Picturename.FileGUID.isNull());
    EXPECT_TRUE(GetStretchSourcePicture(sp).endsWith(QStringLiteral("start.jpg")));
    EXPECT_EQ(GetStretchPictureName(sp), GetStretchSourcePicture(sp));

    sp.TransformMatrix[2][1] = 0.5;
    EXPECT_TRUE(HasTransformMatrix(sp));
    sp.CalibrationMethod = 4;
    sp.GUID = QUuid::createUuid();
    ResetStretchParams(sp, false);
    EXPECT_FALSE(HasTransformMatrix(sp));
    EXPECT_EQ(sp.CalibrationMethod, 1);
    EXPECT_TRUE(sp.GUID.isNull());
}

TEST(StretchParams, PointTextsAndLines)
{
    expectSamePoint(StrToMPunkt(QStringLiteral("1;2")), MPunktXY(1, 2));
    expectSamePoint(StrToMPunkt(QStringLiteral("4,5")), MPunktXY(4.5, 0)); // no ";": only x
    expectSamePoint(StrToMPunkt(QStringLiteral("x;2;3")), MPunktXYZ(0, 2, 3));
    const MPunkt p = MPunktXYZ(0.1, -1e-9, 1e20);
    EXPECT_EQ(MPunktToStr(MPunktXYZ(1.5, -2, 0)), QStringLiteral("1.5;-2;0"));
    expectSamePoint(StrToMPunkt(MPunktToStr(p)), p);

    CommonStructs::MLinie line;
    line.boundingline = true;
    MakeLinie(MPunktNull, MPunktXYZ(2, 4, 6), line);
    expectSamePoint(line.MidPoint, MPunktXYZ(1, 2, 3));
    EXPECT_TRUE(line.boundingline);
}

// Every stored field with a value of its own, so that a field read into its
// neighbour shows; the fields that are recomputed on load come back reset.
TEST(StretchParams, EveryStoredFieldRoundTripsAndNothingElse)
{
    MStretchParams sp;
    SetStretchPicturename(sp, QStringLiteral("/p/rectified.jpg"));
    sp.SourcePicture = {QStringLiteral("/p/source.jpg"), QUuid::createUuid()};
    sp.ExportedPicture = {QStringLiteral("/p/export.jpg"), QUuid::createUuid()};
    MPunkt *points[] = {&sp.p1, &sp.p2, &sp.p3, &sp.P4, &sp.BreiteP1, &sp.BreiteP2, &sp.HoeheP1, &sp.HoeheP2,
        &sp.DiaP1, &sp.DiaP2};
    for (int i = 0; i < 10; ++i)
        *points[i] = MPunktXYZ(i + 0.125, -(i + 1) * 0.0625, i * 1e9); // exact in 15 digits
    sp.BuildingGUID = QUuid::createUuid();
    sp.GUID = QUuid::createUuid();
    sp.CalibrationMethod = 2;
    sp.CalibrationByValueMethod = MCalibrationByValue::calByStitcher;
    sp.OBreite = 512.25;
    sp.OHoehe = 1e-5;
    sp.OLaenge = 77.7;
    sp.KalibName = QStringLiteral("Süd \"Wand\" <1>");
    sp.bActive = true;
    sp.Richtung = {true, -12.5, QStringLiteral("SSW"), 202.5};
    // Not stored:
    sp.bBaseAddiction = sp.bVisible = sp.bWorking = sp.IsFP1 = sp.IsFP2 = true;
    sp.Offset = sp.Fluchtpunkt1 = sp.Fluchtpunkt2 = MPunktXY(3, 4);
    sp.dAddictionOfBase = sp.dAddictionOfCameraToArea = sp.dAddictionOfAreaToBase = 45;
    sp.TransformMatrix[0][0] = 2;

    MStretchParams read;
    ASSERT_TRUE(loadFromProject(savedInProject(sp), read));
    for (auto [a, b] :
        {std::pair {&sp.Picturename, &read.Picturename}, std::pair {&sp.SourcePicture, &read.SourcePicture},
            std::pair {&sp.ExportedPicture, &read.ExportedPicture}}) {
        EXPECT_EQ(b->FilePath, a->FilePath);
        EXPECT_EQ(b->FileGUID, a->FileGUID);
    }
    MPunkt *readPoints[] = {&read.p1, &read.p2, &read.p3, &read.P4, &read.BreiteP1, &read.BreiteP2,
        &read.HoeheP1, &read.HoeheP2, &read.DiaP1, &read.DiaP2};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        expectSamePoint(*readPoints[i], *points[i]);
    }
    EXPECT_EQ(read.BuildingGUID, sp.BuildingGUID);
    EXPECT_EQ(read.GUID, sp.GUID);
    EXPECT_EQ(read.CalibrationMethod, 2);
    EXPECT_EQ(read.CalibrationByValueMethod, MCalibrationByValue::calByStitcher);
    EXPECT_EQ(read.OBreite, 512.25);
    EXPECT_EQ(read.OHoehe, 1e-5);
    EXPECT_EQ(read.OLaenge, 77.7);
    EXPECT_EQ(read.KalibName, sp.KalibName);
    EXPECT_TRUE(read.bActive);
    EXPECT_TRUE(read.Richtung.definiert);
    EXPECT_EQ(read.Richtung.Neigung, -12.5);
    EXPECT_EQ(read.Richtung.Richtung, QStringLiteral("SSW"));
    EXPECT_EQ(read.Richtung.RichtungDbl, 202.5);

    EXPECT_FALSE(read.bBaseAddiction || read.bVisible || read.bWorking || read.IsFP1 || read.IsFP2);
    expectSamePoint(read.Offset, MPunktNull);
    expectSamePoint(read.Fluchtpunkt1, MPunktNull);
    EXPECT_EQ(read.dAddictionOfCameraToArea, 0);
    EXPECT_FALSE(HasTransformMatrix(read));
    EXPECT_TRUE(read.deprecatedOriginalPoints.empty());
}

TEST(StretchParams, ClearingTheMatrixKeepsEverythingElse)
{
    MStretchParams sp = filled();
    sp.IsFP1 = true;
    sp.Fluchtpunkt1 = MPunktXY(-5, 9);
    sp.dAddictionOfCameraToArea = 61.5;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            sp.TransformMatrix.fill({});
            sp.TransformMatrix[std::size_t(r)][std::size_t(c)] = -1e-300;
            EXPECT_TRUE(HasTransformMatrix(sp)) << r << c;
        }
    sp.TransformMatrix = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    const MStretchParams before = sp;
    ClearTransformMatrix(sp);
    EXPECT_FALSE(HasTransformMatrix(sp));
    for (const auto &row : sp.TransformMatrix)
        for (double v : row)
            EXPECT_EQ(v, 0);
    // The stored fields compared through the file, then those it leaves out.
    EXPECT_EQ(savedInProject(sp), savedInProject(before));
    EXPECT_TRUE(sp.IsFP1);
    expectSamePoint(sp.Fluchtpunkt1, before.Fluchtpunkt1);
    EXPECT_EQ(sp.dAddictionOfCameraToArea, 61.5);
    EXPECT_EQ(sp.Picturename.FileGUID, before.Picturename.FileGUID);
}
