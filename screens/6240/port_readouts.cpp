/*
 * Draws the charger ports' voltage, current and power, and a mark that is absent, steady or
 * blinking by the current. A value is redrawn when it has moved far enough from the one
 * g_DisplayCache holds as last drawn, or when its pending flag is set. Drawing the lines and
 * serving the mark share linesPending: the end of charging wipes current and power and sets it,
 * and the next start draws both and clears it.
 */
#include "screens/6240/port_readouts.h"

#include "gfx/alpha_rgb.h"
#include "lcd/display_cache.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/6240/readout_fields.h"
#include "screens/6240/readout_slots.h"
#include "screens/common/screen_pass.h"

using supply6240::DrawReadoutField;
using supply6240::ReadoutFormat;
using supply6240::kDigits12x16;

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kChargingColour = 0x00C0FF;
constexpr std::uint16_t kMarkSize = 40;
constexpr std::uint16_t kLineHeight = 16;
constexpr std::uint32_t kThreshold = 2;  // mV, mA or mW a readout must move to be drawn again

struct Port {
    platform::SharedValue<std::uint16_t>& voltage;
    platform::SharedValue<std::uint16_t>& current;
    platform::SharedValue<std::uint32_t>& power;
    readout_slots::PortSlots slots;
};

// Index 0, like any number past 2, gives the QC port. The values are held by reference, so storing
// a power here reaches the shared reading.
Port PortOf(std::size_t port) {
    switch (port) {
        case 1: return {g_Pd1Voltage, g_Pd1Current, g_Pd1Power, readout_slots::kPd1};
        case 2: return {g_Pd2Voltage, g_Pd2Current, g_Pd2Power, readout_slots::kPd2};
        default: return {g_QcVoltage, g_QcCurrent, g_QcPower, readout_slots::kQc30};
    }
}

// Subtracts the smaller from the larger, as the unsigned difference would otherwise wrap. The last
// value is the one drawn, not the one read last, so slow drift adds up: after 5000, a reading of
// 5002 is left alone and 5003 is drawn.
bool MovedPast(std::uint32_t value, std::uint32_t last) {
    return (value > last ? value - last : last - value) > kThreshold;
}

void DrawValue(std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* suffix, COLORREF colour) {
    DrawReadoutField(kDigits12x16, ReadoutFormat::kMilli4, x, y, value, suffix, colour, kBlack);
}

void DrawMark(const PortReadoutStyle& style, const PortReadoutRows& rows) {
    GfxAlphaIconRgb(style.markX, rows.markY, g_Supply6240ChargingMark, kChargingColour, kBlack, 0);
}

void ClearMark(const PortReadoutStyle& style, const PortReadoutRows& rows) {
    LcdFillRgb(style.markX, rows.markY, kMarkSize, kMarkSize, kBlack);
}

void DrawCurrentAndPower(const PortReadoutStyle& style, const PortReadoutRows& rows, const Port& port,
                         std::uint32_t current, std::uint32_t voltage, bool& pending) {
    // The flag is taken and cleared once, then forces both lines, even if the values match the
    // cache.
    const bool drawAll = pending;
    pending = false;
    if (drawAll || MovedPast(current, g_DisplayCache.u16(port.slots.current))) {
        g_DisplayCache.setU16(port.slots.current, static_cast<std::uint16_t>(current));
        DrawValue(style.x, rows.currentY, current, "A", style.currentColour);
        // Runs only after the current has been redrawn, not on each call.
        if (style.afterCurrent != nullptr) style.afterCurrent();
    }
    // Both factors are 16-bit, so the quotient fits 32 bits.
    const auto power = static_cast<std::uint32_t>(std::uint64_t{current} * voltage / 1000);
    // Stored even when the change is too small to draw: 9000 mV at 3000 mA gives 27000 mW.
    port.power = power;
    if (drawAll || MovedPast(power, g_DisplayCache.u32(port.slots.power))) {
        g_DisplayCache.setU32(port.slots.power, power);
        DrawValue(style.x, rows.powerY, power, "W", style.powerColour);
    }
}

// Moves the mark between its three states by the current. It beeps when a port goes from no mark
// to a steady one and when charging ends; going straight to blinking makes no sound.
void ServeChargingMark(const PortReadoutStyle& style, const PortReadoutRows& rows, std::uint32_t current,
                       std::uint8_t blink, ChargingMark& mark, bool& linesPending) {
    // The blinking limit is tested first, since such a current also passes the charging limit
    // below. Odd counts show the mark and even ones wipe it.
    if (current >= kPortCurrentBlinking) {
        if ((blink & 1) != 0) {
            DrawMark(style, rows);
        } else {
            ClearMark(style, rows);
        }
        mark = ChargingMark::kBlinking;
        return;
    }
    if (current >= kPortCurrentCharging) {
        if (mark == ChargingMark::kSteady) return;
        // Coming down from blinking the mark may be in its off phase: show it, without the
        // start beep.
        if (mark == ChargingMark::kNone) KeyBeep();
        DrawMark(style, rows);
        mark = ChargingMark::kSteady;
        return;
    }
    // Without this return an idle port would wipe its lines and beep on each call.
    if (mark == ChargingMark::kNone) return;
    ClearMark(style, rows);
    LcdFillRgb(style.x, rows.currentY, style.clearWidth, kLineHeight, kBlack);
    LcdFillRgb(style.x, rows.powerY, style.clearWidth, kLineHeight, kBlack);
    // The lines are gone, so the next start draws its current and power whatever they are.
    linesPending = true;
    KeyBeep();
    mark = ChargingMark::kNone;
}

}  // namespace

void DrawPortReadouts(const PortReadoutStyle& style, PortReadoutState& state) {
    for (std::size_t index = 0; index < kSupply6240PortCount; ++index) {
        const Port port = PortOf(index);
        const PortReadoutRows& rows = style.rows[index];
        const std::uint32_t voltage = port.voltage;
        const std::uint32_t current = port.current;
        // The voltage is shown whether or not the port is charging.
        if (state.voltagePending[index] || MovedPast(voltage, g_DisplayCache.u16(port.slots.voltage))) {
            state.voltagePending[index] = false;
            g_DisplayCache.setU16(port.slots.voltage, static_cast<std::uint16_t>(voltage));
            DrawValue(style.x, rows.voltageY, voltage, "V", kWhite);
        }
        // Uses the same limit as the mark, so lines wiped at the end of charging stay blank until
        // the next start.
        if (current >= kPortCurrentCharging) {
            DrawCurrentAndPower(style, rows, port, current, voltage, state.linesPending[index]);
        }
        // Comes after the lines: when charging ends it sets the pending flag, which must last
        // until the next start.
        ServeChargingMark(style, rows, current, state.blink, state.marks[index], state.linesPending[index]);
    }
    // Stepped once a call, after the last port, so the ports blink in step.
    ++state.blink;
}
