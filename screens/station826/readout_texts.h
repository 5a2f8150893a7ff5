#pragma once

#include <array>
#include <cstdint>

// The station's readouts of measured values, kept to the fields they are drawn in.
namespace station826 {

using ReadoutText = std::array<char, 8>;

// Every temperature field holds three digits: a reading past them (a failed sensor) shows 999.
constexpr unsigned kHighestShownTemp = 999;
constexpr unsigned ShownTemp(unsigned t) { return t > kHighestShownTemp ? kHighestShownTemp : t; }

// The two-iron GUIs' Stand and Sleep seconds in three characters: "42S" and "999", then
// whole minutes "16M" from 1000 s and whole hours " 1H" from 6000 s.
ReadoutText StandSleepText(std::uint16_t seconds);

// The big-temperature GUI's seconds in five characters: "3600S", then whole minutes "1092M"
// from 10000 s.
ReadoutText LongSecondsText(std::uint16_t seconds);

}  // namespace station826
