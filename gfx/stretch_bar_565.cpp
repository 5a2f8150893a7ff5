/*
 * Builds bars of variable width from one small image record. The record is expanded, turned into a
 * RGB565 colour array once, and then sliced by DrawPart into a left cap, repeated middle segments
 * and a right cap read backwards from the left one. The two public calls differ in how they round
 * the number of segments, and therefore in the order in which they draw the parts.
 */
#include "gfx/stretch_bar_565.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"

namespace {

constexpr std::uint16_t kAlphaBarWidth = 24;

// Column layout of a record, chosen by its width; the caps and the middle slice are all read from
// the same expanded pixels.
struct BarShape {
    std::size_t bytesPerPixel;
    int cap;          // cap width; the left cap is columns 0..cap-1, the right cap those mirrored
    int middleFirst;  // first column of the 8-pixel middle slice
    int middleBase;   // bar width minus this, divided by 8, is the number of middle segments
};

// The base 41 is two 24-pixel caps less 7, which rounds the segment count up so that no gap is
// left; 9 does the same for two 8-pixel caps.
constexpr BarShape kAlphaBar{1, 24, 16, 41};
constexpr BarShape kRgb565Bar{2, 8, 8, 9};
constexpr int kSegment = 8;

constexpr std::uint8_t kBarTextFont = 5;
constexpr std::uint8_t kBarTextGbkSize = 16;
constexpr int kBarTextAdvance = 12;
constexpr std::uint16_t kBarTextRow = 8;

// The record's pixels as RGB565, alpha masks tinted with the foreground over black.
std::vector<std::uint16_t> BarColours(const ExpandedImage& image, std::size_t bytesPerPixel) {
    std::vector<std::uint16_t> colours(image.pixelCount());
    const unsigned red = (g_ForeColor >> 11) & 0x1Fu;
    const unsigned green = (g_ForeColor >> 5) & 0x3Fu;
    const unsigned blue = g_ForeColor & 0x1Fu;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (bytesPerPixel == 2) {
            colours[i] = image.u16At(i);
            continue;
        }
        // The mask byte scales each foreground channel, so 0 gives black and 255 gives just under
        // the full colour: red 31 becomes 30.
        const unsigned a = image.bytes[i];
        colours[i] = static_cast<std::uint16_t>((red * a >> 8) << 11 | (green * a >> 8) << 5 | (blue * a >> 8));
    }
    return colours;
}

// Streams columns first..last (either direction) of every row through a window at (x, y).
void DrawPart(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, const std::vector<std::uint16_t>& colours,
              int first, int last, bool upright) {
    // Columns 7 to 0 give step -1 and width 8, and the loop ends when col reaches -1. Both ends
    // are included.
    const int step = first <= last ? 1 : -1;
    const int width = (last - first) * step + 1;
    const int height = image.height;
    LcdSetWindow(x, y, static_cast<std::uint16_t>(width), image.height);
    for (int r = 0; r < height; ++r) {
        const int row = upright ? r : height - 1 - r;
        for (int col = first; col != last + step; col += step) {
            LcdWritePixel565(colours[static_cast<std::size_t>(row) * image.width + static_cast<std::size_t>(col)]);
        }
    }
}

}  // namespace

void GfxStretchBarTinted565(std::uint16_t x, std::uint16_t y, std::uint16_t barWidth, const std::uint8_t* record,
                            std::uint8_t upright) {
    // The header is read before expansion because the pixel size passed to ExpandImageRecord
    // depends on the width.
    const BarShape& shape = ReadImageRecordHeader(record).width == kAlphaBarWidth ? kAlphaBar : kRgb565Bar;
    const auto image = ExpandImageRecord(record, shape.bytesPerPixel);
    // An RGB565 record narrower than 16 columns has no middle slice to read.
    if (!image || image->width < shape.middleFirst + kSegment) return;

    const std::vector<std::uint16_t> colours = BarColours(*image, shape.bytesPerPixel);
    const bool isUpright = upright != 0;
    DrawPart(x, y, *image, colours, 0, shape.cap - 1, isUpright);
    // With 24-pixel caps a width of 100 gives 59 / 8 = 7 segments on columns 24 to 79. The right
    // cap starts at column 76 and must come last to cover the excess.
    const int segments = (barWidth - shape.middleBase) / kSegment;
    for (int k = 0; k < segments; ++k) {
        DrawPart(static_cast<std::uint16_t>(x + shape.cap + kSegment * k), y, *image, colours, shape.middleFirst,
                 shape.middleFirst + kSegment - 1, isUpright);
    }
    DrawPart(static_cast<std::uint16_t>(x + barWidth - shape.cap), y, *image, colours, shape.cap - 1, 0, isUpright);
}

void GfxStretchBar565(std::uint16_t x, std::uint16_t y, std::uint16_t barWidth, const std::uint8_t* record,
                      const char* text) {
    const auto image = ExpandImageRecord(record, kRgb565Bar.bytesPerPixel);
    if (!image || image->width < kRgb565Bar.middleFirst + kSegment) return;

    const std::vector<std::uint16_t> colours = BarColours(*image, kRgb565Bar.bytesPerPixel);
    const int cap = kRgb565Bar.cap;
    DrawPart(x, y, *image, colours, 0, cap - 1, true);
    DrawPart(static_cast<std::uint16_t>(x + barWidth - cap), y, *image, colours, cap - 1, 0, true);
    // Rounded down, because the right cap is already drawn and must not be overwritten: a width of
    // 56 gives 5 segments on columns 8 to 47, and the cap starts at 48.
    const int segments = (barWidth - 2 * cap) / kSegment;
    for (int k = 0; k < segments; ++k) {
        DrawPart(static_cast<std::uint16_t>(x + cap + kSegment * k), y, *image, colours, kRgb565Bar.middleFirst,
                 kRgb565Bar.middleFirst + kSegment - 1, true);
    }
    // Without a text the text globals keep the caller's values.
    if (text == nullptr) return;
    g_ForeColor = 0;
    g_AsciiFont = kBarTextFont;
    g_GbkFontSize = kBarTextGbkSize;
    // Counts bytes, so a two-byte GBK character takes 24 pixels. Four bytes on a bar 100 wide
    // start 26 pixels in; a text wider than the bar starts left of it.
    const int textWidth = kBarTextAdvance * static_cast<int>(std::strlen(text));
    GfxTextTransparent565(static_cast<std::uint16_t>(x + (barWidth - textWidth) / 2), kBarTextRow, text);
}
