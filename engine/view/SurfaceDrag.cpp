// Drag information of the drawing surface: which objects and picture layers
// a drag is over, with enter, leave and drop events.

#include "engine/view/ImageEnVect.h"

using imageview::PictureLayer;
using imageview::VectObject;

bool TImageEnVect::objectHit(const KvoVectObject &obj, int bx, int by) const
{
    const imageview::TIEVObjectKoords &k = obj.Koords;
    return obj.kvoParams.Visible && k.x1 <= bx && bx <= k.x2 && k.y1 <= by && by <= k.y2;
}

bool TImageEnVect::layerHit(const PictureLayer &layer, int bx, int by) const
{
    return layer.Visible && layer.PosX <= bx && bx <= layer.PosX + layer.displayWidth() && layer.PosY <= by
        && by <= layer.PosY + layer.displayHeight();
}

void TImageEnVect::setDragging(bool value)
{
    lDragging = value;
    DragEnteredObjects.clear();
}

std::unique_ptr<DragInformationList> TImageEnVect::getObjectsAt(int x, int y)
{
    auto list = std::make_unique<DragInformationList>();
    const int bx = XScr2Bmp(x);
    const int by = YScr2Bmp(y);
    for (VectObject *v : objectList()) {
        const auto *obj = static_cast<KvoVectObject *>(v);
        if (objectHit(*obj, bx, by))
            list->append({obj->Kind, handleOf(obj), QUuid()});
    }
    for (int i = LayersCount() - 1; i >= 0; --i) {
        if (layerHit(layer(i), bx, by)) {
            list->append({::TIEVObjectKind::iekLAYERBITMAP, -1, layer(i).GUID});
            break;
        }
    }
    return list;
}

void TImageEnVect::DragOver(QObject *, int x, int y, bool &)
{
    if (!lDragging)
        return;
    const int bx = XScr2Bmp(x);
    const int by = YScr2Bmp(y);
    auto fire = [](const auto &event, const TDragInformation &info) {
        if (event)
            event(info);
    };
    for (VectObject *v : objectList()) {
        const auto *obj = static_cast<KvoVectObject *>(v);
        const qsizetype i = DragEnteredObjects.IndexOf(handleOf(obj), obj->Kind);
        if (i >= 0 && !objectHit(*obj, bx, by)) {
            const TDragInformation info = DragEnteredObjects.at(i);
            fire(DragObjectLeave, info);
            DragEnteredObjects.removeAt(i);
        }
    }
    for (int l = 0; l < LayersCount(); ++l) {
        const qsizetype i = DragEnteredObjects.IndexOf(layer(l).GUID, ::TIEVObjectKind::iekLAYERBITMAP);
        if (i >= 0 && !layerHit(layer(l), bx, by)) {
            fire(DragObjectLeave, TDragInformation {::TIEVObjectKind::iekLAYERBITMAP, -1, layer(l).GUID});
            DragEnteredObjects.removeAt(i);
        }
    }
    for (VectObject *v : objectList()) {
        const auto *obj = static_cast<KvoVectObject *>(v);
        const int handle = handleOf(obj);
        if (DragEnteredObjects.IndexOf(handle, obj->Kind) < 0 && objectHit(*obj, bx, by)) {
            const TDragInformation info {obj->Kind, handle, QUuid()};
            fire(DragObjectEnter, info);
            DragEnteredObjects.append(info);
        }
    }
    for (int l = LayersCount() - 1; l >= 0; --l) {
        const QUuid guid = layer(l).GUID;
        if (DragEnteredObjects.IndexOf(guid, ::TIEVObjectKind::iekLAYERBITMAP) < 0
            && layerHit(layer(l), bx, by)) {
            const TDragInformation info {::TIEVObjectKind::iekLAYERBITMAP, -1, guid};
            fire(DragObjectEnter, info);
            DragEnteredObjects.append(info);
        }
    }
}

void TImageEnVect::DragDrop(QObject *, int x, int y)
{
    if (lDragging) {
        const int bx = XScr2Bmp(x);
        const int by = YScr2Bmp(y);
        for (VectObject *v : objectList()) {
            const auto *obj = static_cast<KvoVectObject *>(v);
            const int handle = handleOf(obj);
            if (DragEnteredObjects.IndexOf(handle, obj->Kind) >= 0 && objectHit(*obj, bx, by)
                && DragObjectDrop)
                DragObjectDrop(TDragInformation {obj->Kind, handle, QUuid()}, x, y);
        }
        for (int l = 0; l < LayersCount(); ++l) {
            const QUuid guid = layer(l).GUID;
            if (DragEnteredObjects.IndexOf(guid, ::TIEVObjectKind::iekLAYERBITMAP) >= 0
                && layerHit(layer(l), bx, by) && DragObjectDrop)
                DragObjectDrop(TDragInformation {::TIEVObjectKind::iekLAYERBITMAP, -1, guid}, x, y);
        }
        DragEnteredObjects.clear();
    }
    if (ObjectsDropped)
        ObjectsDropped(this);
}
