#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Blitters of RGB565 image records (two bytes a pixel) onto the current drawing target.
// A record that does not expand to its stated size draws nothing.

// Streams the image through the window (x, y, width, height) as stored.
void GfxImage565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record);

// Whole tiles only: areaWidth / width tiles a row, areaHeight / height rows, each tile
// streamed through its own window.
void GfxImageTiled565(std::uint16_t x, std::uint16_t y, std::uint16_t areaWidth, std::uint16_t areaHeight,
                      const std::uint8_t* record);

// Plots every pixel that differs from the key colour.
void GfxImageKeyed565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t key);

// Orientation 0 as stored, 1 mirrored left-right, 2 upside down, any other rotated 180
// degrees. Draws complemented colours while g_InvertMode is 0x55.
void GfxImageOrient565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint8_t orientation);

// As GfxImageOrient565 without inversion, writing newColour for each pixel equal to match.
// Orientation 4 instead ORs newColour's channels into the dark pixels (red < 8, green < 16,
// blue < 8), in stored order.
void GfxImageRecolor565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint8_t orientation,
                        std::uint16_t match, std::uint16_t newColour);

// Orientation 0 only: plots each pixel with red and blue exchanged against the standard
// conversion, and pixels of value 0 in zeroColour. Other orientations draw nothing.
void GfxImageBgr565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF zeroColour,
                    std::uint8_t orientation);
