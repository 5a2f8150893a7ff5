#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lcdgen/manifest.h"
#include "tools/lcdgen/strip_cell.h"

// Parses the cells of a strip record: "<c>@<x>:<width>", where <c> is one printable ASCII
// character, U+XXXX, or a range "<first>-<last>" of ASCII characters laid side by side, each
// <width> wide. Cells must lie within the strip and not overlap. Throws LcdgenError.
std::vector<StripCell> ParseStripCells(const std::vector<std::string>& tokens, int stripWidth);

// Renders every cell's glyph fitted to its columns and the full height, all on the baseline
// that centres the font's digits in that height, so the glyphs of one size line up.
std::vector<std::uint8_t> RenderStrip(const FontSource& font, int width, int height,
                                      const std::vector<StripCell>& cells);
