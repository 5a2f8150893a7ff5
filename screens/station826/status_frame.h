#pragma once

#include <cstdint>

// What the status and curve GUIs share: their frame, the sound mark, the clock, the state
// names and the Stand and Sleep seconds.
namespace station826 {

constexpr std::uint16_t kTopBarGrey = 0x7BEF;
constexpr std::uint16_t kBrandBlue = 0x051D;

// The frame with the two irons' captions in their colours.
void DrawStatusFrame(std::uint16_t caption245, std::uint16_t caption210);
// The sound icon at the right of the top bar, crossed while the beep is off.
void DrawStatusSoundMark();
void DrawStatusClock(std::uint16_t colour);
// The Stand or Sleep seconds of each iron in one of those states.
void DrawStandSleepSeconds();
// Both irons' state names in the bottom bar, for the states that have one, and the seconds
// beside those in Stand or Sleep.
void DrawStateNames();
// True when an iron's state is not the one its name shows: a new frame, or a state changed
// without g_StateRedraw.
bool StateNamesStale();

// States that show no temperature: 0 and the two past the named ones.
constexpr bool ShowsNoTemperature(std::uint32_t state) { return state == 0 || state == 8 || state == 9; }

}  // namespace station826
