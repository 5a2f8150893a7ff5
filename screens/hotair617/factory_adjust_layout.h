#pragma once

#include <cstdint>

// What the factory adjust draws: its frame, the code numbers, the adjusted values, the row
// frames and the message line.
void HotAir617AdjustLayout();
void HotAir617AdjustCodeNumbers();
void HotAir617AdjustValue(std::int32_t row);
void HotAir617AdjustSelectRow();

enum class HotAirAdjustMessage : std::uint8_t { kAccessCodeError, kCaliDataOkay, kCaliDataError };
void HotAir617AdjustMessage(HotAirAdjustMessage message);
void HotAir617AdjustClearMessage();

// A row's value text: "%3dC" for the two temperatures, "%3dV" for the voltage.
void HotAir617AdjustRowValue(std::uint16_t x, std::int32_t row, std::int32_t value, std::uint16_t colour);
