#pragma once

// The page view's action object: the one-time start that configures the
// surface and moves it into the main window, and the layer brackets inside
// which every change of layer positions and sizes runs. A bracket switches
// repainting off under a lock of its own and normalises the layers: the
// start moves them by layer 0's position (or a margin), the stop moves
// their bounding box to the origin plus the margin and sets the extent.

namespace photodoc {

class twCBImageOperations;

class ActionClass
{
public:
    // The bracket's owner of the surface's repaint switch, used by no one else.
    static constexpr int kBracketLock = 1513;

    void startProgram();
    // The main window's ClientPanel becomes the surface's parent.
    void reorganizePanels();
    // neuerRand: a margin in picture pixels, or -1.
    void startLayerOperation(int neuerRand);
    void stopLayerOperation(int neuerRand);
    // A history added a record: the surface takes the keyboard focus.
    void ImageOperationAdded(twCBImageOperations *sender);

    // The repaint switch as the last start bracket found it.
    bool storedUpdateState = true;
    // Layer 0's position as the last start bracket with layers found it.
    int dx = 0;
    int dy = 0;
};

// The one action object, made on first use; FreeActionClass for the end
// and for tests.
ActionClass *GetActionClass();
void FreeActionClass();

} // namespace photodoc
