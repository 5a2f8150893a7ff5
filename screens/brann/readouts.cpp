#include "screens/brann/readouts.h"

#include <cctype>
#include <cstdio>

#include "gfx/digit_fonts_565.h"
#include "lcd/display_cache.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace brann {

namespace {

// What a slot holds after the entry's fill. A faulty device sends these values too, so a slot
// that holds one is drawn again rather than taken as drawn.
constexpr std::uint16_t kNothingDrawn16 = 0xFFFF;
constexpr std::uint32_t kNothingDrawn32 = 0xFFFFFFFF;

int DigitCount(const char* text) {
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

}  // namespace

const ReadoutFont k12x16Font{.draw = Gfx12x16Digits565, .digit = 12, .point = 8, .unit = 12, .height = 16};
const ReadoutFont k12x17Font{.draw = Gfx12x17Digits565, .digit = 12, .point = 8, .unit = 8, .height = 17};
const ReadoutFont k16x23Font{.draw = Gfx16x23Digits565, .digit = 16, .point = 8, .unit = 16, .height = 23};
const ReadoutFont k20x22Font{.draw = Gfx20x22Digits565, .digit = 20, .point = 12, .unit = 16, .height = 22};
const ReadoutFont k20x29Font{.draw = Gfx20x29Digits565, .digit = 20, .point = 12, .unit = 14, .height = 29};
const ReadoutFont k28x30Font{.draw = Gfx28x30Digits565, .digit = 28, .point = 12, .unit = 24, .height = 30};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, Places places, const char* suffix) {
    if (places == Places::kMilli4) {
        FormatMilli4Clamped(buffer, size, value, suffix);
        return;
    }
    FormatMilli3(buffer, size, value, suffix);
    if (DigitCount(buffer) > 3) std::snprintf(buffer, size, "999%s", suffix != nullptr ? suffix : "");
}

std::uint16_t ReadoutWidth(const Readout& readout) {
    const ReadoutFont& f = readout.font;
    const int unit = readout.suffix != nullptr ? f.unit : 0;
    return static_cast<std::uint16_t>(static_cast<int>(readout.places) * f.digit + f.point + unit);
}

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, readout.places, readout.suffix);
    ClearReadout(readout, bg);
    readout.font.draw(readout.x, readout.y, text, fg, bg);
}

void ClearReadout(const Readout& readout, std::uint16_t bg) {
    LcdFill565(readout.x, readout.y, ReadoutWidth(readout), readout.font.height, bg);
}

bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond) {
    const std::uint16_t last = g_DisplayCache.u16(slot);
    const auto gap = static_cast<std::uint16_t>(value > last ? value - last : last - value);
    if (last != kNothingDrawn16 && gap <= beyond) return false;
    g_DisplayCache.setU16(slot, value);
    return true;
}

bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond) {
    const std::uint32_t last = g_DisplayCache.u32(slot);
    const std::uint32_t gap = value > last ? value - last : last - value;
    if (last != kNothingDrawn32 && gap <= beyond) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

void ForgetU16(std::size_t slot) { g_DisplayCache.setU16(slot, kNothingDrawn16); }
void ForgetU32(std::size_t slot) { g_DisplayCache.setU32(slot, kNothingDrawn32); }

}  // namespace brann
