/*
 * Polls the box's readings over HID and spreads them into the shared globals the screen code uses.
 * Only a complete, matching reply changes them, and then the tick flags, run counters and screen
 * wake follow in that order.
 */
#include "lcd/run_counters_and_clock.h"
#include "lcd/screen_wake.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_cascade.h"
#include "base/byte_order.h"
#include "link/hid_records.h"
#include "link/box_hid_channel.h"

namespace {

std::uint16_t low(std::uint32_t v) { return static_cast<std::uint16_t>(v); }
std::uint16_t high(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }

}  // namespace

bool BoxHidChannel::HidReadTelemetry() {
    std::lock_guard guard(hidGuard_);
    if (!HidSendCommand(hid_command::kReadings, 0, 0, false)) return false;
    std::uint8_t reply[hid_reply::kSize];
    // Here the echo must be the command itself, where other replies are checked for 0.
    if (!waitReplyThrough(reply, 15, hid_readings::kPd + hid_reply::kWordBytes) ||
        reply[hid_reply::kEcho] != hid_command::kReadings) {
        return false;
    }

    const std::uint32_t main = ReadU32Le(reply + hid_readings::kMain);
    const std::uint32_t qc = ReadU32Le(reply + hid_readings::kQc);
    const std::uint32_t pd = ReadU32Le(reply + hid_readings::kPd);
    // Each word holds voltage low, current high: 0x01F41388 gives 5000 and 500.
    g_MeasVoltage = low(main);
    g_MeasCurrent = high(main);
    g_QcVoltage = low(qc);
    g_QcCurrent = high(qc);
    g_PdVoltage = low(pd);
    g_PdCurrent = high(pd);

    RaiseTickFlags(kHidTelemetryCascade, ++telemetryCalls_);
    KeepRunCountersAndClock();
    WakeScreen();
    return true;
}
