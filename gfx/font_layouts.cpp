#include "gfx/internal/font_layouts.h"

namespace {

constexpr std::uint8_t kFirstAscii = 0x20;

constexpr std::string_view kDigits24x28WithDot = kDigits24x28Glyphs;
constexpr std::string_view kDigits24x28NoDot = kDigits24x28WithDot.substr(0, kDigits24x28WithDot.find('.'));

constexpr std::nullopt_t kNoDot = std::nullopt;
constexpr std::string_view kAllAscii{};

}  // namespace

std::optional<std::size_t> AsciiFontLayout::glyphIndex(std::uint8_t c) const {
    if (glyphs.empty()) {
        if (!IsPrintableAscii(c)) return std::nullopt;
        return c - kFirstAscii;
    }
    const std::size_t at = glyphs.find(static_cast<char>(c));
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// table, cell (w, h, row bytes, bit 0 left), drawn rows, advance, "." advance, stop margin,
// glyphs, blank space, dot, glyph top
const AsciiFontLayout kAscii6x12{
    &FontTables::ascii6x12, {6, 12, 1, true}, 12, 6, 4, 6, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kAscii8x16{
    &FontTables::ascii8x16, {8, 16, 1, false}, 16, 8, 8, 0, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kAscii10x20{
    &FontTables::ascii10x20, {10, 20, 2, true}, 20, 10, 8, 12, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kAscii12x24{
    &FontTables::ascii12x24, {12, 24, 2, true}, 24, 12, 8, 12, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kAscii12x24Lowered{
    &FontTables::ascii12x24, {12, 24, 2, true}, 24, 12, 8, 12, kAllAscii, false, kNoDot, 1};
// The last row of the 16 x 24 cell is never drawn.
const AsciiFontLayout kAscii16x24Dotted{
    &FontTables::ascii16x24, {16, 24, 2, false}, 23, 16, 8, 0, kAllAscii, false, DotRule{8, 24, 10}, 0};
const AsciiFontLayout kAscii16x24{
    &FontTables::ascii16x24, {16, 24, 2, false}, 23, 16, 16, 0, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kAscii16x32{
    &FontTables::ascii16x32, {16, 32, 2, true}, 32, 16, 8, 16, kAllAscii, false, kNoDot, 0};
const AsciiFontLayout kDigits24x28Dotted{
    &FontTables::digits24x28, {24, 28, 3, true}, 28, 24, 8, 0, kDigits24x28WithDot, true, DotRule{8, 20, 19}, 0};
const AsciiFontLayout kDigits24x28{
    &FontTables::digits24x28, {24, 28, 3, true}, 28, 24, 8, 0, kDigits24x28NoDot, true, kNoDot, 0};
const AsciiFontLayout kDigits32x46{
    &FontTables::digits32x46, {32, 46, 4, false}, 46, 32, 16, 0, kDigits32x46Glyphs, true, kNoDot, 0};

std::optional<GlyphCell> GbkCellFor(std::uint8_t sizeCode) {
    struct Range {
        std::uint8_t lastCode;
        std::uint8_t side;
    };
    static constexpr Range kRanges[] = {{8, 16}, {12, 20}, {16, 24}, {17, 32}, {18, 40}, {19, 48}};
    for (const Range& range : kRanges) {
        if (sizeCode <= range.lastCode) {
            return GlyphCell{range.side, range.side, static_cast<std::uint8_t>((range.side + 7) / 8), false};
        }
    }
    return std::nullopt;
}
