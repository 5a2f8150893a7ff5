/*
 * Offers the digit fonts to callers that hold COLORREF colours, with foreground and background
 * both given in each drawing call. A COLORREF keeps red in its low byte, so an RGB565 red of
 * 0xF800 passed here would be read as green 248.
 */
#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The COLORREF digit fonts; fills go through RGB565 precision (LcdFillRgb).

void Gfx12x17DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx16x23DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx24x34DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx24x34SplitDigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx12x16DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx20x29DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
// Unlike the RGB565 family, no font here takes a spacing, so the gaps between glyphs are fixed by
// the descriptors.
void Gfx20x22DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx28x30DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx32x36DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx32x43DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
// How wide Gfx32x43DigitsRgb draws `text`.
std::uint16_t Gfx32x43DigitsRgbWidth(const char* text);
// Of these fonts, only the 32 x 43 one has a width function; its result does not hold for fonts
// with other advances.
void Gfx40x45DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx52x59DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx40x62DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx40x66DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
void Gfx48x76DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);
