#pragma once

#include <cstdint>
#include <vector>

#include "tools/lcdgen/grey_image.h"
#include "tools/lcdgen/manifest.h"

// Grey values from this one up are ink in a 1-bit glyph.
constexpr std::uint8_t kInkThreshold = 128;

// Packs a glyph into rows of whole bytes, the leftmost pixel of each byte in bit 0 or bit 7;
// the unused bits of a row's last byte stay clear.
std::vector<std::uint8_t> PackGlyphRows(const GreyImage& glyph, BitOrder order);
