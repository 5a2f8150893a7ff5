#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "lcd/display_ports.h"
#include "tests/support/screen_harness.h"

namespace ossel_test {

// An Ossel panel with the program's defaults written.
struct Harness : testing_support::ScreenHarness {
    Harness();
};

using Tones = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
Tones Beeps(std::initializer_list<std::uint32_t> lengths);

}  // namespace ossel_test
