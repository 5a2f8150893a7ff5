#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <random>
#include <string>

#include "platform/qt/panel_frame.h"

namespace {

using platform::Canvas;
using platform::COLORREF;
using platform::PanelPlacement;

constexpr COLORREF kPalette[] = {0x00C8C8C8, 0x00646464, 0x00000000, 0x00FFFFFF, 0x000000FF};

// Mostly random colours, with runs of the key colours so that keyed rows mix both kinds.
Canvas RandomCanvas(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool fromPalette = rng() % 3 == 0;
            canvas.setPixel(x, y, fromPalette ? kPalette[rng() % std::size(kPalette)] : rng());
        }
    }
    return canvas;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

struct FrameCase {
    const char* what;
    int canvasWidth, canvasHeight;
    int sourceWidth, sourceHeight;
    int width, height;  // of the placement
};

const FrameCase kCases[] = {
    {"one pixel", 1, 1, 1, 1, 1, 1},
    {"narrower than a vector", 3, 2, 3, 2, 3, 2},
    {"odd width", 17, 5, 17, 5, 17, 5},
    {"odd width over two vectors", 37, 7, 37, 7, 37, 7},
    {"a panel's size", 480, 4, 480, 4, 480, 4},
    {"part of a wider canvas", 40, 9, 37, 8, 37, 8},
    {"clipped at the canvas's right and bottom", 20, 6, 23, 8, 23, 8},
    {"stretched", 9, 5, 9, 5, 20, 11},
    {"shrunk", 21, 9, 21, 9, 10, 4},
};

const std::optional<COLORREF> kKeys[] = {std::nullopt, 0x00C8C8C8, 0x00646464, 0x00000000};

std::string Label(const FrameCase& c, const std::optional<COLORREF>& key) {
    return std::string(c.what) + (key ? ", key " + std::to_string(*key) : ", no key");
}

// Calls check(case, key, canvas, placement) for every case and key, on a canvas of its own.
template <typename Check>
void ForEveryFrame(unsigned seed, Check check) {
    for (const FrameCase& c : kCases) {
        for (const auto& key : kKeys) {
            const Canvas canvas = RandomCanvas(c.canvasWidth, c.canvasHeight, seed++);
            check(c, key, canvas, PanelPlacement{3, 4, c.width, c.height, key});
        }
    }
}

// The row conversion of a 1:1 frame must leave the pixels of the plain pixel-by-pixel one,
// also over an image that still holds an older frame.
TEST(PanelFrame, RowsEqualThePlainFrame) {
    ForEveryFrame(1, [](const FrameCase& c, const auto& key, const Canvas& canvas, const PanelPlacement& placement) {
        QImage plain;
        platform::RenderPanelFramePlain(canvas, c.sourceWidth, c.sourceHeight, placement, plain);
        QImage fast(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        fast.fill(0x12345678u);
        platform::RenderPanelFrame(canvas, c.sourceWidth, c.sourceHeight, placement, fast);
        EXPECT_EQ(DifferingPixels(fast, plain), 0) << Label(c, key);
    });
}

TEST(PanelFrame, KeyPixelsAreTransparentAndTheRestOpaque) {
    Canvas canvas(3, 1);
    canvas.setPixel(0, 0, 0x00C8C8C8);
    canvas.setPixel(1, 0, 0x00123456);
    canvas.setPixel(2, 0, 0x00000000);
    QImage image;
    platform::RenderPanelFrame(canvas, 3, 1, PanelPlacement{0, 0, 3, 1, 0x00C8C8C8}, image);
    EXPECT_EQ(image.pixel(0, 0), 0x00000000u);
    EXPECT_EQ(image.pixel(1, 0), 0xFF563412u);
    EXPECT_EQ(image.pixel(2, 0), 0xFF000000u);
}

bool RowsDiffer(const QImage& a, const QImage& b, int y) {
    for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

// The span of rows the plain frames of two canvases differ in.
platform::RowSpan PlainChangedRows(const QImage& shown, const QImage& plain) {
    platform::RowSpan span;
    for (int y = 0; y < plain.height(); ++y) {
        if (!RowsDiffer(plain, shown, y)) continue;
        if (span.empty()) span.first = y;
        span.last = y;
    }
    return span;
}

// After pixels change anywhere on the canvas (the last column and row first), on or off the
// part shown, to a new colour or to the key, the compare names exactly the rows from the first
// to the last that the plain frame changed in, and rendering those rows over the image shown
// leaves the plain frame.
TEST(PanelFrame, TheChangedRowsAreThoseThePlainFrameChangedIn) {
    ForEveryFrame(100, [](const FrameCase& c, const auto& key, const Canvas& start, const PanelPlacement& placement) {
        QImage shown;
        platform::RenderPanelFrame(start, c.sourceWidth, c.sourceHeight, placement, shown);
        ASSERT_TRUE(platform::ChangedRows(shown, start, c.sourceWidth, c.sourceHeight, placement).empty())
            << Label(c, key);

        std::mt19937 rng(static_cast<unsigned>(c.canvasWidth * 31 + c.canvasHeight));
        for (int change = 0; change < 40; ++change) {
            Canvas canvas = start;
            for (int pixel = 0; pixel <= change % 3; ++pixel) {
                const int x = change == 0 ? c.canvasWidth - 1 : static_cast<int>(rng() % c.canvasWidth);
                const int y = change == 0 ? c.canvasHeight - 1 : static_cast<int>(rng() % c.canvasHeight);
                const COLORREF old = canvas.getPixel(x, y);
                canvas.setPixel(x, y, change % 4 == 1 && key ? *key : old ^ (1u << (rng() % 24)));
            }
            QImage plain;
            platform::RenderPanelFramePlain(canvas, c.sourceWidth, c.sourceHeight, placement, plain);
            const std::string where = Label(c, key) + ", change " + std::to_string(change);
            const platform::RowSpan rows =
                platform::ChangedRows(shown, canvas, c.sourceWidth, c.sourceHeight, placement);
            const platform::RowSpan expected = PlainChangedRows(shown, plain);
            EXPECT_EQ(rows.empty(), expected.empty()) << where;
            if (!expected.empty()) {
                EXPECT_EQ(rows.first, expected.first) << where;
                EXPECT_EQ(rows.last, expected.last) << where;
            }
            QImage updated = shown.copy();
            platform::RenderPanelRows(canvas, c.sourceWidth, c.sourceHeight, placement, updated, rows);
            EXPECT_EQ(DifferingPixels(updated, plain), 0) << where;
        }
    });
}

TEST(PanelFrame, AnImageOfAnotherSizeChangesWhole) {
    const Canvas canvas(4, 4, 0x00FFFFFF);
    QImage image;
    platform::RenderPanelFrame(canvas, 4, 4, PanelPlacement{0, 0, 4, 4, {}}, image);
    const platform::RowSpan other = platform::ChangedRows(image, canvas, 4, 4, PanelPlacement{0, 0, 4, 3, {}});
    EXPECT_EQ(other.first, 0);
    EXPECT_EQ(other.last, 2);
    const platform::RowSpan none = platform::ChangedRows(QImage(), canvas, 4, 4, PanelPlacement{0, 0, 4, 4, {}});
    EXPECT_EQ(none.last, 3);
    QImage rendered;
    platform::RenderPanelRows(canvas, 4, 4, PanelPlacement{0, 0, 4, 4, {}}, rendered, {1, 1});
    EXPECT_EQ(rendered.size(), QSize(4, 4)) << "an image that does not fit is rendered whole";
    EXPECT_EQ(rendered.pixel(0, 3), 0xFFFFFFFFu);
}

}  // namespace
