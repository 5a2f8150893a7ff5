/*
 * Builds the two byte records of a simulated power supply. The settings record is stored state,
 * filled by the constructor and patched by setStateField. Each telemetry record is computed afresh
 * from the caller's time, the stored set voltage, the pinned fields and the scripted keys. One
 * mutex guards all of these.
 */
#include "sim/sim_instrument.h"

#include "base/byte_order.h"

namespace sim {
namespace {

// A width other than 1 or 2 writes four bytes. Nothing checks the range, so offset plus width must
// stay inside the record.
void writeField(std::uint8_t* p, int width, std::uint32_t value) {
    if (width == 1) WriteU8(p, static_cast<std::uint8_t>(value));
    else if (width == 2) WriteU16Le(p, static_cast<std::uint16_t>(value));
    else WriteU32Le(p, value);
}

constexpr std::uint16_t kDefaultSetVoltage = 5000;  // mV
constexpr std::uint16_t kDefaultSetCurrent = 1000;  // mA

}  // namespace

SimInstrument::SimInstrument() {
    namespace s = state_record;
    state_[s::kLanguage] = 0;
    state_[s::kBeepOn] = 1;
    WriteU16Le(&state_[s::kSetVoltage], kDefaultSetVoltage);
    WriteU16Le(&state_[s::kSetCurrent], kDefaultSetCurrent);
    WriteU16Le(&state_[s::kProtectVoltage], 6000);
    WriteU16Le(&state_[s::kOutputOn], 1);
    for (std::size_t i = 0; i < 4; ++i) {
        WriteU16Le(&state_[s::kMemoryVolt + i * s::kMemorySlot], static_cast<std::uint16_t>(3300 + 1700 * i));
        WriteU16Le(&state_[s::kMemoryCurr + i * s::kMemorySlot], static_cast<std::uint16_t>(500 * (i + 1)));
    }
}

std::array<std::uint8_t, state_record::kSize> SimInstrument::stateRecord() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::array<std::uint8_t, telemetry_record::kSize> SimInstrument::telemetryRecord(std::uint64_t nowMs) {
    namespace t = telemetry_record;
    std::lock_guard lock(mutex_);
    std::array<std::uint8_t, t::kSize> r{};
    const std::uint32_t seconds = static_cast<std::uint32_t>(nowMs / 1000);
    // A load that breathes: the current rises and falls by 10 % over 10 s.
    const std::uint32_t phase = static_cast<std::uint32_t>(nowMs % 10000);
    const std::uint32_t swing = phase < 5000 ? phase : 10000 - phase;
    const std::uint16_t voltage = ReadU16Le(&state_[state_record::kSetVoltage]);
    // At nowMs 2500 the swing is 2500, so the current is 5500 (550 mA), and at 5000 mV the power
    // is 5000 * 5500 / 10000 = 2750 mW.
    const std::uint32_t current = 5000 + swing / 5;  // 0.1 mA
    const std::uint32_t power = voltage * current / 10000;  // mW
    WriteU16Le(&r[t::kMeasVoltage], voltage);
    WriteU32Le(&r[t::kMeasCurrent], current);
    WriteU32Le(&r[t::kMeasPower], power);
    WriteU32Le(&r[t::kMainTotals], seconds);
    WriteU32Le(&r[t::kMainTotals + 4], seconds * (current / 10));
    WriteU32Le(&r[t::kMainTotals + 8], seconds * power);
    // Pins replace finished values only: a pinned voltage leaves the power as computed. A due key
    // is written later and so wins over a pin on the key code.
    for (const auto& [offset, field] : pinnedTelemetry_) writeField(&r[offset], field.first, field.second);
    const auto due = keys_.begin();
    // At most one key leaves per record, the earliest; keys of equal time keep their scripted
    // order.
    if (due != keys_.end() && due->first <= nowMs) {
        WriteU16Le(&r[t::kKeyCode], due->second);
        keys_.erase(due);
    }
    return r;
}

void SimInstrument::setStateField(std::size_t offset, int width, std::uint32_t value) {
    std::lock_guard lock(mutex_);
    writeField(&state_[offset], width, value);
}

void SimInstrument::setTelemetryField(std::size_t offset, int width, std::uint32_t value) {
    std::lock_guard lock(mutex_);
    pinnedTelemetry_[offset] = {width, value};
}

void SimInstrument::scriptKey(std::uint64_t atMs, std::uint16_t code) {
    std::lock_guard lock(mutex_);
    keys_.emplace(atMs, code);
}

}  // namespace sim
