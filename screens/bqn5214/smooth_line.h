#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The Needle screen's anti-aliased needle line and the developer routine that records the dial
// under it. Both walk the line the same way: from (x0, y0) to (x1, y1), rows at or past
// `limit` left alone; a vertical line is a 2-px column, any other a run of three pixels a step.

// Each run's outer pixels mix the colour with the ground by the walk's fraction.
void DrawSmoothLine(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t colour,
                    std::uint16_t ground);

// A dark pixel under a needle line: R + G + B below 720, grey (R + G + B) / 3.
struct DialPixel {
    std::uint16_t x;
    std::uint8_t y;
    std::uint8_t grey;
};

// Reads the canvas along the line and appends its dark pixels; returns how many.
std::size_t CaptureLinePixels(float x0, float y0, float x1, float y1, std::uint16_t limit,
                              std::vector<DialPixel>& records);

// Whether the line's walk touches the rectangle [x, x + w) x [y, y + h).
bool SmoothLineTouches(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t x,
                       std::uint16_t y, std::uint16_t w, std::uint16_t h);
