#pragma once

#include <cstdint>

// The soldering station's 320 x 240 RGB565 panel and the colours its screens share.
namespace station826 {

constexpr std::uint16_t kWidth = 320;
constexpr std::uint16_t kHeight = 240;

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kLightGrey = 0xC618;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::uint16_t kCrossRed = 0xC000;

// Orientation codes of GfxAlphaIconCut565 for the station's pictures.
constexpr int kAsStored = 0;
constexpr int kUpsideDown = 1;
constexpr int kMirrored = 2;
constexpr int kFourQuarters = 4;
constexpr int kArrowDown = 5;  // the right-pointing arrow turned a quarter clockwise
constexpr int kArrowUp = 6;    // and transposed the other way

}  // namespace station826
