// The main of every benchmark program that brings none of its own: Qt's
// database drivers, image plug-ins and widgets need the application object,
// and the allocator is set up as the suite's programs set it up.

#include "BenchEnd.h"
#include "common/system/SystemUtilities.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
std::vector<std::function<void()>> &releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void RunAtBenchEnd(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void RunBenchEnd()
{
    // Last registered, first released.
    while (!releases().empty()) {
        std::function<void()> release = std::move(releases().back());
        releases().pop_back();
        release();
    }
}

int main(int argc, char **argv)
{
    TuneMemoryAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RunBenchEnd();
    return 0;
}
