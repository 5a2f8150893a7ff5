#pragma once

#include <cstddef>
#include <cstdint>

// How the Brann screens draw their readings: a value in a number format and a digit font,
// and whether it moved far enough from the value last drawn (in g_DisplayCache) to draw again.
namespace brann {

using DigitFont = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);

// A digit font and the advances of what a readout text holds.
struct ReadoutFont {
    DigitFont draw;
    std::uint8_t digit;
    std::uint8_t point;
    std::uint8_t unit;  // the widest unit the font has
    std::uint8_t height;
};

extern const ReadoutFont k12x16Font;
extern const ReadoutFont k12x17Font;
extern const ReadoutFont k16x23Font;
extern const ReadoutFont k20x22Font;
extern const ReadoutFont k20x29Font;
extern const ReadoutFont k28x30Font;

// The number format of a readout: FormatMilli3 or FormatMilli4, named by how many digits it shows.
enum class Places : std::uint8_t { kMilli3 = 3, kMilli4 = 4 };

struct Readout {
    std::uint16_t x;
    std::uint16_t y;
    const ReadoutFont& font;
    Places places;
    const char* suffix;  // may be null
};

// The longest text FormatReadout writes, with its unit and the terminator, fits.
constexpr std::size_t kReadoutTextSize = 16;

// The format's text kept to its digits: FormatMilli4Clamped for four, and FormatMilli3 showing
// 999 past 999.
void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, Places places, const char* suffix);

// The box of the widest text the readout can show.
std::uint16_t ReadoutWidth(const Readout& readout);

// The readout's box cleared to bg, then its text, so a narrower text leaves nothing of a wider one.
void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg);
// Only the box cleared.
void ClearReadout(const Readout& readout, std::uint16_t bg);

// Cache slots: 16-bit at an even offset, 32-bit where the reading needs it. A slot of all ones
// counts as nothing drawn, whatever the value.
bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond);
bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond);
// The slot's readout drawn again at the next look, whatever its value.
void ForgetU16(std::size_t slot);
void ForgetU32(std::size_t slot);

}  // namespace brann
