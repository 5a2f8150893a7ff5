/*
 * Draws the readouts and signs that the main screens have in common, taking the values from the
 * shared readings and settings and the place from the caller. The two temperature readouts compare
 * with a cache owned by the screen and return early when nothing visible changed. The fan sign
 * keeps its phase and what the panel shows in its own struct, which the 20 ms tick advances.
 * Numbers pass through HotAir617ThreeDigits or a format choice first, so that they fit their
 * fields and text buffers.
 */
#include "screens/hotair617/main_readouts.h"

#include <algorithm>
#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/warning_sign.h"

namespace {

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kHot = 0xFEFB;
constexpr std::uint16_t kExtColour = 0x87FF;
constexpr std::uint16_t kLockColour = 0xC600;
constexpr std::uint16_t kStatusColour = 0xC618;
constexpr std::int32_t kHotMargin = 20;
constexpr std::int32_t kMaxShownSetTemp = 500;
constexpr std::uint16_t kDigitWidth = 52;
constexpr std::int32_t kLowestThreeDigits = -99;
constexpr std::int32_t kHighestThreeDigits = 999;

// The fan turns by the icon blitter's stored, upside-down and quarter-turned forms.
constexpr int kFanOrientations[3] = {0, 1, 5};
constexpr std::int32_t kFanRestPhase = 0;
const std::uint8_t* const kHeatingFrames[3] = {g_HotAir617Heating0, g_HotAir617Heating1, g_HotAir617Heating2};

// The 20 ms ticks between fan phases, by fan level.
std::int32_t FanDivider(std::int32_t level) {
    if (level < 20) return 5;
    if (level < 40) return 4;
    if (level < 60) return 3;
    if (level < 80) return 2;
    return 1;
}

}  // namespace

void DrawHotAir617MeasuredTemp(HotAir617TempCache& cache, std::uint16_t x, std::uint16_t y) {
    // The value is limited before the cache comparison, so readings of 1000 and 1200 both count as
    // 999 and cause no redraw.
    const std::int32_t temperature = HotAir617ThreeDigits(g_HotAirTemp);
    const bool fault = g_HotAirSensorFault != 0;
    const bool hot = HotAir617TempIsHot(temperature, g_HotAirSetTemp);
    // The warm colour depends on the set temperature as well, so turning the knob can force a
    // redraw while the reading stands still.
    if (temperature == cache.measured && fault == cache.fault && hot == cache.hot) return;
    cache.measured = temperature;
    cache.fault = fault;
    cache.hot = hot;
    if (fault) {
        // The sign and the shorter texts do not cover all four digit cells, so the area is blanked
        // before them.
        LcdFill565(x, y, 4 * kDigitWidth, 59, kBlack);
        DrawHotAir617WarningSign(x, y, kBlack);
        return;
    }
    char text[12];
    std::snprintf(text, sizeof text, "%dC", static_cast<int>(temperature));
    if (temperature >= 100) {
        Gfx52x59Digits565(x, y, text, hot ? kHot : kWhite, kBlack);
        return;
    }
    LcdFill565(x, y, 4 * kDigitWidth, 59, kBlack);
    // Centres the text in the 208-pixel area: "85C" takes 156 pixels and starts 26 in, "7C" takes
    // 104 and starts 52 in.
    const std::uint16_t inset = temperature >= 10 ? kDigitWidth / 2 : kDigitWidth;
    Gfx52x59Digits565(static_cast<std::uint16_t>(x + inset), y, text, kWhite, kBlack);
}

void DrawHotAir617ExtTemp(HotAir617TempCache& cache, std::uint16_t x, std::uint16_t y, std::uint16_t back) {
    const std::int32_t temperature = HotAir617ThreeDigits(g_HotAirExtTemp);
    const bool missing = g_HotAirNoExtSensor != 0;
    if (temperature == cache.external && missing == cache.noExternal) return;
    cache.external = temperature;
    cache.noExternal = missing;
    // The cache is updated before this branch, so a missing sensor blanks the field once and not
    // on every pass.
    if (missing) {
        LcdFill565(x, y, kHotAir617StripFieldWidth, 29, back);
        return;
    }
    char text[12];
    std::snprintf(text, sizeof text, "%3dC", static_cast<int>(temperature));
    DrawHotAir617StripField(x, y, text, kExtColour, back);
}

bool HotAir617TempIsHot(std::int32_t temperature, std::int32_t setTemp) {
    // With 350 set, 370 is still white and 371 is warm. The 64-bit sum cannot overflow, even for a
    // set temperature near the 32-bit limit.
    return temperature >= 100 && temperature > std::int64_t{setTemp} + kHotMargin;
}

std::int32_t HotAir617ThreeDigits(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kLowestThreeDigits, kHighestThreeDigits));
}

void DrawHotAir617StripField(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fore,
                             std::uint16_t back) {
    LcdFill565(x, y, kHotAir617StripFieldWidth, 29, back);
    Gfx20x29Digits565(x, y, text, fore, back);
}

HotAir617SetTempText HotAir617SetTempString() {
    HotAir617SetTempText shown{};
    // Read once into a local, so the range check and the printed text use the same value even if
    // the setting changes in between.
    const std::int32_t temperature = g_HotAirSetTemp;
    if (temperature > kMaxShownSetTemp || temperature < kLowestThreeDigits) {
        std::snprintf(shown.text, sizeof shown.text, "---");
    } else {
        std::snprintf(shown.text, sizeof shown.text, "%3dC", temperature);
    }
    return shown;
}

HotAir617AirSpeedText HotAir617AirSpeedString(std::uint16_t speed) {
    HotAir617AirSpeedText shown{};
    const unsigned n = speed;
    // 125 steps a metre: hundredths are n x 4 / 5, tenths n x 2 / 25, metres n / 125, each rounded.
    const unsigned hundredths = (n * 4 + 2) / 5;
    const unsigned tenths = (n * 2 + 12) / 25;
    // The choice is made on rounded values, so a text never grows past its format: 1249 gives 999
    // hundredths and "9.99", while 1250 gives 1000 and moves on to "10.0". From 12494 the tenths
    // reach 1000 and whole metres are shown, " 100".
    if (hundredths < 1000) {
        std::snprintf(shown.text, sizeof shown.text, "%u.%02u", hundredths / 100, hundredths % 100);
    } else if (tenths < 1000) {
        std::snprintf(shown.text, sizeof shown.text, "%u.%u", tenths / 10, tenths % 10);
    } else {
        std::snprintf(shown.text, sizeof shown.text, "%4u", (n + 62) / 125);
    }
    return shown;
}

// The cast to 16 signed bits comes before the limit, so a stored 65535 shows as -1 and not as 999.
std::int32_t HotAir617ShownMains() { return HotAir617ThreeDigits(static_cast<std::int16_t>(g_HotAirAcVoltage.load())); }

std::int32_t HotAir617ShownAir() {
    // This corrects the shared setting itself, not just the drawn number, so later knob steps
    // start from 50.
    if (g_HotAirSetAir < 0 || g_HotAirSetAir > 100) g_HotAirSetAir = 50;
    return g_HotAirSetAir;
}

void DrawHotAir617Fan(HotAir617FanSign& fan, std::uint16_t x, std::uint16_t y, std::uint16_t colour) {
    // A standing fan is drawn in the rest phase, whatever phase the count has reached. Recording
    // phase and colour lets the tick tell whether the panel is up to date.
    fan.shownPhase = g_HotAirFanSpeed != 0 ? fan.phase : kFanRestPhase;
    fan.shownColour = colour;
    GfxAlphaIcon565(x, y, g_HotAir617Fan, colour, kBlack, kFanOrientations[fan.shownPhase]);
}

std::uint16_t HotAir617FanColour() { return g_HotAirAirMark != 0 ? 0xA534 : 0x0418; }

void TickHotAir617Fan(HotAir617FanSign& fan, std::uint16_t x, std::uint16_t y, std::uint16_t colour) {
    ++fan.ticks;
    const bool due = fan.ticks % FanDivider(g_HotAirFanLevel) == 0;
    // The phase keeps moving while the fan stands; only the drawing stops.
    if (due) fan.phase = (fan.phase + 1) % 3;
    const bool turns = g_HotAirFanSpeed != 0;
    const bool standsAsDrawn = fan.shownPhase == kFanRestPhase && fan.shownColour == colour;
    // A turning fan is drawn when its phase moves, so a new colour waits for that tick. A standing
    // fan is drawn once to reach its rest phase or new colour, and then left alone.
    if (turns ? due : !standsAsDrawn) DrawHotAir617Fan(fan, x, y, colour);
}

void DrawHotAir617Heating(std::int32_t& frame, std::uint16_t x, std::uint16_t y, std::uint16_t colour,
                          std::uint16_t back) {
    // The frame moves on before it is drawn, so a counter starting at 0 shows frame 1 first, then
    // 2, then 0.
    frame = (frame + 1) % 3;
    LcdFill565(x, y, 32, 16, back);
    GfxAlphaIcon565(x, y, kHeatingFrames[frame], colour, back, 0);
}

void DrawHotAir617LockMark(std::uint16_t x, std::uint16_t y, bool locked, std::uint16_t back) {
    if (locked) {
        GfxAlphaIcon565(x, y, g_HotAir617Lock, kLockColour, back, 0);
    } else {
        LcdFill565(x, y, 16, 28, back);
    }
}

void DrawHotAir617StatusSign(std::uint16_t x, std::uint16_t y, bool& shown) {
    // The mark is copied to the caller's flag first, and the drawing follows that copy, so flag
    // and panel agree even if the mark changes meanwhile.
    shown = g_HotAirStatusMark != 0;
    if (shown) {
        GfxAlphaIcon565(x, y, g_HotAir617Status, kStatusColour, kBlack, 0);
    } else {
        LcdFill565(x, y, 64, 50, kBlack);
    }
}

void DrawHotAir617Speaker(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back,
                          std::uint16_t cross) {
    DrawSpeakerMark565(x, y, g_HotAir617Speaker, ink, back, cross);
}

void DrawHotAir617Clock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    // Font and colours must be selected before the text call, which takes only a place and a
    // string.
    UseText(2, 5, fore, back);
    GfxText565(x, y, ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded).data());
}
