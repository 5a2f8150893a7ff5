#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/common/cache_slots.h"
#include "screens/common/readout_field.h"

// How the Brann screens draw their readings: a value in its readout's place, format and font,
// and whether it moved far enough from the value last drawn (screens/common/cache_slots.h).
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

}  // namespace brann
