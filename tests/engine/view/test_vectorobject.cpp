#include "engine/view/PolygonHashtableEntry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::vector<PIEVObject> contents(const TPolygonHashtableEntry &bucket)
{
    std::vector<PIEVObject> result;
    for (int i = 0; i < bucket.Count(); ++i)
        result.push_back(bucket.Item(i));
    return result;
}

} // namespace

TEST(PolygonBucket, InsertedObjectsStandInFrontInTheirOrder)
{
    std::array<TIEVObject, 4> objects;
    TIEVObject *A = &objects[0], *H1 = &objects[1], *H2 = &objects[2], *B = &objects[3];
    TPolygonHashtableEntry bucket;
    bucket.insert(A);
    bucket.add(H1);
    bucket.add(H2);
    bucket.insert(B);
    EXPECT_EQ(contents(bucket), (std::vector<PIEVObject> {A, B, H2, H1}));
}

TEST(PolygonBucket, StorageGrowsInStepsAndSurvivesClear)
{
    std::array<TIEVObject, 50> objects;
    TPolygonHashtableEntry bucket;
    EXPECT_EQ(bucket.StorageSize(), 25);
    EXPECT_EQ(bucket.Count(), 0);
    for (int i = 0; i < 30; ++i)
        bucket.add(&objects[i]);
    EXPECT_EQ(bucket.Count(), 30);
    EXPECT_EQ(bucket.StorageSize(), 50);
    bucket.clear();
    EXPECT_EQ(bucket.Count(), 0);
    for (auto &object : objects)
        bucket.add(&object);
    EXPECT_EQ(bucket.StorageSize(), 50);
    EXPECT_EQ(bucket.Item(49), &objects[49]);
    EXPECT_THROW(bucket.Item(50), std::out_of_range);
    EXPECT_THROW(bucket.Item(-1), std::out_of_range);
    // After clear insertion starts at the front again.
    bucket.clear();
    bucket.add(&objects[1]);
    bucket.insert(&objects[2]);
    EXPECT_EQ(bucket.Item(0), &objects[2]);
    EXPECT_EQ(bucket.Item(1), &objects[1]);
}

TEST(RegionList, HandsOutCopies)
{
    TRegionList list;
    MRegionDrawItem item;
    item.region = QRegion(0, 0, 4, 4);
    item.BitmapIdx = 3;
    list.add(item);
    MRegionDrawItem copy = list.Item(0);
    copy.BitmapIdx = 9;
    EXPECT_EQ(list.Item(0).BitmapIdx, 3);
    EXPECT_EQ(list.Item(0).region, QRegion(0, 0, 4, 4));
}

TEST(VectorObject, ClearObjectRecordKeepsTheParameters)
{
    TIEVObject obj;
    obj.Koords.PolyPoints = {{1, 2}, {3, 4}};
    obj.ObjStyle.TextFormat = QStringList {QStringLiteral("b")};
    obj.Obj_UserData.UserData = QByteArray("x");
    obj.Obj_UserData.UserDataLength = 1;
    obj.control.BitmapIdx = 4;
    obj.control.ID = 12;
    obj.control.Name = QByteArray("name");
    obj.kvoParams.DrawOrder = 1022;
    ClearObjectRecord(obj);
    EXPECT_TRUE(obj.Koords.PolyPoints.empty());
    EXPECT_FALSE(obj.ObjStyle.TextFormat);
    EXPECT_FALSE(obj.Obj_UserData.UserData);
    EXPECT_EQ(obj.Obj_UserData.UserDataLength, 0);
    ASSERT_TRUE(obj.softShadow);
    EXPECT_FALSE(obj.softShadow->Enabled);
    EXPECT_EQ(obj.control.BitmapIdx, -1);
    EXPECT_EQ(obj.control.ID, -1);
    EXPECT_FALSE(obj.control.Name);
    EXPECT_EQ(obj.extendedObject, nullptr);
    EXPECT_EQ(obj.kvoParams.DrawOrder, 1022);
    // An existing shadow is kept.
    obj.softShadow->Radius = 2.5;
    ClearObjectRecord(obj);
    EXPECT_EQ(obj.softShadow->Radius, 2.5);
}
