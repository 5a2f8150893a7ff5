#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The alpha records the digit fonts draw from. The fonts look their records up in a
// DigitGlyphTable, so a test can hand them records of its own.

// The ten-record digit image sets, '0'..'9' each.
extern const std::uint8_t* const g_Digit20x22Images[10];
extern const std::uint8_t* const g_Digit28x30Images[10];
extern const std::uint8_t* const g_Digit32x36Images[10];
extern const std::uint8_t* const g_Digit32x43Images[10];
extern const std::uint8_t* const g_Digit40x45Images[10];
extern const std::uint8_t* const g_Digit40x62Images[10];
extern const std::uint8_t* const g_Digit40x66Images[10];
extern const std::uint8_t* const g_Digit48x76Images[10];
extern const std::uint8_t* const g_Digit52x59Images[10];

// A, V, W (16 x 15), C (degree Celsius) and P (16 x 18), m and u (16 x 15), in that order.
extern const std::uint8_t* const g_UnitImages16[7];
// A, V, W, m, u (24 x 30), in that order.
extern const std::uint8_t* const g_UnitImages24[5];

enum class DigitSet : std::uint8_t { k20x22, k28x30, k32x36, k32x43, k40x45, k40x62, k40x66, k48x76, k52x59, kCount };

enum class DigitGlyph : std::uint8_t {
    kNone,
    kUnit16A,
    kUnit16V,
    kUnit16W,
    kUnit16C,
    kUnit16P,
    kUnit16m,
    kUnit16u,
    kUnit24A,
    kUnit24V,
    kUnit24W,
    kUnit24m,
    kUnit24u,
    kDegC20x23,
    kGlyph52x59DegC,
    kGlyph40x62DegC,
    kGlyph52x59W,
    kDot8x8,
    kDot12x12,
    kDot16x16,
    kDot20x20,
    kDot16x32,
    kStrip12x17,
    kStrip16x23,
    kStrip24x34,
    kStrip24x34A,
    kStrip24x34B,
    kStrip12x16,
    kStrip20x29,
    kCount
};

struct DigitGlyphTable {
    std::array<std::array<const std::uint8_t*, 10>, static_cast<std::size_t>(DigitSet::kCount)> digits{};
    std::array<const std::uint8_t*, static_cast<std::size_t>(DigitGlyph::kCount)> glyphs{};

    const std::uint8_t* digit(DigitSet set, int d) const {
        return digits[static_cast<std::size_t>(set)][static_cast<std::size_t>(d)];
    }
    const std::uint8_t* glyph(DigitGlyph g) const { return glyphs[static_cast<std::size_t>(g)]; }
};

// The generated records.
const DigitGlyphTable& GeneratedDigitGlyphs();
