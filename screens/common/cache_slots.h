#pragma once

#include <cstddef>
#include <cstdint>

// Whether a reading moved far enough from the value last drawn in its g_DisplayCache slot to be
// drawn again. A slot of all ones (the entry's fill, or forgotten) holds nothing drawn, whatever
// the value: a faulty device sends all ones too, and its readout must still be drawn.
constexpr std::uint16_t kNothingDrawn16 = 0xFFFF;
constexpr std::uint32_t kNothingDrawn32 = 0xFFFFFFFF;

// 16-bit slots at an even offset, 32-bit ones where the reading needs it. Each stores the value
// when it says true.
bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond);
bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond);
// The slot's readout drawn again at the next look, whatever its value.
void ForgetU16(std::size_t slot);
void ForgetU32(std::size_t slot);
