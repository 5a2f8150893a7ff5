#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/common/readout_field.h"

// How the Brann screens draw their readings: a value in its readout's place, format and font,
// and whether it moved far enough from the value last drawn (in g_DisplayCache) to draw again.
namespace brann {

struct Readout {
    std::uint16_t x;
    std::uint16_t y;
    const ReadoutFont& font;
    ReadoutFormat format;
    const char* suffix;  // may be null
};

// The readout's box cleared to bg, then its text, so a narrower text leaves nothing of a wider one.
void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg);
// Only the box cleared.
void ClearReadout(const Readout& readout, std::uint16_t bg);

// Cache slots: 16-bit at an even offset, 32-bit where the reading needs it. A slot of all ones
// counts as nothing drawn, whatever the value.
bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond);
bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond);
// The slot's readout drawn again at the next look, whatever its value.
void ForgetU16(std::size_t slot);
void ForgetU32(std::size_t slot);

}  // namespace brann
