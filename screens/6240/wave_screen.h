#pragma once

#include <cstdint>

// Screen 2 of the 6240 program: a strip chart of the output current sampled every 20 ms, in
// five ranges, that a pause ("spy") freezes so the knobs can scroll back through the ring.
std::int32_t Supply6240WaveScreen();

// Kept from one visit of the screen to the next.
struct WaveVisitState {
    std::uint16_t paused = 0;
    std::uint16_t cursor = 0;  // seconds the window lies behind the newest sample
};

WaveVisitState& Supply6240WaveVisit();
void ResetSupply6240WaveVisit();
