/*
 * Renders small colour pictures by sampling shape tests into coverage images and then mixing
 * colours from them pixel by pixel. The keys and the output plate come out as four bytes a pixel,
 * blue first and alpha last, with the outline's coverage as the alpha. The battery frames come out
 * as two-byte RGB565, which has no alpha, so their coverage is cut to a hard edge. Each call
 * builds its own images and returns a new buffer, so the drawings can be made in any order.
 */
#include <cstdint>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Drell set fields' full-colour output and range images, and the charging frames of the
// port readouts.

namespace {

// Members stand in red, green, blue order, while the pixel writers emit blue first.
struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// A rounded key in `key` with a lighter rim and the letters in white, as 0xAARRGGBB pixels.
std::vector<std::uint8_t> ColourKey(int width, int height, Rgb key, const Shape& letters) {
    const double w = width;
    const double h = height;
    // The outer outline becomes the alpha channel. At 88 x 34 its corner radius is 34 / 2 - 1 =
    // 16, which makes the ends almost half circles.
    const GreyImage body = Supersample(width, height, kSupersample, [&](double x, double y) {
        return InsideRoundedRect(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 1, x, y);
    });
    // Inset by 2 more pixels with a radius 2 smaller, so both outlines share their corner centres
    // and the rim keeps an even width. The radius h / 2 - 3 needs a height above 6 to stay
    // positive.
    const GreyImage inner = Supersample(width, height, kSupersample, [&](double x, double y) {
        return InsideRoundedRect(2.5, 2.5, w - 2.5, h - 2.5, h / 2 - 3, x, y);
    });
    const GreyImage ink = Supersample(width, height, kSupersample, letters);
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(width) * height * 4);
    // Moves a channel half of the way to 255: 0x20 is 32, and 32 + 223 / 2 gives 143.
    auto light = [](std::uint8_t c) { return static_cast<unsigned>(c + (255 - c) / 2); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned in = inner.at(x, y);
            const unsigned letter = ink.at(x, y);
            auto mix = [&](std::uint8_t c) {
                // Coverage 255 gives the key colour and 0 gives the rim colour; values between
                // them smooth the border.
                const unsigned face = (light(c) * (255 - in) + c * in) / 255;
                // White goes on after the face is mixed, so letters cover both the rim and the key
                // colour.
                return static_cast<std::uint8_t>((face * (255 - letter) + 255 * letter) / 255);
            };
            out.push_back(mix(key.b));
            out.push_back(mix(key.g));
            out.push_back(mix(key.r));
            // The colours are not multiplied by this alpha. Pixels outside the outline keep the
            // rim colour at alpha 0, so partly covered edge pixels do not darken.
            out.push_back(body.at(x, y));
        }
    }
    return out;
}

// Stroked capitals on a 88 x 34 key, each letter in a cell 14 wide from `left`.
constexpr double kTop = 9;
// The letters' midline is (9 + 25) / 2 = 17, which is also half of the key's height of 34.
constexpr double kBottom = 25;
constexpr double kStroke = 1.6;

// The ring reaches from left - 2.4 to left + 14.4, so it starts before `left` and needs more room
// than the stroked letters.
bool LetterO(double left, double x, double y) { return InsideRing(left + 6, 17, 5.2, 8.4, x, y); }
bool LetterN(double left, double x, double y) {
    return InsideStroke({{left, kBottom}, {left, kTop}, {left + 11, kBottom}, {left + 11, kTop}}, kStroke, x, y);
}
bool LetterF(double left, double x, double y) {
    return InsideStroke({{left, kBottom}, {left, kTop}, {left + 10, kTop}}, kStroke, x, y) ||
           InsideStroke({{left, 17}, {left + 8, 17}}, kStroke, x, y);
}
bool LetterL(double left, double x, double y) {
    return InsideStroke({{left, kTop}, {left, kBottom}, {left + 10, kBottom}}, kStroke, x, y);
}
bool LetterH(double left, double x, double y) {
    return InsideStroke({{left, kTop}, {left, kBottom}}, kStroke, x, y) ||
           InsideStroke({{left + 11, kTop}, {left + 11, kBottom}}, kStroke, x, y) ||
           InsideStroke({{left, 17}, {left + 11, 17}}, kStroke, x, y);
}
// The stem is centred on `left` itself, with no width to the right beyond the stroke.
bool LetterI(double left, double x, double y) { return InsideStroke({{left, kTop}, {left, kBottom}}, kStroke, x, y); }

constexpr Rgb kGreen{0x20, 0xA0, 0x30};
constexpr Rgb kGrey{0x70, 0x70, 0x70};
constexpr Rgb kBlue{0x20, 0x60, 0xC0};
constexpr Rgb kAmber{0xC0, 0x80, 0x10};

}  // namespace

std::vector<std::uint8_t> DrawDrellOnImage() {
    // O ends at 28 + 14.4 = 42.4 and N's first stem is centred on 48, which keeps the letters
    // apart.
    return ColourKey(88, 34, kGreen, [](double x, double y) { return LetterO(28, x, y) || LetterN(48, x, y); });
}

std::vector<std::uint8_t> DrawDrellOffImage() {
    return ColourKey(88, 34, kGrey, [](double x, double y) {
        return LetterO(20, x, y) || LetterF(40, x, y) || LetterF(56, x, y);
    });
}

// The current range: the normal one (HI) and the low-current one (LO).
std::vector<std::uint8_t> DrawDrellHighRangeImage() {
    return ColourKey(88, 34, kBlue, [](double x, double y) { return LetterH(32, x, y) || LetterI(54, x, y); });
}

std::vector<std::uint8_t> DrawDrellLowRangeImage() {
    return ColourKey(88, 34, kAmber, [](double x, double y) { return LetterL(30, x, y) || LetterO(46, x, y); });
}

// The output's two binding posts, red and black, on a dark plate.
std::vector<std::uint8_t> DrawDrellMainOutput() {
    constexpr int kWidth = 80;
    constexpr int kHeight = 46;
    const GreyImage plate = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        return InsideRoundedRect(1, 3, 79, 43, 6, x, y);
    });
    // The inner circle of radius 4 is cut out, so the plate colour shows through the middle of the
    // post.
    const GreyImage red = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        return InsideRing(22, 23, 0, 13, x, y) && !InsideRing(22, 23, 0, 4, x, y);
    });
    const GreyImage black = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        return InsideRing(58, 23, 0, 13, x, y) && !InsideRing(58, 23, 0, 4, x, y);
    });
    std::vector<std::uint8_t> out;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned r = red.at(x, y);
            const unsigned k = black.at(x, y);
            const unsigned base = 0x38;
            auto mix = [&](unsigned redPart, unsigned blackPart) {
                // The posts span x 9 to 35 and 45 to 71, so no pixel is covered by both. That
                // keeps r + k within 255; if they overlapped, the unsigned 255 - r - k could wrap
                // round.
                return static_cast<std::uint8_t>((base * (255 - r - k) + redPart * r + blackPart * k) / 255);
            };
            out.push_back(mix(0x20, 0x10));  // blue
            out.push_back(mix(0x20, 0x10));  // green
            out.push_back(mix(0xE0, 0x10));  // red
            out.push_back(plate.at(x, y));
        }
    }
    return out;
}

// A battery filling from the bottom, frame k of five holding k bars; RGB565, 0 outside it.
namespace {

std::vector<std::uint8_t> ChargingFrame(int bars) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 41;
    const GreyImage shell = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        const bool body = InsideRoundedRect(9, 6, 31, 40, 3, x, y) && !InsideRoundedRect(11.5, 8.5, 28.5, 37.5, 1.5, x, y);
        // The cap reaches down to 6.5 and the body starts at 6, so the two join without a gap.
        return body || InsideRoundedRect(15, 1, 25, 6.5, 1, x, y);
    });
    const GreyImage fill = Supersample(kWidth, kHeight, kSupersample, [bars](double x, double y) {
        for (int b = 0; b < bars; ++b) {
            // Bars are 4.2 high at a pitch of 5.6, leaving gaps of 1.4. Bar 0 spans y 31.8 to 36
            // and bar 3 spans 15 to 19.2. With no bars the loop is skipped and only the shell
            // shows.
            const double bottom = 36 - 5.6 * b;
            if (InsideRoundedRect(13.5, bottom - 4.2, 26.5, bottom, 0.6, x, y)) return true;
        }
        return false;
    });
    std::vector<std::uint8_t> out;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint16_t c = 0;
            // A pixel counts as covered from about half coverage up, and the white shell is tested
            // before the green bars.
            if (shell.at(x, y) >= 128) c = 0xFFFF;
            else if (fill.at(x, y) >= 128) c = 0x07E0;
            // The low byte goes first, so green 0x07E0 is stored as E0 07.
            out.push_back(static_cast<std::uint8_t>(c & 0xFF));
            out.push_back(static_cast<std::uint8_t>(c >> 8));
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> DrawDrellCharging0() { return ChargingFrame(0); }
std::vector<std::uint8_t> DrawDrellCharging1() { return ChargingFrame(1); }
std::vector<std::uint8_t> DrawDrellCharging2() { return ChargingFrame(2); }
std::vector<std::uint8_t> DrawDrellCharging3() { return ChargingFrame(3); }
std::vector<std::uint8_t> DrawDrellCharging4() { return ChargingFrame(4); }
