#pragma once

#include <cstdint>

// An anti-aliased band of the circle of radius r around (cx, cy), one write window per step,
// between two angles in degrees. Parts: 1 two shaded pixels, 2 shade-colour-shade and 3 its
// form for a white ground (shades complemented), all on the top; 5 a six-pixel band on the
// right side when angle0 is below 90 and on the left side otherwise; 6 a six-pixel band on
// the top. Parts 5 and 6 complement their shades while g_InvertMode is on; any other part
// draws nothing, and so does a walk whose start lies past its end. Shades use the colour's
// primary; the colour pixels use the colour itself.
void GfxAaArc565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::int16_t angle0, std::int16_t angle1,
                 std::uint16_t colour, int part);
