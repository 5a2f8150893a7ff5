#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>

// Reports as the console does, then prints for every case <Case>/ours beside
// <Case>/qpainter, <Case>/qtconvert and <Case>/limit as ratios of their times per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, std::map<std::string, double>> times_;  // case -> variant -> ns
    std::set<std::string> medians_;  // runs whose time is the median of their repetitions
};
