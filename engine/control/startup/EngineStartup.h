#pragma once

// Bringing the engine up on a host's drawing surface and down again. Start
// creates the engine's global objects in a fixed order; stop frees them in
// the same order, each step on its own, so that one failing step never
// leaves the host surface wired to freed objects.

#include <QString>
#include <QStringList>

#include <functional>

class TImageEnVect;
class TvxVorlageForm;

// Starts the engine on Vect; null runs it on the main form's own surface.
// A failing step throws after everything created so far is stopped again.
void EngineStart(TImageEnVect *Vect);
// Stops the engine started on Vect (null allowed). Never throws; every
// accessor answers null afterwards. Called after the application object is
// gone, it frees nothing and only marks the engine stopped: stop the engine
// while the application lives.
void EngineStop(TImageEnVect *Vect);
bool isEngineRunning();
// The surface the engine draws on while it runs; null when stopped.
TImageEnVect *EngineSurface();
// The template picture dialog while the engine runs; null when stopped.
TvxVorlageForm *getVorlageForm();

// "create X" and "free X" for every global object, in the order they
// happened since the last clear.
QStringList &EngineLifecycleLog();
// Called with each step's name before it runs; a test throws from it to
// make that step fail.
std::function<void(const QString &)> &EngineStepProbe();

// The caption of the engine's main window: "Quiro 2013".
QString EngineMainCaption();
