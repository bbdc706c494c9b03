#include "photodoc/view/ActionClass.h"

#include "engine/control/startup/EngineSingleton.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/view/FrontendClass.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace photodoc {

namespace {

void moveAllLayers(TImageEnVect &surface, int byX, int byY)
{
    for (int i = 0; i < surface.LayersCount(); ++i) {
        imageview::PictureLayer &layer = surface.layer(i);
        layer.PosX += byX;
        layer.PosY += byY;
    }
}

} // namespace

ActionClass *GetActionClass()
{
    ActionClass *object = MEngineSingleton<ActionClass>::get();
    return object ? object : MEngineSingleton<ActionClass>::create();
}

void FreeActionClass()
{
    MEngineSingleton<ActionClass>::free();
}

void ActionClass::startProgram()
{
    FrontendClass *frontend = GetFrontendClass();
    TImageEnVect *surface = frontend->Paintbox();
    if (!surface)
        return;
    surface->MouseWheelParams.Action = imageview::TIEMouseWheelParamsAction::iemwVScroll;
    surface->MouseWheelParams.InvertDirection = false;
    surface->ldodrawGadgets = false;
    frontend->setLayerMouseMoveEnabled(false);
    frontend->setVisibleBoxvisible(false);
    frontend->updateRecentfiles();
    frontend->FixpunktChanged();
    frontend->ModusMaus();
    surface->LayersRotationAntialias = false;
    TImageEnVect::doEncapsulateBMP = false;
    using CommonStructs::IEVect_vx10Command;
    surface->visibleElements = {IEVect_vx10Command::vx10_Linie, IEVect_vx10Command::vx10_Text,
        IEVect_vx10Command::vx10_Polygon, IEVect_vx10Command::vx10_BildNummerierung};
    surface->Background = imageview::tcolorOf(QColor(192, 192, 192));
    surface->DragObjectEnter
        = [](const TDragInformation &info) { GetFrontendClass()->DragObjectEnter(info); };
    surface->DragObjectLeave
        = [](const TDragInformation &info) { GetFrontendClass()->DragObjectLEave(info); };
    surface->DragObjectDrop
        = [](const TDragInformation &info, int x, int y) { GetFrontendClass()->DragObjectDrop(info, x, y); };
    surface->setDragging(true);
    reorganizePanels();
}

void ActionClass::reorganizePanels()
{
    FrontendClass *frontend = GetFrontendClass();
    TImageEnVect *surface = frontend->Paintbox();
    QWidget *mainWindow = frontend->mainWindow();
    QWidget *panel = mainWindow ? mainWindow->findChild<QWidget *>(QStringLiteral("ClientPanel")) : nullptr;
    if (!surface || !panel)
        return;
    surface->setParent(panel);
    QLayout *layout = panel->layout();
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(surface);
    surface->show();
}

void ActionClass::startLayerOperation(int neuerRand)
{
    TImageEnVect *surface = GetFrontendClass()->Paintbox();
    if (!surface)
        return;
    storedUpdateState = surface->updateEnabled();
    surface->set_updateenabled(false, kBracketLock);
    const int current = surface->LayersCurrent();
    if (surface->LayersCount() > 0) {
        dx = surface->layer(0).PosX;
        dy = surface->layer(0).PosY;
        if (neuerRand == -1)
            moveAllLayers(*surface, -dx, -dy);
        else
            moveAllLayers(*surface, -neuerRand, -neuerRand);
    }
    surface->SetLayersCurrent(current);
}

void ActionClass::stopLayerOperation(int neuerRand)
{
    FrontendClass *frontend = GetFrontendClass();
    TImageEnVect *surface = frontend->Paintbox();
    if (!surface)
        return;
    const int current = surface->LayersCurrent();
    int margin = 0;
    if (surface->LayersCount() > 0) {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int i = 0; i < surface->LayersCount(); ++i) {
            const imageview::PictureLayer &layer = surface->layer(i);
            left = std::min(left, layer.PosX);
            top = std::min(top, layer.PosY);
            right = std::max(right, layer.PosX + layer.displayWidth());
            bottom = std::max(bottom, layer.PosY + layer.displayHeight());
        }
        margin = neuerRand == -1 ? 0 : neuerRand;
        moveAllLayers(*surface, -left, -top);
        surface->setMaxLayerWidth(right - left + 2 * margin);
        surface->setMaxLayerHeight(bottom - top + 2 * margin);
    }
    moveAllLayers(*surface, margin, margin);
    surface->SetLayersCurrent(current);
    surface->set_updateenabled(storedUpdateState, kBracketLock);
    surface->Update();
    frontend->RefreshLayerViewer();
}

void ActionClass::ImageOperationAdded(twCBImageOperations *)
{
    if (TImageEnVect *surface = GetFrontendClass()->Paintbox())
        surface->setFocus();
}

} // namespace photodoc
