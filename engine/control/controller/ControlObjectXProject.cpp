// The controller's operations on the project object's request.

#include "engine/control/controller/ControlObjectX.h"

#include "engine/view/HistoryObject.h"

void twControlObjectX::DoOperation(const MHistoryPaket &package, bool Invers)
{
    applyHistoryPackage(package, Invers);
}
