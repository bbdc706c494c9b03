#pragma once

// The operation history of one layer of the page view: picture operation
// records that, applied in order to the layer's base state, give its current
// state. The page view records positioning records only.

#include "common/records/Enumerations.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace imageview {
class TImageEnVectBasicClass;
}

namespace photodoc {

using CommonStructs::MOperation;

struct MPictureOperation
{
    MOperation Operation = MOperation::opRot0;
    std::int32_t Daten1 = 0;
    std::int32_t Daten2 = 0;
    std::int32_t Daten3 = 0;
    std::int32_t Daten4 = 0;
    std::int32_t Posx = 0;
    std::int32_t Posy = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Brightness = 0;
    std::int32_t Contrast = 0;
    std::int32_t Saturation = 0;

    bool operator==(const MPictureOperation &) const = default;
};

class twCBImageOperations
{
public:
    static constexpr int kSlots = 1024;
    using Notification = std::function<void(twCBImageOperations *sender)>;

    explicit twCBImageOperations(int layerNr);

    // Empties both lists; the surface drops the current layer's snapshots.
    void clear(imageview::TImageEnVectBasicClass &paintbox);
    // Appends the record and re-runs the history on the layer; false, with
    // nothing changed, when every slot is in use.
    bool Add(const MPictureOperation &op, imageview::TImageEnVectBasicClass &paintbox);
    // Runs the history from the layer's base state, which it saves first.
    void apply(imageview::TImageEnVectBasicClass &paintbox);
    // The current layer back to its base state: geometry from slot 0 (zero
    // when the history is empty) and the picture from its last snapshot.
    void applyreverse(imageview::TImageEnVectBasicClass &paintbox);

    bool isEmpty() const { return OperationenCnt == 0; }
    bool MausUndoEnabled() const;
    bool MausRedoEnabled() const { return OperationenRedoCnt > 0; }

    int LayerNr;
    int OperationenCnt = 0;
    int OperationenRedoCnt = 0;
    bool inRedoAction = false;
    const MPictureOperation &operation(int index) const { return (*Operationen)[std::size_t(index)]; }

    Notification ImageOperationsEmpty;
    Notification ImageOperationsNotEmpty;
    Notification ImageOperationAdded;

private:
    using Slots = std::array<MPictureOperation, kSlots>;
    std::unique_ptr<Slots> Operationen;
    std::unique_ptr<Slots> OperationenRedo;
};

} // namespace photodoc
