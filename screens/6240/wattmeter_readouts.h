#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/6240/wattmeter_layout.h"

// The WattMeter's tick work: the clock and counters once a second, the readouts, charging
// marks and edit countdowns on every 200 ms tick.
namespace supply6240::wattmeter {

// What a port's charging mark shows: nothing, the steady mark, or the blinking mark of a
// port drawing more than 3999 mA.
enum class ChargingMark : std::uint8_t { kIdle, kSteady, kBlinking };

struct WattMeterState {
    std::uint16_t voltageCountdown = 0;  // 200 ms ticks the set voltage still shows
    std::uint16_t currentCountdown = 0;
    std::array<ChargingMark, kPortCount> charging{};
    std::uint8_t blinkCounter = 0;
    // Readouts drawn on the next tick whatever their slots hold: all after the layout, since
    // a reading may equal an emptied slot, and a measured value after its edit ended.
    bool voltagePending = true;
    bool currentPending = true;
    bool powerPending = true;
    std::array<bool, kPortCount> portPending = {true, true, true};
};

// Ticks an edited set point stays on show after its last step.
constexpr std::uint16_t kEditCountdownTicks = 11;

// g_DisplayCache slots: measured voltage (16-bit), measured current and main power (32-bit),
// then voltage, current (16-bit) and power (32-bit) of each port.
constexpr std::size_t kSlotMeasVoltage = 0;
constexpr std::size_t kSlotMeasCurrent = 2;
constexpr std::size_t kSlotMainPower = 6;
constexpr std::size_t kSlotPortsStart = 10;
constexpr std::size_t kSlotPortStride = 8;

// Clock and counters first when g_SecondTick is raised (it is cleared), then the rest.
void ServeReadouts(WattMeterState& state);

}  // namespace supply6240::wattmeter
