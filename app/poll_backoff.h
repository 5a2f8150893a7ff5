#pragma once

#include "link/kestrin_box.h"

// How often the timer tries the telemetry poll: every tick while the box answers; after a
// failure it waits one tick, then two, four ... up to a second, so that a box that stops
// answering costs the UI thread one read time-out a second, not one a tick.
class PollBackoff {
public:
    static constexpr int kMaxSkippedTicks = 50;

    // Whether this tick polls; counts the tick otherwise.
    bool due();
    void record(KestrinBox::PollResult result);
    int skippedTicks() const { return skip_; }

private:
    int skip_ = 0;   // ticks skipped after the last failure
    int waited_ = 0; // of them, ticks already gone by
};
