#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

#include "link/box_records.h"

namespace sim {

// The 6240 power supply behind the box: its settings record and readings that move with
// simulated time, and key presses played from a script, each reported once.
class SimInstrument {
public:
    SimInstrument();

    std::array<std::uint8_t, state_record::kSize> stateRecord() const;
    // Consumes a scripted key that is due by nowMs.
    std::array<std::uint8_t, telemetry_record::kSize> telemetryRecord(std::uint64_t nowMs);

    // Pins a field of a record to a value (width 1, 2 or 4 bytes) over what the instrument shows.
    void setStateField(std::size_t offset, int width, std::uint32_t value);
    void setTelemetryField(std::size_t offset, int width, std::uint32_t value);
    void scriptKey(std::uint64_t atMs, std::uint16_t code);

private:
    mutable std::mutex mutex_;
    std::array<std::uint8_t, state_record::kSize> state_{};
    std::map<std::size_t, std::pair<int, std::uint32_t>> pinnedTelemetry_;
    std::multimap<std::uint64_t, std::uint16_t> keys_;
};

}  // namespace sim
