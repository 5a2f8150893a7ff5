/*
 * Draws short texts of digits and symbols onto the LCD from alpha images. Each call first resolves
 * its colours into an Ink, then walks the text with a 16-bit pen that starts at call.x. Strip
 * fonts cut cells out of expanded strips and may walk the text more than once; image fonts draw
 * one record a character, with fills around it. Layout comes entirely from the descriptor, so the
 * code here has no special case for a font.
 */
#include "gfx/digit_font_engine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gfx/alpha_565.h"
#include "gfx/alpha_rgb.h"
#include "gfx/internal/digit_pixel_rules.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace {

// The resolved colours of one call; for the COLORREF strip cells, the colour of every alpha.
struct Ink {
    std::uint32_t fg;
    std::uint32_t bg;
    bool inverted;
    // Stays zero until TabulateRgb runs, so it must not be read for other styles.
    std::array<COLORREF, 256> rgbByAlpha{};
};

// Values not overridden by the style stay as the call gave them: kGiven keeps call.bg, and kNever
// leaves inversion off.
Ink ResolveInk(const PixelStyle& style, const DigitFontCall& call) {
    std::uint32_t bg = call.bg;
    if (style.background == Background::kBlack) bg = 0;
    if (style.background == Background::kPanelBack) bg = g_BackColor & 0xFFFFu;
    bool inverted = false;
    if (style.inversion == Inversion::kWhileInvertMode) inverted = g_InvertMode == kInvertModeOn;
    if (style.inversion == Inversion::kModeArgument) inverted = call.mode == kInvertModeOn;
    return Ink{call.fg, bg, inverted};
}

// Only the COLORREF strip cells look their colours up; the image fonts blend as they blit.
void TabulateRgb(Ink& ink) {
    // A COLORREF's top byte is zero; the mask ensures that, since the fast path stores these
    // values straight into the canvas.
    for (unsigned a = 0; a < 256; ++a) ink.rgbByAlpha[a] = digit_pixel::BlendRgb(ink.fg, ink.bg, a) & 0x00FFFFFFu;
}

// A cell wholly on the canvas is written through its rows; the pixels are those of plotting.
bool CellOnCanvas(std::uint16_t x, std::uint16_t y, int width, int height) {
    // The target test must precede the use of g_pLcdDC. The sums are made in int, so a pen near
    // 65535 fails the test instead of wrapping back onto the canvas.
    return g_LcdFastPaths && LcdHasTarget() && x + width <= g_pLcdDC->width() && y + height <= g_pLcdDC->height();
}

std::uint16_t Colour565(const PixelStyle& style, const Ink& ink, unsigned a) {
    const auto fg = static_cast<std::uint16_t>(ink.fg);
    const auto bg = static_cast<std::uint16_t>(ink.bg);
    if (style.rule == PixelRule::kBlend565) return digit_pixel::Blend565(fg, bg, a);
    // Inversion comes before the cut, so an inverted glyph uses neither the cut nor the
    // background.
    if (ink.inverted) return digit_pixel::Inverted565(fg, a);
    // The cast matters for a cut of -1: in an unsigned comparison it would become the largest
    // value and every pixel would be background.
    return static_cast<int>(a) > style.cut ? digit_pixel::Darken565(fg, a) : bg;
}

void Fill(bool rgb, const Ink& ink, std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    if (rgb) {
        LcdFillRgb(x, y, w, h, ink.bg);
    } else {
        LcdFill565(x, y, w, h, static_cast<std::uint16_t>(ink.bg));
    }
}

void FillAt(bool rgb, const Ink& ink, std::uint16_t x, std::uint16_t y, const FillBox& box) {
    if (box.w != 0)
        Fill(rgb, ink, static_cast<std::uint16_t>(x + box.dx), static_cast<std::uint16_t>(y + box.dy), box.w, box.h);
}

// Draws columns [column, column + width) of the expanded strip at the pen, rows top-down.
void DrawStripCell(const PixelStyle& style, const Ink& ink, const ExpandedImage& strip, int column, int width,
                   std::uint16_t x, std::uint16_t y) {
    // A cell not wholly inside the strip is skipped. In a 12-wide font an unlisted '-' gives (45 -
    // 48) x 12 = -36 and draws nothing.
    if (column < 0 || column + width > strip.width) return;
    const auto alphaAt = [&](int row, int k) {
        return strip.bytes[static_cast<std::size_t>(row) * strip.width + static_cast<std::size_t>(column + k)];
    };
    if (style.rule == PixelRule::kBlendRgb) {
        if (CellOnCanvas(x, y, width, strip.height)) {
            for (int row = 0; row < strip.height; ++row) {
                COLORREF* out = g_pLcdDC->row(y + row) + x;
                for (int k = 0; k < width; ++k) out[k] = ink.rgbByAlpha[alphaAt(row, k)];
            }
            return;
        }
        for (int row = 0; row < strip.height; ++row) {
            for (int k = 0; k < width; ++k) {
                LcdPlotRgb(static_cast<std::uint16_t>(x + k), static_cast<std::uint16_t>(y + row),
                           ink.rgbByAlpha[alphaAt(row, k)]);
            }
        }
        return;
    }
    // The writes carry no coordinates, so exactly width x height pixels must follow, row by row.
    LcdSetWindow(x, y, static_cast<std::uint16_t>(width), strip.height);
    for (int row = 0; row < strip.height; ++row) {
        for (int k = 0; k < width; ++k) LcdWritePixel565(Colour565(style, ink, alphaAt(row, k)));
    }
}

const StripSymbol* FindSymbol(std::span<const StripSymbol> symbols, char c) {
    const auto found =
        std::find_if(symbols.begin(), symbols.end(), [&](const StripSymbol& s) { return s.character == c; });
    return found == symbols.end() ? nullptr : &*found;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every pass starts again at call.x and moves the pen for each character, including those it does
// not draw. Without that, the cells of two passes would not line up.
void RunStripPass(const StripFontDescriptor& font, const StripPass& pass, const ExpandedImage& strip, const Ink& ink,
                  const DigitFontCall& call) {
    const bool rgb = font.style.rule == PixelRule::kBlendRgb;
    std::uint16_t x = call.x;
    for (const char* p = call.text; *p != '\0'; ++p) {
        const char c = *p;
        const StripSymbol* symbol = FindSymbol(font.symbols, c);
        const bool digit = IsDigit(c);
        // A digit is always placed by its value, even if the symbol table listed it.
        if (symbol && !digit) {
            if (pass.others) DrawStripCell(font.style, ink, strip, symbol->x, symbol->width, x, call.y);
            x = static_cast<std::uint16_t>(x + symbol->width + call.spacing);
            continue;
        }
        if (c == ' ') {
            if (pass.spaces) Fill(rgb, ink, x, call.y, font.digitWidth, strip.height);
        } else if (digit ? c >= pass.firstDigit && c <= pass.lastDigit : pass.others) {
            // In the split font '8' belongs to the second pass, at (8 - 7) x 24 = column 24.
            // Unlisted characters use the same formula and rely on the column check in
            // DrawStripCell.
            DrawStripCell(font.style, ink, strip, (c - pass.digitOrigin) * font.digitWidth, font.digitWidth, x, call.y);
        }
        x = static_cast<std::uint16_t>(x + font.digitWidth + call.spacing);
    }
}

const ImageGlyph* FindGlyph(std::span<const ImageGlyph> glyphs, char c) {
    const auto found =
        std::find_if(glyphs.begin(), glyphs.end(), [&](const ImageGlyph& g) { return g.character == c; });
    return found == glyphs.end() ? nullptr : &*found;
}

// The record's own size sets the window, so its bytes map one to one onto the pixels.
void StreamGlyph(const PixelStyle& style, const Ink& ink, const std::uint8_t* record, std::uint16_t x,
                 std::uint16_t y) {
    const auto image = ExpandImageRecord(record, 1);
    if (!image) return;
    LcdSetWindow(x, y, image->width, image->height);
    for (const std::uint8_t a : image->bytes) LcdWritePixel565(Colour565(style, ink, a));
}

void DrawGlyphRecord(const ImageFontDescriptor& font, const Ink& ink, const std::uint8_t* record, std::uint16_t x,
                     std::uint16_t y) {
    const auto fg = static_cast<std::uint16_t>(ink.fg);
    const auto bg = static_cast<std::uint16_t>(ink.bg);
    // A missing record draws nothing, but the caller still does its fills and moves the pen.
    if (record == nullptr) return;
    switch (font.blit) {
        case GlyphBlit::kAlphaIcon565:
            return GfxAlphaIcon565(x, y, record, fg, bg, 0);
        case GlyphBlit::kAlphaGlyph565:
            return GfxAlphaGlyph565(x, y, record, fg, bg, 0);
        case GlyphBlit::kAlphaIconRgb:
            return GfxAlphaIconRgb(x, y, record, ink.fg, ink.bg, 0);
        case GlyphBlit::kStream565:
            return StreamGlyph(font.style, ink, record, x, y);
    }
}

}  // namespace

void DrawStripFont(const StripFontDescriptor& font, std::span<const std::uint8_t* const> passStrips,
                   const DigitFontCall& call) {
    // One strip is needed for each pass, because the drawing loop uses the same index for both.
    if (call.text == nullptr || passStrips.size() != font.passes.size()) return;
    std::vector<ExpandedImageRef> strips;
    for (const std::uint8_t* record : passStrips) {
        ExpandedImageRef strip = record ? ExpandImageRecord(record, 1) : nullptr;
        // All strips are expanded before anything is drawn, so a bad one leaves the panel
        // untouched rather than half a text.
        if (!strip) return;
        strips.push_back(std::move(strip));
    }
    Ink ink = ResolveInk(font.style, call);
    if (font.style.rule == PixelRule::kBlendRgb) TabulateRgb(ink);
    for (std::size_t i = 0; i < font.passes.size(); ++i) RunStripPass(font, font.passes[i], *strips[i], ink, call);
}

void DrawStripFont(const StripFontDescriptor& font, const DigitGlyphTable& glyphs, const DigitFontCall& call) {
    std::array<const std::uint8_t*, 2> strips{};
    // The array has room for two strips. A font with more passes would fail the size check in the
    // overload called below and draw nothing.
    const std::size_t count = std::min(font.passes.size(), strips.size());
    for (std::size_t i = 0; i < count; ++i) strips[i] = glyphs.glyph(font.passes[i].strip);
    DrawStripFont(font, std::span<const std::uint8_t* const>(strips.data(), count), call);
}

// Passing a single strip means that a font with two passes draws nothing.
void DrawStripFontFrom(const StripFontDescriptor& font, const std::uint8_t* strip, const DigitFontCall& call) {
    const std::uint8_t* const strips[] = {strip};
    DrawStripFont(font, strips, call);
}

// Digits come from the font's digit set by value, other characters from its glyph list. Fill,
// glyph and second fill run in that order at one pen position, so the glyph covers the first fill
// and the second can overwrite the glyph.
void DrawImageFont(const ImageFontDescriptor& font, const DigitGlyphTable& glyphs, const DigitFontCall& call) {
    if (call.text == nullptr) return;
    const Ink ink = ResolveInk(font.style, call);
    const bool rgb = font.blit == GlyphBlit::kAlphaIconRgb;
    std::uint16_t x = call.x;
    for (const char* p = call.text; *p != '\0'; ++p) {
        const char c = *p;
        if (IsDigit(c)) {
            DrawGlyphRecord(font, ink, glyphs.digit(font.digits, c - '0'), x, call.y);
            FillAt(rgb, ink, x, call.y, font.digitAfter);
            x = static_cast<std::uint16_t>(x + font.digitAdvance + call.spacing);
            continue;
        }
        const ImageGlyph* glyph = FindGlyph(font.glyphs, c);
        // An unlisted character takes no room at all, not even the spacing; strip fonts advance by
        // a digit instead.
        if (!glyph) continue;
        FillAt(rgb, ink, x, call.y, glyph->before);
        if (glyph->glyph != DigitGlyph::kNone) {
            DrawGlyphRecord(font, ink, glyphs.glyph(glyph->glyph), x,
                            static_cast<std::uint16_t>(call.y + glyph->glyphDy));
        }
        FillAt(rgb, ink, x, call.y, glyph->after);
        x = static_cast<std::uint16_t>(x + glyph->advance + call.spacing);
    }
}

// Adds the same advances as DrawImageFont but leaves out call.spacing. "12.5" in
// kGfx40x45Digits565 gives 40 + 40 + 12 + 40 = 132; drawn with a spacing of 2, the pen moves 140.
std::uint16_t ImageFontTextWidth(const ImageFontDescriptor& font, const char* text) {
    if (text == nullptr) return 0;
    std::uint16_t width = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (IsDigit(*p)) {
            width = static_cast<std::uint16_t>(width + font.digitAdvance);
        } else if (const ImageGlyph* glyph = FindGlyph(font.glyphs, *p)) {
            width = static_cast<std::uint16_t>(width + glyph->advance);
        }
    }
    return width;
}
