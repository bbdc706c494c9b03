// The layer front end: its history array, layer facts, positioning records,
// the host window's control states and glyphs, first activation and the
// skipping of thumbnail refills.

#include "helpers/PageSurfaceFixture.h"

#include "engine/control/forms/PreviousNextButton.h"
#include "photodoc/view/LayerView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using photodoc::FrontendClass;
using photodoc::TMainformStitcher;

namespace {

class Frontend : public PageSurfaceTest
{
};

} // namespace

TEST_F(Frontend, HistoryArrayGrowsByAHundredOrToTheIndex)
{
    FrontendClass &f = frontend();
    EXPECT_EQ(f.historyCount(), 100);
    EXPECT_EQ(f.GetLayerImageOperations(99)->LayerNr, 99);
    EXPECT_EQ(f.historyCount(), 100);
    EXPECT_EQ(f.GetLayerImageOperations(100)->LayerNr, 100);
    EXPECT_EQ(f.historyCount(), 200);
    EXPECT_EQ(f.GetLayerImageOperations(350)->LayerNr, 350);
    EXPECT_EQ(f.historyCount(), 351);
    EXPECT_EQ(f.GetLayerImageOperations(-1), nullptr);
    // Every new history is bound to the action object.
    EXPECT_TRUE(bool(f.GetLayerImageOperations(200)->ImageOperationAdded));
}

TEST_F(Frontend, ANewLayerIsEmptyUntilItIsPlaced)
{
    frontend().LayerAdd();
    EXPECT_EQ(surface().LayersCount(), 2);
    EXPECT_EQ(surface().LayersCurrent(), 1);
    EXPECT_TRUE(frontend().currentLayerEmpty());
    surface().currentLayer()->LLayerNr = 1;
    EXPECT_FALSE(frontend().currentLayerEmpty());
}

TEST_F(Frontend, PositioningRecordsAreTheSameForBothFlags)
{
    const int l = placeLayer(picture(80, 60, Qt::red), 15, -5);
    surface().layer(l).ResizedWidth = 160;
    frontend().saveactLayerPosWidthHeight(true);
    frontend().saveactLayerPosWidthHeight(false);
    const photodoc::twCBImageOperations &history = *frontend().GetLayerImageOperations(l);
    ASSERT_EQ(history.OperationenCnt, 2);
    EXPECT_EQ(history.operation(0), history.operation(1));
    const photodoc::MPictureOperation &op = history.operation(0);
    EXPECT_EQ(op.Operation, photodoc::MOperation::opSetPosXYDimXY);
    EXPECT_EQ(QRect(op.Posx, op.Posy, op.Width, op.Height), QRect(15, -5, 160, 60));
    EXPECT_EQ(op.Daten1 + op.Daten4 + op.Brightness + op.Contrast + op.Saturation, 0);
}

TEST_F(Frontend, UndoControlsFollowTheCurrentLayersHistory)
{
    const int l = placeLayer(picture(10, 10, Qt::red), 0, 0);
    photodoc::twCBImageOperations &history = *frontend().GetLayerImageOperations(l);
    history.clear(surface());
    frontend().saveactLayerPosWidthHeight(false);
    EXPECT_FALSE(host->MausUndoSB->isEnabled());
    EXPECT_FALSE(host->UndoMM->isEnabled());
    EXPECT_FALSE(host->RedoMM->isEnabled());
    history.clear(surface());
    surface().layer(l).PosX = 7;
    frontend().saveactLayerPosWidthHeight(false);
    EXPECT_TRUE(host->MausUndoSB->isEnabled());
    EXPECT_TRUE(host->UndoMM->isEnabled());
    EXPECT_FALSE(host->MausRedoSB->isEnabled());
}

TEST_F(Frontend, LayerButtonsFollowTheCurrentLayerAndTheCount)
{
    struct Case
    {
        int layers, current;
        bool up, down, remove;
    };
    const std::vector<Case> cases {
        {1, 0, false, false, true},
        {3, 0, false, false, false},
        {3, 1, false, true, true},
        {2, 1, false, false, true},
        {3, 2, true, false, true},
        {4, 2, true, true, true},
    };
    frontend().initControls();
    for (const Case &c : cases) {
        while (surface().LayersCount() < c.layers)
            surface().LayersAdd();
        while (surface().LayersCount() > c.layers)
            surface().LayersRemove(surface().LayersCount() - 1);
        surface().SetLayersCurrent(c.current);
        frontend().checkLayer();
        const QString name = QStringLiteral("%1 layers, current %2").arg(c.layers).arg(c.current);
        EXPECT_EQ(host->LayerUpSB->isEnabled(), c.up) << name.toStdString();
        EXPECT_EQ(host->LayerDownSB->isEnabled(), c.down) << name.toStdString();
        EXPECT_EQ(host->LayerLoeschenSB->isEnabled(), c.remove) << name.toStdString();
    }
}

TEST_F(Frontend, LayerZeroDisablesItsControlsAndIsNotResizable)
{
    frontend().initControls();
    surface().LayersAdd();
    surface().SetLayersCurrent(0);
    frontend().checkLayer();
    EXPECT_FALSE(surface().layer(0).lresizeable);
    for (QObject *control : frontend().layer0Controls())
        EXPECT_FALSE(qobject_cast<QWidget *>(control)->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(host->RotateLeftSB->isEnabled());

    // Elsewhere the mode controls are enabled exactly in keyboard mode.
    surface().SetLayersCurrent(1);
    frontend().setMouseMode(false);
    frontend().checkLayer();
    EXPECT_TRUE(host->groesserSB->isEnabled());
    frontend().setMouseMode(true);
    frontend().checkLayer();
    EXPECT_FALSE(host->groesserSB->isEnabled());
    EXPECT_FALSE(host->BrightnessTB->isEnabled());
}

TEST_F(Frontend, FixpointGlyphIndices)
{
    struct Case
    {
        QRadioButton *TMainformStitcher::*button;
        int nr4, lr, ou;
    };
    const std::vector<Case> cases {
        {&TMainformStitcher::ULCB, 0, 0, 1},
        {&TMainformStitcher::URCB, 1, 1, 1},
        {&TMainformStitcher::ORCB, 2, 1, 0},
        {&TMainformStitcher::OLCB, 3, 0, 0},
        {nullptr, 0, 0, 0},
    };
    for (const Case &c : cases) {
        if (c.button) {
            (host.get()->*c.button)->setChecked(true);
        } else {
            for (QRadioButton *b : {host->ULCB, host->URCB, host->ORCB, host->OLCB}) {
                b->setAutoExclusive(false);
                b->setChecked(false);
            }
        }
        const std::string name = c.button ? (host.get()->*c.button)->objectName().toStdString() : "none";
        EXPECT_EQ(frontend().getFixpunktBitmapListNr4(), c.nr4) << name;
        EXPECT_EQ(frontend().getFixpunktBitmapListNrLR(), c.lr) << name;
        EXPECT_EQ(frontend().getFixpunktBitmapListNrOU(), c.ou) << name;
        frontend().FixpunktChanged();
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->groesserSB), c.nr4) << name;
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->kleinerSB), c.nr4) << name;
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->ScaleUpOSB), c.ou) << name;
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->ScaleDownOSB), c.ou) << name;
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->ScaleUpRSB), c.lr) << name;
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->ScaleDownRSB), c.lr) << name;
    }
}

TEST_F(Frontend, EnableDisableListSwapsThePictures)
{
    const QList<QPointer<QObject>> list {host->moveLeftSB, host->grossCB, host->OLCB, host->UndoMM};
    struct Case
    {
        bool state;
        int moveKreis, klein, mittel, gross, rechteck;
        QColor text;
    };
    for (const Case &c :
        {Case {false, 1, 7, 8, 9, 3, QColor(128, 128, 128)}, Case {true, 0, 4, 5, 6, 2, QColor(Qt::black)}}) {
        frontend().enabledisableList(list, c.state);
        EXPECT_EQ(host->moveLeftSB->isEnabled(), c.state);
        EXPECT_EQ(host->UndoMM->isEnabled(), c.state);
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->MoveKreis), c.moveKreis);
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->KleinI), c.klein);
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->MittelI), c.mittel);
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->grossI), c.gross);
        EXPECT_EQ(TMainformStitcher::glyphIndex(host->RechteckI), c.rechteck);
        EXPECT_EQ(host->RechteckI->property("transparent").toBool(), !c.state);
        EXPECT_EQ(host->SchrittweiteL->palette().color(QPalette::WindowText), c.text);
        EXPECT_EQ(host->FixpunktL->palette().color(QPalette::WindowText), c.text);
        EXPECT_FALSE(host->OLCB->isHidden());
    }
}

TEST_F(Frontend, FirstActivationConfiguresOnce)
{
    QWidget mainWindow;
    auto *next = new vx09PreviousNextButton(&mainWindow);
    frontend().setMainWindow(&mainWindow, nullptr);
    frontend().FormActivate();
    EXPECT_TRUE(frontend().isFirstActivated());
    EXPECT_TRUE(frontend().MouseMode());
    EXPECT_TRUE(surface().fForceALTkey);
    EXPECT_FALSE(surface().layersSync());
    EXPECT_TRUE(surface().MouseWheelParams.InvertDirection);
    EXPECT_EQ(surface().MouseWheelParams.Value, 20);
    EXPECT_TRUE(surface().MouseInteract.contains(imageview::TIEMouseInteractItem::miMoveLayers));
    EXPECT_TRUE(surface().MouseInteract.contains(imageview::TIEMouseInteractItem::miResizeLayers));
    EXPECT_EQ(surface().MouseInteract.count(), 2u);
    EXPECT_EQ(surface().layersGripStyle().fillColour, 0x00FF00u);
    EXPECT_EQ(surface().layersGripStyle().gripSize, 5);
    EXPECT_TRUE(surface().LLayerMouseMoveEnabled);
    EXPECT_TRUE(surface().lLayersVisibleBox);
    EXPECT_EQ(surface().cursorNumber(), imageview::kDefaultCursor);
    EXPECT_EQ(frontend().modeControls().size(), 26);
    EXPECT_EQ(frontend().layer0Controls().size(), 17);
    EXPECT_EQ(frontend().transFormControls().size(), 15);
    EXPECT_EQ(next->backgroundImageMargins(), QMargins(4, 3, 6, 3));
    EXPECT_TRUE(host->LayerView->linitialTopTextMode);

    surface().fForceALTkey = false;
    surface().MouseWheelParams.Value = 3;
    next->setBackgroundImageMargins(0, 0, 0, 0);
    frontend().FormActivate();
    EXPECT_FALSE(surface().fForceALTkey);
    EXPECT_EQ(surface().MouseWheelParams.Value, 3);
    EXPECT_EQ(next->backgroundImageMargins(), QMargins());
}

TEST_F(Frontend, SkippedRefreshesLeaveTheThumbnailsAlone)
{
    placeLayer(picture(30, 30, Qt::red), 0, 0);
    frontend().SkipRefreshLayerViewer = true;
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->ImageCount(), 0);
    EXPECT_EQ(surface().layer(0).Operation, imageview::TIERenderOperation::ielNormal);
    EXPECT_FALSE(host->HighlightREsetTimer->isActive());
    frontend().SkipRefreshLayerViewer = false;
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->ImageCount(), 1);
    EXPECT_TRUE(host->HighlightREsetTimer->isActive());
}

TEST_F(Frontend, ThumbnailsAreMadeOnlyForChangedPictures)
{
    placeLayer(picture(300, 200, Qt::red), 0, 0);
    placeLayer(picture(300, 200, Qt::green), 0, 0);
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->thumbnailsMade(), 2);
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->thumbnailsMade(), 2);
    surface().layer(1).image.fill(Qt::blue);
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->thumbnailsMade(), 3);
    surface().layer(0).LFilename = QStringLiteral("/tmp/pictures/front.jpg");
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->thumbnailsMade(), 4);
    EXPECT_EQ(host->LayerView->item(0)->toolTip(), QStringLiteral("front.jpg"));
}

TEST_F(Frontend, TransparencyMarkTicksTheCheckBoxOnlyForTheSpecialAlphaColour)
{
    placeLayer(picture(10, 10, Qt::red), 0, 0);
    bool seenInCheck = false;
    QObject::connect(
        host->TransparentCB, &QCheckBox::toggled, [&] { seenInCheck = frontend().isInCheckLayer(); });
    surface().layer(0).temporaryInformation = QStringLiteral("specialalphacolor");
    frontend().checkLayerAlphaMode();
    EXPECT_TRUE(host->TransparentCB->isChecked());
    EXPECT_TRUE(host->TransparentColorSB->isEnabled());
    EXPECT_TRUE(seenInCheck);
    EXPECT_FALSE(frontend().isInCheckLayer());
    surface().layer(0).temporaryInformation.clear();
    frontend().checkLayerAlphaMode();
    EXPECT_FALSE(host->TransparentCB->isChecked());
    EXPECT_FALSE(host->TransparentColorSB->isEnabled());
}

TEST_F(Frontend, DragNotificationsReachTheController)
{
    RecordingController controller;
    frontend().setMainWindow(nullptr, &controller);
    photodoc::GetActionClass()->startProgram();
    ASSERT_TRUE(bool(surface().DragObjectEnter));
    surface().DragObjectEnter(TDragInformation {imageview::TIEVObjectKind::iekTEXT, 4, QUuid()});
    surface().DragObjectLeave(TDragInformation {imageview::TIEVObjectKind::iekTEXT, 4, QUuid()});
    surface().DragObjectDrop(TDragInformation {imageview::TIEVObjectKind::iekTEXT, 5, QUuid()}, 7, 8);
    EXPECT_EQ(controller.log, (QStringList {"enter 4", "leave 4", "drop 5 at 7,8"}));
}
