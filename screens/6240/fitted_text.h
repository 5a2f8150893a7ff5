#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "lcd/colour.h"

// Texts the program's languages make longer than their room: a label that takes the small
// ASCII font when the usual one does not fit, and a text broken into lines.
namespace supply6240 {

constexpr std::uint8_t kLabelFont = 2;  // 8 x 16
constexpr std::uint8_t kSmallFont = 0;  // 6 x 12

// The width of a GBK text in an ASCII font, with 16-px GBK cells.
std::uint16_t TextWidth(const char* text, std::uint8_t asciiFont);

// The label font when every text fits `room` px, else the small font.
std::uint8_t FittingFont(std::span<const char* const> texts, std::uint16_t room);

// The label at (x, y) in the font that fits it into `room` px.
void DrawFittedLabel(std::uint16_t x, std::uint16_t y, std::uint16_t room, const char* text, COLORREF fore,
                     COLORREF back);

// A text broken at blanks into lines of at most `room` px in the label font; the last line
// takes what is left.
constexpr std::size_t kMaxTextLines = 2;
struct TextLines {
    std::array<std::string, kMaxTextLines> lines;
    std::size_t count = 0;
};
TextLines WrapText(const char* text, std::uint16_t room);

}  // namespace supply6240
