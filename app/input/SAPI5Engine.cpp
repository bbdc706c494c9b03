#include "app/input/SAPI5Engine.h"

void MSAPI5Engine::stopTimers()
{
    PauseTimer.stop();
    speaktimer.stop();
}
