#pragma once

#include <cstdint>

// Solid lines and rectangle outlines in RGB565.

// The line between the two points, both ends included.
void GfxLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour);

// Columns x and x + w - 1 (h pixels from y), rows y and y + h - 1 (w pixels from x). An empty
// rectangle (w or h zero) draws nothing.
void GfxRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour);

// Draws nothing: walks the line and calls LcdStepHook once per step.
void GfxTraceLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1);
