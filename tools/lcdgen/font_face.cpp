/*
 * Opens a font through FreeType and renders single characters as grey bitmaps with their placement
 * and advance. The constructor fixes the size, choosing either the font's own bitmap strike or a
 * requested pixel size, and that choice decides whether later scaling applies. Rendering reuses
 * the one open face, so each result is copied out before another load overwrites it. Failures that
 * are checked throw an error naming the font file.
 */
#include "tools/lcdgen/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "tools/lcdgen/character_name.h"
#include "tools/lcdgen/lcdgen_error.h"

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first because closing the library also destroys its faces. Null checks cover a
    // constructor that failed halfway.
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const FontSource& source) : handles_(new Handles), file_(source.file) {
    const auto fail = [&](const std::string& what) {
        throw LcdgenError(file_.string() + ": " + what);
    };
    if (FT_Init_FreeType(&handles_->library) != 0) fail("FreeType does not start");
    if (FT_New_Face(handles_->library, file_.c_str(), 0, &handles_->face) != 0) fail("cannot open the font");
    FT_Face face = handles_->face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // Size 0 asks for the font's first bitmap strike.
    if (source.pixelSize == 0) {
        if (face->num_fixed_sizes < 1) fail("has no bitmap strike; give a pixel size");
        if (FT_Select_Size(face, 0) != 0) fail("cannot select its bitmap strike");
        bitmap_ = true;
    } else if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(source.pixelSize)) != 0) {
        fail("cannot be set to " + std::to_string(source.pixelSize) + " pixels");
    }
}

FontFace::~FontFace() = default;

// Metrics are in 1/64 pixel; adding 32 rounds to nearest, so 757 gives 12.
int FontFace::Ascender() const { return static_cast<int>((handles_->face->size->metrics.ascender + 32) >> 6); }

RenderedGlyph FontFace::Render(char32_t character, double scaleX, double scaleY) const {
    FT_Face face = handles_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0) {
        throw LcdgenError(file_.string() + ": has no glyph for " + CharacterName(character));
    }
    FT_Matrix matrix{static_cast<FT_Fixed>(scaleX * 0x10000), 0, 0, static_cast<FT_Fixed>(scaleY * 0x10000)};
    // Set on each call because the face keeps its transform; bitmap strikes ignore the scales.
    FT_Set_Transform(face, bitmap_ ? nullptr : &matrix, nullptr);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) throw LcdgenError(file_.string() + ": a glyph does not render");
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    RenderedGlyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.grey.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y) {
        // Rows step by pitch, which can include padding beyond the width.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // Mono pixel 10 is bit 5 of byte 1.
            const std::uint8_t value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0) : row[x];
            glyph.grey[static_cast<std::size_t>(y) * glyph.width + x] = value;
        }
    }
    return glyph;
}
