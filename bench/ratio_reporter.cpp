/*
 * Collects the time of each finished run under its case and variant while the console output goes
 * on as usual, then prints a table of ratios once all runs are done. A ratio below 1 means ours
 * took less time.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

// With repetitions, the median of each case stands for it.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Leaves out the other aggregates, such as mean and stddev, and runs that completed no
        // iterations.
        if (!median && (run.run_type != Run::RT_Iteration || run.iterations == 0)) continue;
        const std::string name = run.run_name.str();
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        // Splits at the last slash: Fill565/ours is stored as case Fill565, variant ours.
        auto& time = times_[name.substr(0, slash)][name.substr(slash + 1)];
        // Single repetitions overwrite one another until a median arrives; after that only a
        // median may replace the time. The value is in the run's own time unit, so variants of one
        // case must share a unit.
        if (median || !medians_.contains(name)) time = run.GetAdjustedRealTime();
        if (median) medians_.insert(name);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    const char* const references[] = {"qpainter", "qtconvert", "limit"};
    std::printf("\n%-28s", "case");
    for (const char* reference : references) std::printf(" %16s", ("ours/" + std::string(reference)).c_str());
    std::printf("\n");
    for (const auto& [name, variants] : times_) {
        const auto ours = variants.find("ours");
        // Cases such as FirstPass/Meter have no ours variant and get no row.
        if (ours == variants.end()) continue;
        std::printf("%-28s", name.c_str());
        for (const char* reference : references) {
            const auto it = variants.find(reference);
            const bool known = it != variants.end() && it->second > 0;
            std::printf(" %16s", known ? std::to_string(ours->second / it->second).substr(0, 6).c_str() : "-");
        }
        std::printf("\n");
    }
}
