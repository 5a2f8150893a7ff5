/*
 * Steps along a line one row or column at a time and hands the pixels of each step to a callback,
 * together with the accumulated fraction of the slope. Walk holds the geometry once; drawing,
 * capturing and rectangle testing differ only in their callbacks. Given the same end points and
 * limit they therefore visit the same pixels, and a change to Walk alters all three together.
 */
#include "screens/bqn5214/smooth_line.h"

#include <cmath>
#include <functional>

#include "lcd/colour.h"
#include "lcd/panel.h"

namespace {

enum class RunPixel { kLeading, kMiddle, kTrailing };

// Called for each pixel of the walk with the fraction of the step it belongs to.
using PixelVisit = std::function<void(int x, int y, float fraction, RunPixel which)>;

// Truncates toward zero, so callers add 0.5 first to round a coordinate from 0 up to the nearest
// pixel: 10.6 becomes 11.
int Truncated(float v) { return static_cast<int>(v); }

void VerticalRun(int x, int y, float f, const PixelVisit& visit) {
    visit(x, y - 1, f, RunPixel::kLeading);
    visit(x, y, f, RunPixel::kMiddle);
    visit(x, y + 1, f, RunPixel::kTrailing);
}

void HorizontalRun(int x, int y, float f, const PixelVisit& visit) {
    visit(x - 1, y, f, RunPixel::kLeading);
    visit(x, y, f, RunPixel::kMiddle);
    visit(x + 1, y, f, RunPixel::kTrailing);
}

// Rows at or below the limit belong to the panel under the meter: no pixel of a run lands there.
void Walk(float x0, float y0, float x1, float y1, int limit, const PixelVisit& unclipped) {
    const PixelVisit visit = [&](int x, int y, float f, RunPixel which) {
        if (y < limit) unclipped(x, y, f, which);
    };
    const int xs = Truncated(x0 + 0.5f);
    const int xe = Truncated(x1 + 0.5f);
    const float ys = y0 + 0.5f;
    if (xs == xe) {
        // The column runs from y0 down to the limit, and y1 plays no part. Both pixels are middle
        // ones, so they take the full colour.
        for (int y = Truncated(ys); y < limit; ++y) {
            visit(xs, y, 0.0f, RunPixel::kMiddle);
            visit(xs + 1, y, 0.0f, RunPixel::kMiddle);
        }
        return;
    }
    // The slope comes from the whole-pixel ends: (10, 20) to (30, 25) gives 5 / 20 = 0.25, so the
    // fraction runs 0, 0.25, 0.5, 0.75 and y moves down a row every fourth column.
    const float k = static_cast<float>(Truncated(y1) - Truncated(y0)) / static_cast<float>(Truncated(x1) - Truncated(x0));
    float f = 0.0f;
    if (k >= 0.0f && k < 1.0f) {
        int y = Truncated(ys);
        for (int x = xs; x < xe && y < limit; ++x) {
            VerticalRun(x, y, f, visit);
            f += k;
            if (f >= 1.0f) {
                ++y;
                f -= 1.0f;
            }
        }
    } else if (k >= 1.0f) {
        // From the upper end down to the limit.
        const bool firstIsUpper = y0 <= y1;
        int x = firstIsUpper ? xs : xe;
        const int top = Truncated(firstIsUpper ? ys : y1 + 0.5f);
        for (int y = top; y < limit; ++y) {
            HorizontalRun(x, y, f, visit);
            // A steep line advances by rows, so x gains 1 / k a row, at most one pixel as k is at
            // least 1. With k = 4, x moves every fourth row.
            f += 1.0f / k;
            if (f >= 1.0f) {
                ++x;
                f -= 1.0f;
            }
        }
    } else if (k > -1.0f) {
        // From the left end to the right end, y rising as x grows.
        const bool firstIsLeft = xs < xe;
        int y = Truncated(firstIsLeft ? ys : y1 + 0.5f);
        const int left = firstIsLeft ? xs : xe;
        const int right = firstIsLeft ? xe : xs;
        for (int x = left; x < right; ++x) {
            // A run centred on the limit row still has its upper pixel at limit - 1, so it is
            // walked and visit drops the other two. The loop goes on past skipped columns because
            // y decreases towards the rows above the limit. f lies between -1 and 0 here and is
            // negated, since Mix needs a share from 0 to 1.
            if (y <= limit) VerticalRun(x, y, -f, visit);
            f += k;
            if (f <= -1.0f) {
                --y;
                f += 1.0f;
            }
        }
    } else {
        // From the lower end up to the upper end, x growing as y falls.
        const bool firstIsLower = y0 > y1;
        int x = firstIsLower ? xs : xe;
        const int bottom = Truncated(firstIsLower ? ys : y1 + 0.5f);
        const int top = Truncated(firstIsLower ? y1 + 0.5f : ys);
        for (int y = bottom; y >= top; --y) {
            // A horizontal run lies in a single row, so the limit row itself has nothing to show;
            // the walk still has to pass the skipped rows to keep x and f in step.
            if (y < limit) HorizontalRun(x, y, -f, visit);
            f += 1.0f / k;
            if (f <= -1.0f) {
                ++x;
                f += 1.0f;
            }
        }
    }
}

struct Wide {
    float r, g, b;
};

// 8-bit channels with the low bits filled, as the panel's controller widens them.
Wide Widen(std::uint16_t c) {
    return {static_cast<float>(((c >> 11) & 0x1F) << 3 | 7), static_cast<float>(((c >> 5) & 0x3F) << 2 | 3),
            static_cast<float>((c & 0x1F) << 3 | 7)};
}

// Shifts the filled low bits out again: red 31 widens to 255 and comes back as 255 >> 3 = 31, so
// an unmixed colour keeps its value.
std::uint16_t Narrow(Wide w) {
    const auto r = static_cast<unsigned>(w.r) >> 3;
    const auto g = static_cast<unsigned>(w.g) >> 2;
    const auto b = static_cast<unsigned>(w.b) >> 3;
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

Wide Mix(Wide a, Wide b, float share) {
    return {a.r * (1.0f - share) + b.r * share, a.g * (1.0f - share) + b.g * share, a.b * (1.0f - share) + b.b * share};
}

}  // namespace

void DrawSmoothLine(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t colour,
                    std::uint16_t ground) {
    const Wide c = Widen(colour);
    const Wide g = Widen(ground);
    Walk(x0, y0, x1, y1, limit, [&](int x, int y, float f, RunPixel which) {
        // A negative coordinate would wrap in the 16-bit cast below, -1 becoming 65535.
        if (x < 0 || y < 0) return;
        std::uint16_t pixel = colour;
        // At fraction 0.25 the leading pixel is three quarters colour and the trailing one a
        // quarter; at 0 they are pure colour and pure ground.
        if (which == RunPixel::kLeading) pixel = Narrow(Mix(c, g, f));
        if (which == RunPixel::kTrailing) pixel = Narrow(Mix(g, c, f));
        LcdPlot565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), pixel);
    });
}

std::size_t CaptureLinePixels(float x0, float y0, float x1, float y1, std::uint16_t limit,
                              std::vector<DialPixel>& records) {
    std::size_t count = 0;
    Walk(x0, y0, x1, y1, limit, [&](int x, int y, float, RunPixel) {
        // DialPixel keeps y in 8 bits, so rows past 255 cannot be recorded.
        if (x < 0 || y < 0 || y > 255) return;
        const COLORREF c = LcdReadRgb(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
        const unsigned sum = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
        if (sum >= 720) return;
        // The sum is at most 719 here, so the grey is at most 239 and fits its byte.
        records.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(sum / 3)});
        ++count;
    });
    return count;
}

bool SmoothLineTouches(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t x,
                       std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    bool touches = false;
    Walk(x0, y0, x1, y1, limit, [&](int px, int py, float, RunPixel) {
        // The callback cannot stop the walk, so a hit is kept through the remaining pixels. x + w
        // and y + h are computed as int and do not wrap at 65536; a zero width or height matches
        // nothing.
        touches = touches || (px >= x && px < x + w && py >= y && py < y + h);
    });
    return touches;
}
