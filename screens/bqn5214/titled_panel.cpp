/*
 * Draws a panel from the outside in: three nested one-pixel rings, the title bar, two dividing
 * rows, the body, then the title and its grooves. The order matters where areas overlap: the
 * dividing row at y + 22 replaces the last row of the title fill, and the title and grooves need
 * the bar beneath them.
 */
#include "screens/bqn5214/titled_panel.h"

#include <cstring>

#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "screens/bqn5214/palette.h"
#include "screens/common/text_use.h"

namespace {

constexpr int kGrooveMargin = 16;

// k / 255 of C over B per channel, in 8-bit channels, rounded up by 7 and truncated.
std::uint16_t Mix(std::uint16_t c, std::uint16_t b, unsigned k) {
    // Red 31 over 0 with k = 100 gives (248 * 100 + 7) / 255 = 97, which narrows to 12. k must not
    // exceed 255, as 255 - k is unsigned.
    const auto channel = [k](unsigned cv, unsigned bv) { return (cv * k + bv * (255 - k) + 7) / 255; };
    const unsigned r = channel(((c >> 11) & 0x1F) << 3, ((b >> 11) & 0x1F) << 3);
    const unsigned g = channel(((c >> 5) & 0x3F) << 2, ((b >> 5) & 0x3F) << 2);
    const unsigned bl = channel((c & 0x1F) << 3, (b & 0x1F) << 3);
    return static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | bl >> 3);
}

void Ring(int x, int y, int w, int h, std::uint16_t rows, std::uint16_t columns) {
    const auto ux = static_cast<std::uint16_t>(x);
    const auto uy = static_cast<std::uint16_t>(y);
    LcdHLine565(ux, uy, static_cast<std::uint16_t>(w), rows);
    LcdHLine565(ux, static_cast<std::uint16_t>(y + h - 1), static_cast<std::uint16_t>(w), rows);
    // The columns come after the rows, so the four corners take the column colour.
    LcdVLine565(ux, uy, static_cast<std::uint16_t>(h), columns);
    LcdVLine565(static_cast<std::uint16_t>(x + w - 1), uy, static_cast<std::uint16_t>(h), columns);
}

void Grooves(int x, int y, int w, int margin, std::uint16_t c) {
    const std::uint16_t light = Mix(c, bqn5214::kBlack, 190);
    const std::uint16_t dark = Mix(c, bqn5214::kBlack, 60);
    const auto length = static_cast<std::uint16_t>(margin / 2);
    // Each groove is half a margin long and centred in its margin. With w = 200 and a margin of
    // 60, they start at x + 15 and x + 155 and are 30 long.
    const int starts[2] = {x + margin / 4, x + w - margin / 4 - margin / 2};
    for (const int start : starts) {
        for (const int row : {8, 12, 16}) {
            LcdHLine565(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(y + row), length, light);
            LcdHLine565(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(y + row + 1), length, dark);
        }
    }
}

}  // namespace

void BQN5214DrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const char* title,
                      std::uint16_t titleColour, std::uint16_t bodyColour) {
    const std::uint16_t c = titleColour;
    const std::uint16_t b = bodyColour;
    Ring(x, y, w, h, Mix(c, b, 100), Mix(c, b, 60));
    Ring(x + 1, y + 1, w - 2, h - 2, Mix(c, b, 200), Mix(c, b, 200));
    Ring(x + 2, y + 2, w - 4, h - 4, Mix(c, b, 120), Mix(c, b, 120));
    LcdFill565(static_cast<std::uint16_t>(x + 3), static_cast<std::uint16_t>(y + 3), static_cast<std::uint16_t>(w - 6), 20,
               c);
    LcdHLine565(static_cast<std::uint16_t>(x + 3), static_cast<std::uint16_t>(y + 22), static_cast<std::uint16_t>(w - 6),
                Mix(c, b, 100));
    LcdHLine565(static_cast<std::uint16_t>(x + 3), static_cast<std::uint16_t>(y + 23), static_cast<std::uint16_t>(w - 6),
                Mix(c, b, 80));
    // The height must be at least 27 and the width at least 6, or these 16-bit sizes wrap to large
    // ones.
    LcdFill565(static_cast<std::uint16_t>(x + 3), static_cast<std::uint16_t>(y + 24), static_cast<std::uint16_t>(w - 6),
               static_cast<std::uint16_t>(h - 27), b);
    // Counts bytes, so a two-byte GBK character takes two cells in the centring.
    const int length = static_cast<int>(std::strlen(title));
    const int margin = (w - bqn5214::kCellWidth * length) / 2;
    UseText(2, 5, bqn5214::kWhite, c);
    // A title wider than the panel has a negative margin and starts at the left edge instead.
    GfxText565(static_cast<std::uint16_t>(x + (margin > 0 ? margin : 0)), static_cast<std::uint16_t>(y + 4), title);
    if (margin >= kGrooveMargin) Grooves(x, y, w, margin, c);
}
