#pragma once

#include <cstdint>

// The QC and PD screens' chart: paused, seconds back, the screen's own write index.
struct BQN5214ChargerState {
    bool paused = false;
    std::uint16_t cursor = 0;
    std::uint16_t writeIndex = 0;
};

// What the BQN5214D screens keep from one visit to the next, as it is before the first.
struct BQN5214ScreenState {
    std::uint16_t menuSelection = 0;  // the highlighted tile
    std::int32_t configItem = 0;      // the selected item
    std::uint16_t waveIndex = 0;      // the Wave screen's own write index into g_WaveSamples16
    BQN5214ChargerState charger;
};

extern BQN5214ScreenState g_BQN5214State;
