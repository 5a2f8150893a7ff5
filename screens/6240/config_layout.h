#pragma once

#include <cstdint>

// The 6240 Config screen's panel.

// Item i's label and value stand on the row at this y, 16 px high.
constexpr std::uint16_t ConfigItemY(std::int32_t item) { return static_cast<std::uint16_t>(32 * item + 48); }

// Everything: header, title, the seven items (one of them selected) and the five soft keys.
void Supply6240DrawConfig(std::int32_t selected);

// One item's row: its setting first brought into range, then its label and value.
void Supply6240DrawConfigItem(std::int32_t item, bool selected);

// The header picture: red while indicated, else yellow.
void Supply6240DrawConfigHeaderPicture(bool indicated);
// The header clock of g_ClockHour, g_ClockMinute and g_ClockSecond.
void Supply6240DrawConfigClock();
