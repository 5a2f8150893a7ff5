/*
 * Converts between a knob's value and its angle, and turns drags and clicks into new values. It
 * keeps no current value: the caller passes it in and gets none back where nothing is to change.
 */
#include "workbench/widgets/knob_geometry.h"

#include <cmath>
#include <numbers>

// With a sweep of 270 and a maximum of 100, value 0 is at 225 degrees, 50 at 90 and 100 at -45.
double KnobGeometry::AngleOf(std::uint32_t value) const {
    const double start = 90.0 + sweep / 2.0;
    if (maximum == 0) return start;
    return start - static_cast<double>(sweep) * value / maximum;
}

std::optional<std::uint32_t> KnobGeometry::ValueAt(double x, double y, double cx, double cy,
                                                   std::uint32_t current) const {
    if (sweep == 0 || maximum == 0) return std::nullopt;
    // The point's angle in [-90, 270): the gap below the centre splits before the start and
    // past the end. atan2 needs no division, so a point straight above the centre is fine.
    double angle = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
    if (angle < -90.0) angle += 360.0;
    // f is how far the point lies clockwise from the start. With a sweep of 270 and a maximum of
    // 100, a point straight left is at 180, so f is 45 and the value 16, the fraction dropped.
    const double f = 90.0 + sweep / 2.0 - angle;
    // In the gap a knob already at an end stays there, so dragging across the gap does not jump
    // between 0 and the maximum.
    const bool atAnEnd = current == 0 || current == maximum;
    if (f < 0.0) return atAnEnd ? std::nullopt : std::optional<std::uint32_t>(0);
    if (f > sweep) return atAnEnd ? std::nullopt : std::optional<std::uint32_t>(maximum);
    return static_cast<std::uint32_t>(maximum * f / sweep);
}

std::optional<std::uint32_t> KnobGeometry::ClickStep(int x, int y, int dotX, int dotY, int width, int dotMargin,
                                                     std::uint32_t current) const {
    if (std::abs(x - dotX) <= dotMargin && std::abs(y - dotY) <= dotMargin) return std::nullopt;
    const int w2 = width / 2;
    // A maximum below 10 gives a step of 0, so such a knob does not move by clicks.
    const std::uint32_t step = maximum / 10;
    // Up is clockwise: below the dot on the right half, above it on the left. A click on the other
    // half than the dot's counts as up from left to right and as down from right to left.
    const bool up = (x > w2 && (y > dotY || dotX < w2)) || (x <= w2 && dotX <= w2 && y <= dotY);
    const std::uint32_t next = up ? std::min(current + step, maximum) : (current > step ? current - step : 0);
    if (next == current) return std::nullopt;
    return next;
}
