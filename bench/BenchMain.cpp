// The benchmarks' entry. The application lives on this stack, so it is gone before the libraries'
// own exit routines run (a static one outlived the web engine's and crashed the exit); a benchmark
// over its budget reports an error, and any error makes the exit status 1. Windows show on an X
// server of the program's own unless QT_QPA_PLATFORM names a platform (offscreen, for comparison).
#include "VerdictReporter.h"
#include "startup/VirtualDisplay.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    std::unique_ptr<VirtualDisplay> display;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        display = std::make_unique<VirtualDisplay>();
        if (display->name().isEmpty())
            return 1;
        // The children that measure memory inherit the display.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display->name().toLocal8Bit());
    }
    QApplication application(argc, argv);
    VerdictReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
