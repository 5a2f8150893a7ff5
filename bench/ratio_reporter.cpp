#include "bench/ratio_reporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
        const std::string name = run.benchmark_name();
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %16s %16s\n", "case", "ours/qpainter", "ours/limit");
    for (const auto& [name, variants] : times_) {
        const auto ours = variants.find("ours");
        if (ours == variants.end()) continue;
        auto ratio = [&](const char* other) {
            const auto it = variants.find(other);
            return it == variants.end() || it->second <= 0 ? -1.0 : ours->second / it->second;
        };
        const double q = ratio("qpainter"), l = ratio("limit");
        std::printf("%-28s %16s %16s\n", name.c_str(), q < 0 ? "-" : std::to_string(q).substr(0, 6).c_str(),
                    l < 0 ? "-" : std::to_string(l).substr(0, 6).c_str());
    }
}
