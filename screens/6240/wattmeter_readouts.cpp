/*
 * Turns shared readings into the WattMeter's changing numbers and charging marks. ServeReadouts is
 * the entry point for each 200 ms tick: it serves the main output, then the ports, the charging
 * marks and the countdowns. A readout is redrawn when it differs from the value kept in
 * g_DisplayCache or when its pending flag is set; drawing updates both. During an edit the main
 * voltage or current shows the set value instead and leaves its slot and flag alone. Calculated
 * powers are also written back to the shared readings.
 */
#include "screens/6240/wattmeter_readouts.h"

#include <limits>

#include "base/abs_diff.h"
#include "gfx/digit_fonts_rgb.h"
#include "lcd/display_cache.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"
#include "lcd/tick_flags.h"
#include "screens/6240/readout_fields.h"
#include "screens/6240/wattmeter_counters.h"
#include "screens/6240/wattmeter_outputs.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"

namespace supply6240::wattmeter {

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kCurrentColour = 0x00FF00;
constexpr COLORREF kPowerColour = 0x00FFFF;
constexpr COLORREF kRunTimeColour = 0xFFFF00;
constexpr COLORREF kQuantityColour = 0xFF8020;

constexpr std::uint16_t kDigitHeight = 16;
constexpr std::uint16_t kRunTimeCellWidth = kCurrentX - kVoltageX;
constexpr std::uint16_t kQuantityCellWidth = 96;  // eight 12-px characters, the longest shown
constexpr std::uint16_t kVoltageNear = 20;        // mV
constexpr std::uint16_t kChargingFromMa = 11;
constexpr std::uint16_t kBlinkingAboveMa = 3999;

void DrawReadout(std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit, COLORREF colour) {
    DrawReadoutField(kDigits16x23, ReadoutFormat::kMilli4, x, y, value, unit, colour, kBlack);
}

// The whole cell is cleared first, so a shorter text (after a reset) leaves nothing behind.
void DrawCounter(std::uint16_t x, std::uint16_t y, std::uint16_t cellWidth, const CounterText& text, COLORREF colour) {
    LcdFillRgb(x, y, cellWidth, kDigitHeight, kBlack);
    Gfx12x16DigitsRgb(x, y, text.data(), colour, kBlack);
}

// Clamps instead of wrapping, so a product beyond 32 bits shows as the largest value and not as a
// small one.
std::uint32_t SaturatedU32(std::uint64_t value) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value > most ? most : value);
}

void ServeMainVoltage(WattMeterState& state) {
    const std::uint16_t y = kReadoutY[0];
    if (state.voltageCountdown != 0) {
        DrawReadout(kVoltageX, y, g_SetVoltage, "V", kRed);
        return;
    }
    const std::uint16_t measured = g_MeasVoltage;
    // The comparison is with the value last drawn, not the last one measured, so a slow drift
    // still shows once it adds up. With 12000 in the slot, 12020 is skipped and 12021 is drawn.
    if (!state.voltagePending && AbsDiff16(measured, g_DisplayCache.u16(kSlotMeasVoltage)) <= kVoltageNear) return;
    state.voltagePending = false;
    g_DisplayCache.setU16(kSlotMeasVoltage, measured);
    const std::uint16_t set = g_SetVoltage;
    // Within 20 mV the set value is shown in place of the measured one, which hides small
    // deviations: set to 12000, a reading of 12015 shows as 12000.
    DrawReadout(kVoltageX, y, AbsDiff16(measured, set) <= kVoltageNear ? set : measured, "V", kWhite);
}

void ServeMainCurrent(WattMeterState& state) {
    const std::uint16_t y = kReadoutY[0];
    if (state.currentCountdown != 0) {
        DrawReadout(kCurrentX, y, g_SetCurrent, "A", kRed);
        return;
    }
    const std::uint32_t measured = g_MeasCurrent;  // 0.1 mA
    if (!state.currentPending && measured == g_DisplayCache.u32(kSlotMeasCurrent)) return;
    state.currentPending = false;
    g_DisplayCache.setU32(kSlotMeasCurrent, measured);
    // The slot holds 0.1 mA units while the readout takes mA: 15009 is drawn as 1500.
    DrawReadout(kCurrentX, y, measured / 10, "A", kCurrentColour);
}

void ServeMainPower(WattMeterState& state) {
    // mV times 0.1 mA gives units of 0.1 uW, so dividing by 10000 leaves mW: 5000 mV and 20000 (2
    // A) give 10000 mW. Widening before the multiplication keeps the product from overflowing.
    const std::uint32_t power = SaturatedU32(std::uint64_t{g_MeasVoltage} * g_MeasCurrent / 10000);
    // Stored before the early return, so the shared value is refreshed even when the readout is
    // not redrawn.
    g_MeasPower = power;
    if (!state.powerPending && power == g_DisplayCache.u32(kSlotMainPower)) return;
    state.powerPending = false;
    g_DisplayCache.setU32(kSlotMainPower, power);
    DrawReadout(kPowerX, kReadoutY[0], power, "W", kPowerColour);
}

void ServePort(std::size_t port, bool& pending) {
    const PortReadings readings = PortOf(port);
    // Each port owns eight bytes: voltage at +0, current at +2, power at +4. Port 2 starts at 26
    // and its power fills 30 to 33.
    const std::size_t slot = kSlotPortsStart + kSlotPortStride * port;
    const std::uint16_t y = kReadoutY[port + 1];
    const std::uint16_t voltage = readings.voltage;
    const std::uint16_t current = readings.current;
    // Copied before it is cleared, because all three readouts below must see the same answer in
    // this pass.
    const bool drawAll = pending;
    pending = false;
    if (drawAll || voltage != g_DisplayCache.u16(slot)) {
        g_DisplayCache.setU16(slot, voltage);
        DrawReadout(kVoltageX, y, voltage, "V", kWhite);
    }
    if (drawAll || current != g_DisplayCache.u16(slot + 2)) {
        g_DisplayCache.setU16(slot + 2, current);
        DrawReadout(kCurrentX, y, current, "A", kCurrentColour);
        DrawPortMark(port, current);
    }
    // No clamp is needed here: two 16-bit factors divided by 1000 give at most 4294836.
    const auto power = static_cast<std::uint32_t>(std::uint64_t{current} * voltage / 1000);
    readings.power = power;
    if (drawAll || power != g_DisplayCache.u32(slot + 4)) {
        g_DisplayCache.setU32(slot + 4, power);
        DrawReadout(kPowerX, y, power, "W", kPowerColour);
    }
}

// The blinking marks alternate: QC30 shows while PD#1 and PD#2 are dark, and the reverse.
// A mark that stops blinking is drawn steady; only a port that starts or stops charging beeps.
void ServeChargingMarks(WattMeterState& state) {
    ++state.blinkCounter;
    // Only the parity counts, so the 8-bit wrap from 255 to 0 keeps the marks alternating.
    const bool odd = state.blinkCounter % 2 != 0;
    for (std::size_t port = 0; port < kPortCount; ++port) {
        const std::uint16_t current = PortOf(port).current;
        ChargingMark& mark = state.charging[port];
        if (current > kBlinkingAboveMa) {
            DrawChargingMark(port, port == 0 ? odd : !odd);
            mark = ChargingMark::kBlinking;
        } else if (current >= kChargingFromMa) {
            // A steady mark is already on the panel. A blinking one may be in its dark phase, so
            // it falls through and is drawn, without a beep.
            if (mark == ChargingMark::kSteady) continue;
            DrawChargingMark(port, true);
            if (mark == ChargingMark::kIdle) KeyBeep();
            mark = ChargingMark::kSteady;
        } else if (mark != ChargingMark::kIdle) {
            DrawChargingMark(port, false);
            KeyBeep();
            mark = ChargingMark::kIdle;
        }
    }
}

// At the end of an edit the measured value is drawn again at once.
void CountDownEdits(WattMeterState& state) {
    // Testing for zero first keeps an idle countdown from wrapping to 65535.
    if (state.voltageCountdown != 0 && --state.voltageCountdown == 0) state.voltagePending = true;
    if (state.currentCountdown != 0 && --state.currentCountdown == 0) state.currentPending = true;
}

void DrawClockAndCounters() {
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = kWhite;
    g_BackColor = kBandColour;
    GfxTextRgb(440, 2, ClockText(g_ClockHour, g_ClockMinute, g_ClockSecond).data());
    for (std::size_t output = 0; output < kOutputCount; ++output) {
        const OutputCounters counters = CountersOf(output);
        const std::uint16_t y = kCounterY[output];
        DrawCounter(kVoltageX, y, kRunTimeCellWidth, RunTimeText(counters.seconds), kRunTimeColour);
        DrawCounter(kCurrentX, y, kQuantityCellWidth, ChargeText(counters.charge), kQuantityColour);
        DrawCounter(kPowerX, y, kQuantityCellWidth, EnergyText(counters.energy), kQuantityColour);
    }
}

}  // namespace

void ServeReadouts(WattMeterState& state) {
    if (TakeTick(g_SecondTick)) DrawClockAndCounters();
    ServeMainVoltage(state);
    ServeMainCurrent(state);
    ServeMainPower(state);
    for (std::size_t port = 0; port < kPortCount; ++port) ServePort(port, state.portPending[port]);
    ServeChargingMarks(state);
    // Runs after the readouts, so a countdown of 11 shows the set value on 11 ticks; the measured
    // value returns on the twelfth.
    CountDownEdits(state);
    CountDownSaveDelay();
}

}  // namespace supply6240::wattmeter
