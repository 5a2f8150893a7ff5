/*
 * Two samplers read lit pixels from a page grab, format them as C tables and, once the file is
 * written, redraw them from the stored values on the overlay, so the picture shows what the table
 * holds. The arc sampler scans a whole square and sorts by angle. The needle sampler follows each
 * mark row by row from a listed start, and all marks share one pixel list that they address by
 * first index and count. Red 0 means dark in both, and stored coordinates are relative to the
 * area's corner at (20,10).
 */
#include "workbench/developer/panel_sampling.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/text_format.h"
#include "base/whole_file.h"

namespace {

using platform::Canvas;
using platform::COLORREF;

constexpr int kAreaX = 20;
constexpr int kAreaY = 10;
constexpr int kArcSize = 32;
constexpr int kArcRight = kArcSize - 1;
constexpr int kArcDrawY = 138;
constexpr int kNeedleDrawY = 100;
constexpr int kRunMax = 32;
constexpr int kRowsMax = 24;
// A limit for all marks together: 26 marks of 24 rows of 32 pixels could ask for 19968.
constexpr std::size_t kNeedleStore = 16384;
constexpr int kPixelsPerLine = 16;

struct Point {
    int x, y;
};

// Relative to the area's corner, so {0, 43} is page pixel (20,53). A start on a dark pixel gives a
// mark with count 0.
constexpr std::array<Point, 26> kMarkStarts{{
    {0, 43},   {15, 47},  {22, 44},  {29, 41},  {35, 38},  {38, 31},  {49, 33},  {55, 31},  {62, 27},
    {68, 25},  {70, 15},  {82, 21},  {89, 19},  {96, 18},  {103, 16}, {109, 10}, {118, 14}, {124, 12},
    {131, 11}, {138, 10}, {143, 0},  {153, 9},  {160, 8},  {167, 8},  {174, 8},  {181, 2},
}};

// The artwork's value at a page pixel; a read off the grab is not artwork.
int redAt(const Canvas& page, int x, int y) {
    const COLORREF c = page.getPixel(x, y);
    return c == Canvas::kOutside ? 0 : static_cast<int>(c & 0xFFu);
}

bool writeFile(const char* name, const std::string& text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return WriteWholeFile(name, bytes) == bytes.size();
}

struct ArcPixel {
    int x, y, value, angle;
};

// Whole degrees round the corner (31,31), from 0 along the bottom row to 90 up the right column.
// The last column is answered first because its slope would divide by zero. Pixel (0,0) has slope
// 31 / 31 = 1 and gets 45.
int arcAngle(int x, int y) {
    if (x == kArcRight) return 90;
    const double slope = static_cast<double>(kArcRight - y) / static_cast<double>(kArcRight - x);
    return static_cast<int>(std::atan(slope) * (180.0 / 3.1415926));
}

struct NeedleData {
    int index, count, first;
};

struct NeedlePixel {
    std::uint8_t x, y, value;
};

class NeedleTracer {
public:
    explicit NeedleTracer(const Canvas& page) : page_(page) {}

    NeedleData trace(int index, Point start) {
        // The mark's pixels begin where the shared list now ends, so marks have to be traced one
        // after another to stay contiguous.
        NeedleData mark{index, 0, static_cast<int>(pixels_.size())};
        int x = kAreaX + start.x;
        int y = kAreaY + start.y;
        for (int row = 0; row < kRowsMax; ++row) {
            const int taken = run(x, y, mark);
            if (taken == 0) break;
            if (taken < kRunMax) ++y;
            const int next = nextStart(x, y);
            if (next < 0) break;
            x = next;
        }
        return mark;
    }

    const std::vector<NeedlePixel>& pixels() const { return pixels_; }

private:
    // The lit pixels from (x,y) rightwards up to the first dark one; how many were lit.
    int run(int x, int y, NeedleData& mark) {
        int i = 0;
        for (; i < kRunMax; ++i) {
            const int red = redAt(page_, x + i, y);
            if (red == 0) break;
            // With the store full the tracing goes on, but count rises only with stored pixels, so
            // a mark never refers past the list.
            if (pixels_.size() < kNeedleStore) {
                pixels_.push_back({static_cast<std::uint8_t>(x + i - kAreaX), static_cast<std::uint8_t>(y - kAreaY),
                                   static_cast<std::uint8_t>(red)});
                ++mark.count;
            }
        }
        return i;
    }

    // A row may begin one pixel left of the previous start, or at it, or up to two right: from x =
    // 63 the order is 62, 63, 64, 65. The first test keeps the search from leaving the area on the
    // left. With none lit, -1 ends the mark.
    int nextStart(int x, int y) const {
        if (x != kAreaX && redAt(page_, x - 1, y) != 0) return x - 1;
        for (int dx = 0; dx <= 2; ++dx) {
            if (redAt(page_, x + dx, y) != 0) return x + dx;
        }
        return -1;
    }

    const Canvas& page_;
    std::vector<NeedlePixel> pixels_;
};

}  // namespace

bool WriteArc64Table(const Canvas& page, Canvas& overlay) {
    std::vector<ArcPixel> pixels;
    for (int x = 0; x < kArcSize; ++x) {
        for (int y = 0; y < kArcSize; ++y) {
            const int red = redAt(page, kAreaX + x, kAreaY + y);
            if (red != 0) pixels.push_back({x, y, red, arcAngle(x, y)});
        }
    }
    std::string text;
    AppendFormatted(text, "static const _ARC_PIXEL_S g_Arc64Pixels[%d] = {\r\n", static_cast<int>(pixels.size()));
    // One output line per degree, empty ones included, which makes 91. Since arcAngle stays within
    // 0 to 90, each pixel is written exactly once; pixels of equal angle keep the column-by-column
    // scan order.
    for (int angle = 0; angle <= 90; ++angle) {
        for (const ArcPixel& p : pixels) {
            if (p.angle == angle) AppendFormatted(text, "{%d,%d,%d,%d},", p.x, p.y, p.value, p.angle);
        }
        text += "\r\n";
    }
    text += "};\r\n";
    if (!writeFile("arc64.txt", text)) return false;
    // The value fills the red byte alone, so the arc is drawn in shades of red.
    for (const ArcPixel& p : pixels) overlay.setPixel(kAreaX + p.x, kArcDrawY + p.y, static_cast<COLORREF>(p.value));
    return true;
}

bool WriteNeedleTable(const Canvas& page, Canvas& overlay) {
    NeedleTracer tracer(page);
    std::vector<NeedleData> marks;
    for (std::size_t k = 0; k < kMarkStarts.size(); ++k) marks.push_back(tracer.trace(static_cast<int>(k), kMarkStarts[k]));

    std::string text = "static const NEEDLE_DATA g_MarkData[] = {\r\n";
    for (const NeedleData& m : marks) AppendFormatted(text, "{%d,%d,%d},", m.index, m.count, m.first);
    text += "};\r\nstatic const NEEDLE_PIXEL g_MarkPixel[] = {\r\n";
    const std::vector<NeedlePixel>& pixels = tracer.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        AppendFormatted(text, "{%d,%d,%d},", pixels[i].x, pixels[i].y, pixels[i].value);
        // Breaks the line after the pixels with index 15, 31, 47 and so on.
        if (i % kPixelsPerLine == kPixelsPerLine - 1) text += "\r\n";
    }
    text += "};\r\n";
    if (!writeFile("ppx.txt", text)) return false;
    for (const NeedlePixel& p : pixels) {
        // Repeats the value in all three components for grey: 0x80 becomes 0x808080.
        const COLORREF v = p.value;
        overlay.setPixel(p.x + kAreaX, p.y + kNeedleDrawY, v | (v << 8) | (v << 16));
    }
    return true;
}
