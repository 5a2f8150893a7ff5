#pragma once

// A seeded random walk through a screen program, headless: it starts one screen, then for many
// 20 ms ticks writes random readings and settings (within range, at the edges where a readout's
// rounding or width changes, and past range as a faulty device sends them) and pushes random
// key codes, following the program wherever the keys take it (other screens, the menu, the
// setup screen). Then it lets the program settle with nothing changing, keeps the last frame,
// and draws the same state afresh: a black panel, an emptied display cache, the screen the walk
// ended on entered again and settled as long. The two frames must be equal but for the masked
// regions, the ones that move by design. Only the panel is compared, never a program's second
// layer, which it composes on and copies from.
//
// A program's test holds one RandomWalkProgram and calls ExpectFreshDrawAfterRandomWalks.
// A failure names the seed, the start screen and the walk's events, so it can be replayed:
//   RVT_WALK_SEED=1234 RVT_WALK_START='screen 2' <test binary> --gtest_filter='*RandomWalk*'
// RVT_WALK_SEED sets the first seed and RVT_WALK_COUNT how many seeds each start screen takes;
// without them the fixed CI seeds run; RVT_WALK_START ("screen 2", "menu", "setup") runs one
// start only. scripts/screen-walks runs them for as long as asked. RVT_WALK_DUMP=<folder>
// writes both frames of a failure there as PPM files. RVT_WALK_REPORT=1 prints how many walks
// ended on each screen. The CI seeds (all of them, from every start, without a sanitizer) must
// end on every screen of the table, on the menu and on the setup screen at least once each.

#include <cstdint>
#include <span>

#include "lcd/shared_readings.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_driver.h"

namespace testing_support {

// A reading or setting the walk writes. Its values come from the edges (each also one below
// and one above, kept in range unless pastRange), from the range, and past the range
// (high + 1, 0xFFFF, 0xFFFFFFFF), cut to what `write` takes.
struct WalkValue {
    const char* name;
    void (*write)(std::uint32_t value);
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::span<const std::uint32_t> edges = {};
    bool pastRange = true;  // false for a setting no device sends out of range
};

// Writers for a table of WalkValue: a field of g_Readings, and any other shared value.
template <auto member>
void WriteReading(std::uint32_t value) {
    auto& field = g_Readings.*member;
    field = static_cast<decltype(field.load())>(value);
}
template <auto& shared>
void WriteShared(std::uint32_t value) {
    shared = static_cast<decltype(shared.load())>(value);
}
// A field of g_Readings written in steps of `step` (values below `from` as they come), for a
// readout drawn again only when its reading moves past a threshold: every change the walk then
// makes is one the readout shows.
template <auto member, std::uint32_t step, std::uint32_t from = 0>
void WriteSteppedReading(std::uint32_t value) {
    auto& field = g_Readings.*member;
    using Reading = decltype(field.load());
    const auto cut = static_cast<Reading>(value);
    field = cut < from ? cut : static_cast<Reading>(cut / step * step);
}

// The keys of a supply's front panel: F1 to F7 clicked and held, both knobs turned, pushed and
// held, and the instrument's back key.
inline constexpr std::uint8_t kSupplyPanelKeys[] = {
    KEY_F1,          KEY_F1_HOLD,    KEY_F2,          KEY_F2_HOLD,     KEY_F3,          KEY_F3_HOLD,
    KEY_F4,          KEY_F4_HOLD,    KEY_F5,          KEY_F5_HOLD,     KEY_F6,          KEY_F6_HOLD,
    KEY_F7,          KEY_F7_HOLD,    KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT,  KEY_KNOB1_PUSH,  KEY_KNOB1_HOLD,
    KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB2_PUSH,  KEY_KNOB2_HOLD,  KEY_BACK,
};

// A region left out of the compare, with why it moves by design. `screen` is the screen
// index it applies to, or kAnyScreen; kMenuScreen and kSetupScreen name the menu and the
// setup screen. `applies`, when set, says whether the state the walk ended in is the one the
// reason names (a mark blinks only while charging); it is asked once the walk has settled.
struct WalkMask {
    const char* reason;
    int screen;
    int x, y, w, h;
    bool (*applies)() = nullptr;
};

inline constexpr int kAnyScreen = -1;
inline constexpr int kMenuScreen = -2;
inline constexpr int kSetupScreen = -3;

// How the program's thread calls its screens, as its window runs it.
enum class WalkLoop {
    kTable,      // the screen; SCREEN_RET_MENU runs the menu
    kMenuFirst,  // the menu, then the screen it chose
    kPaged,      // the screen, then the setup screen
};

struct RandomWalkProgram {
    const char* name;
    const ScreenProgram& (*program)();
    // Settings and readings the walks start from, in a language below languageCount.
    void (*applyState)(std::uint8_t language);
    std::uint8_t languageCount = 1;
    std::span<const WalkValue> values;  // what the device sends while a screen runs
    // Written once, each to a random value, before the first screen: settings the device
    // reports only when the program starts, or that only the program's own keys change.
    std::span<const WalkValue> startValues = {};
    std::span<const std::uint8_t> keys = {};  // every code the program reads, holds included
    std::span<const WalkMask> masks = {};
    WalkLoop loop = WalkLoop::kTable;
    int walkTicks = 600;    // ticks of random changes
    int settleTicks = 600;  // quiet ticks before each frame is kept: past every time-out
    int changePerCent = 30;  // chance a tick writes a value; past 100, more than one a tick
    int keyPerCent = 4;      // chance a tick pushes a key
    int ciSeeds = 3;  // seeds each start screen runs without RVT_WALK_SEED (a quarter under a sanitizer)
    // Start screens: every index of the table, and the menu when the program has one.
    bool startInMenu = true;
    // For a screen that moves on its own (a ramp, a random generator of its own): `keepMotion`
    // is called once the screen has served the walk's last random tick and before its first quiet
    // one, `restoreMotion` just before the fresh draw enters the screen, which then serves as
    // many quiet ticks: both frames show the same motion.
    void (*keepMotion)() = nullptr;
    void (*restoreMotion)() = nullptr;
};

// Runs the walks (every start screen, its seeds) and fails the test for every walk whose
// frames differ.
void ExpectFreshDrawAfterRandomWalks(const RandomWalkProgram& walk);

}  // namespace testing_support
