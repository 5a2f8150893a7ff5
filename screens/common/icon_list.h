#pragma once

#include <cstdint>

// One icon of a firmware screen table, in the field order the firmware keeps.
struct ICON_ENTRY {
    std::uint16_t kind;        // drawn when 1
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t background;  // RGB565
    std::uint16_t foreground;  // RGB565
    std::uint8_t shown;        // drawn when 1
    std::uint8_t orientation;
    const std::uint8_t* image;  // alpha IMAGE_RECORD
};

// Draws every entry whose kind and shown flag are both 1 with GfxAlphaIconTransparent565.
void DrawIconList(const ICON_ENTRY* const* entries, int count);
