#include "screens/6240/wave_status.h"

#include <cstdint>

#include "lcd/alpha_rgb.h"
#include "lcd/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "lcd/text_rgb.h"
#include "lcd/text_state.h"
#include "screens/6240/texts.h"

namespace {

constexpr COLORREF kGround = 0x202020;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kOn = 0x00FF00;
constexpr COLORREF kMarkOff = 0x404040;
constexpr COLORREF kOutputOff = 0x2020C0;
constexpr COLORREF kMode = 0x2020C0;
constexpr COLORREF kLock = 0x0000C0;
constexpr std::uint16_t kPanelWidth = 480;
constexpr std::uint16_t kLowerTop = 261;
constexpr std::uint16_t kBarY = 304;
constexpr std::uint16_t kBarHeight = 16;

struct KnobCell {
    std::uint16_t x;
    std::uint16_t lockX;
};

constexpr KnobCell kVoltageCell{220, 224};
constexpr KnobCell kCurrentCell{322, 326};
constexpr std::uint16_t kKnobCellY = 278;
// The step text, five cells of font 0, is wider than the lock: clearing that much leaves
// none of it behind when the lock takes its place.
constexpr std::uint16_t kKnobCellWidth = 30;
constexpr std::uint16_t kKnobCellHeight = 22;

// The grey of a rule row falls off from the centre column outwards.
void DrawRuleRow(std::uint16_t y) {
    for (std::uint16_t i = 0; i < kPanelWidth / 2; ++i) {
        const std::uint32_t level = 255u - i;
        const COLORREF grey = level | level << 8 | level << 16;
        LcdPlotRgb(static_cast<std::uint16_t>(kPanelWidth / 2 + i), y, grey);
        LcdPlotRgb(static_cast<std::uint16_t>(kPanelWidth / 2 - i), y, grey);
    }
}

void DrawKnobCell(const KnobCell& cell, bool locked, bool coarse) {
    LcdFillRgb(cell.x, kKnobCellY, kKnobCellWidth, kKnobCellHeight, kGround);
    if (locked) {
        GfxAlphaIconRgb(cell.lockX, kKnobCellY, g_Supply6240Lock, kLock, kGround, 0);
        return;
    }
    g_AsciiFont = 0;
    g_ForeColor = kWhite;
    g_BackColor = kGround;
    GfxTextRgb(cell.x, kKnobCellY, coarse ? "\x60 0.5" : "\x60 0.1");
}

void DrawBarKey(std::uint16_t imageX, const std::uint8_t* image, supply6240::Text label) {
    GfxAlphaIconRgb(imageX, kBarY, image, kWhite, kGround, 0);
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = kWhite;
    g_BackColor = kGround;
    GfxTextRgb(static_cast<std::uint16_t>(imageX + 18), kBarY, supply6240::TextOf(label));
}

}  // namespace

void DrawWaveLowerArea() {
    LcdFillRgb(0, kLowerTop, kPanelWidth, static_cast<std::uint16_t>(g_LcdHeight - kLowerTop), kGround);
    DrawRuleRow(276);
    DrawRuleRow(301);
    DrawWaveProtectionMark();
    DrawWaveOutputMark();
    GfxAlphaIconRgb(130, 280, g_PowerMode != 0 ? g_Supply6240ModeCc : g_Supply6240ModeCv, kMode, kGround, 0);
    DrawWaveVoltageKnobCell();
    DrawWaveCurrentKnobCell();
    GfxAlphaIconRgb(452, 280, g_BeepOn != 0 ? g_Supply6240BuzzerOn : g_Supply6240BuzzerOff, kWhite, kGround, 0);
}

void DrawWaveProtectionMark() {
    const bool armed = g_ProtectVoltage >= g_SetVoltage && g_OutputOn != 0;
    GfxAlphaIconRgb(2, 280, g_Supply6240ProtectBracket, armed ? kOn : kMarkOff, kGround, 0);
}

void DrawWaveOutputMark() {
    const bool on = g_OutputOn != 0;
    GfxAlphaIconRgb(64, 279, on ? g_Supply6240OutputOn : g_Supply6240OutputOff, on ? kOn : kOutputOff, kGround, 0);
}

void DrawWaveVoltageKnobCell() { DrawKnobCell(kVoltageCell, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }

void DrawWaveCurrentKnobCell() { DrawKnobCell(kCurrentCell, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

void DrawWaveBottomBar(bool paused) {
    using supply6240::Text;
    LcdFillRgb(0, kBarY, kPanelWidth, kBarHeight, kGround);
    DrawBarKey(8, g_Supply6240WaveScale, Text::kWaveScale);
    DrawBarKey(104, paused ? g_Supply6240Play : g_Supply6240Pause, paused ? Text::kWavePlay : Text::kWavePause);
    DrawBarKey(392, g_Supply6240MenuImage, Text::kWaveReturn);
}
