#pragma once

#include <cstdint>

namespace platform {

// One USB device, or one hidraw node, arriving or leaving, as a device watcher records it.
struct DeviceEvent {
    bool arrived = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // A hidraw node's change: the identity is that of the HID device the node belongs to.
    bool hidraw = false;

    friend bool operator==(const DeviceEvent&, const DeviceEvent&) = default;
};

// Receives the watcher's events on the watcher's own thread; must not block.
class DeviceEventSink {
public:
    virtual ~DeviceEventSink() = default;
    virtual void deviceChanged(const DeviceEvent& event) = 0;
};

}  // namespace platform
