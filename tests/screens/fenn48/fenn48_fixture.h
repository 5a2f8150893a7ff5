#pragma once

#include <algorithm>
#include <cstddef>

#include "lcd/display_ports.h"
#include "screens/fenn48/fenn48_program.h"
#include "tests/support/screen_harness.h"

namespace fenn48_testing {

// The main screen's harness over the station's defaults, as its page starts it.
struct Harness : testing_support::ScreenHarness {
    Harness() : ScreenHarness(g_LcdPortFenn48, PresentLcdFenn48, 854, 480, 0x123456) { WriteFenn48Defaults(); }
};

inline bool SameFrame(const platform::Canvas& a, const platform::Canvas& b) {
    const std::size_t count = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return a.width() == b.width() && a.height() == b.height() && std::equal(a.data(), a.data() + count, b.data());
}

inline int Red(platform::COLORREF c) { return static_cast<int>(c & 0xFF); }
inline int Green(platform::COLORREF c) { return static_cast<int>(c >> 8 & 0xFF); }
inline int Blue(platform::COLORREF c) { return static_cast<int>(c >> 16 & 0xFF); }
// Red clearly above the other channels: a lit dot or segment.
inline bool IsReddish(platform::COLORREF c) { return Red(c) > Green(c) + 0x30 && Red(c) > Blue(c) + 0x30; }

}  // namespace fenn48_testing
