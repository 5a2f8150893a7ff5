/*
 * Shows the output voltage and current under the wave chart, switching each between its measured
 * value and the set value being edited. On a tick the countdowns must advance before
 * DrawWaveReadouts, so that an edit that has just ended raises its pending flag in time for the
 * measured value to be drawn in the same pass. Measured values are compared with g_DisplayCache to
 * skip needless drawing, and a blinking set value leaves the cache untouched.
 */
#include "screens/6240/wave_readouts.h"

#include <cstddef>

#include "base/abs_diff.h"
#include "gfx/digit_fonts_rgb.h"
#include "lcd/display_cache.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/readout_fields.h"

using supply6240::DrawReadoutField;
using supply6240::FormatReadout;
using supply6240::ReadoutFormat;
using supply6240::kDigits12x17;
using supply6240::kReadoutTextSize;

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

// Both values are kept as 32 bits, so the slots lie four bytes apart.
constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 4;

// The countdown falls by one a tick, so its parity changes the colour each time. An edit started
// at 11 is first drawn at 10, in kBlinkOff, then at 9 in kBlinkOn.
COLORREF BlinkColour(std::uint16_t countdown) { return countdown % 2 != 0 ? kBlinkOn : kBlinkOff; }

void CountDown(std::uint16_t& countdown, bool& pending) {
    // An idle countdown stays at zero; decrementing it would wrap to 65535 and start a long false
    // edit.
    if (countdown == 0) return;
    if (--countdown == 0) pending = true;
}

void DrawVoltage(WaveReadoutState& state) {
    if (state.voltageCountdown != 0) {
        char text[kReadoutTextSize];
        FormatMilli4(text, sizeof text, g_SetVoltage, "V");
        Gfx12x17DigitsRgb(kVoltageX, kReadoutY, text, BlinkColour(state.voltageCountdown), kGround);
        return;
    }
    const std::uint32_t measured = g_MeasVoltage;
    // Measured against the value last drawn, so small steps in one direction add up until they
    // exceed 20 mV and show.
    if (!state.voltagePending && AbsDiff(measured, g_DisplayCache.u32(kVoltageSlot)) <= kVoltageMoveMv) return;
    state.voltagePending = false;
    g_DisplayCache.setU32(kVoltageSlot, measured);
    const std::uint32_t set = g_SetVoltage;
    // A reading within 20 mV of the set point is shown as the set point: set to 5000, a measured
    // 4985 appears as 5000.
    DrawReadoutField(kDigits12x17, ReadoutFormat::kMilli4, kVoltageX, kReadoutY,
                     AbsDiff(measured, set) <= kVoltageMoveMv ? set : measured, "V", kVoltageColour, kGround);
}

void DrawCurrent(WaveReadoutState& state) {
    if (state.currentCountdown != 0) {
        char text[kReadoutTextSize];
        FormatReadout(text, sizeof text, g_SetCurrent, ReadoutFormat::kMilli3, "A");
        Gfx12x17DigitsRgb(kCurrentX, kReadoutY, text, BlinkColour(state.currentCountdown), kGround);
        return;
    }
    const std::uint32_t measured = g_MeasCurrent;
    if (!state.currentPending && measured == g_DisplayCache.u32(kCurrentSlot)) return;
    state.currentPending = false;
    g_DisplayCache.setU32(kCurrentSlot, measured);
    // The measured current is in 0.1 mA, hence a different format from the set current above,
    // which is in mA.
    DrawReadoutField(kDigits12x17, ReadoutFormat::kTenThousandths5, kCurrentX, kReadoutY, measured, "A",
                     kCurrentColour, kGround);
}

}  // namespace

void ClearWaveCurrentReadout() { LcdFillRgb(kCurrentX, kReadoutY, kCurrentCellWidth, kCurrentCellHeight, kGround); }

void AdvanceWaveEditCountdowns(WaveReadoutState& state) {
    CountDown(state.voltageCountdown, state.voltagePending);
    CountDown(state.currentCountdown, state.currentPending);
}

void DrawWaveReadouts(WaveReadoutState& state) {
    DrawVoltage(state);
    DrawCurrent(state);
}
