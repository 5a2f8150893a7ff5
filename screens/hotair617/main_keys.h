#pragma once

#include <cstddef>
#include <cstdint>

// The keys of the three main screens (standard, simple, curve): presets, knobs, locks, run
// state and the gun's events. The curve screen ignores the locks and leaves the settings
// store alone.
struct HotAir617MainKeyScreen {
    bool curve = false;  // no locks, no lock toggles, no air mark change, no status sign
    void (*drawSetTemp)() = nullptr;
    void (*drawAir)() = nullptr;
    void (*drawPreset)(std::size_t preset) = nullptr;
    void (*drawLockMarks)() = nullptr;   // null on the curve screen
    void (*drawStatusSign)() = nullptr;  // null on the curve screen
};

// One key of a main screen: 1 when the user setup must follow, 2 when the gun cools down,
// else 0.
std::int32_t ServeHotAir617MainKey(std::uint8_t key, const HotAir617MainKeyScreen& screen);
