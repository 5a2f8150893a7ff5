#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"
#include "tools/lcdgen/table_functions.h"

// The needle meter dial's ticks: radial strokes around the needle's pivot, between the needle's base
// and its tip, so an erased needle takes only the tick the meter redraws.

namespace {

// The pivot in table rows (the meter draws the table 20 rows down); the right half mirrors
// about its column.
constexpr double kCentreX = 160.5;
constexpr double kCentreY = 192.5;
constexpr double kOuterRadius = 188;
constexpr int kFaceGrey = 255;

struct TickStyle {
    double innerRadius;
    double halfWidth;
    int inkGrey;
};

TickStyle StyleOf(int tick) {
    if (tick % 10 == 0) return {166, 0.85, 24};
    if (tick % 5 == 0) return {172, 0.75, 48};
    return {178, 0.6, 80};
}

}  // namespace

DialTicks NeedleDialTicks() {
    DialTicks dial;
    for (int tick = 0; tick < kNeedleDialTickCount; ++tick) {
        const TickStyle style = StyleOf(tick);
        const double angle = (45.0 + 2.25 * tick) * std::numbers::pi / 180.0;
        const Point inner{kCentreX - style.innerRadius * std::cos(angle), kCentreY - style.innerRadius * std::sin(angle)};
        const Point outer{kCentreX - kOuterRadius * std::cos(angle), kCentreY - kOuterRadius * std::sin(angle)};
        const int left = static_cast<int>(std::floor(std::fmin(inner.x, outer.x) - 2));
        const int top = static_cast<int>(std::floor(std::fmin(inner.y, outer.y) - 2));
        const int width = static_cast<int>(std::ceil(std::fabs(inner.x - outer.x))) + 5;
        const int height = static_cast<int>(std::ceil(std::fabs(inner.y - outer.y))) + 5;
        const GreyImage coverage = Supersample(width, height, kSupersample, [&](double x, double y) {
            return InsideStroke({inner, outer}, style.halfWidth, x + left, y + top);
        });
        DIAL_TICK record{static_cast<std::uint32_t>(tick), 0, static_cast<std::uint32_t>(dial.pixels.size())};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int c = coverage.pixels[static_cast<std::size_t>(y * width + x)];
                if (c == 0) continue;
                const int grey = kFaceGrey - c * (kFaceGrey - style.inkGrey) / 255;
                dial.pixels.push_back({static_cast<std::uint8_t>(x + left), static_cast<std::uint8_t>(y + top),
                                       static_cast<std::uint8_t>(grey)});
                ++record.count;
            }
        }
        dial.ticks.push_back(record);
    }
    return dial;
}
