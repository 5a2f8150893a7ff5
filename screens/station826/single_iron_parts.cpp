/*
 * Draws the parts the single-iron GUIs are built from: titles, key captions, a power bar, heat
 * bars and the set-temperature slider. The bars and texts are drawn afresh from their arguments
 * and the shared readings. The slider instead remembers its last marker, temperature and limits,
 * so that a call without changes draws nothing; it has to be called with kFirstDraw when its
 * screen has been cleared.
 */
#include "screens/station826/single_iron_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_boxes_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/set_temperature.h"
#include "screens/station826/texts.h"

namespace station826 {

namespace {

constexpr std::uint16_t kSliderGrey = 0x630C;
constexpr int kMaxPower = 100;
constexpr int kHeatRows = 38;
// Pixels left free at both ends of a row, from the top down: the bar narrows from 112 pixels in
// the first row to 10 in the last.
constexpr int kHeatInset[kHeatRows] = {12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 18, 18, 19, 20, 20, 21, 22, 22, 23,
                                       24, 25, 26, 27, 29, 30, 32, 33, 35, 36, 38, 40, 42, 44, 46, 49, 52, 56, 63};

std::uint16_t At(int v) { return static_cast<std::uint16_t>(v); }

// The two sliders differ in their rows and label places.
struct SliderPlace {
    std::uint16_t arrowY;
    std::uint16_t trackY;
    std::uint16_t markerY;
    std::uint16_t textY;
    std::uint16_t minLabelX;
    std::uint16_t maxLabelX;
    std::uint16_t labelY;
    bool sleepMark;
};

constexpr SliderPlace kTempSlider = {.arrowY = 204, .trackY = 207, .markerY = 174, .textY = 176, .minLabelX = 17,
                                     .maxLabelX = 270, .labelY = 188, .sleepMark = false};
constexpr SliderPlace kPowerSlider = {.arrowY = 190, .trackY = 193, .markerY = 160, .textY = 162, .minLabelX = 2,
                                      .maxLabelX = 286, .labelY = 174, .sleepMark = true};

// Cannot match a drawn marker, whose x is at least 17.
constexpr int kNoMarker = -1;
// The marker's last x, the set temperature written on it and the limits its labels show; one
// slider shows at a time.
int g_MarkerX = kNoMarker;
int g_MarkerTemp = kNoMarker;
int g_MarkerMin = kNoMarker;
int g_MarkerMax = kNoMarker;

// Clears the label's place when the marker needs it, as the two share rows.
void DrawLimitLabel(std::uint16_t x, std::uint16_t y, std::uint16_t value, bool shown) {
    if (!shown) {
        LcdFill565(x, y, 32, 16, kBlack);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%3u^", static_cast<unsigned>(value));
    UseText(2, 5, kLightGrey, kBlack);
    GfxText565(x, y, text);
}

// The track and, on the big-temperature GUI, the sleep temperature's place on it.
void DrawTrack(const SliderPlace& place) {
    GfxBevelBox565(42, place.trackY, 240, 10, 0x3166);
    if (place.sleepMark) LcdFill565(At(LimitedPosition(g_SleepTemp, 240) + 42), place.trackY, 3, 10, 0x07E0);
}

void DrawSlider(const SliderPlace& place, int argument) {
    const bool limitsMoved = g_MinTemp != g_MarkerMin || g_MaxTemp != g_MarkerMax;
    if (argument == kFirstDraw) {
        GfxAlphaIconCut565(24, place.arrowY, g_Station826Arrow, kSliderGrey, kBlack, kMirrored);
        GfxAlphaIconCut565(284, place.arrowY, g_Station826Arrow, kSliderGrey, kBlack, kAsStored);
        DrawTrack(place);
        // Forgets the marker of an earlier screen: nothing is erased at its old place, and the
        // test for an unchanged slider below cannot succeed.
        g_MarkerX = kNoMarker;
    } else if (limitsMoved) {
        // At the maximum the sleep mark stands just past the track's end, which the track leaves.
        if (place.sleepMark) LcdFill565(282, place.trackY, 3, 10, kBlack);
        DrawTrack(place);
    }
    // The marker's 56-pixel area starts at x 17 to 251, which puts its middle between 45 and 279,
    // over the track that starts at 42 and is 240 long.
    const int pos = LimitedPosition(g_SetTemp, 234);
    const int x = pos + 17;
    // A step can change the text alone, and new limits the labels alone.
    if (x == g_MarkerX && g_SetTemp == g_MarkerTemp && !limitsMoved) return;
    // Must come before the labels, since the old marker's area can cover a label's place.
    if (g_MarkerX != kNoMarker) LcdFill565(At(g_MarkerX), place.markerY, 56, 32, kBlack);
    // On the temperature slider the lower label ends at x 48 and the marker starts at 50 when pos
    // is 33. At 196 the marker's area ends at 268, short of the upper label at 270.
    DrawLimitLabel(place.minLabelX, place.labelY, g_MinTemp, pos >= 33);
    DrawLimitLabel(place.maxLabelX, place.labelY, g_MaxTemp, pos <= 196);
    GfxAlphaIconCut565(At(x), place.markerY, g_Station826Marker, kSliderGrey, kBlack, kAsStored);
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%uC", static_cast<unsigned>(g_SetTemp));
    UseText(4, 12, kWhite, 0x4228);
    // Characters count as 10 pixels wide, so a three-character text such as "90C" moves 5 to the
    // right to stay centred.
    GfxText565(At(x + 8 + (length < 4 ? 5 : 0)), place.textY, text);
    g_MarkerX = x;
    g_MarkerTemp = g_SetTemp;
    g_MarkerMin = g_MinTemp;
    g_MarkerMax = g_MaxTemp;
}

}  // namespace

void DrawTitleOn(std::uint16_t band) {
    const char* title = TextOf(Text::kTitle);
    UseText(4, 12, kWhite, band);
    GfxText565(At(160 - 5 * static_cast<int>(std::strlen(title))), 2, title);
}

// Unlike DrawTitleOn, this leaves the background between the letters as it was, so the header
// picture has to be drawn first.
void DrawTitleOver() {
    const char* title = TextOf(Text::kTitle);
    UseText(4, 12, kWhite, kBlack);
    GfxTextTransparent565(At((kWidth - 10 * static_cast<int>(std::strlen(title))) / 2), 3, title);
}

void DrawCaptions(std::uint16_t band) {
    UseText(2, 5, kWhite, band);
    GfxText565(4, 222, TextOf(Text::kMenuCaption));
    const char* turnOff = TextOf(Text::kTurnOffCaption);
    // Right-aligned: 8 pixels a character and a margin of 4.
    GfxText565(At(kWidth - 8 * static_cast<int>(std::strlen(turnOff)) - 4), 222, turnOff);
}

void DrawPowerBar(int power) {
    if (g_IronHeaterOn == 0) {
        LcdFill565(0, 20, 16, 200, 0x1082);
        return;
    }
    // The bar has 2 rows for a percent, filled from the bottom: 30 gives 140 grey rows from row 20
    // and 60 coloured ones from row 160. The tests below skip a part with no height.
    const int p = std::clamp(power, 0, kMaxPower);
    if (p != kMaxPower) LcdFill565(0, 20, 16, At(200 - 2 * p), 0x39E7);
    if (p != 0) LcdFill565(0, At(220 - 2 * p), 16, At(2 * p), 0xDB0C);
}

void Station826DrawHeatBar(HeatBarSide side, unsigned a, unsigned b) {
    // The share of a in b, in rows. With b at 0 there is no share to work out, so any a above 0
    // counts as full.
    const unsigned n = b == 0 ? (a > 0 ? kHeatRows : 0) : a * kHeatRows / b;
    // Rows left black at the top: 50 of 100 gives n = 19 and 18 dark rows, so rows 18 to 37 are
    // coloured. A share above the whole gives no dark rows.
    const int dark = n >= kHeatRows - 1 ? 0 : kHeatRows - 1 - static_cast<int>(n);
    const int left = side == HeatBarSide::kRight ? 164 : 20;
    for (int row = 0; row < kHeatRows; ++row) {
        const int k = row - dark;
        // Red is strongest in the top coloured row, 200 >> 3 = 25, and fades downwards. With k at
        // most 37 the level stays at 15 or more before the shift, so it cannot go negative.
        const std::uint16_t colour = k < 0 ? kBlack : static_cast<std::uint16_t>(((200 - 5 * k) >> 3) << 11);
        LcdHLine565(At(left + kHeatInset[row]), At(117 + row), At(136 - 2 * kHeatInset[row]), colour);
    }
}

void Station826DrawTempSlider(int argument) { DrawSlider(kTempSlider, argument); }
void Station826DrawPowerSlider(int argument) { DrawSlider(kPowerSlider, argument); }

}  // namespace station826
