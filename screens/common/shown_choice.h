#pragma once

#include <cstdint>

// The choice a setup row shows: a setting past its last choice is taken back to 0 and
// written so, as the setups draw it.
template <typename Setting>
std::uint16_t ShownChoice(Setting& setting, std::uint16_t last) {
    if (setting > last) setting = 0;
    return setting;
}
