#pragma once

#include <cstdint>

// Boxes and bars whose edge shades derive from one RGB565 colour.

// A box with a two-pixel dark bevel of fixed greys around the fill.
void GfxBevelBox565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t fill);
// A bar with lighter top and bottom rows.
void GfxShadedBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour);
// The shaded bar with a pointed, darker left end h / 2 wide.
void GfxArrowBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour);
// A bar with darker top and bottom rows and three grip lines near its left end.
void GfxGripBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour);
