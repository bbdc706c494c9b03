// Drag information: enter, leave and drop sequences over objects and layers.

#include "helpers/SurfaceFixture.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

using ViewKind = imageview::TIEVObjectKind;

namespace {

class DragFixture : public SurfaceFixture
{
public:
    DragFixture()
    {
        a = box(10, 10, 60, 60);
        b = box(40, 40, 90, 90);
        QImage layerImage(50, 50, QImage::Format_RGB32);
        layerImage.fill(Qt::gray);
        layer1 = surface.addLayer(layerImage, 100, 50);
        layer2 = surface.addLayer(layerImage, 120, 60);
        surface.DragObjectEnter = [this](const TDragInformation &i) { log << "enter " + name(i); };
        surface.DragObjectLeave = [this](const TDragInformation &i) { log << "leave " + name(i); };
        surface.DragObjectDrop = [this](const TDragInformation &i, int x, int y) {
            log << QStringLiteral("drop %1 at %2,%3").arg(name(i)).arg(x).arg(y);
        };
        surface.ObjectsDropped = [this](QObject *) { log << QStringLiteral("dropped"); };
    }

    int box(double x1, double y1, double x2, double y2)
    {
        const int h = surface.AddNewObject();
        surface.SetObjKind(h, ViewKind::iekBOX);
        surface.SetObjRect(h, x1, y1, x2, y2);
        surface.SetObjVisible(h, true);
        return h;
    }

    QString name(const TDragInformation &i) const
    {
        if (i.Kind == TIEVObjectKind::iekLAYERBITMAP) {
            EXPECT_EQ(i.ID, -1);
            for (int l = 0; l < surface.LayersCount(); ++l)
                if (surface.layer(l).GUID == i.GUID)
                    return QStringLiteral("layer%1").arg(l);
            return QStringLiteral("layer?");
        }
        EXPECT_TRUE(i.GUID.isNull());
        return i.ID == a ? QStringLiteral("A") : i.ID == b ? QStringLiteral("B") : QStringLiteral("?");
    }

    void over(int x, int y)
    {
        bool accept = false;
        surface.DragOver(nullptr, x, y, accept);
        EXPECT_FALSE(accept);
    }

    int a = -1, b = -1, layer1 = -1, layer2 = -1;
    QStringList log;
};

} // namespace

TEST(SurfaceDrag, EnterAndLeaveFollowTheMouse)
{
    DragFixture f;
    f.surface.setDragging(true);
    f.over(20, 20);
    f.over(50, 50);
    f.over(250, 5); // off the picture
    EXPECT_EQ(
        f.log, (QStringList {"enter A", "enter layer0", "enter B", "leave A", "leave B", "leave layer0"}));
}

TEST(SurfaceDrag, EveryHitLayerIsEnteredButOnlyTheTopmostIsReported)
{
    DragFixture f;
    f.surface.setDragging(true);
    f.over(130, 70);
    EXPECT_EQ(f.log, (QStringList {"enter layer2", "enter layer1", "enter layer0"}));
    const auto at = f.surface.getObjectsAt(130, 70);
    ASSERT_EQ(at->size(), 1);
    EXPECT_EQ(at->at(0).GUID, f.surface.layer(f.layer2).GUID);
    const auto both = f.surface.getObjectsAt(50, 50);
    ASSERT_EQ(both->size(), 3);
    EXPECT_EQ(both->at(0).Kind, TIEVObjectKind::iekBOX);
    EXPECT_EQ(both->at(0).ID, f.a);
    EXPECT_TRUE(both->at(0).GUID.isNull());
    EXPECT_EQ(both->at(1).ID, f.b);
    EXPECT_EQ(both->at(2).GUID, f.surface.layer(0).GUID);
}

TEST(SurfaceDrag, ObjectMadeInvisibleLeavesAtTheNextMove)
{
    DragFixture f;
    f.surface.setDragging(true);
    f.over(20, 20);
    f.log.clear();
    f.surface.SetObjVisible(f.a, false);
    f.over(21, 21);
    EXPECT_EQ(f.log, (QStringList {"leave A"}));
}

TEST(SurfaceDrag, DropReportsTheEnteredThingsUnderThePointAndEmptiesTheList)
{
    DragFixture f;
    f.surface.setDragging(true);
    f.over(50, 50);
    f.log.clear();
    f.surface.DragDrop(nullptr, 50, 50);
    EXPECT_EQ(f.log, (QStringList {"drop A at 50,50", "drop B at 50,50", "drop layer0 at 50,50", "dropped"}));
    EXPECT_TRUE(f.surface.DragEnteredObjects.isEmpty());

    f.over(50, 50);
    f.log.clear();
    f.surface.DragDrop(nullptr, 199, 149); // outside A and B, still on the picture
    f.surface.DragDrop(nullptr, 150, 5);
    EXPECT_EQ(f.log, (QStringList {"drop layer0 at 199,149", "dropped", "dropped"}));
}

TEST(SurfaceDrag, WithoutDraggingNothingButTheDroppedEvent)
{
    DragFixture f;
    f.over(50, 50);
    f.surface.DragDrop(nullptr, 50, 50);
    EXPECT_EQ(f.log, (QStringList {"dropped"}));
    EXPECT_TRUE(f.surface.DragEnteredObjects.isEmpty());
}
