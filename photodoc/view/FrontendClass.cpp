#include "photodoc/view/FrontendClass.h"

#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/CBImageOperations.h"
#include "photodoc/view/LayerView.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageViewController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

namespace photodoc {

namespace {

const QColor kGreyText(128, 128, 128);
constexpr char kSpecialAlphaColor[] = "specialalphacolor";

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

FrontendClass *GetFrontendClass()
{
    FrontendClass *object = MEngineSingleton<FrontendClass>::get();
    return object ? object : MEngineSingleton<FrontendClass>::create();
}

void FreeFrontendClass()
{
    MEngineSingleton<FrontendClass>::free();
}

FrontendClass::FrontendClass()
{
    EnsureLayerImageOperations(kInitialHistories - 1);
}

FrontendClass::~FrontendClass()
{
    lImageOperations.clear();
    Layer0ControlList.clear();
    ModeControlsList.clear();
    transFormControlList.clear();
    inCheckLayer = false;
}

TMainformStitcher *FrontendClass::host() const
{
    return TMainformStitcher::instance();
}

TImageEnVect *FrontendClass::Paintbox() const
{
    return host() ? host()->Paintbox : nullptr;
}

void FrontendClass::setMainWindow(QWidget *mainWindow, TPageViewController *controller)
{
    m_mainWindow = mainWindow;
    m_controller = controller;
}

void FrontendClass::EnsureLayerImageOperations(int n)
{
    const int length = historyCount();
    if (n < length)
        return;
    const int newLength = std::max(length + kHistoryGrowth, n + 1);
    lImageOperations.reserve(std::size_t(newLength));
    for (int i = length; i < newLength; ++i) {
        auto history = std::make_unique<twCBImageOperations>(i);
        history->ImageOperationAdded
            = [](twCBImageOperations *sender) { GetActionClass()->ImageOperationAdded(sender); };
        lImageOperations.push_back(std::move(history));
    }
}

twCBImageOperations *FrontendClass::GetLayerImageOperations(int n)
{
    if (n < 0)
        return nullptr;
    EnsureLayerImageOperations(n);
    return lImageOperations[std::size_t(n)].get();
}

void FrontendClass::LayerAdd()
{
    if (TImageEnVect *surface = Paintbox())
        surface->LayersAdd();
}

bool FrontendClass::currentLayerEmpty() const
{
    TImageEnVect *surface = Paintbox();
    const imageview::PictureLayer *layer = surface ? surface->currentLayer() : nullptr;
    return layer && layer->LLayerNr == -1;
}

void FrontendClass::saveactLayerPosWidthHeight(bool)
{
    TImageEnVect *surface = Paintbox();
    const imageview::PictureLayer *layer = surface ? surface->currentLayer() : nullptr;
    if (!layer)
        return;
    MPictureOperation op;
    op.Operation = MOperation::opSetPosXYDimXY;
    op.Posx = layer->PosX;
    op.Posy = layer->PosY;
    op.Width = layer->displayWidth();
    op.Height = layer->displayHeight();
    GetLayerImageOperations(surface->LayersCurrent())->Add(op, *surface);
}

void FrontendClass::updatePaintbox()
{
    updateAllTransparencys();
    if (TImageEnVect *surface = Paintbox())
        surface->Update();
}

void FrontendClass::RefreshLayerViewer()
{
    TMainformStitcher *window = host();
    if (SkipRefreshLayerViewer || inRefreshLayerViewer || !window)
        return;
    inRefreshLayerViewer = true;
    TImageEnVect *surface = window->Paintbox;
    TLayerView *view = window->LayerView;
    view->Clear();
    QSet<QUuid> layers;
    for (int i = 0; i < surface->LayersCount(); ++i) {
        const imageview::PictureLayer &layer = surface->layer(i);
        view->AppendLayer(layer.GUID, layer.image, QFileInfo(layer.LFilename).fileName());
        layers.insert(layer.GUID);
    }
    view->forgetThumbnailsExcept(layers);
    view->SelectImage(surface->LayersCurrent());
    checkLayerAlphaMode();
    inRefreshLayerViewer = false;
}

void FrontendClass::selectLayer(int idx, bool doHighlightLayer)
{
    TImageEnVect *surface = Paintbox();
    if (!surface || idx < 0 || idx >= surface->LayersCount())
        return;
    surface->SetLayersCurrent(idx);
    if (doHighlightLayer)
        highlightLayer(idx);
    setPictureSettings();
    updateAllTransparencys();
    checkSelectedLayer();
    updateGUI(false);
    checkLayerAlphaMode();
}

void FrontendClass::highlightLayer(int idx)
{
    TMainformStitcher *window = host();
    if (!window || idx < 0 || idx >= window->Paintbox->LayersCount())
        return;
    ResetHighlight();
    window->Paintbox->layer(idx).Operation = imageview::TIERenderOperation::ielNegation;
    window->Paintbox->Update();
    window->HighlightREsetTimer->start();
}

void FrontendClass::ResetHighlight()
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    TImageEnVect *surface = window->Paintbox;
    const int filter = std::clamp(window->FilterCB->currentIndex(), 0, window->FilterCB->count() - 1);
    for (int i = 0; i < surface->LayersCount(); ++i) {
        surface->layer(i).Operation = i == surface->LayersCurrent()
            ? imageview::TIERenderOperation(filter)
            : imageview::TIERenderOperation::ielNormal;
    }
    surface->Update();
}

void FrontendClass::checkSelectedLayer()
{
    enabledisableList(transFormControlList, true);
}

void FrontendClass::updateGUI(bool doRefreshLayerViewer)
{
    if (doRefreshLayerViewer)
        RefreshLayerViewer();
    checkLayer();
}

void FrontendClass::checkLayer()
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    TImageEnVect *surface = window->Paintbox;
    const int c = surface->LayersCurrent();
    const int k = surface->LayersCount();
    if (c == 0) {
        enabledisableList(Layer0ControlList, false);
        if (k > 0)
            surface->layer(0).lresizeable = false;
    } else {
        enabledisableList(ModeControlsList, !LMouseMode);
    }
    window->LayerUpSB->setEnabled(c >= 2);
    window->LayerDownSB->setEnabled(c >= 1 && k > c + 1);
    window->LayerLoeschenSB->setEnabled(c == 0 ? k == 1 : true);
    const twCBImageOperations *history = GetLayerImageOperations(c);
    window->MausUndoSB->setEnabled(history && history->MausUndoEnabled());
    window->MausRedoSB->setEnabled(history && history->MausRedoEnabled());
}

void FrontendClass::checkLayerAlphaMode()
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    inCheckLayer = true;
    const imageview::PictureLayer *layer = window->Paintbox->currentLayer();
    window->TransparentCB->setChecked(
        layer && layer->temporaryInformation == QLatin1String(kSpecialAlphaColor));
    window->TransparentColorSB->setEnabled(window->TransparentCB->isChecked());
    inCheckLayer = false;
}

void FrontendClass::enabledisableList(const QList<QPointer<QObject>> &list, bool state)
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    const TGlyphList &pictures = window->ImageControlsBitmapList;
    for (QObject *entry : list) {
        if (auto *action = qobject_cast<QAction *>(entry))
            action->setEnabled(state);
        else if (auto *control = qobject_cast<QWidget *>(entry))
            control->setEnabled(state);
        if (entry == window->moveLeftSB) {
            TMainformStitcher::setPicture(window->MoveKreis, pictures, state ? 0 : 1);
        } else if (entry == window->grossCB) {
            TMainformStitcher::setPicture(window->KleinI, pictures, state ? 4 : 7);
            TMainformStitcher::setPicture(window->MittelI, pictures, state ? 5 : 8);
            TMainformStitcher::setPicture(window->grossI, pictures, state ? 6 : 9);
            setTextColour(window->SchrittweiteL, state ? Qt::black : kGreyText);
        } else if (entry == window->OLCB) {
            TMainformStitcher::setPicture(window->RechteckI, pictures, state ? 2 : 3);
            window->RechteckI->setProperty("transparent", !state);
            setTextColour(window->FixpunktL, state ? Qt::black : kGreyText);
        }
    }
    // Hidden and shown again so that they are painted over the new picture.
    const QList<QRadioButton *> fixpoints {window->OLCB, window->ORCB, window->ULCB, window->URCB};
    for (QRadioButton *b : fixpoints)
        b->hide();
    window->RechteckI->repaint();
    for (QRadioButton *b : fixpoints)
        b->show();
}

void FrontendClass::checkMausUndoRedoState()
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    const twCBImageOperations *history = GetLayerImageOperations(window->Paintbox->LayersCurrent());
    const bool undo = history && history->MausUndoEnabled();
    const bool redo = history && history->MausRedoEnabled();
    window->MausUndoSB->setEnabled(undo);
    window->UndoMM->setEnabled(undo);
    window->MausRedoSB->setEnabled(redo);
    window->RedoMM->setEnabled(redo);
}

void FrontendClass::ImageOperationAdded()
{
    checkMausUndoRedoState();
}

int FrontendClass::getFixpunktBitmapListNr4() const
{
    const TMainformStitcher *window = host();
    if (!window)
        return 0;
    if (window->ULCB->isChecked())
        return 0;
    if (window->URCB->isChecked())
        return 1;
    if (window->ORCB->isChecked())
        return 2;
    if (window->OLCB->isChecked())
        return 3;
    return 0;
}

int FrontendClass::getFixpunktBitmapListNrLR() const
{
    const TMainformStitcher *window = host();
    if (!window)
        return 0;
    if (window->ULCB->isChecked())
        return 0;
    if (window->URCB->isChecked() || window->ORCB->isChecked())
        return 1;
    return 0;
}

int FrontendClass::getFixpunktBitmapListNrOU() const
{
    const TMainformStitcher *window = host();
    return window && (window->ULCB->isChecked() || window->URCB->isChecked()) ? 1 : 0;
}

void FrontendClass::FixpunktChanged()
{
    TMainformStitcher *window = host();
    if (!window)
        return;
    const int nr4 = getFixpunktBitmapListNr4();
    const int ou = getFixpunktBitmapListNrOU();
    const int lr = getFixpunktBitmapListNrLR();
    TMainformStitcher::setGlyph(window->groesserSB, window->SFgrowBML, nr4);
    TMainformStitcher::setGlyph(window->kleinerSB, window->SFsmallerBML, nr4);
    TMainformStitcher::setGlyph(window->ScaleUpOSB, window->SF_Grow_vertical, ou);
    TMainformStitcher::setGlyph(window->ScaleDownOSB, window->SF_smaller_vertical, ou);
    TMainformStitcher::setGlyph(window->ScaleUpRSB, window->SF_Grow_horicontal, lr);
    TMainformStitcher::setGlyph(window->ScaleDownRSB, window->SF_smaller_horicontal, lr);
}

void FrontendClass::FormActivate()
{
    TMainformStitcher *window = host();
    if (firstActivated || !window)
        return;
    TImageEnVect *surface = window->Paintbox;
    surface->SetLayersGripStyle(0x000000, imageview::tcolorOf(QColor(0, 255, 0)),
        imageview::TBrushStyle::bsSolid, 5, imageview::TIEGripShape::iegsCircle);
    surface->fForceALTkey = true;
    surface->Blank();
    surface->SetLayersSync(false);
    surface->MouseInteract
        = {imageview::TIEMouseInteractItem::miMoveLayers, imageview::TIEMouseInteractItem::miResizeLayers};
    surface->MouseWheelParams.InvertDirection = true;
    surface->MouseWheelParams.Value = 20;
    surface->LresetMaxLayerValues = false;
    surface->LChangeMouseCursorOnlayer = false;
    updateGUI(true);
    window->LayerView->setInitialTopText(true, kGreyText);
    initControls();
    ModusMaus();
    New();
    firstActivated = true;
}

void FrontendClass::initControls()
{
    TMainformStitcher *w = host();
    if (!w)
        return;
    ModeControlsList = {w->AbdeckFunktionSB, w->groesserSB, w->kleinerSB, w->moveUpSB, w->moveDownSB,
        w->moveLeftSB, w->moveRightSB, w->ScaleUpOSB, w->ScaleUpRSB, w->ScaleDownRSB, w->ScaleDownOSB,
        w->BrightnessTB, w->ContrastTB, w->SaturationTB, w->ImageResetSB, w->AntialiazeCB, w->kleinCB,
        w->mittelCB, w->grossCB, w->KleinI, w->MittelI, w->grossI, w->ULCB, w->URCB, w->OLCB, w->ORCB};
    Layer0ControlList = {w->groesserSB, w->kleinerSB, w->ULCB, w->URCB, w->OLCB, w->ORCB, w->grossCB,
        w->mittelCB, w->kleinCB, w->ScaleUpOSB, w->ScaleUpRSB, w->ScaleDownRSB, w->ScaleDownOSB, w->moveUpSB,
        w->moveDownSB, w->moveLeftSB, w->moveRightSB};
    transFormControlList = {w->RotateLeftSB, w->RotateRightSB, w->groesserSB, w->kleinerSB, w->ULCB, w->URCB,
        w->OLCB, w->ORCB, w->grossCB, w->mittelCB, w->kleinCB, w->ScaleUpOSB, w->ScaleUpRSB, w->ScaleDownRSB,
        w->ScaleDownOSB};
    if (m_mainWindow) {
        for (vx09PreviousNextButton *button : m_mainWindow->findChildren<vx09PreviousNextButton *>())
            button->setBackgroundImageMargins(4, 6, 3, 3);
    }
}

void FrontendClass::ModusMaus()
{
    setLayerMouseMoveEnabled(true);
    setVisibleBoxvisible(true);
    if (TImageEnVect *surface = Paintbox())
        surface->SetCursor(imageview::kDefaultCursor);
    LMouseMode = true;
    checkLayer();
    status2();
}

void FrontendClass::setLayerMouseMoveEnabled(bool val)
{
    if (TImageEnVect *surface = Paintbox())
        surface->LLayerMouseMoveEnabled = val;
}

void FrontendClass::setVisibleBoxvisible(bool val)
{
    if (TImageEnVect *surface = Paintbox()) {
        surface->lLayersVisibleBox = val;
        surface->Update();
    }
}

void FrontendClass::DragObjectEnter(const TDragInformation &DragInfo)
{
    if (m_controller)
        m_controller->DragObjectEnter(TDragInformation(DragInfo));
}

void FrontendClass::DragObjectLEave(const TDragInformation &DragInfo)
{
    if (m_controller)
        m_controller->DragObjectLeave(TDragInformation(DragInfo));
}

void FrontendClass::DragObjectDrop(const TDragInformation &DragInfo, int X, int Y)
{
    if (m_controller)
        m_controller->DragObjectDrop(TDragInformation(DragInfo), X, Y);
}

} // namespace photodoc
