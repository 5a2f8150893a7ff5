/*
 * Draws the two hot-air channels from the shared readings and settings, with one set of
 * coordinates for gun A that Row shifts down for gun B. The arc and the fans keep what they last
 * drew in g_Fenn48ScreenState, so a repeated call touches just the dots that changed and a stopped
 * fan is put back to rest once. The gauge, the picture box and the set box keep no such record and
 * are drawn again in full on each call.
 */
#include "screens/fenn48/gun_widgets.h"

#include <cstddef>
#include <cstdio>
#include <optional>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/ring_gauge_rgb.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/soft_dot_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/fenn48/palette.h"
#include "screens/fenn48/screen_state.h"

namespace fenn48 {

namespace {

constexpr int kRowOffset = 202;  // gun B's widgets sit this far below gun A's
constexpr std::uint16_t kGunBoxWidth = 64;
constexpr std::uint16_t kCornerMarkOverhang = 8;

// Takes gun 0 or 1; for example, row 116 of gun A becomes 116 + 202 = 318 for gun B.
std::uint16_t Row(int gun, int gunARow) { return static_cast<std::uint16_t>(gunARow + kRowOffset * gun); }

struct DotOffset {
    int dx;
    int dy;
};

// From the lower left over the top to the lower right, radius about 100.
constexpr DotOffset kArcDots[kGunArcDots] = {
    {-82, 57},  {-87, 50},  {-91, 42},  {-94, 34},  {-97, 26},  {-99, 17},  {-100, 9},  {-100, 0},  {-100, -9},
    {-99, -17}, {-97, -26}, {-94, -35}, {-91, -42}, {-87, -50}, {-82, -57}, {-77, -64}, {-71, -71}, {-64, -78},
    {-57, -82}, {-50, -87}, {-42, -91}, {-34, -94}, {-26, -97}, {-17, -98}, {-9, -100}, {0, -100},  {9, -100},
    {17, -98},  {26, -97},  {34, -94},  {42, -91},  {50, -87},  {57, -82},  {64, -77},  {71, -71},  {77, -64},
    {82, -57},  {87, -50},  {91, -42},  {94, -34},  {97, -26},  {99, -17},  {100, -9},  {100, 0},   {100, 9},
    {99, 17},   {97, 26},   {94, 34},   {91, 42},   {87, 50},   {82, 57},
};

// The range is 500 degrees at 10 degrees a dot, so the highest level is 50, the index of the last
// of the 51 dots. Changing either limit means changing the step or the dot table, and the scale
// numbers in the layout.
constexpr std::uint32_t kArcLowest = 50;
constexpr std::uint32_t kArcHighest = 550;

// Where a text shorter than its field goes, and the two boxes it leaves cleared first.
struct ShortTextPlace {
    int length;
    std::uint16_t x;
    // The second cleared box starts here. The first starts at the field's left edge, and both
    // share clearWidth.
    std::uint16_t rightClear;
    std::uint16_t clearWidth;
};

// The column to draw a text of that length at, its sides cleared; none when no place
// takes that length. The full length has the field's left edge and clears nothing.
template <std::size_t N>
std::optional<std::uint16_t> PlaceShortText(int length, std::uint16_t left, std::uint16_t y, std::uint16_t height,
                                            int fullLength, const ShortTextPlace (&places)[N]) {
    if (length == fullLength) return left;
    for (const ShortTextPlace& place : places) {
        if (place.length != length) continue;
        LcdFillRgb(left, y, place.clearWidth, height, kPanelFill);
        LcdFillRgb(place.rightClear, y, place.clearWidth, height, kPanelFill);
        return place.x;
    }
    // The caller then draws nothing, and the text already on the panel stays.
    return std::nullopt;
}

// Three characters such as "85C" start at column 464, between cleared boxes at 444 to 463 and 564
// to 583. Two characters start at 484 with boxes of 40 columns, so both cases cover the field from
// 444 to 583.
constexpr ShortTextPlace kArcTextPlaces[] = {{3, 464, 564, 20}, {2, 484, 544, 40}};
constexpr ShortTextPlace kAirTextPlaces[] = {{2, 740, 796, 14}, {1, 754, 782, 28}};

void DrawArcText(int gun) {
    const std::uint16_t y = Row(gun, 116);
    char text[16];
    // The number is the raw reading, not the one clamped for the arc: 600 degrees fills the arc
    // and still reads "600C". A reading of 1000 makes five characters, which has no place, so it
    // is not drawn.
    const int length = std::snprintf(text, sizeof text, "%dC", static_cast<int>(g_Fenn48Readings.gunActual[gun]));
    if (const auto x = PlaceShortText(length, 444, y, 45, 4, kArcTextPlaces)) {
        Gfx40x45DigitsRgb(*x, y, text, kWhite, kPanelFill);
    }
}

void DrawAirText(int gun) {
    const std::uint16_t y = Row(gun, 174);
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", static_cast<int>(g_Fenn48Settings.gun[gun].air));
    if (const auto x = PlaceShortText(length, 726, y, 32, 3, kAirTextPlaces)) {
        Gfx28x30DigitsRgb(*x, y, text, 0x00C000, kPanelFill);
    }
}

// The orientation after each one, per gun: A turns 0, 3, 5; B turns 0, 1, 5.
std::uint16_t NextFanPhase(int gun, std::uint16_t phase) {
    if (phase == 0) return gun == 0 ? 3 : 1;
    if (phase == 5) return 0;
    return 5;
}

std::uint16_t FanRest(int gun) { return gun == 0 ? kFanRestA : kFanRestB; }

void DrawFan(int gun, std::uint16_t orientation) {
    // Remembering the orientation lets Fenn48AnimateFans tell whether a stopped fan still has to
    // be turned back.
    g_Fenn48ScreenState.fanShown[gun] = orientation;
    GfxAlphaIconRgb(736, Row(gun, 62), g_Fenn48Fan, kDecoration, kPanelFill, orientation);
}

}  // namespace

void Fenn48DrawGunArc(int gun) {
    std::uint32_t t = g_Fenn48Readings.gunActual[gun];
    t = t < kArcLowest ? kArcLowest : t > kArcHighest ? kArcHighest : t;
    // At 200 degrees the level is (200 - 50) / 10 = 15, which lights dots 0 to 15. Dot 0 stays lit
    // even at or below 50 degrees, because level 0 still satisfies level >= 0.
    const int level = static_cast<int>((t - kArcLowest) / 10);
    const int row = Row(gun, 155);
    for (int i = 0; i < kGunArcDots; ++i) {
        const std::uint8_t lit = level >= i ? 1 : 0;
        // A stored value other than 0 or 1 matches neither state and so forces the dot to be
        // drawn.
        if (g_Fenn48ScreenState.gunArcDrawn[gun][i] == lit) continue;
        GfxSoftDotRgb(static_cast<std::uint16_t>(514 + kArcDots[i].dx), static_cast<std::uint16_t>(row + kArcDots[i].dy),
                      lit != 0 ? kRed : kDecoration, kPanelFill);
        g_Fenn48ScreenState.gunArcDrawn[gun][i] = lit;
    }
    DrawArcText(gun);
}

void Fenn48DrawAirGauge(int gun) {
    // The gauge takes degrees of a half ring: air 50 gives 50 * 180 / 100 = 90, and air 100 gives
    // the full 180.
    GfxRingGaugeRgb(704, Row(gun, 142), g_Fenn48Settings.gun[gun].air * 180 / 100, 0x0000DE, 0x808080, kPanelFill);
    DrawAirText(gun);
}

void Fenn48DrawGunBox(int gun) {
    const std::uint16_t x = 342;
    const std::uint16_t y = Row(gun, 50);
    // The right corner mark reaches 8 columns past the 64-column box, into the empty corner of
    // the arc's frame, so the clear takes those columns too.
    LcdFillRgb(x, y, kGunBoxWidth + kCornerMarkOverhang, 70, kPanelFill);
    if (g_Fenn48Readings.gunMark[gun] == 1) {
        GfxAlphaIconRgb(x, y, g_Fenn48CornerMark, kDecoration, kPanelFill, 0);
        GfxAlphaIconRgb(x + 32, y, g_Fenn48CornerMark, kDecoration, kPanelFill, 6);
        GfxAlphaIconRgb(x, y + 32, g_Fenn48CornerMark, kDecoration, kPanelFill, 1);
    }
    GfxAlphaMaskRgb(x + 8, y, g_Fenn48Gun, kWhite, 0);
}

void Fenn48DrawGunSetBox(int gun) {
    // The fill has to come first, since the mark and the number are drawn on top of it.
    GfxRoundRectRgb(440, Row(gun, 170), 148, 40, kSetBoxFill);
    GfxAlphaIconRgb(442, Row(gun, 174), g_Fenn48SetMark, kWhite, kSetBoxFill, 0);
    Fenn48DrawGunSetTemp(gun);
}

void Fenn48DrawGunSetTemp(int gun) {
    char text[16];
    // Padding to three digits keeps the text at four characters, so 95 becomes " 95C" and its
    // digits stay in the same columns as those of "380C".
    std::snprintf(text, sizeof text, "%3dC", static_cast<int>(g_Fenn48Settings.gun[gun].setTemp));
    Gfx28x30DigitsRgb(482, Row(gun, 175), text, kSetTempColour, kSetBoxFill);
}

void Fenn48AnimateFans(int argument) {
    ScreenState& state = g_Fenn48ScreenState;
    if (argument == kFansAtRest) {
        for (int gun = 0; gun < 2; ++gun) DrawFan(gun, FanRest(gun));
        return;
    }
    for (int gun = 0; gun < 2; ++gun) {
        const unsigned air = g_Fenn48Settings.gun[gun].air;
        if (air == 0) {
            // A fan stopped mid-turn goes back to rest.
            if (state.fanShown[gun] != FanRest(gun)) DrawFan(gun, FanRest(gun));
            continue;
        }
        // Stronger air turns the fan on more calls. Air 50 gives 50 / 20 = 2 and a shift of 3, so
        // it turns on one call in 8; air below 20 gives one in 32, and air of 100 or more turns it
        // on each call.
        const unsigned shift = air / 20 >= 5 ? 0 : 5 - air / 20;
        if (state.fanCounter % (1u << shift) != 0) continue;
        // The stored phase is drawn before it advances, so fanPhase holds the orientation to come
        // and fanShown the one on the panel.
        DrawFan(gun, state.fanPhase[gun]);
        state.fanPhase[gun] = NextFanPhase(gun, state.fanPhase[gun]);
    }
    // Both guns share this counter, so it advances once after both were served; moving it into the
    // loop would change their rates.
    ++state.fanCounter;
}

}  // namespace fenn48
