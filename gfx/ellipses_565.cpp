#include "gfx/ellipses_565.h"

#include <cstdint>

#include "lcd/panel.h"

namespace {

// Visits one quadrant's offsets (dx, dy) from (rx, 0) to (0, ry), each standing for its four
// mirror images. The error term is that of the next diagonal step,
// ry^2 (x + 1)^2 + rx^2 (y + 1)^2 - rx^2 ry^2, in 64 bits so 16-bit radii cannot overflow.
template <typename Visit>
void WalkEllipse(std::uint16_t rx, std::uint16_t ry, Visit visit) {
    const std::int64_t a2 = static_cast<std::int64_t>(rx) * rx;
    const std::int64_t b2 = static_cast<std::int64_t>(ry) * ry;
    std::int64_t x = -static_cast<std::int64_t>(rx);
    std::int64_t y = 0;
    std::int64_t err = x * (2 * b2 + x) + b2;
    do {
        visit(static_cast<int>(-x), static_cast<int>(y));
        const std::int64_t e2 = 2 * err;
        if (e2 >= (2 * x + 1) * b2) {
            ++x;
            err += (2 * x + 1) * b2;
        }
        if (e2 <= (2 * y + 1) * a2) {
            ++y;
            err += (2 * y + 1) * a2;
        }
    } while (x <= 0);
    // A flat ellipse reaches x = 0 before y reaches ry: finish the tips as a vertical run.
    while (y < ry) visit(0, static_cast<int>(++y));
}

std::uint16_t At(int base, int offset) { return static_cast<std::uint16_t>(base + offset); }

}  // namespace

void GfxEllipse565(std::uint16_t cx, std::uint16_t cy, std::uint16_t rx, std::uint16_t ry, std::uint16_t colour) {
    WalkEllipse(rx, ry, [&](int dx, int dy) {
        LcdPlot565(At(cx, -dx), At(cy, dy), colour);
        LcdPlot565(At(cx, dx), At(cy, dy), colour);
        LcdPlot565(At(cx, dx), At(cy, -dy), colour);
        LcdPlot565(At(cx, -dx), At(cy, -dy), colour);
    });
}

void GfxFillEllipse565(std::uint16_t cx, std::uint16_t cy, std::uint16_t rx, std::uint16_t ry,
                       std::uint16_t colour) {
    WalkEllipse(rx, ry, [&](int dx, int dy) {
        const auto n = static_cast<std::uint16_t>(2 * dx + 1);
        LcdHLine565(At(cx, -dx), At(cy, dy), n, colour);
        LcdHLine565(At(cx, -dx), At(cy, -dy), n, colour);
    });
}
