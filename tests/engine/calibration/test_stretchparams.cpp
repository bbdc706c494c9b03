#include "engine/calibration/StretchParams.h"

#include "common/records/Records.h"
#include "common/xml/VxXmlArchive.h"
#include "support/QtTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

TEST(StretchParams, NullGuidsAreNotWrittenAndMakeTheLoadFalse)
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
    EXPECT_FALSE(loadFromProject(xml, read));
    EXPECT_EQ(read.OHoehe, 250.5); // the rest is read all the same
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
