/*
 * Gathers the generated alpha records into the one lookup table that the digit fonts draw from.
 * The image arrays come first, then BuildGeneratedTable copies their pointers, and those of the
 * single glyphs and strips, into slots numbered by DigitSet and DigitGlyph. GeneratedDigitGlyphs
 * builds that table on its first call and returns the same one afterwards. Only pointers are
 * copied, so the records themselves must outlive the table.
 */
#include "gfx/digit_glyphs.h"

#include <algorithm>

#include "gfx/generated_assets.h"

// The position is the digit's value: digit(set, 7) ends up at element 7, so the records must stand
// in the order 0 to 9. A const array would be local to this file by default; the extern
// declarations in the header make these visible elsewhere.
const std::uint8_t* const g_Digit20x22Images[10] = {g_Digit20x22_0, g_Digit20x22_1, g_Digit20x22_2, g_Digit20x22_3,
                                                    g_Digit20x22_4, g_Digit20x22_5, g_Digit20x22_6, g_Digit20x22_7,
                                                    g_Digit20x22_8, g_Digit20x22_9};
const std::uint8_t* const g_Digit28x30Images[10] = {g_Digit28x30_0, g_Digit28x30_1, g_Digit28x30_2, g_Digit28x30_3,
                                                    g_Digit28x30_4, g_Digit28x30_5, g_Digit28x30_6, g_Digit28x30_7,
                                                    g_Digit28x30_8, g_Digit28x30_9};
const std::uint8_t* const g_Digit32x36Images[10] = {g_Digit32x36_0, g_Digit32x36_1, g_Digit32x36_2, g_Digit32x36_3,
                                                    g_Digit32x36_4, g_Digit32x36_5, g_Digit32x36_6, g_Digit32x36_7,
                                                    g_Digit32x36_8, g_Digit32x36_9};
const std::uint8_t* const g_Digit32x43Images[10] = {g_Digit32x43_0, g_Digit32x43_1, g_Digit32x43_2, g_Digit32x43_3,
                                                    g_Digit32x43_4, g_Digit32x43_5, g_Digit32x43_6, g_Digit32x43_7,
                                                    g_Digit32x43_8, g_Digit32x43_9};
const std::uint8_t* const g_Digit40x45Images[10] = {g_Digit40x45_0, g_Digit40x45_1, g_Digit40x45_2, g_Digit40x45_3,
                                                    g_Digit40x45_4, g_Digit40x45_5, g_Digit40x45_6, g_Digit40x45_7,
                                                    g_Digit40x45_8, g_Digit40x45_9};
const std::uint8_t* const g_Digit40x62Images[10] = {g_Digit40x62_0, g_Digit40x62_1, g_Digit40x62_2, g_Digit40x62_3,
                                                    g_Digit40x62_4, g_Digit40x62_5, g_Digit40x62_6, g_Digit40x62_7,
                                                    g_Digit40x62_8, g_Digit40x62_9};
const std::uint8_t* const g_Digit40x66Images[10] = {g_Digit40x66_0, g_Digit40x66_1, g_Digit40x66_2, g_Digit40x66_3,
                                                    g_Digit40x66_4, g_Digit40x66_5, g_Digit40x66_6, g_Digit40x66_7,
                                                    g_Digit40x66_8, g_Digit40x66_9};
const std::uint8_t* const g_Digit48x76Images[10] = {g_Digit48x76_0, g_Digit48x76_1, g_Digit48x76_2, g_Digit48x76_3,
                                                    g_Digit48x76_4, g_Digit48x76_5, g_Digit48x76_6, g_Digit48x76_7,
                                                    g_Digit48x76_8, g_Digit48x76_9};
const std::uint8_t* const g_Digit52x59Images[10] = {g_Digit52x59_0, g_Digit52x59_1, g_Digit52x59_2, g_Digit52x59_3,
                                                    g_Digit52x59_4, g_Digit52x59_5, g_Digit52x59_6, g_Digit52x59_7,
                                                    g_Digit52x59_8, g_Digit52x59_9};

// The order is fixed by units16 in BuildGeneratedTable, which pairs with this array by index.
const std::uint8_t* const g_UnitImages16[7] = {g_Unit16_A, g_Unit16_V, g_Unit16_W, g_Unit16_C,
                                               g_Unit16_P, g_Unit16_m, g_Unit16_u};
// There is no C or P at this size, so m is element 3 here but element 5 in g_UnitImages16.
const std::uint8_t* const g_UnitImages24[5] = {g_Unit24_A, g_Unit24_V, g_Unit24_W, g_Unit24_m, g_Unit24_u};

namespace {

DigitGlyphTable BuildGeneratedTable() {
    // The member initialisers set every slot to null. The kNone slot is never filled and stays
    // that way, as would a DigitGlyph added to the enum without a put below.
    DigitGlyphTable t;
    // Must follow the order of DigitSet, because the index is the enum value: k40x62 is 5, and
    // sets[5] is g_Digit40x62Images.
    const std::uint8_t* const* sets[] = {g_Digit20x22Images, g_Digit28x30Images, g_Digit32x36Images,
                                         g_Digit32x43Images, g_Digit40x45Images, g_Digit40x62Images,
                                         g_Digit40x66Images, g_Digit48x76Images, g_Digit52x59Images};
    // The bound comes from DigitSet::kCount, not from sets, so a new DigitSet needs its array
    // added above or the loop reads past the end of sets.
    for (std::size_t s = 0; s < t.digits.size(); ++s) std::copy(sets[s], sets[s] + 10, t.digits[s].begin());
    // Stores by enum value, so the order of the put calls does not matter, and a second put for
    // the same glyph replaces the first.
    const auto put = [&](DigitGlyph g, const std::uint8_t* record) { t.glyphs[static_cast<std::size_t>(g)] = record; };
    const DigitGlyph units16[] = {DigitGlyph::kUnit16A, DigitGlyph::kUnit16V, DigitGlyph::kUnit16W,
                                  DigitGlyph::kUnit16C, DigitGlyph::kUnit16P, DigitGlyph::kUnit16m,
                                  DigitGlyph::kUnit16u};
    // The 7 ties together units16 and g_UnitImages16; a new unit has to be added to both, and to
    // the array's declared size.
    for (std::size_t i = 0; i < 7; ++i) put(units16[i], g_UnitImages16[i]);
    const DigitGlyph units24[] = {DigitGlyph::kUnit24A, DigitGlyph::kUnit24V, DigitGlyph::kUnit24W,
                                  DigitGlyph::kUnit24m, DigitGlyph::kUnit24u};
    for (std::size_t i = 0; i < 5; ++i) put(units24[i], g_UnitImages24[i]);
    put(DigitGlyph::kDegC20x23, g_DegC20x23);
    put(DigitGlyph::kGlyph52x59DegC, g_Glyph52x59DegC);
    put(DigitGlyph::kGlyph40x62DegC, g_Glyph40x62DegC);
    put(DigitGlyph::kGlyph52x59W, g_Glyph52x59W);
    put(DigitGlyph::kDot8x8, g_Dot8x8);
    put(DigitGlyph::kDot12x12, g_Dot12x12);
    put(DigitGlyph::kDot16x16, g_Dot16x16);
    put(DigitGlyph::kDot20x20, g_Dot20x20);
    put(DigitGlyph::kDot16x32, g_Dot16x32);
    put(DigitGlyph::kStrip12x17, g_DigitStrip12x17);
    put(DigitGlyph::kStrip16x23, g_DigitStrip16x23);
    put(DigitGlyph::kStrip24x34, g_DigitStrip24x34);
    // A and B have a slot each because a StripPass names a single strip; a font that uses both
    // needs two passes.
    put(DigitGlyph::kStrip24x34A, g_DigitStrip24x34A);
    put(DigitGlyph::kStrip24x34B, g_DigitStrip24x34B);
    put(DigitGlyph::kStrip12x16, g_DigitStrip12x16);
    put(DigitGlyph::kStrip20x29, g_DigitStrip20x29);
    return t;
}

}  // namespace

const DigitGlyphTable& GeneratedDigitGlyphs() {
    // A function-local static is initialised once, even when threads race to the first call. The
    // table has nothing to destroy, so the returned reference stays valid until the program ends.
    static const DigitGlyphTable table = BuildGeneratedTable();
    return table;
}
