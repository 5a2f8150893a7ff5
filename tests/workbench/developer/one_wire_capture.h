#pragma once

#include <cstdio>
#include <string>

// An edge list as the analyser exports it: a level-0 line, the low time, a level-1 line and
// the high time for every pulse.
class Capture {
public:
    explicit Capture(double start = 1.0) : t_(start) {}

    Capture& pulse(double lowUs, double highUs = 30) {
        edge(0);
        t_ += lowUs * 1e-6;
        edge(1);
        t_ += highUs * 1e-6;
        return *this;
    }

    Capture& bits(const std::string& symbols) {
        for (char s : symbols) pulse(s == '0' ? 7 : 20);
        return *this;
    }

    const std::string& csv() const { return csv_; }

private:
    void edge(int level) {
        char line[64];
        std::snprintf(line, sizeof line, "%.7f, %d\r\n", t_, level);
        csv_ += line;
    }

    double t_;
    std::string csv_;
};
