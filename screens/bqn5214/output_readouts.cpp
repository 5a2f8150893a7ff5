/*
 * Redraws the port and main output readouts, leaving alone those that have barely changed. Each
 * value is compared with its slot in the display cache, and a small difference counts as no
 * change, which keeps the last digit from flickering. Powers are worked out here and published to
 * the shared readings on every call, drawn or not. The main voltage and current can also be forced
 * through the caller's MainReadoutState.
 */
#include "screens/bqn5214/output_readouts.h"

#include <cstddef>

#include "base/abs_diff.h"
#include "lcd/display_cache.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/readout_values.h"
#include "screens/common/cache_slots.h"

namespace bqn5214 {

namespace {

// 32-bit slots: QC3.0 voltage, current, power, PD3.0 the same, then the main output's.
constexpr std::size_t kPortSlots[2] = {0, 12};
// Slot numbers are byte offsets, 4 apart: the second port uses 12, 16 and 20, so the main output
// starts at 24.
constexpr std::size_t kSlotMeasVoltage = 24;
constexpr std::size_t kSlotMeasCurrent = 28;
constexpr std::size_t kSlotMainPower = 32;

constexpr std::uint32_t kPortNear = 2;
constexpr std::uint32_t kMainNear = 2;
constexpr std::uint32_t kShowSetWithin = 3;
constexpr std::uint32_t kPowerNear = 5;

void Draw(const ReadoutFont& font, ReadoutPlace at, std::uint32_t value, const char* unit, std::uint16_t colour) {
    DrawReadout(font, ReadoutFormat::kMilli4, at.x, at.y, value, unit, colour, kBlack);
}

// Port 0 reads the Qc values and any other port the Pd1 ones; the places run voltage, current,
// power.
void DrawPort(int port, const ReadoutPlace (&places)[3], const PortReadoutStyle& style) {
    const std::size_t slot = kPortSlots[port];
    const std::uint32_t voltage = port == 0 ? g_QcVoltage : g_Pd1Voltage;
    const std::uint32_t current = port == 0 ? g_QcCurrent : g_Pd1Current;
    const std::uint32_t power = PowerMilliwatts(current, voltage);
    (port == 0 ? g_QcPower : g_Pd1Power) = power;
    if (MovedU32(slot, voltage, kPortNear)) Draw(k12x16Readout, places[0], voltage, "V", kWhite);
    if (MovedU32(slot + 4, current, kPortNear)) Draw(k12x16Readout, places[1], current, "A", style.currentColour);
    if (MovedU32(slot + 8, power, kPortNear)) Draw(k12x16Readout, places[2], power, "W", style.powerColour);
}

}  // namespace

void DrawPortReadouts(const PortReadoutStyle& style) {
    DrawPort(0, style.qc, style);
    DrawPort(1, style.pd, style);
}

void DrawMainReadouts(const MainReadoutStyle& style, MainReadoutState& state) {
    const std::uint16_t voltage = g_MeasVoltage;
    // Compared with the reading last drawn, so a slow drift adds up: after 5000, 5002 is passed
    // over and 5003 is drawn.
    if (state.voltagePending || AbsDiff(voltage, g_DisplayCache.u32(kSlotMeasVoltage)) > kMainNear) {
        state.voltagePending = false;
        // The slot keeps the measured voltage even when the set one is shown, so later comparisons
        // are between measurements.
        g_DisplayCache.setU32(kSlotMeasVoltage, voltage);
        // A reading within 3 of the set point is shown as the set point: with 5000 set, 4998
        // appears as 5000 and 4996 as itself.
        const std::uint16_t set = g_SetVoltage;
        Draw(*style.font, style.voltage, AbsDiff16(voltage, set) <= kShowSetWithin ? set : voltage, "V",
             style.voltageColour);
    }
    const std::uint32_t current = g_MeasCurrent;
    // The slot's low 16 bits are the ones compared, as the reading is a 16-bit sample.
    const std::uint32_t drawnCurrent = g_DisplayCache.u32(kSlotMeasCurrent);
    // An emptied slot needs its own test: its low half, 0xFFFF, is within 2 of a reading such as
    // 0xFFFE, which would then pass for drawn.
    if (state.currentPending || drawnCurrent == kNothingDrawn32 ||
        AbsDiff(current & 0xFFFFu, drawnCurrent & 0xFFFFu) > kMainNear) {
        state.currentPending = false;
        g_DisplayCache.setU32(kSlotMeasCurrent, current);
        const std::uint32_t set = g_SetCurrent;
        const std::uint32_t shown = AbsDiff(current / 10, set) <= kShowSetWithin ? set * 10 : current;
        Draw(*style.font, style.current, shown, "A", style.currentColour);
    }
    // Uses the measured values, so the power shown may differ slightly from the product of a
    // displayed set voltage and the current.
    const std::uint32_t power = PowerMilliwatts(current, voltage);
    g_MeasPower = power;
    if (MovedU32(kSlotMainPower, power, kPowerNear)) Draw(*style.font, style.power, power, "W", style.powerColour);
}

}  // namespace bqn5214
