#pragma once

#include <cstdint>

#include "app/poll_backoff.h"
#include "link/kestrin_box.h"
#include "platform/shared_value.h"

// Number of 20 ms timer ticks of the mirror window since start.
extern platform::SharedValue<std::int32_t> g_MirrorTicks;

// The oldest box firmware whose telemetry the timer reads; older boxes are read only when a
// screen starts.
constexpr std::uint8_t kFirstPolledFirmware = 16;

// One tick of the window's 20 ms timer: the telemetry poll (poll enabled, box running its
// application on polled firmware, no other exchange running, not backing off after a failed
// poll), then the tick flags of the tick's number, then a wake of the screen thread. Never
// waits for another thread's exchange.
void MirrorTimerTick(KestrinBox& box, bool pollEnabled, PollBackoff& backoff);
