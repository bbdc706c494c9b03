#pragma once

// The first-generation engine that the base settings form uses to list the
// voices: the same engine, with one operation more.

#include "app/input/SAPI5Engine2.h"

class MSAPI5Engine : public MSAPI5Engine2
{
    Q_OBJECT

public:
    using MSAPI5Engine2::MSAPI5Engine2;

    // Disables the pause timer and the watchdog.
    void stopTimers();
};
