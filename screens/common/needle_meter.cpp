/*
 * Draws a needle meter and moves its needle by repainting only what the old one covered.
 * NeedlePosition turns a reading into a position; MoveNeedle compares that with the caller's
 * stored one, whitens the old line, restores the tick, unit and base, and draws the new line.
 * DrawNeedleScale paints the parts that depend on the scale. Erasing needs the scale and style the
 * face was drawn with, or the restored tick gets another colour. Ticks and needle are tabled for
 * the left half and mirrored for the right.
 */
#include "screens/common/needle_meter.h"

#include <algorithm>

#include <array>
#include <cstring>

#include "base/byte_order.h"
#include "gfx/aa_lines_565.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "screens/common/text_use.h"

namespace {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kWarmNumeral = 0x8000;
constexpr std::uint16_t kIconColour = 0x4208;
constexpr std::uint16_t kFaceTop = 20;  // the tick table's rows start here
constexpr std::uint16_t kBaseRow = 123;
constexpr std::uint16_t kMirrorX = 320;
constexpr std::uint16_t kTicksPerHalf = 20;
constexpr std::uint16_t kUnitX = 148;
constexpr std::uint16_t kUnitY = 92;

struct Area {
    std::uint16_t x, y, w, h;
};

constexpr std::array<Area, 4> kNumeralAreas = {{{65, 12, 28, 28}, {146, 2, 32, 18}, {225, 14, 34, 28}, {291, 56, 29, 30}}};
// The numerals' centres, on a circle outside the needle's reach.
constexpr std::array<std::array<std::uint16_t, 2>, 4> kNumeralCentres = {{{82, 22}, {160, 8}, {239, 22}, {306, 67}}};

// One row a scale; column k stands at tick 10 * (k + 1), which is position 45 * (k + 1). On scale
// 0, 1200 mA gives position 135, the third numeral.
const std::array<std::array<const std::uint8_t*, 4>, kNeedleScaleCount> kNumerals = {{
    {g_NeedleNumeral_100, g_NeedleNumeral_200, g_NeedleNumeral_1200, g_NeedleNumeral_2200},
    {g_NeedleNumeral_100, g_NeedleNumeral_200, g_NeedleNumeral_300, g_NeedleNumeral_400},
    {g_NeedleNumeral_0_25, g_NeedleNumeral_0_5, g_NeedleNumeral_0_75, g_NeedleNumeral_1_0},
    {g_NeedleNumeral_0_5, g_NeedleNumeral_1_0, g_NeedleNumeral_1_5, g_NeedleNumeral_2_0},
    {g_NeedleNumeral_1, g_NeedleNumeral_2, g_NeedleNumeral_3, g_NeedleNumeral_4},
    {g_NeedleNumeral_2, g_NeedleNumeral_4, g_NeedleNumeral_6, g_NeedleNumeral_8},
    {g_NeedleNumeral_4, g_NeedleNumeral_8, g_NeedleNumeral_12, g_NeedleNumeral_16},
    {g_NeedleNumeral_8, g_NeedleNumeral_16, g_NeedleNumeral_24, g_NeedleNumeral_32},
}};

// Full scale of scales 1..7 (mA at position 180); scale 0 is split at the top.
constexpr std::array<std::uint32_t, kNeedleScaleCount> kFullScale = {0, 400, 1000, 2000, 4000, 8000, 16000, 32000};

std::uint16_t Rgb565(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    // Each part is masked to its field, so too large a value wraps within its own colour instead
    // of spilling into the next.
    return static_cast<std::uint16_t>((r & 31) << 11 | (g & 63) << 5 | (b & 31));
}

std::uint16_t TickColour(const NeedleMeterStyle& style, std::uint8_t scale, bool right, std::uint32_t grey) {
    if (style.ticks == TickTint::kGrey) return Rgb565(31 * grey / 256, 63 * grey / 256, 31 * grey / 256);
    const bool warm = right && (style.ticks == TickTint::kWarmRight || scale == 0);
    // A warm pixel holds red at 30 while green and blue follow the grey, so dark pixels turn red
    // and light ones stay pale.
    return Rgb565(warm ? 30 : grey / 8, grey / 4, grey / 8);
}

void WhiteLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour) {
    GfxAaWideLineOnWhite565(x0, y0, x1, y1, colour);
}

}  // namespace

std::uint16_t NeedlePosition(std::uint8_t scale, std::uint16_t milliamps) {
    const std::uint32_t v = milliamps;
    std::uint32_t n = 0;
    if (scale == 0) {
        // Two slopes meet at upright: 0 to 200 mA fill the left half and 200 to 2200 mA the right.
        // 100 mA gives 45, and 1200 mA gives 180000 / 4000 + 90 = 135.
        n = v <= 200 ? 180 * v / 400 : (180 * v - 36000) / 4000 + kNeedleUpright;
    } else {
        // The zero entry of kFullScale is never a divisor, because scale 0 took the branch above.
        n = 180 * v / kFullScale[scale < kNeedleScaleCount ? scale : kNeedleScaleCount - 1];
    }
    // The division rounds down, so over-range starts slightly past full scale: on scale 1, 402 mA
    // still gives 180 and 403 mA gives 181.
    return static_cast<std::uint16_t>(n > kNeedleFullScale ? kNeedleOverRange : n);
}

void DrawNeedleBase(const NeedleMeter& meter) {
    GfxMirrorGradientHLine565(60, 124, 200, 0x8410);
    GfxMirrorGradientHLine565(60, 125, 200, 0x8410);
    if (!meter.style->colouredBase) return;
    // Drawn after the gradient lines because the columns cover part of them. They run outwards
    // from x 160 to 61 and 259, growing lighter.
    for (std::uint32_t t = 0; t < 100; ++t) {
        const std::uint16_t colour = Rgb565((t + 10) / 4, (t + 10) / 2, (20 + 2 * t) / 8);
        LcdVLine565(static_cast<std::uint16_t>(160 - t), 124, 3, colour);
        LcdVLine565(static_cast<std::uint16_t>(160 + t), 124, 3, colour);
    }
}

void DrawNeedleTick(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t tick) {
    if (tick >= kNeedleTickCount) return;
    const bool right = tick > kTicksPerHalf;
    // Ticks 21 to 40 reuse records 19 to 0 with x mirrored about 160; tick 20, the upright one, is
    // drawn from its own record unmirrored.
    const DIAL_TICK& record = g_NeedleDialTicks[right ? 2 * kTicksPerHalf - tick : tick];
    for (std::uint32_t i = 0; i < record.count; ++i) {
        const DIAL_TICK_PIXEL& p = g_NeedleDialTicksPixels[record.first + i];
        const auto x = static_cast<std::uint16_t>(right ? kMirrorX - p.x : p.x);
        LcdPlot565(x, static_cast<std::uint16_t>(p.y + kFaceTop), TickColour(*meter.style, scale, right, p.grey));
    }
}

void DrawNeedleUnit(std::uint8_t scale) {
    // From scale 2 on the numerals are in amps: its full scale of 1000 mA reads 1.0.
    if (scale >= 2) {
        GfxAlphaIcon565(kUnitX, kUnitY, g_Unit24_A, 0x0000, kWhite, 0);
        return;
    }
    LcdFill565(kUnitX, kUnitY, 24, 30, kWhite);
    GfxAlphaIcon565(kUnitX, kUnitY, g_NeedleUnitMilliAmps, 0x0000, kWhite, 0);
}

// A numeral's clear: its area, grown to the widest numeral any scale centres there, so a
// scale change leaves nothing of the numeral before.
Area NumeralClear(std::size_t k) {
    const Area& area = kNumeralAreas[k];
    int left = area.x, top = area.y, right = area.x + area.w, bottom = area.y + area.h;
    for (const auto& scaleNumerals : kNumerals) {
        // A picture record starts with its width and height as little-endian 16-bit values. The
        // centring must match that of DrawNeedleScale, or the cleared box would miss part of a
        // numeral.
        const int w = ReadU16Le(scaleNumerals[k]);
        const int h = ReadU16Le(scaleNumerals[k] + 2);
        const int x = kNumeralCentres[k][0] - w / 2;
        const int y = kNumeralCentres[k][1] - h / 2;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    return {static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(top), static_cast<std::uint16_t>(right - left),
            static_cast<std::uint16_t>(bottom - top)};
}

void DrawNeedleScale(const NeedleMeter& meter, std::uint8_t scale, const char* name) {
    const NeedleMeterStyle& style = *meter.style;
    const auto& numerals = kNumerals[scale < kNeedleScaleCount ? scale : kNeedleScaleCount - 1];
    for (std::size_t k = 0; k < kNumeralAreas.size(); ++k) {
        const Area a = NumeralClear(k);
        LcdFill565(a.x, a.y, a.w, a.h, kWhite);
        const bool warm = style.warmUpperNumeralsOnScale0 && scale == 0 && k >= 2;
        const std::uint8_t* record = numerals[k];
        const auto x = static_cast<std::uint16_t>(kNumeralCentres[k][0] - ReadU16Le(record) / 2);
        const auto y = static_cast<std::uint16_t>(kNumeralCentres[k][1] - ReadU16Le(record + 2) / 2);
        GfxAlphaIcon565(x, y, record, warm ? kWarmNumeral : style.numeralColour, kWhite, 0);
    }
    GfxAlphaIcon565(6, 62, g_NeedleScaleIcon, kIconColour, kWhite, 0);
    LcdFill565(2, 34, 48, 16, kWhite);
    UseText(1, 5, style.nameColour, kWhite);
    GfxText565(2, style.nameY, name);
    // Ticks follow the white fills, so tick pixels under a cleared box are put back.
    for (std::uint16_t tick = 0; tick < kNeedleTickCount; ++tick) DrawNeedleTick(meter, scale, tick);
    DrawNeedleUnit(scale);
}

void DrawNeedleAt(const NeedleTables& tables, std::uint16_t n, std::uint16_t colour) {
    if (n < kNeedleUpright) {
        // The tip comes from pos1, with its row counted from the top of the face; pos2 holds only
        // the foot's x, as the foot is on the base row.
        WhiteLine(tables.pos1[n][0], static_cast<std::uint16_t>(tables.pos1[n][1] + kFaceTop), tables.pos2[n], kBaseRow,
                  colour);
    } else if (n == kNeedleUpright) {
        // The upright needle is two plain vertical lines with their own reds. The passed colour
        // only tells drawing from erasing here, since kNeedleColour is the complement that the
        // on-white line expects.
        const bool erase = colour == kWhite;
        LcdVLine565(159, 21, 103, erase ? kWhite : 0xC904);
        LcdVLine565(160, 21, 103, erase ? kWhite : 0xF800);
    } else if (n <= kNeedleFullScale) {
        // 91 maps to entry 89 and 180 to entry 0, so the left half's entries serve both sides.
        const std::size_t m = kNeedleFullScale - n;
        WhiteLine(static_cast<std::uint16_t>(kMirrorX - tables.pos1[m][0]),
                  static_cast<std::uint16_t>(tables.pos1[m][1] + kFaceTop),
                  static_cast<std::uint16_t>(kMirrorX - tables.pos2[m]), kBaseRow, colour);
    } else if (n == kNeedleOverRange) {
        // Over-range has no table entry, so its line is fixed.
        WhiteLine(301, 78, 256, kBaseRow, colour);
    }
}

void EraseNeedle(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t position) {
    // Lets kNeedleNone (200) through without touching the face, as there is no needle to remove.
    if (position > kNeedleOverRange) return;
    DrawNeedleAt(*meter.tables, position, kWhite);
    // Ticks are 4.5 positions apart, and adding 90 rounds to the nearest: 47 restores tick 10 and
    // 48 tick 11. Over-range 181 gives tick 40, the last.
    DrawNeedleTick(meter, scale, static_cast<std::uint16_t>((40u * position + 90) / 180));
    // One unsigned comparison tests for 70 to 110: a position below 70 wraps to a large number and
    // fails.
    if (static_cast<std::uint16_t>(position - 70) <= 40) DrawNeedleUnit(scale);
    DrawNeedleBase(meter);
}

void MoveNeedle(const NeedleMeter& meter, std::uint8_t scale, std::uint16_t& stored, std::uint16_t position) {
    // An unchanged position draws nothing, so after the face is cleared the caller has to set
    // stored to kNeedleNone to get the needle back.
    if (position == stored) return;
    // Must run while stored still holds the old position, which says what to whiten and restore.
    EraseNeedle(meter, scale, stored);
    stored = position;
    DrawNeedleAt(*meter.tables, position, kNeedleColour);
}
