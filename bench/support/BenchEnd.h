#pragma once

// Work that must run while the application object still lives: a
// benchmark that keeps windows or a running engine between its runs
// registers their release here, and the shared main runs it after the last
// benchmark, before the application goes.

#include <functional>

void RunAtBenchEnd(std::function<void()> release);
void RunBenchEnd();
