/*
 * Turns the text cells of a strip into column spans, then renders one font glyph into each span of
 * a single grey image. Parsing splits a token at "@" and ":", expands its glyph part to one or
 * more characters and lays these side by side, testing each new cell against the strip's right
 * edge and the cells already accepted. Rendering copies pixels by those spans, so it has to be
 * given the same width that the cells were parsed with.
 */
#include "tools/lcdgen/strip_source.h"

#include <algorithm>
#include <charconv>

#include "tools/lcdgen/font_face.h"
#include "tools/lcdgen/glyph_fitting.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

[[noreturn]] void Fail(const std::string& token, const std::string& what) {
    throw LcdgenError("bad strip cell \"" + token + "\": " + what);
}

// The whole of digits has to be consumed: from_chars stops at the first foreign character, so
// "12px" leaves end short and fails. Overflow and an empty field fail too.
int Number(const std::string& token, std::string_view digits, int base, const char* what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        Fail(token, std::string("bad ") + what);
    }
    return value;
}

bool Printable(char c) { return c > 0x20 && c < 0x7F; }

// The characters a cell's glyph part names, in strip order.
std::u32string Characters(const std::string& token, std::string_view glyphs) {
    if (glyphs.size() == 1 && Printable(glyphs[0])) return std::u32string(1, static_cast<char32_t>(glyphs[0]));
    if (glyphs.size() > 2 && glyphs.substr(0, 2) == "U+") {
        const int code = Number(token, glyphs.substr(2), 16, "character");
        // The lower bound shuts out the space and the control characters below it; the upper one
        // is the last Unicode code point.
        if (code < 0x21 || code > 0x10FFFF) Fail(token, "the character is not printable");
        return std::u32string(1, static_cast<char32_t>(code));
    }
    if (glyphs.size() == 3 && glyphs[1] == '-' && Printable(glyphs[0]) && Printable(glyphs[2]) &&
        glyphs[0] <= glyphs[2]) {
        std::u32string range;
        // The char counter cannot overflow: Printable caps the last character at 0x7E, so the loop
        // ends at 0x7F.
        for (char c = glyphs[0]; c <= glyphs[2]; ++c) range.push_back(static_cast<char32_t>(c));
        return range;
    }
    Fail(token, "expected a character, U+XXXX or a range such as 0-9 before \"@\"");
}

}  // namespace

std::vector<StripCell> ParseStripCells(const std::vector<std::string>& tokens, int stripWidth) {
    if (tokens.empty()) throw LcdgenError("a strip needs at least one cell");
    std::vector<StripCell> cells;
    for (const std::string& token : tokens) {
        const auto at = token.find('@');
        // The search for the colon starts at the "@", so a colon can itself be the glyph, as in
        // ":@0:8". An "@" has to be written U+40, since the first one found ends the glyph part.
        const auto colon = token.find(':', at == std::string::npos ? 0 : at);
        if (at == std::string::npos || colon == std::string::npos) Fail(token, "expected <c>@<x>:<width>");
        const std::string_view view(token);
        const std::u32string characters = Characters(token, view.substr(0, at));
        int x = Number(token, view.substr(at + 1, colon - at - 1), 10, "x");
        const int width = Number(token, view.substr(colon + 1), 10, "width");
        if (width < 1) Fail(token, "a cell is at least one column wide");
        for (const char32_t c : characters) {
            // Tested for each character of a range: "0-9@0:8" needs 80 columns, and in a strip of
            // 79 the "9" at x 72 fails.
            if (x + width > stripWidth) Fail(token, "the cell ends beyond the strip's width");
            for (const StripCell& other : cells) {
                // Spans are half-open, so cells at [0, 8) and [8, 16) may touch.
                if (x < other.x + other.width && other.x < x + width) Fail(token, "the cell overlaps another");
            }
            cells.push_back({c, x, width});
            x += width;
        }
    }
    return cells;
}

std::vector<std::uint8_t> RenderStrip(const FontSource& font, int width, int height,
                                      const std::vector<StripCell>& cells) {
    const FontFace face(font);
    // Taken from the digits whatever the cells hold, so strips of one font and height share a
    // baseline.
    const int baseline = CentredBaseline(face, U"0123456789", height);
    GreyImage strip(width, height);
    for (const StripCell& cell : cells) {
        const GreyImage glyph = FitGlyph(face, cell.character, {cell.width, height, baseline, cell.width});
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < cell.width; ++x) strip.at(cell.x + x, y) = glyph.at(x, y);
        }
    }
    return strip.pixels;
}
