#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Filled rectangle with anti-aliased corners of radius 16.
void GfxRoundRectRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF colour);

// A rounded panel: a header band of headerColour over a body of bodyColour, with an icon
// (alpha record, may be null) and a centred white title (GBK text, may be null).
void GfxRoundPanelRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t headerHeight,
                      COLORREF headerColour, COLORREF bodyColour, const std::uint8_t* icon, const char* title);

// The same shapes around a given 16 x 16 corner mask (the generated one above).
void DrawRoundRect(const std::uint8_t* corner, std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h,
                   COLORREF colour);
void DrawRoundPanel(const std::uint8_t* corner, std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h,
                    std::uint16_t headerHeight, COLORREF headerColour, COLORREF bodyColour, const std::uint8_t* icon,
                    const char* title);
