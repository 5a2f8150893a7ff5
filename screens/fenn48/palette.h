#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Colours of the four-channel station's panel and the GBK size of its texts.
namespace fenn48 {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kPanelFill = 0x404040;
constexpr COLORREF kDecoration = 0xC0C0C0;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kSetTempColour = 0x00C0C0;
constexpr COLORREF kSetBoxFill = 0x202020;
constexpr std::uint8_t kGbkSize = 12;

}  // namespace fenn48
