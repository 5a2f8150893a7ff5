#pragma once

#include <cstdint>

// RGB565 colours and text cells that several BQN5214D screens use.
namespace bqn5214 {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kDarkGrey = 0x2104;
constexpr std::uint16_t kCrossRed = 0x8000;  // the lines over the buzzer while the beep is off

constexpr std::uint16_t kCellWidth = 8;     // ASCII font 2
constexpr std::uint16_t kGlyphHeight = 16;  // ASCII font 2 and GBK size 5

}  // namespace bqn5214
