#pragma once

#include <cstdint>

// The bitmap of the first index entry whose lead byte, trail byte and size code all equal
// the arguments, or null; the size code must match exactly, not only select the same cell.
// Null also when no GBK tables are installed.
const std::uint8_t* GbkFindGlyph(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode);

// Whether g_pLcdFonts holds a GBK index and its glyph bits.
bool GbkTablesPresent();
