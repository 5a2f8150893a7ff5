#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "tools/lcdgen/manifest.h"

// One rendered glyph: grey ink with its place relative to the pen on the baseline.
struct RenderedGlyph {
    int left = 0;     // columns from the pen to the first ink column
    int top = 0;      // rows from the baseline up to the first ink row
    int advance = 0;  // pixels
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> grey;
};

// A font file opened through FreeType at one size: the bitmap strike of a bitmap font, or
// an outline font rendered grey at a pixel size.
class FontFace {
public:
    explicit FontFace(const FontSource& source);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool IsBitmap() const { return bitmap_; }
    int Ascender() const;
    // Scales below 1 squeeze an outline glyph; a bitmap font ignores them.
    RenderedGlyph Render(char32_t character, double scaleX = 1.0, double scaleY = 1.0) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::filesystem::path file_;
    bool bitmap_ = false;
};
