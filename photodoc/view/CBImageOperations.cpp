#include "photodoc/view/CBImageOperations.h"

#include "photodoc/view/FrontendClass.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

namespace photodoc {

namespace {

void setGeometry(imageview::PictureLayer &layer, const MPictureOperation &op)
{
    layer.PosX = op.Posx;
    layer.PosY = op.Posy;
    layer.ResizedWidth = op.Width;
    layer.ResizedHeight = op.Height;
}

} // namespace

twCBImageOperations::twCBImageOperations(int layerNr)
    : LayerNr(layerNr), Operationen(std::make_unique<Slots>()), OperationenRedo(std::make_unique<Slots>())
{
}

void twCBImageOperations::clear(imageview::TImageEnVectBasicClass &paintbox)
{
    Operationen->fill(MPictureOperation {});
    OperationenRedo->fill(MPictureOperation {});
    OperationenCnt = 0;
    OperationenRedoCnt = 0;
    paintbox.Proc().ClearAllUndo();
    paintbox.Proc().ClearAllRedo();
}

bool twCBImageOperations::Add(const MPictureOperation &op, imageview::TImageEnVectBasicClass &paintbox)
{
    if (OperationenCnt >= kSlots)
        return false;
    applyreverse(paintbox);
    if (!inRedoAction)
        OperationenRedoCnt = 0;
    (*Operationen)[std::size_t(OperationenCnt++)] = op;
    const Notification &state = isEmpty() ? ImageOperationsEmpty : ImageOperationsNotEmpty;
    if (state)
        state(this);
    apply(paintbox);
    if (ImageOperationAdded)
        ImageOperationAdded(this);
    if (FrontendClass *frontend = GetFrontendClass())
        frontend->ImageOperationAdded();
    return true;
}

void twCBImageOperations::apply(imageview::TImageEnVectBasicClass &paintbox)
{
    imageview::TImageEnProc &proc = paintbox.Proc();
    proc.saveundoenabled = true;
    proc.SaveUndo(QStringLiteral("image"));
    proc.saveundoenabled = false;
    if (LayerNr < 0 || LayerNr >= paintbox.LayersCount())
        return;
    imageview::PictureLayer &layer = paintbox.layer(LayerNr);
    for (int i = 0; i < OperationenCnt; ++i) {
        const MPictureOperation &op = (*Operationen)[std::size_t(i)];
        if (op.Operation == MOperation::opSetPosXYDimXY)
            setGeometry(layer, op);
    }
}

void twCBImageOperations::applyreverse(imageview::TImageEnVectBasicClass &paintbox)
{
    if (imageview::PictureLayer *layer = paintbox.currentLayer())
        setGeometry(*layer, (*Operationen)[0]);
    paintbox.Proc().Undo();
}

bool twCBImageOperations::MausUndoEnabled() const
{
    if (OperationenCnt > 1)
        return true;
    const MPictureOperation &first = (*Operationen)[0];
    return OperationenCnt == 1 && first.Operation == MOperation::opSetPosXYDimXY
        && (first.Posx != 0 || first.Posy != 0);
}

} // namespace photodoc
