#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The ASCII font, GBK size and colours of the next text.
void DrellUseText(std::uint8_t asciiFont, std::uint8_t gbkSize, COLORREF fore, COLORREF back);
