/*
 * Refreshes one port's three numbers, touching the panel only where a value has changed. Voltage
 * and current are copied from the shared readings, compared with the cached values and drawn on a
 * difference; power is derived from the same two copies and published on each call, drawn or not.
 * The caller must have painted the layout and set portMarkLit to match the mark on the panel.
 */
#include "screens/6240/charger_readouts.h"

#include <cstdint>

#include "lcd/display_cache.h"
#include "screens/6240/readout_fields.h"

using supply6240::DrawReadoutField;
using supply6240::ReadoutFormat;
using supply6240::kDigits16x23;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kPowerColour = 0x00FFFF;
constexpr std::uint16_t kReadoutX = 360;

// Each port's slots: voltage and current (16-bit), power (32-bit).
constexpr std::size_t kSlotsPerPort = 8;
// Offsets from the port's base: port 1 starts at 8, so its voltage, current and power are at 8, 10
// and 12.
constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 2;
constexpr std::size_t kPowerSlot = 4;

void DrawValue(std::uint16_t y, std::uint32_t value, const char* unit, COLORREF fore, COLORREF back) {
    DrawReadoutField(kDigits16x23, ReadoutFormat::kMilli4, kReadoutX, y, value, unit, fore, back);
}

}  // namespace

void DrawChargerReadouts(std::size_t channelIndex, ChargerReadouts& readouts) {
    const ChargerChannel& channel = ChargerChannelAt(channelIndex);
    const std::size_t slots = channelIndex * kSlotsPerPort;
    // One copy serves the comparison, the cache, the drawing and the power, so they agree even if
    // the reading changes meanwhile.
    const std::uint16_t voltage = *channel.voltage;
    const std::uint16_t current = *channel.current;

    if (readouts.force || voltage != g_DisplayCache.u16(slots + kVoltageSlot)) {
        g_DisplayCache.setU16(slots + kVoltageSlot, voltage);
        DrawValue(228, voltage, "V", channel.colour, kWhite);
    }
    if (readouts.force || current != g_DisplayCache.u16(slots + kCurrentSlot)) {
        g_DisplayCache.setU16(slots + kCurrentSlot, current);
        DrawValue(108, current, "A", channel.colour, kWhite);
        const bool lit = ChargerMarkLit(current);
        if (lit != readouts.portMarkLit) {
            DrawChargerPortMark(channel, lit);
            readouts.portMarkLit = lit;
        }
    }
    // Millivolts times milliamps are microwatts, hence the division: 9000 mV at 2000 mA gives
    // 18000 mW. The product is widened first because 16-bit operands would multiply as int, which
    // 65535 × 65535 exceeds.
    const auto power = static_cast<std::uint32_t>(std::uint64_t{current} * voltage / 1000);
    *channel.power = power;
    if (readouts.force || power != g_DisplayCache.u32(slots + kPowerSlot)) {
        g_DisplayCache.setU32(slots + kPowerSlot, power);
        DrawValue(270, power, "W", kPowerColour, channel.colour);
    }
    readouts.force = false;
}
