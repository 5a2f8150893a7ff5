#pragma once

#include <cstdint>

// One entry of the GBK glyph index; a lead byte of 0xFF ends the index. The offset into
// the glyph bits is 32-bit, so the bits may pass 64 KiB.
struct GBK_GLYPH_ENTRY {
    std::uint8_t lead;
    std::uint8_t trail;
    std::uint16_t sizeCode;
    std::uint32_t offset;
};

// The glyphs of the two digit fonts, in table order; their characters are not one range.
// A blank (" ") has no glyph: it fills its cell with the background.
constexpr char kDigits24x28Glyphs[] = "0123456789AHVW.";
constexpr char kDigits32x46Glyphs[] = "+,-.0123456789";

// Every table the text renderers draw with. The build generates one set from the fonts
// (GeneratedFontTables in lcd/generated_assets.h); tests install small fixtures instead.
struct FontTables {
    const std::uint8_t* ascii6x12;    // 0x20..0x7E, 12 bytes a glyph
    const std::uint8_t* ascii8x16;    // 0x20..0x7E, 16 bytes
    const std::uint8_t* ascii10x20;   // 0x20..0x7E, 40 bytes
    const std::uint8_t* ascii12x24;   // 0x20..0x7E, 48 bytes
    const std::uint8_t* ascii16x24;   // 0x20..0x7E, 48 bytes
    const std::uint8_t* ascii16x32;   // 0x20..0x7E, 64 bytes
    const std::uint8_t* digits24x28;  // kDigits24x28Glyphs, 84 bytes a glyph
    const std::uint8_t* digits32x46;  // kDigits32x46Glyphs, 184 bytes
    const GBK_GLYPH_ENTRY* gbkGlyphIndex;
    const std::uint8_t* gbkGlyphBits;
    const std::uint8_t* monoDot8x8;  // MONO_BITMAP of the decimal point of fonts 6 and 9
};

// The tables in use, part of the drawing state like g_pLcdDC: the generated ones unless a
// test has put its fixture in place. Null draws no text.
extern const FontTables* g_pLcdFonts;
