// Picture layers moved and resized with the mouse on the page view, and
// each step taken back.

#include "helpers/PageSurfaceFixture.h"

#include "photodoc/view/LayerMouseEdit.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class LayerMouseEdit : public PageSurfaceTest
{
protected:
    void SetUp() override
    {
        PageSurfaceTest::SetUp();
        TImageEnVect &view = surface();
        view.resize(800, 600);
        view.setZoom(100);
        view.setViewXY(0, 0);
        view.MouseInteract
            = {imageview::TIEMouseInteractItem::miMoveLayers, imageview::TIEMouseInteractItem::miResizeLayers};
        view.LLayerMouseMoveEnabled = true;
        placeLayer(picture(10, 10, Qt::white), 0, 0); // the page band
        view.layer(0).ResizedWidth = 780;
        view.layer(0).ResizedHeight = 580;
        view.layer(0).Locked = true;
        placeLayer(picture(200, 100, Qt::red), 100, 100);
        placeLayer(picture(100, 100, Qt::blue), 450, 100);
        view.layer(2).Locked = true;
        placeLayer(picture(50, 50, Qt::green), 400, 120);
        view.layer(3).Selectable = false;
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(surface().mapToGlobal(at)),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface(), &event);
    }
    void dragMouse(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QRect box(int index) { return surface().layer(index).displayRect(); }
};

} // namespace

TEST_F(LayerMouseEdit, LayersMoveAndResizeWhereDroppedAndEachStepGoesBack)
{
    photodoc::MLayerMouseEdit &edit = *host->LayerMouseEdit;
    const struct
    {
        const char *what;
        bool keepRatio;
        QPoint from, to;
        int layer;
        QRect after;
    } steps[] = {
        {"moved by its middle", false, {200, 150}, {260, 180}, 1, {160, 130, 200, 100}},
        {"resized at its corner, ratio kept", true, {360, 230}, {460, 250}, 1, {160, 130, 300, 150}},
        {"resized at its corner, free", false, {460, 280}, {400, 330}, 1, {160, 130, 240, 200}},
        {"locked: stays", false, {520, 180}, {600, 250}, 2, {450, 100, 100, 100}},
        {"the locked band under it: stays", false, {700, 500}, {650, 450}, 0, {0, 0, 780, 580}},
        {"an unselectable layer: stays", false, {450, 150}, {520, 190}, 3, {400, 120, 50, 50}},
    };
    QList<QRect> history = {box(1)};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        surface().fForceALTkey = s.keepRatio;
        dragMouse(s.from, s.to);
        EXPECT_EQ(box(s.layer), s.after);
        if (s.layer == 1)
            history.append(box(1));
    }
    // Each step recorded in the layer's history, and taken back in turn.
    EXPECT_EQ(frontend().GetLayerImageOperations(1)->OperationenCnt, 3);
    for (int i = int(history.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(edit.undo());
        EXPECT_EQ(box(1), history[i]) << "undo to step " << i;
    }
    EXPECT_FALSE(edit.undo());
    EXPECT_EQ(box(2), QRect(450, 100, 100, 100));

    // Without the mouse interaction nothing moves.
    surface().MouseInteract = {};
    dragMouse({200, 150}, {300, 250});
    EXPECT_EQ(box(1), history.first());
}
