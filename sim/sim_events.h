#pragma once

#include <cstdint>

namespace sim {

// A device arriving or leaving, as the device watcher would report it.
struct DeviceEvent {
    bool arrived = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    bool operator==(const DeviceEvent&) const = default;
};

}  // namespace sim
