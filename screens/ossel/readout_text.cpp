#include "screens/ossel/readout_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace ossel {

namespace {

constexpr int kFieldDigits = 4;
constexpr std::uint32_t kLargestWhole = 9999;

int DigitCount(const char* text) {
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

}  // namespace

// Widths: four digit advances, the point's and the unit's.
const ReadoutFont k12x16Readout{.draw = Gfx12x16Digits565, .width = 4 * 12 + 8 + 12, .height = 16};
const ReadoutFont k16x23Readout{.draw = Gfx16x23Digits565, .width = 4 * 16 + 8 + 16, .height = 23};
const ReadoutFont k32x43Readout{.draw = Gfx32x43Digits565, .width = 4 * 32 + 8, .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatMilli4(buffer, size, value, unit);
    const float x = static_cast<float>(value) / 1000.0f;
    for (int decimals = 2; DigitCount(buffer) > kFieldDigits && decimals >= 0; --decimals) {
        std::snprintf(buffer, size, "%.*f%s", decimals, static_cast<double>(x), unit);
    }
    if (DigitCount(buffer) > kFieldDigits) std::snprintf(buffer, size, "%u%s", kLargestWhole, unit);
}

void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, unit);
    LcdFill565(x, y, font.width, font.height, ground);
    font.draw(x, y, text, colour, ground);
}

std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts) {
    constexpr std::uint64_t kMost = 0xFFFFFFFEu;
    return static_cast<std::uint32_t>(std::min(std::uint64_t{milliamps} * millivolts / 1000, kMost));
}

}  // namespace ossel
