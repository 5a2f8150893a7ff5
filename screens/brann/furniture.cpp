/*
 * Draws the pieces the Brann screens share and adds small helpers for keys, output switching and
 * readings. Text takes one path: UseBrannText sets the font and colours as drawing state, then
 * GfxText565 draws with them, so the settings have to come first. Centred text turns a byte count
 * into a left edge, and the clocks format the shared time into a local string before drawing it.
 */
#include "screens/brann/furniture.h"

#include <algorithm>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/centred_text.h"
#include "screens/common/clock_texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/key_codes.h"
#include "screens/common/text_use.h"

namespace brann {

namespace {

constexpr std::uint16_t kCross = 0x8000;

}  // namespace

void UseBrannText(std::uint16_t fore, std::uint16_t back, std::uint8_t asciiFont, std::uint8_t gbkSize) {
    UseText(asciiFont, gbkSize, fore, back);
}

void DrawBrannText(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fore, std::uint16_t back) {
    UseBrannText(fore, back);
    GfxText565(x, y, text);
}

void DrawBrannText(std::uint16_t x, std::uint16_t y, Text text, std::uint16_t fore, std::uint16_t back) {
    DrawBrannText(x, y, TextOf(text), fore, back);
}

void DrawCentredText(std::uint16_t centre, std::uint16_t y, const char* text, std::uint16_t fore,
                     std::uint16_t back) {
    DrawBrannText(CentredTextLeft(centre, std::strlen(text), 8), y, text, fore, back);
}

void DrawScreenTitle(Text title) {
    // strlen counts bytes, so a two-byte GBK character takes two of the 12-pixel cells: 8 bytes
    // span 96 pixels and start at x 152.
    const char* text = TextOf(title);
    UseBrannText(kBlack, kWhite, 5, kGbk24);
    GfxText565(CentredTextLeft(200, std::strlen(text), 12), 20, text);
}

void DrawBlinkingClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    const ClockString text = BlinkingClockText(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    DrawBrannText(x, y, text.data(), fore, back);
}

void DrawSecondsClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    const ClockString text = ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    DrawBrannText(x, y, text.data(), fore, back);
}

void DrawBeepIndicator(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back) {
    DrawSpeakerMark565(x, y, g_OsselSpeaker, ink, back, kCross);
}

void DrawLogo(std::uint16_t ink, std::uint16_t back) { GfxAlphaIcon565(2, 2, g_BrannLogo, ink, back, 0); }

void DrawSoftKeyIcon(const SoftKey& key, std::uint16_t ink, std::uint16_t back) {
    GfxAlphaIcon565(key.iconX, key.iconY, key.icon, ink, back, key.orientation);
}

std::optional<std::int32_t> HeldSoftKeyResult(std::uint8_t key) {
    switch (key) {
        case KEY_F1_HOLD: return 2;
        case KEY_F2_HOLD: return 4;
        case KEY_F3_HOLD: return 3;
        case KEY_F4_HOLD: return 8;
        default: return std::nullopt;
    }
}

void ToggleOutput(platform::SharedValue<std::uint16_t>& output) {
    platform::sleepMs(1);
    // Any nonzero value counts as on and becomes 0.
    output = output != 0 ? 0 : 1;
}

std::uint32_t PowerMilliwatts(std::uint32_t millivolts, std::uint32_t milliamps) {
    // 12000 mV at 2500 mA give 30000 mW, fractions dropped. 70000 mV at 70000 mA multiply to
    // 4,900,000,000, past 32 bits, yet the quotient 4,900,000 fits, hence the widening before the
    // product.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{millivolts} * milliamps / 1000, 0xFFFFFFFF));
}

std::uint16_t ShownVoltage(std::uint16_t measured, std::uint16_t set, std::uint16_t window) {
    // The gap is signed, so readings below the set point count too: with set 5000 and window 5,
    // 4995 to 5005 show 5000 and 5006 shows itself.
    const int gap = int{measured} - int{set};
    return gap <= window && gap >= -int{window} ? set : measured;
}

}  // namespace brann
