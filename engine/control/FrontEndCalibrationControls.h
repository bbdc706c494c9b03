#pragma once

// The front end's side of calibrated pictures and render modes: switching
// the current stretch (one room per stretch), refusing a new calibration
// during a calibration step, rendering every visible stretch, and which
// mode and picture-saturation buttons are down.

#include <functional>

namespace frontendcalibration {

// Makes stretch idx (modulo the rooms) current: the other rooms hidden and
// inactive, the view rendered anew, the action class told. Answers the
// room made current, -1 without rooms.
int SetKalibrierung(int idx, bool doUpdateGUI);

// False while a calibration action runs; otherwise create makes the new
// stretch, the project is marked changed and the answer is true.
bool NewCalibration(const std::function<void()> &create);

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
