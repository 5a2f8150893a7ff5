/*
 * Turns a raw value into a readout in three steps: format the text, clear a field sized for the
 * format's widest text, and draw the text over it. The format decides both the formatter and the
 * digit count behind the field's width, so the two switches over ReadoutFormat have to agree. The
 * fonts are constant tables of a drawing routine and its advances, and nothing is kept between
 * calls.
 */
#include "screens/6240/readout_fields.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "gfx/digit_fonts_rgb.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace supply6240 {

namespace {

constexpr int kCurrentDigits = 5;

int DigitCount(const char* text) {
    int digits = 0;
    // The cast keeps isdigit defined for bytes above 127, which may be negative as plain char.
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

int DecimalCount(const char* text) {
    const char* point = std::strchr(text, '.');
    if (point == nullptr) return 0;
    int decimals = 0;
    for (const char* c = point + 1; std::isdigit(static_cast<unsigned char>(*c)); ++c) ++decimals;
    return decimals;
}

// FormatTenThousandths5 kept to five digits: one place fewer while it has more, and past
// 99999 all nines.
void FormatTenThousandths5Clamped(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    const char* suffix = unit != nullptr ? unit : "";
    FormatTenThousandths5(buffer, size, value, suffix);
    const float x = static_cast<float>(value) / 10000.0f;
    // Each pass prints the value again with one decimal fewer and counts anew, since rounding can
    // add a digit: 9999.96 with two decimals becomes 10000.0, still six digits, then 10000. A text
    // without decimals skips the loop.
    for (int decimals = DecimalCount(buffer) - 1; decimals >= 0 && DigitCount(buffer) > kCurrentDigits; --decimals) {
        std::snprintf(buffer, size, "%5.*f%s", decimals, static_cast<double>(x), suffix);
    }
    // Reached with no decimals left to drop, as for 100000, a six-digit whole number.
    if (DigitCount(buffer) > kCurrentDigits) std::snprintf(buffer, size, "99999%s", suffix);
}

int DigitsOf(ReadoutFormat format) {
    switch (format) {
        case ReadoutFormat::kMilli3Short: return 2;
        case ReadoutFormat::kMilli3: return 3;
        case ReadoutFormat::kMilli4: return 4;
        case ReadoutFormat::kTenThousandths5: break;
    }
    // The five-digit format leaves the switch to end here, so each path returns a width.
    return kCurrentDigits;
}

}  // namespace

// Advances of the digits, the point and the units (Rgb digit fonts).
const DigitsFont kDigits12x16{.draw = Gfx12x16DigitsRgb, .digitAdvance = 12, .pointAdvance = 8, .unitAdvance = 12,
                                  .height = 16};
const DigitsFont kDigits12x17{.draw = Gfx12x17DigitsRgb, .digitAdvance = 12, .pointAdvance = 8, .unitAdvance = 8,
                                  .height = 17};
const DigitsFont kDigits16x23{.draw = Gfx16x23DigitsRgb, .digitAdvance = 16, .pointAdvance = 8, .unitAdvance = 16,
                                  .height = 23};
const DigitsFont kDigits20x22{.draw = Gfx20x22DigitsRgb, .digitAdvance = 20, .pointAdvance = 8, .unitAdvance = 16,
                                  .height = 22};
const DigitsFont kDigits20x29{.draw = Gfx20x29DigitsRgb, .digitAdvance = 20, .pointAdvance = 12, .unitAdvance = 14,
                                  .height = 29};
// A unit advance of 0 means that asking for a unit does not widen this font's field.
const DigitsFont kDigits32x43{.draw = Gfx32x43DigitsRgb, .digitAdvance = 32, .pointAdvance = 12, .unitAdvance = 0,
                                  .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, ReadoutFormat format, const char* unit) {
    switch (format) {
        case ReadoutFormat::kMilli3Short: FormatMilli3Short(buffer, size, value, unit); return;
        case ReadoutFormat::kMilli3: FormatMilli3(buffer, size, value, unit); return;
        case ReadoutFormat::kMilli4: FormatMilli4Clamped(buffer, size, value, unit); return;
        case ReadoutFormat::kTenThousandths5: FormatTenThousandths5Clamped(buffer, size, value, unit); return;
    }
}

std::uint16_t ReadoutFieldWidth(const DigitsFont& font, ReadoutFormat format, bool unit) {
    // Three digits, point and unit in kDigits12x17 take 3 x 12 + 8 + 8 = 52 pixels.
    const int width = DigitsOf(format) * font.digitAdvance + font.pointAdvance + (unit ? font.unitAdvance : 0);
    return static_cast<std::uint16_t>(width);
}

void DrawReadoutField(const DigitsFont& font, ReadoutFormat format, std::uint16_t x, std::uint16_t y,
                      std::uint32_t value, const char* unit, COLORREF colour, COLORREF ground) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, format, unit);
    // The fill has to come before the text. Without a unit the field is narrower by the unit's
    // advance, so a place once drawn with a unit should keep one, or the old letter stays beside
    // the field.
    LcdFillRgb(x, y, ReadoutFieldWidth(font, format, unit != nullptr), font.height, ground);
    font.draw(x, y, text, colour, ground);
}

}  // namespace supply6240
