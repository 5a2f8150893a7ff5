/*
 * Redraws the main voltage, current and power only when they differ enough from what the display
 * cache says was drawn. Shown values snap to the set point when close to it, while the cache and
 * the power use the raw readings. Each reading is taken once per call, so its cached, drawn and
 * multiplied values agree.
 */
#include "screens/6240/main_readouts.h"

#include "lcd/display_cache.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/readout_slots.h"

using supply6240::DrawReadoutField;
using supply6240::ReadoutFormat;

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr std::uint32_t kVoltageThreshold = 20;  // mV
constexpr std::uint32_t kCurrentNear = 1;        // mA
// 0xFFFFFFFF marks a slot not drawn yet, so no power takes it.
constexpr std::uint64_t kPowerCeiling = 0xFFFFFFFEu;

// The larger minus the smaller, since an unsigned difference would wrap below zero.
std::uint32_t Distance(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

std::uint32_t Saturated(std::uint64_t power) {
    return static_cast<std::uint32_t>(power > kPowerCeiling ? kPowerCeiling : power);
}

}  // namespace

std::uint32_t Supply6240ShownVoltage(std::uint32_t measured, std::uint32_t set) {
    // For 5000 mV set, 5020 is shown as 5000 and 5021 as it is.
    return Distance(measured, set) <= kVoltageThreshold ? set : measured;
}

std::uint32_t Supply6240ShownCurrent(std::uint32_t measured, std::uint32_t set) {
    // The division drops the tenths, so the window is wider above: for 1000 mA set, 10019 becomes
    // 1001 and snaps to 10000, and 10020 does not, while below it 9990 snaps and 9989 does not.
    return Distance(measured / 10, set) <= kCurrentNear ? set * 10 : measured;
}

std::uint32_t Supply6240MeterPower(std::uint32_t millivolts, std::uint32_t tenthMilliamps) {
    // Tenths of a milliamp are dropped before multiplying: 5000 mV and 12349 give 1234 mA and 6170
    // mW, against 6174 from Supply6240DigitsPower. The 64-bit product cannot overflow.
    return Saturated(std::uint64_t{millivolts} * (tenthMilliamps / 10) / 1000);
}

std::uint32_t Supply6240DigitsPower(std::uint32_t millivolts, std::uint32_t tenthMilliamps) {
    return Saturated(std::uint64_t{millivolts} * tenthMilliamps / 10000);
}

void DrawMainReadouts(const MainReadoutStyle& style, MainReadoutState& state) {
    const char* volts = style.units ? "V" : nullptr;
    const char* amps = style.units ? "A" : nullptr;
    const char* watts = style.units ? "W" : nullptr;
    const std::uint32_t voltage = g_MeasVoltage;
    const std::uint32_t drawnVoltage = g_DisplayCache.u16(readout_slots::kMeasVoltage);
    // Compared with the last drawn reading, not the last tick's, so a slow drift adds up until it
    // passes 20 mV and is drawn.
    if (state.voltagePending || Distance(voltage, drawnVoltage) > kVoltageThreshold) {
        state.voltagePending = false;
        g_DisplayCache.setU16(readout_slots::kMeasVoltage, static_cast<std::uint16_t>(voltage));
        DrawReadoutField(style.font, ReadoutFormat::kMilli4, style.voltage.x, style.voltage.y,
                         Supply6240ShownVoltage(voltage, g_SetVoltage), volts, style.voltage.colour, kBlack);
    }
    const std::uint32_t current = g_MeasCurrent;
    if (state.currentPending || current != g_DisplayCache.u32(readout_slots::kMeasCurrent)) {
        state.currentPending = false;
        g_DisplayCache.setU32(readout_slots::kMeasCurrent, current);
        DrawReadoutField(style.font, ReadoutFormat::kTenThousandths5, style.current.x, style.current.y,
                         Supply6240ShownCurrent(current, g_SetCurrent), amps, style.current.colour, kBlack);
    }
    const std::uint32_t power = style.powerOf(voltage, current);
    g_MeasPower = power;
    // Needs no pending flag: the power never equals an emptied slot, so it is drawn after the
    // cache is cleared.
    if (power != g_DisplayCache.u32(readout_slots::kMainPower)) {
        g_DisplayCache.setU32(readout_slots::kMainPower, power);
        DrawReadoutField(style.font, ReadoutFormat::kMilli4, style.power.x, style.power.y, power, watts,
                         style.power.colour, kBlack);
    }
}
