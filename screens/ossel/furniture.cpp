/*
 * Supplies the drawing pieces that the Ossel screens share, on top of the text, icon and panel
 * calls. Text goes through UseOsselText first, because font and colours are a setting that stays
 * until changed. Positions and colours come from the caller, apart from the shaded rule's fixed
 * place and the speaker's cross.
 */
#include "screens/ossel/furniture.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/clock_texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace ossel {

namespace {

constexpr std::uint16_t kCross = 0x8000;

}  // namespace

void UseOsselText(std::uint16_t fore, std::uint16_t back, std::uint8_t asciiFont, std::uint8_t gbkSize) {
    UseText(asciiFont, gbkSize, fore, back);
}

void DrawOsselText(std::uint16_t x, std::uint16_t y, Text text, std::uint16_t fore, std::uint16_t back) {
    UseOsselText(fore, back);
    GfxText565(x, y, TextOf(text));
}

void DrawBlinkingClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    // The time is formatted into a local buffer that lives until the text is drawn.
    const ClockString text = BlinkingClockText(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    UseOsselText(fore, back);
    GfxText565(x, y, text.data());
}

void DrawSecondsClock(std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back) {
    const ClockString text = ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded);
    UseOsselText(fore, back);
    GfxText565(x, y, text.data());
}

void DrawBeepIndicator(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back) {
    DrawSpeakerMark565(x, y, g_OsselSpeaker, ink, back, kCross);
}

void DrawSoftKey(const SoftKey& key, std::uint16_t y, std::uint16_t iconInk, std::uint16_t textInk,
                 std::uint16_t back) {
    // A key without an icon still gets its label, at the same labelX.
    if (key.icon != nullptr) GfxAlphaIcon565(key.iconX, y, key.icon, iconInk, back, key.orientation);
    DrawOsselText(key.labelX, y, key.label, textInk, back);
}

void DrawPortPicture(std::uint16_t x, std::uint16_t y, const std::uint8_t* picture, std::uint32_t milliamps,
                     std::uint16_t idle, std::uint16_t busy, std::uint16_t back, std::uint32_t threshold) {
    // The threshold itself counts as busy: with the default, 50 mA is idle and 51 mA busy.
    GfxAlphaIcon565(x, y, picture, milliamps < threshold ? idle : busy, back, 0);
}

void DrawCentredShade(std::uint16_t y) {
    for (std::uint32_t i = 0; i < 160; ++i) {
        // The shade is darkest in the middle: i = 0 gives 0x5ACB and i = 159 gives 0xFFDF, nearly
        // white. The sum ends at 249, within the 8 bits that the shifts expect.
        const auto colour = static_cast<std::uint16_t>(((i + 90) / 8) << 11 | ((i + 90) / 4) << 5 | (i + 90) / 8);
        LcdVLine565(static_cast<std::uint16_t>(300 - i), y, 3, colour);
        LcdVLine565(static_cast<std::uint16_t>(300 + i), y, 3, colour);
    }
}

void NoteSettingChanged(std::uint16_t saveDelay) {
    // The wait comes before the countdown is set, so the full delay runs from the end of the
    // settle.
    platform::sleepMs(1);
    g_SaveDelay = saveDelay;
}

}  // namespace ossel
