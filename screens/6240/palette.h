#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Colours every 6240 screen uses, and the text settings its labels are drawn with.
namespace supply6240 {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr std::uint8_t kGbkSize = 5;  // 16 x 16

// The ASCII font, GBK cell 5 and the colours for the next text.
void UseText(std::uint8_t asciiFont, COLORREF fore, COLORREF back);

}  // namespace supply6240
