#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "lcd/display_ports.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"

namespace brann_test {

// A Brann panel with the program's defaults written, run in a scratch folder so the needle
// screens' "Angle.txt" lands there.
struct Harness : testing_support::ScreenHarness {
    Harness();

    testing_support::TempDir scratch;
    testing_support::ScopedCurrentDir inScratch{scratch.path()};
};

using Tones = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
Tones Beeps(std::initializer_list<std::uint32_t> lengths);

// Every pixel alike.
bool SameFrame(const platform::Canvas& a, const platform::Canvas& b);

// The RGB565 colour of a panel pixel.
std::uint16_t PixelAt(const platform::Canvas& canvas, int x, int y);

}  // namespace brann_test
