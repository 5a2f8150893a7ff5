/*
 * Paints the strip under the wave chart in two parts. DrawWaveLowerArea lays the ground first,
 * then the rule rows and marks on top of it; DrawWaveBottomBar fills and labels its own rows. The
 * ground fill also covers the bar's rows, so the bar has to be drawn after it. The single-mark
 * functions pass a fixed place to common drawing code, so one mark can be refreshed without
 * repainting the strip.
 */
#include "screens/6240/wave_status.h"

#include <cstdint>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "screens/6240/knob_mark.h"
#include "screens/6240/palette.h"
#include "screens/6240/protection_mark.h"
#include "screens/6240/status_marks.h"
#include "screens/6240/texts.h"

namespace {

using supply6240::kWhite;

constexpr COLORREF kGround = 0x202020;
constexpr COLORREF kLock = 0x0000C0;
constexpr std::uint16_t kPanelWidth = 480;
constexpr std::uint16_t kLowerTop = 261;
constexpr std::uint16_t kBarY = 304;
constexpr std::uint16_t kBarHeight = 16;

// The step text, five cells of font 0, is wider than the lock: clearing that much leaves
// none of it behind when the lock takes its place.
constexpr KnobMarkStyle KnobCell(std::uint16_t x) {
    // Both knob cells share this shape and differ only in x. With y 278 and height 22 a cell
    // covers rows 278 to 299, which keeps its clearing between the rule rows at 276 and 301.
    return {.x = x,
            .y = 278,
            .width = 30,
            .height = 22,
            .ground = kGround,
            .mixed = false,
            .knob = std::nullopt,
            .lock = KnobMarkPart{.x = static_cast<std::uint16_t>(x + 4), .y = 278, .colour = kLock},
            .step = std::nullopt,
            .text = KnobMarkPart{.x = x, .y = 278, .colour = kWhite}};
}

constexpr KnobMarkStyle kVoltageCell = KnobCell(220);
constexpr KnobMarkStyle kCurrentCell = KnobCell(322);

// The bracket alone: the status row has no room for the protection voltage.
constexpr ProtectionMarkStyle kProtectionMark = {.bracketX = 2,
                                                 .bracketY = 280,
                                                 .valueX = 0,
                                                 .valueY = 0,
                                                 .armed = 0x00FF00,
                                                 .idle = 0x404040,
                                                 .ground = kGround,
                                                 .value = false};
constexpr StatusMarkPlace kOutputMark = {.x = 64, .y = 279, .colour = 0x2020C0, .ground = kGround};
constexpr StatusMarkPlace kModeMark = {.x = 130, .y = 280, .colour = 0x2020C0, .ground = kGround};
constexpr StatusMarkPlace kBuzzerMark = {.x = 452, .y = 280, .colour = kWhite, .ground = kGround};

// The grey of a rule row falls off from the centre column outwards.
void DrawRuleRow(std::uint16_t y) {
    for (std::uint16_t i = 0; i < kPanelWidth / 2; ++i) {
        // One level in all three bytes gives a grey whatever the channel order. It falls from 255
        // at the centre to 16 at i = 239; the unsigned subtraction stays in range as long as the
        // panel is at most 512 px wide.
        const std::uint32_t level = 255u - i;
        const COLORREF grey = level | level << 8 | level << 16;
        LcdPlotRgb(static_cast<std::uint16_t>(kPanelWidth / 2 + i), y, grey);
        LcdPlotRgb(static_cast<std::uint16_t>(kPanelWidth / 2 - i), y, grey);
    }
}

void DrawBarKey(std::uint16_t imageX, const std::uint8_t* image, supply6240::Text label) {
    GfxAlphaIconRgb(imageX, kBarY, image, kWhite, kGround, 0);
    supply6240::UseText(2, kWhite, kGround);
    // The label starts 18 px after the image's x, so the key at 104 has its text at 122.
    GfxTextRgb(static_cast<std::uint16_t>(imageX + 18), kBarY, supply6240::TextOf(label));
}

}  // namespace

void DrawWaveLowerArea() {
    LcdFillRgb(0, kLowerTop, kPanelWidth, static_cast<std::uint16_t>(g_LcdHeight - kLowerTop), kGround);
    DrawRuleRow(276);
    DrawRuleRow(301);
    DrawWaveProtectionMark();
    DrawWaveOutputMark();
    Supply6240DrawModeMark(kModeMark);
    DrawWaveVoltageKnobCell();
    DrawWaveCurrentKnobCell();
    Supply6240DrawBuzzerMark(kBuzzerMark);
}

void DrawWaveProtectionMark() { Supply6240DrawProtectionMark(kProtectionMark); }

void DrawWaveOutputMark() { Supply6240DrawOutputMark(kOutputMark); }

// Lock and step count as set for any non-zero value.
void DrawWaveVoltageKnobCell() { Supply6240DrawKnobMark(kVoltageCell, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }

void DrawWaveCurrentKnobCell() { Supply6240DrawKnobMark(kCurrentCell, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

void DrawWaveBottomBar(bool paused) {
    using supply6240::Text;
    // Clearing rows 304 to 319 removes the previous play or pause label, so this can be called
    // again at each toggle; the rule row at 301 is not touched.
    LcdFillRgb(0, kBarY, kPanelWidth, kBarHeight, kGround);
    DrawBarKey(8, g_Supply6240WaveScale, Text::kWaveScale);
    DrawBarKey(104, paused ? g_SupplyPlay : g_SupplyPause, paused ? Text::kWavePlay : Text::kWavePause);
    DrawBarKey(392, g_SupplyMenuImage, Text::kWaveReturn);
}
