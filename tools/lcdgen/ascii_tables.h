#pragma once

#include <cstdint>
#include <vector>

#include "tools/lcdgen/manifest.h"

// The glyphs of one ASCII or digit table, in table order, each in the table's row layout.
std::vector<std::uint8_t> BuildAsciiTable(const AsciiFontEntry& entry);
