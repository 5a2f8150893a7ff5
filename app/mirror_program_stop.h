#pragma once

#include <mutex>

// The 6240 port's stop flag as the box's departures and arrivals and the screen thread share
// it. A departure raises it; an arrival clears it, unless the departure came while the
// instrument's screens ran and they have not left yet: then it is cleared when they leave.
// So a box that leaves and comes back between two checks of the flag (a re-enumeration the
// device list sees in one pass) still takes the screens back to the panel for its new state.
class MirrorProgramStop {
public:
    // The device-change handling, on the UI thread.
    void requestStop();
    void release();
    // The screen thread, as the instrument's screens start and after they returned.
    void enter();
    void left();

private:
    std::mutex mutex_;
    bool running_ = false;
    bool unseen_ = false;   // a stop raised while the screens ran, not yet acted on
    bool deferred_ = false; // an arrival's clear, waiting for the screens to leave
};

MirrorProgramStop& TheMirrorProgramStop();
