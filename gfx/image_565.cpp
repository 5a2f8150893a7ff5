#include "gfx/image_565.h"

#include <cstddef>

#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace {

constexpr std::size_t kBytes565 = 2;

void StreamStored(const ExpandedImage& image) {
    for (std::size_t i = 0; i < image.pixelCount(); ++i) LcdWritePixel565(image.u16At(i));
}

// Streams the pixels through the window (x, y, width, height) in the order of the
// orientation, passing each through map.
template <typename Map>
void StreamOriented(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, std::uint8_t orientation,
                    Map map) {
    const std::size_t w = image.width;
    const std::size_t h = image.height;
    LcdSetWindow(x, y, image.width, image.height);
    for (std::size_t row = 0; row < h; ++row) {
        for (std::size_t col = 0; col < w; ++col) {
            std::size_t index = 0;
            switch (orientation) {
                case 0: index = row * w + col; break;
                case 1: index = row * w + (w - 1 - col); break;
                case 2: index = (h - 1 - row) * w + col; break;
                default: index = w * h - 1 - (row * w + col); break;
            }
            LcdWritePixel565(map(image.u16At(index)));
        }
    }
}

std::uint16_t TintDark(std::uint16_t p, std::uint16_t tint) {
    const unsigned red = p >> 11;
    const unsigned green = (p >> 5) & 0x3Fu;
    const unsigned blue = p & 0x1Fu;
    return red < 8 && green < 16 && blue < 8 ? static_cast<std::uint16_t>(p | tint) : p;
}

// Red and blue exchanged against Rgb565ToColorref.
COLORREF SwappedColorref(std::uint16_t p) {
    const COLORREF red = (p & 0x1Fu) << 3;
    const COLORREF green = ((p >> 5) & 0x3Fu) << 2;
    const COLORREF blue = static_cast<COLORREF>(p >> 11) << 3;
    return red | green << 8 | blue << 16;
}

}  // namespace

void GfxImage565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record) {
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    LcdSetWindow(x, y, image->width, image->height);
    StreamStored(*image);
}

void GfxImageTiled565(std::uint16_t x, std::uint16_t y, std::uint16_t areaWidth, std::uint16_t areaHeight,
                      const std::uint8_t* record) {
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    const unsigned across = areaWidth / image->width;
    const unsigned down = areaHeight / image->height;
    for (unsigned row = 0; row < down; ++row) {
        for (unsigned col = 0; col < across; ++col) {
            LcdSetWindow(static_cast<std::uint16_t>(x + col * image->width),
                         static_cast<std::uint16_t>(y + row * image->height), image->width, image->height);
            StreamStored(*image);
        }
    }
}

void GfxImageKeyed565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t key) {
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    for (unsigned row = 0; row < image->height; ++row) {
        for (unsigned col = 0; col < image->width; ++col) {
            const std::uint16_t p = image->u16At(row * std::size_t{image->width} + col);
            if (p != key) LcdPlot565(static_cast<std::uint16_t>(x + col), static_cast<std::uint16_t>(y + row), p);
        }
    }
}

void GfxImageOrient565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint8_t orientation) {
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    const bool invert = g_InvertMode == kInvertModeOn;
    StreamOriented(x, y, *image, orientation,
                   [invert](std::uint16_t p) { return invert ? static_cast<std::uint16_t>(~p) : p; });
}

void GfxImageRecolor565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint8_t orientation,
                        std::uint16_t match, std::uint16_t newColour) {
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    if (orientation == 4) {
        StreamOriented(x, y, *image, 0, [newColour](std::uint16_t p) { return TintDark(p, newColour); });
        return;
    }
    StreamOriented(x, y, *image, orientation,
                   [match, newColour](std::uint16_t p) { return p == match ? newColour : p; });
}

void GfxImageBgr565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF zeroColour,
                    std::uint8_t orientation) {
    if (orientation != 0) return;
    const auto image = ExpandImageRecord(record, kBytes565);
    if (!image) return;
    for (unsigned row = 0; row < image->height; ++row) {
        for (unsigned col = 0; col < image->width; ++col) {
            const std::uint16_t p = image->u16At(row * std::size_t{image->width} + col);
            LcdPlotRgb(static_cast<std::uint16_t>(x + col), static_cast<std::uint16_t>(y + row),
                       p == 0 ? zeroColour : SwappedColorref(p));
        }
    }
}
