/*
 * Stores the bounds and traps on a position outside them, which ends the run; a position equal to
 * either bound passes.
 */
#pragma once

#include <string>

#include "platform/progress_sink.h"

// Positions must stay inside the range last set.
class CheckedProgress final : public ProgressSink {
public:
    void setRange(int lower, int upper) override {
        lower_ = lower;
        upper_ = upper;
    }
    void setPosition(int position) override {
        if (position < lower_ || position > upper_) __builtin_trap();
    }
    void setText(const std::string&) override {}

private:
    // Before the first setRange, only position 0 passes.
    int lower_ = 0;
    int upper_ = 0;
};
