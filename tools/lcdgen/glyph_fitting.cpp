/*
 * Places rendered glyphs in fixed cells and finds a baseline common to a group of characters.
 * FitGlyph renders at natural size first and works out the ink's corner from the pen position. A
 * bitmap glyph must already fit there, while an outline may be squeezed and shifted before its
 * grey is copied.
 */
#include "tools/lcdgen/glyph_fitting.h"

#include <algorithm>
#include <climits>

#include "tools/lcdgen/character_name.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

// A squeezed outline can round one pixel wider than asked; a few tighter tries absorb that.
constexpr int kSqueezeTries = 8;
constexpr double kSqueezeStep = 0.97;

}  // namespace

GreyImage FitGlyph(const FontFace& face, char32_t character, const CellPlacement& placement) {
    RenderedGlyph glyph = face.Render(character);
    const int w = placement.width;
    const int h = placement.height;
    // With span 16, advance 12 and left 1, the pen starts at column 2 and the ink at 3.
    int x0 = (placement.span - glyph.advance) / 2 + glyph.left;
    int y0 = placement.baseline - glyph.top;
    if (face.IsBitmap()) {
        if (x0 < 0 || y0 < 0 || x0 + glyph.width > w || y0 + glyph.rows > h) {
            throw LcdgenError("the bitmap glyph " + CharacterName(character) + " does not fit a " + std::to_string(w) +
                              "x" + std::to_string(h) + " cell");
        }
    } else if (glyph.width > w || glyph.rows > h) {
        double scaleX = std::min(1.0, static_cast<double>(w) / glyph.width);
        double scaleY = std::min(1.0, static_cast<double>(h) / glyph.rows);
        // The first try uses the plain ratio, so the eighth is tightened at most seven times, to
        // about 0.81 of it. Each axis tightens only while it is still too large.
        for (int tries = 0; tries < kSqueezeTries && (glyph.width > w || glyph.rows > h); ++tries) {
            glyph = face.Render(character, scaleX, scaleY);
            if (glyph.width > w) scaleX *= kSqueezeStep;
            if (glyph.rows > h) scaleY *= kSqueezeStep;
        }
        if (glyph.width > w || glyph.rows > h) {
            throw LcdgenError("the glyph " + CharacterName(character) + " cannot be fitted to its cell");
        }
        // The first advance no longer matches the squeezed ink, so the ink itself is centred,
        // across the full width rather than the span.
        x0 = (w - glyph.width) / 2;
        y0 = placement.baseline - glyph.top;
    }
    // The checks above leave both upper limits at zero or more, as std::clamp requires.
    x0 = std::clamp(x0, 0, w - glyph.width);
    y0 = std::clamp(y0, 0, h - glyph.rows);
    GreyImage cell(w, h);
    for (int y = 0; y < glyph.rows; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            cell.at(x0 + x, y0 + y) = glyph.grey[static_cast<std::size_t>(y) * glyph.width + x];
        }
    }
    return cell;
}

int CentredBaseline(const FontFace& face, const std::u32string& characters, int cellHeight) {
    int top = INT_MIN;
    int bottom = INT_MAX;
    for (const char32_t c : characters) {
        const RenderedGlyph glyph = face.Render(c);
        // Blank glyphs such as a space have no ink and must not stretch the extent.
        if (glyph.rows == 0) continue;
        top = std::max(top, glyph.top);
        bottom = std::min(bottom, glyph.top - glyph.rows);
    }
    if (top == INT_MIN) return cellHeight;
    // Tops of 10 and 8 with bottoms of 0 and -3 span 13 rows; in a cell of 20 the baseline is 3 +
    // 10 = 13.
    return (cellHeight - (top - bottom)) / 2 + top;
}
