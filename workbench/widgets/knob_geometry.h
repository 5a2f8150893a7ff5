#pragma once

#include <cstdint>
#include <optional>

// The rotary knob's angles, apart from any window. Degrees counter-clockwise from the positive
// x axis (90 is the top); the arc runs clockwise from 90 + sweep / 2 (value 0) to
// 90 - sweep / 2 (the maximum). A maximum or a sweep of 0 is a knob that cannot turn.
struct KnobGeometry {
    std::uint32_t maximum = 100;
    std::uint32_t sweep = 0;

    // The angle of value v.
    double AngleOf(std::uint32_t value) const;

    // The value a point (x, y) about the centre (cx, cy) turns the knob to, from `current`;
    // none when the point leaves the value as it is.
    std::optional<std::uint32_t> ValueAt(double x, double y, double cx, double cy, std::uint32_t current) const;

    // A click beside the dot at (dotX, dotY) on a client `width` wide: a tenth of the range
    // up or down; none when the click is on the dot or the value stays.
    std::optional<std::uint32_t> ClickStep(int x, int y, int dotX, int dotY, int width, int dotMargin,
                                           std::uint32_t current) const;
};
