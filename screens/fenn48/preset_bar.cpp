/*
 * Draws the bottom bar from the shared channel and settings, and blinks one slot at a time.
 * Fenn48StartBlink records the slot and a countdown in g_Fenn48ScreenState; each later kBlinkStep
 * call draws that slot once, in its own or the blink fill, and counts down. A kWholeBar draw
 * leaves a running countdown as it is.
 */
#include "screens/fenn48/preset_bar.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_boxes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/fenn48/layout.h"
#include "screens/common/text_use.h"
#include "screens/fenn48/palette.h"
#include "screens/fenn48/screen_state.h"
#include "screens/fenn48/texts.h"

namespace fenn48 {

namespace {

constexpr COLORREF kCaptionFill = 0x0000C0;
constexpr COLORREF kPresetFill = 0xC00000;
constexpr COLORREF kBlinkFill = 0x00C000;
constexpr std::uint16_t kBarY = 446;
constexpr std::uint16_t kTextY = 452;
constexpr std::uint16_t kSlotWidth = 170;
constexpr std::uint16_t kCountdownStart = 5;

// Takes off half of 10 pixels for each byte: "350C" centred on 256 starts at 256 - 20 = 236.
std::uint16_t TextLeft(int centre, const char* text) {
    return static_cast<std::uint16_t>(centre - 5 * static_cast<int>(std::strlen(text)));
}

void DrawCaptionSlot(COLORREF fill) {
    GfxBevelBarRgb(0, kBarY, kSlotWidth, 32, fill, kBlack);
    GfxAlphaIconRgb(2, 450, g_Fenn48PresetMark, kWhite, fill, 0);
    const char* caption = ChannelCaption(g_Fenn48Channel);
    UseText(4, kGbkSize, kWhite, fill);
    GfxTextRgb(TextLeft(101, caption), kTextY, caption);
}

void DrawPresetSlot(int slot, COLORREF fill) {
    const int channel = g_Fenn48Channel;
    const int preset = slot - 1;
    char text[24];
    if (IsIron(channel)) {
        std::snprintf(text, sizeof text, "%dC", static_cast<int>(g_Fenn48Settings.ironPresets[channel][preset]));
    } else {
        const FENN48_GUN_PRESET& p = g_Fenn48Settings.gun[channel - kCha].presets[preset];
        std::snprintf(text, sizeof text, "%dC/%d", static_cast<int>(p.temperature), static_cast<int>(p.air));
    }
    // Slots are 170 wide with one column between them: slot 1 starts at 171, slot 4 starts at 684
    // and ends at 853.
    const std::uint16_t x = static_cast<std::uint16_t>(171 * slot);
    GfxBevelBarRgb(x, kBarY, kSlotWidth, 32, fill, kBlack);
    UseText(4, kGbkSize, kWhite, fill);
    GfxTextRgb(TextLeft(x + 85, text), kTextY, text);
}

// A slot outside 0..4, such as kNoBlinkSlot, draws nothing.
void DrawSlot(int slot, bool own) {
    if (slot == 0) {
        DrawCaptionSlot(own ? kCaptionFill : kBlinkFill);
    } else if (slot < kPresetSlots) {
        DrawPresetSlot(slot, own ? kPresetFill : kBlinkFill);
    }
}

}  // namespace

void Fenn48DrawPresetBar(int argument) {
    ScreenState& state = g_Fenn48ScreenState;
    if (argument == kWholeBar) {
        DrawCaptionSlot(kCaptionFill);
        for (int slot = 1; slot < kPresetSlots; ++slot) DrawPresetSlot(slot, kPresetFill);
        return;
    }
    if (state.blinkCountdown == 0) return;
    // Odd counts give the slot's own fill: 5, 4, 3, 2, 1 draw own, blink, own, blink, own, so the
    // last step leaves it restored.
    DrawSlot(state.blinkSlot, state.blinkCountdown % 2 == 1);
    --state.blinkCountdown;
}

void Fenn48StartBlink(int slot) {
    ScreenState& state = g_Fenn48ScreenState;
    // A slot cut off in its blink colour goes back to its own.
    if (state.blinkCountdown != 0 && state.blinkSlot != slot) DrawSlot(state.blinkSlot, true);
    state.blinkSlot = static_cast<std::uint16_t>(slot);
    state.blinkCountdown = kCountdownStart;
}

}  // namespace fenn48
