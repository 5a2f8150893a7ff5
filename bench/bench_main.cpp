#include <benchmark/benchmark.h>

#include <QApplication>

#include <string_view>

#include "bench/ratio_reporter.h"

namespace {

// json and csv output stay the library's own, for tools that read them.
bool consoleFormat(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--benchmark_format=")) return arg == "--benchmark_format=console";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // QPainter's text and the window's panel need an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    if (console) benchmark::RunSpecifiedBenchmarks(&reporter);
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
