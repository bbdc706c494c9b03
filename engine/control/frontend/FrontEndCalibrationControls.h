#pragma once

// The front end's side of calibrated pictures and render modes: switching
// the current stretch (one room per stretch), refusing a new calibration
// during a calibration step, rendering every visible stretch, and which
// mode and picture-saturation buttons are down.

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QComboBox;
class TImageEnVect;

namespace frontendcalibration {

// What the action class does for these controls: the new stretch on the
// start picture, the new stretch (on the current picture when asked), and
// the room change notice. Defaults go to the action class (a stretch view
// and a room without one) and tell nobody of the room change.
struct MCalibrationCommands
{
    std::function<void()> neueKalibrierungErstellen;
    std::function<void(bool copyActPicture)> neueKalibrierungSetzen;
    std::function<void(int newRoom, int oldRoom)> RoomChanged;
};
MCalibrationCommands &calibrationCommands();
// Back to the defaults.
void resetCalibrationCommands();

// Makes stretch idx (modulo the rooms) current: the other rooms hidden and
// inactive, the view rendered anew, the action class told. Answers the
// room made current, -1 without rooms.
int SetKalibrierung(int idx, bool doUpdateGUI);

// False while a calibration action runs; otherwise create makes the new
// stretch, the project is marked changed, the GUI updated and the answer
// is true.
bool NewCalibration(const std::function<void()> &create);

// The next room made current, the interaction reset, the stretch picture
// checked. Answers the room made current, -1 without a project.
int KalibrierungNextClick();

// "name (k)" for every visible stretch in use, with k.
QList<std::pair<QString, int>> stretchItems();
// Fills the combo box with those items (k as item data), selects the
// current room and answers it.
int AssignStretch2Control(QComboBox *cb);

// Loads the file into the surface's current layer at its own size; with
// doLayerSync the surface is redrawn with layer synchronisation on and
// then off again. False when the file cannot be read or there is no layer.
bool AddPictureToLayer(TImageEnVect *surface, const QString &Filename, bool doLayerSync);

// The fill switch of every mapping from the render mode, then every
// visible stretch rendered in turn and the current one made current again.
void RenderAllCalibrations();

// The buttons (and menu items) of the render mode.
struct RenderModeButtons
{
    bool line = false; // "Linienmodus"
    bool colour = false; // "Farbmodus"
    bool presentation = false; // "Präsentationsmodus"
    bool operator==(const RenderModeButtons &) const = default;
};
RenderModeButtons renderModeButtons(int renderMode);
// The fill switch: areas are filled in every mode but line mode.
bool GetFillingOn();

// The saturation button down for AlphaChannelPerc: 100, 66 or 33, 0 for
// another value.
int alphaChannelButton(int alphaChannelPerc);

} // namespace frontendcalibration
