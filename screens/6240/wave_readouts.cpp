#include "screens/6240/wave_readouts.h"

#include <cstddef>

#include "base/abs_diff.h"
#include "gfx/digit_fonts_rgb.h"
#include "lcd/display_cache.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

namespace {

constexpr COLORREF kGround = 0x202020;
constexpr COLORREF kBlinkOn = 0x0000FF;
constexpr COLORREF kBlinkOff = 0x000000;
constexpr COLORREF kVoltageColour = 0x00FFFF;
constexpr COLORREF kCurrentColour = 0xFFFF00;
constexpr std::uint16_t kReadoutY = 282;
constexpr std::uint16_t kVoltageX = 250;
constexpr std::uint16_t kCurrentX = 354;
constexpr std::uint16_t kCurrentCellWidth = 88;
constexpr std::uint16_t kCurrentCellHeight = 18;
constexpr std::uint32_t kVoltageMoveMv = 20;

constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 4;
constexpr std::uint32_t kRedrawSlot = 0xFFFFFFFF;

COLORREF BlinkColour(std::uint16_t countdown) { return countdown % 2 != 0 ? kBlinkOn : kBlinkOff; }

void CountDown(std::uint16_t& countdown, std::size_t slot) {
    if (countdown == 0) return;
    if (--countdown == 0) g_DisplayCache.setU32(slot, kRedrawSlot);
}

void DrawVoltage(std::uint16_t countdown) {
    char text[16];
    if (countdown != 0) {
        FormatMilli4(text, sizeof text, g_SetVoltage, "V");
        Gfx12x17DigitsRgb(kVoltageX, kReadoutY, text, BlinkColour(countdown), kGround);
        return;
    }
    const std::uint32_t measured = g_MeasVoltage;
    if (AbsDiff(measured, g_DisplayCache.u32(kVoltageSlot)) <= kVoltageMoveMv) return;
    g_DisplayCache.setU32(kVoltageSlot, measured);
    const std::uint32_t set = g_SetVoltage;
    FormatMilli4(text, sizeof text, AbsDiff(measured, set) <= kVoltageMoveMv ? set : measured, "V");
    Gfx12x17DigitsRgb(kVoltageX, kReadoutY, text, kVoltageColour, kGround);
}

void DrawCurrent(std::uint16_t countdown) {
    char text[16];
    if (countdown != 0) {
        FormatMilli3(text, sizeof text, g_SetCurrent, "A");
        Gfx12x17DigitsRgb(kCurrentX, kReadoutY, text, BlinkColour(countdown), kGround);
        return;
    }
    const std::uint32_t measured = g_MeasCurrent;
    if (measured == g_DisplayCache.u32(kCurrentSlot)) return;
    g_DisplayCache.setU32(kCurrentSlot, measured);
    FormatTenThousandths5(text, sizeof text, measured, "A");
    Gfx12x17DigitsRgb(kCurrentX, kReadoutY, text, kCurrentColour, kGround);
}

}  // namespace

void ClearWaveCurrentReadout() { LcdFillRgb(kCurrentX, kReadoutY, kCurrentCellWidth, kCurrentCellHeight, kGround); }

void AdvanceWaveEditCountdowns(WaveEditCountdowns& countdowns) {
    CountDown(countdowns.voltage, kVoltageSlot);
    CountDown(countdowns.current, kCurrentSlot);
}

void DrawWaveReadouts(const WaveEditCountdowns& countdowns) {
    DrawVoltage(countdowns.voltage);
    DrawCurrent(countdowns.current);
}
