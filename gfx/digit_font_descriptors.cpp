/*
 * Holds the constant layouts from which the digit-font engine draws numbers with their units.
 * Strip fonts name columns within one wide image and the passes that draw them; image fonts name a
 * separate glyph for each character, with fills around it and a pen advance. The small constexpr
 * builders below fill in the common shapes, and a PixelStyle settles how alpha becomes colour. The
 * public descriptors refer to these tables through spans, so the tables must keep static storage.
 */
#include "gfx/digit_font_descriptors.h"

namespace {

using G = DigitGlyph;

// The blend rules use neither the cut nor the inversion, so those fields are only placeholders
// here.
constexpr PixelStyle kTwoColour565{PixelRule::kBlend565, -1, Background::kGiven, Inversion::kNever};
constexpr PixelStyle kTwoColourRgb{PixelRule::kBlendRgb, -1, Background::kGiven, Inversion::kNever};
// The background is 0 whatever the call passes. A cut of -1 lies below every alpha, so even alpha
// 0 goes through the darkening rule.
constexpr PixelStyle kOverBlack{PixelRule::kDarken565, -1, Background::kBlack, Inversion::kNever};
// Alphas 0 to 23 show the panel's back colour and 24 upwards are darkened foreground. The
// background given in the call is ignored.
constexpr PixelStyle kCut23{PixelRule::kDarken565, 23, Background::kPanelBack, Inversion::kNever};
// While the global invert mode is on, the inverted rule replaces both the cut and the back colour.
constexpr PixelStyle kCut23Inverting{PixelRule::kDarken565, 23, Background::kPanelBack, Inversion::kWhileInvertMode};
constexpr PixelStyle kCut15Inverting{PixelRule::kDarken565, 15, Background::kPanelBack, Inversion::kWhileInvertMode};
// Inversion follows the mode field of the call, not the global invert mode, so a caller must set
// that field.
constexpr PixelStyle kCut15ModeArgument{PixelRule::kDarken565, 15, Background::kPanelBack, Inversion::kModeArgument};

// Each entry is character, first column and width. Ten digits of 12 columns end at 120, where '.'
// begins; its 8 columns put 'm' at 128.
constexpr StripSymbol kSymbols12x17[] = {{'.', 120, 8}, {'m', 128, 8}, {'A', 136, 8},
                                         {'V', 144, 8}, {'W', 152, 8}, {'C', 160, 8}};
// Here the ten digits take 160 columns. The point and colon are 8 wide, half a digit, and the pen
// moves by that width.
constexpr StripSymbol kSymbols16x23[] = {{'m', 160, 16}, {'A', 176, 16}, {'V', 192, 16},
                                         {'W', 208, 16}, {'.', 224, 8},  {':', 232, 8}};
constexpr StripSymbol kSymbols24x34[] = {{'.', 240, 16}, {'m', 256, 16}, {'A', 272, 16},
                                         {'V', 288, 16}, {'W', 304, 16}, {'C', 320, 16}};
// Strip B has three digits before its symbols, so '.' starts at 3 x 24 = 72.
constexpr StripSymbol kSymbols24x34B[] = {{'.', 72, 16},  {'m', 88, 16},  {'A', 104, 16},
                                          {'V', 120, 16}, {'W', 136, 16}, {'C', 152, 16}};
constexpr StripSymbol kSymbols12x16[] = {{'m', 120, 12}, {'A', 132, 12}, {'V', 144, 12}, {'W', 156, 12}, {'H', 168, 12},
                                         {'.', 182, 8},  {':', 188, 8},  {'C', 196, 12}, {'%', 208, 12}};
// The caller's 20 x 29 strips end before 'H', ':' and '-'.
constexpr StripSymbol kSymbols20x29[] = {{'.', 200, 12}, {'m', 212, 14}, {'A', 226, 14}, {'V', 240, 12}, {'W', 252, 14},
                                         {'C', 266, 14}, {'H', 280, 14}, {':', 294, 14}, {'-', 308, 16}};
// Keeps the first six entries, '.' to 'C', so the order of the table above matters. An unlisted
// character still moves the pen by a digit's width, 20.
constexpr std::span<const StripSymbol> kSymbols20x29WithoutHColonDash{kSymbols20x29, 6};

// The fields are strip, first and last digit drawn, the digit at column 0, whether spaces are
// cleared, and whether other characters are drawn.
constexpr StripPass kPass12x17[] = {{G::kStrip12x17, '0', '9', '0', true, true}};
constexpr StripPass kPass16x23[] = {{G::kStrip16x23, '0', '9', '0', true, true}};
constexpr StripPass kPass24x34[] = {{G::kStrip24x34, '0', '9', '0', true, true}};
constexpr StripPass kPass12x16[] = {{G::kStrip12x16, '0', '9', '0', true, true}};
constexpr StripPass kPass20x29[] = {{G::kStrip20x29, '0', '9', '0', true, true}};
// kNone because the strip arrives through DrawStripFontFrom and is not looked up in the glyph
// table.
constexpr StripPass kCallersStrip[] = {{G::kNone, '0', '9', '0', true, true}};
// Strip A holds '0'..'6'; strip B '7'..'9' and the symbols. Both passes move the pen alike.
constexpr StripPass kSplitPasses[] = {{G::kStrip24x34A, '0', '6', '0', true, false},
                                      {G::kStrip24x34B, '7', '9', '7', false, true}};

// Zero width is what makes the engine skip a fill.
constexpr FillBox kNoFill{0, 0, 0, 0};
constexpr FillBox Box(std::uint8_t w, std::uint8_t h) { return {0, 0, w, h}; }

// The glyph is drawn at the pen with no fills, so nothing is cleared if the advance is wider than
// the glyph.
constexpr ImageGlyph Plain(char c, G glyph, std::uint8_t advance) { return {c, glyph, 0, kNoFill, kNoFill, advance}; }
// A space draws no glyph, only a fill. Width and advance are separate: a fill narrower than the
// advance leaves the remaining columns as they were.
constexpr ImageGlyph Space(std::uint8_t w, std::uint8_t h, std::uint8_t advance) {
    return {' ', G::kNone, 0, Box(w, h), kNoFill, advance};
}
// The fill runs before the dot is drawn, so it may cover the dot's own area as well as the rows
// above.
constexpr ImageGlyph Point(G dot, std::uint8_t dy, FillBox before, std::uint8_t advance) {
    return {'.', dot, dy, before, kNoFill, advance};
}
// A point whose dot leaves part of the digits' cell: that part is cleared after it, so a point
// that takes a digit's place leaves nothing of the digit.
constexpr ImageGlyph PointInCell(G dot, std::uint8_t dy, FillBox before, FillBox rest, std::uint8_t advance) {
    return {'.', dot, dy, before, rest, advance};
}

// The fill covers the full 12 x 22 cell and the dot goes over its lower part: 10 + 12 = 22 rows.
constexpr ImageGlyph kGlyphs20x22[] = {Point(G::kDot12x12, 10, Box(12, 22), 12),
                                       Plain('A', G::kUnit16A, 16),
                                       Plain('C', G::kUnit16C, 16),
                                       Plain('P', G::kUnit16P, 16),
                                       Plain('V', G::kUnit16V, 16),
                                       Space(20, 22, 20),
                                       Plain('W', G::kUnit16W, 16)};
// Drops the last entry, so 'W' must stay last above. Without an entry the character is skipped and
// the pen does not move.
constexpr std::span<const ImageGlyph> kGlyphs20x22WithoutW{kGlyphs20x22, 6};
// The 8-row dot at 14 ends at row 22. The fill above it is 12 columns wide but the pen moves 8, so
// a character that follows at zero spacing is drawn over the other 4.
constexpr ImageGlyph kGlyphs20x22Rgb[] = {Point(G::kDot8x8, 14, Box(12, 14), 8), Plain('A', G::kUnit16A, 16),
                                          Plain('P', G::kUnit16P, 16),           Plain('V', G::kUnit16V, 16),
                                          Plain('W', G::kUnit16W, 16),           Plain('m', G::kUnit16m, 16),
                                          Plain('u', G::kUnit16u, 16),           Space(20, 22, 20)};
// The dot takes rows 16 to 27 and the second fill rows 28 and 29, completing the 30. There is no
// entry for a space, so one in the text neither clears nor moves the pen.
constexpr ImageGlyph kGlyphs28x30[] = {PointInCell(G::kDot12x12, 16, Box(12, 16), {0, 28, 12, 2}, 12),
                                       Plain('A', G::kUnit24A, 24), Plain('V', G::kUnit24V, 24)};
// The dot starts two rows lower than in the table above and ends at row 30, so no fill is needed
// beneath it.
constexpr ImageGlyph kGlyphs28x30Rgb[] = {Point(G::kDot12x12, 18, Box(12, 18), 12),
                                          Plain('A', G::kUnit24A, 24),
                                          Plain('V', G::kUnit24V, 24),
                                          Plain('W', G::kUnit24W, 24),
                                          Plain('m', G::kUnit24m, 24),
                                          Plain('u', G::kUnit24u, 24),
                                          Plain('C', G::kUnit16C, 16),
                                          Space(28, 30, 28)};
// The degree sign is 23 rows high; the fill after it clears rows 23 to 35 so that a taller digit
// drawn there before leaves no remains.
constexpr ImageGlyph kGlyphs32x36[] = {Point(G::kDot12x12, 24, Box(12, 24), 12),
                                       Plain('W', G::kUnit24W, 32),
                                       {'C', G::kDegC20x23, 0, kNoFill, {0, 23, 20, 13}, 20},
                                       Space(32, 36, 32)};
// The degree sign has no fill here, so the rows below it keep their old pixels.
constexpr ImageGlyph kGlyphs32x36Rgb[] = {Point(G::kDot12x12, 24, Box(12, 24), 12),
                                          Plain('A', G::kUnit24A, 24),
                                          Plain('V', G::kUnit24V, 24),
                                          Plain('W', G::kUnit24W, 24),
                                          Plain('C', G::kDegC20x23, 20),
                                          Space(32, 36, 32)};
// Callers pass this one digits only; the point, degree sign and W are placed as in the
// unspaced 32 x 36 font.
constexpr ImageGlyph kGlyphs32x36Spaced[] = {Point(G::kDot12x12, 24, Box(12, 24), 12),
                                             Plain('W', G::kUnit24W, 24),
                                             {'C', G::kDegC20x23, 0, kNoFill, {0, 23, 20, 13}, 20},
                                             Space(20, 22, 20)};
// Fill, dot and advance are all 8 columns wide, and 35 + 8 makes up the 43 rows.
constexpr ImageGlyph kGlyphs32x43[] = {Point(G::kDot8x8, 35, Box(8, 35), 8), Space(32, 43, 32)};
// The dot is 8 columns wide in a cell of 12, so the second fill clears columns 8 to 11 beside it.
constexpr ImageGlyph kGlyphs32x43Rgb[] = {PointInCell(G::kDot8x8, 35, Box(12, 35), {8, 35, 4, 8}, 12),
                                          Space(32, 43, 32)};
// The fill after the degree sign covers 23 + 22 = 45 rows, the full digit height.
constexpr ImageGlyph kGlyphs40x45[] = {Point(G::kDot12x12, 33, Box(12, 45), 12),
                                       Plain('A', G::kUnit24A, 24),
                                       Plain('V', G::kUnit24V, 24),
                                       {'C', G::kDegC20x23, 0, kNoFill, {0, 23, 20, 22}, 20},
                                       Plain('W', G::kUnit24W, 32),
                                       Space(40, 45, 40)};
constexpr ImageGlyph kGlyphs40x45Rgb[] = {Point(G::kDot12x12, 33, Box(12, 33), 12),
                                          Plain('A', G::kUnit24A, 24),
                                          Plain('C', G::kDegC20x23, 24),
                                          Plain('V', G::kUnit24V, 24),
                                          Plain('W', G::kUnit24W, 24),
                                          Space(40, 45, 40)};
// Above, dot and below add up as 40 + 16 + 3 = 59 rows.
constexpr ImageGlyph kGlyphs52x59[] = {PointInCell(G::kDot16x16, 40, Box(16, 40), {0, 56, 16, 3}, 16), Plain('C', G::kGlyph52x59DegC, 52),
                                       Plain('W', G::kGlyph52x59W, 52), Space(52, 59, 52)};
// The fill clears all 18 columns first, since the dot covers only 12 of them. A space is 60 wide
// to match this font's digit advance.
constexpr ImageGlyph kGlyphs52x59Rgb[] = {Point(G::kDot12x12, 47, Box(18, 59), 18), Plain('A', G::kUnit24A, 24),
                                          Plain('V', G::kUnit24V, 24), Plain('W', G::kUnit24W, 24), Space(60, 59, 60)};
// The dot is 20 columns wide but the pen moves 12, so the next character at zero spacing is drawn
// over its right-hand part. 'C' and 'c' share one glyph.
constexpr ImageGlyph kGlyphs40x62[] = {Point(G::kDot20x20, 16, Box(12, 62), 12), Plain('C', G::kGlyph40x62DegC, 40),
                                       Plain('c', G::kGlyph40x62DegC, 40)};
// Differs from the table above in clearing only around the dot: rows 0 to 15 before it and 36 to
// 61 after it.
constexpr ImageGlyph kGlyphs40x62Icon[] = {PointInCell(G::kDot20x20, 16, Box(12, 16), {0, 36, 12, 26}, 12), Plain('C', G::kGlyph40x62DegC, 40),
                                           Plain('c', G::kGlyph40x62DegC, 40)};
// The 32-row dot at 30 ends at row 62, the height of the digits. The two tables below reuse it for
// taller digits and fill what remains.
constexpr ImageGlyph kGlyphsTallRgb[] = {Point(G::kDot16x32, 30, Box(16, 30), 16), Space(32, 43, 40)};
constexpr ImageGlyph kGlyphs40x66Rgb[] = {PointInCell(G::kDot16x32, 30, Box(16, 30), {0, 62, 16, 4}, 16),
                                          Space(32, 43, 40)};
// 62 + 14 = 76 rows.
constexpr ImageGlyph kGlyphs48x76Rgb[] = {PointInCell(G::kDot16x32, 30, Box(16, 30), {0, 62, 16, 14}, 16),
                                          Space(32, 43, 40)};

// Builds a descriptor with no fill after digits. The RGB blit forces the RGB style and discards
// the style argument, which keeps the two fields in agreement.
constexpr ImageFontDescriptor Icon(DigitSet digits, std::uint8_t advance, std::span<const ImageGlyph> glyphs,
                                   GlyphBlit blit, PixelStyle style = kTwoColour565) {
    return {digits, advance, kNoFill, glyphs, blit, blit == GlyphBlit::kAlphaIconRgb ? kTwoColourRgb : style};
}

}  // namespace

// These have external linkage only because the header declares them extern; a const defined
// without that would be private to this file. The 565 and Rgb members of a pair differ in style
// alone, and the style's rule selects the engine's drawing path.
const StripFontDescriptor kGfx12x17Digits565{12, kSymbols12x17, kPass12x17, kTwoColour565};
const StripFontDescriptor kGfx12x17DigitsRgb{12, kSymbols12x17, kPass12x17, kTwoColourRgb};
const StripFontDescriptor kGfx16x23Digits565{16, kSymbols16x23, kPass16x23, kTwoColour565};
const StripFontDescriptor kGfx16x23DigitsRgb{16, kSymbols16x23, kPass16x23, kTwoColourRgb};
const StripFontDescriptor kGfx24x34Digits565{24, kSymbols24x34, kPass24x34, kTwoColour565};
const StripFontDescriptor kGfx24x34DigitsRgb{24, kSymbols24x34, kPass24x34, kTwoColourRgb};
const StripFontDescriptor kGfx24x34SplitDigits565{24, kSymbols24x34B, kSplitPasses, kTwoColour565};
const StripFontDescriptor kGfx24x34SplitDigitsRgb{24, kSymbols24x34B, kSplitPasses, kTwoColourRgb};
const StripFontDescriptor kGfx12x16Digits565{12, kSymbols12x16, kPass12x16, kTwoColour565};
const StripFontDescriptor kGfx12x16DigitsRgb{12, kSymbols12x16, kPass12x16, kTwoColourRgb};
const StripFontDescriptor kGfx20x29Digits565{20, kSymbols20x29, kPass20x29, kTwoColour565};
const StripFontDescriptor kGfx20x29DigitsRgb{20, kSymbols20x29, kPass20x29, kTwoColourRgb};

// Same strips and passes as the split fonts above, over black.
const StripFontDescriptor kGfx24x34SplitDigitsOnBack565{24, kSymbols24x34B, kSplitPasses, kOverBlack};
// This and the next four have a single pass, as DrawStripFontFrom requires.
const StripFontDescriptor kGfx12x17DigitsFromStrip565{12, kSymbols12x17, kCallersStrip, kCut23};
const StripFontDescriptor kGfx16x23DigitsFromStrip565{16, kSymbols16x23, kCallersStrip, kOverBlack};
const StripFontDescriptor kGfx24x34DigitsFromStrip565{24, kSymbols24x34, kCallersStrip, kOverBlack};
const StripFontDescriptor kGfx12x16DigitsFromStrip565{12, kSymbols12x16, kCallersStrip, kCut23Inverting};
const StripFontDescriptor kGfx20x29DigitsFromStrip565{20, kSymbols20x29WithoutHColonDash, kCallersStrip, kCut23};

const ImageFontDescriptor kGfx20x22Digits565 = Icon(DigitSet::k20x22, 20, kGlyphs20x22, GlyphBlit::kAlphaIcon565);
const ImageFontDescriptor kGfx20x22DigitsRgb = Icon(DigitSet::k20x22, 20, kGlyphs20x22Rgb, GlyphBlit::kAlphaIconRgb);
const ImageFontDescriptor kGfx20x22DigitsSpaced565 =
    Icon(DigitSet::k20x22, 20, kGlyphs20x22WithoutW, GlyphBlit::kAlphaGlyph565);
const ImageFontDescriptor kGfx28x30Digits565 = Icon(DigitSet::k28x30, 28, kGlyphs28x30, GlyphBlit::kAlphaIcon565);
const ImageFontDescriptor kGfx28x30DigitsRgb = Icon(DigitSet::k28x30, 28, kGlyphs28x30Rgb, GlyphBlit::kAlphaIconRgb);
// Of the blits, only kStream565 applies the style's rule, cut and inversion; the alpha blits
// receive just the two colours. A style with a cut therefore needs this one.
const ImageFontDescriptor kGfx32x36Digits565 = Icon(DigitSet::k32x36, 32, kGlyphs32x36, GlyphBlit::kStream565);
const ImageFontDescriptor kGfx32x36DigitsOnBack565 =
    Icon(DigitSet::k32x36, 32, kGlyphs32x36, GlyphBlit::kStream565, kCut15Inverting);
const ImageFontDescriptor kGfx32x36DigitsRgb = Icon(DigitSet::k32x36, 32, kGlyphs32x36Rgb, GlyphBlit::kAlphaIconRgb);
// The pen moves 24 for digits 32 wide, so a spacing of 8 in the call sets them edge to edge.
const ImageFontDescriptor kGfx32x36DigitsSpaced565 =
    Icon(DigitSet::k32x36, 24, kGlyphs32x36Spaced, GlyphBlit::kAlphaGlyph565);
const ImageFontDescriptor kGfx32x43Digits565 = Icon(DigitSet::k32x43, 32, kGlyphs32x43, GlyphBlit::kStream565);
const ImageFontDescriptor kGfx32x43DigitsOnBack565 =
    Icon(DigitSet::k32x43, 32, kGlyphs32x43, GlyphBlit::kStream565, kCut15ModeArgument);
const ImageFontDescriptor kGfx32x43DigitsRgb = Icon(DigitSet::k32x43, 32, kGlyphs32x43Rgb, GlyphBlit::kAlphaIconRgb);
const ImageFontDescriptor kGfx40x45Digits565 = Icon(DigitSet::k40x45, 40, kGlyphs40x45, GlyphBlit::kStream565);
const ImageFontDescriptor kGfx40x45DigitsOnBack565 =
    Icon(DigitSet::k40x45, 40, kGlyphs40x45, GlyphBlit::kStream565, kCut15Inverting);
const ImageFontDescriptor kGfx40x45DigitsRgb = Icon(DigitSet::k40x45, 40, kGlyphs40x45Rgb, GlyphBlit::kAlphaIconRgb);
const ImageFontDescriptor kGfx52x59Digits565 = Icon(DigitSet::k52x59, 52, kGlyphs52x59, GlyphBlit::kStream565);
const ImageFontDescriptor kGfx52x59DigitsOnBack565 =
    Icon(DigitSet::k52x59, 52, kGlyphs52x59, GlyphBlit::kStream565, kCut15Inverting);
// Each digit is followed by an 8-column fill that makes up its 60-pixel advance.
const ImageFontDescriptor kGfx52x59DigitsRgb{DigitSet::k52x59,         60,           {52, 0, 8, 59}, kGlyphs52x59Rgb,
                                             GlyphBlit::kAlphaIconRgb, kTwoColourRgb};
const ImageFontDescriptor kGfx40x62DigitsSpaced565 =
    Icon(DigitSet::k40x62, 40, kGlyphs40x62, GlyphBlit::kAlphaGlyph565);
const ImageFontDescriptor kGfx40x62DigitsIcon565 =
    Icon(DigitSet::k40x62, 40, kGlyphs40x62Icon, GlyphBlit::kAlphaIcon565);
// With no glyph list, everything but digits is skipped. The advance is 38 for digits 40 wide, so a
// spacing of 2 sets them edge to edge.
const ImageFontDescriptor kGfx40x66DigitsSpaced565 = Icon(DigitSet::k40x66, 38, {}, GlyphBlit::kAlphaGlyph565);
// The pen moves 8 columns further than the digit's width with no fill between, so those columns
// keep what was on the panel.
const ImageFontDescriptor kGfx40x62DigitsRgb = Icon(DigitSet::k40x62, 48, kGlyphsTallRgb, GlyphBlit::kAlphaIconRgb);
const ImageFontDescriptor kGfx40x66DigitsRgb = Icon(DigitSet::k40x66, 48, kGlyphs40x66Rgb, GlyphBlit::kAlphaIconRgb);
const ImageFontDescriptor kGfx48x76DigitsRgb = Icon(DigitSet::k48x76, 56, kGlyphs48x76Rgb, GlyphBlit::kAlphaIconRgb);
