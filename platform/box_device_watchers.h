#pragma once

#include "platform/device_events.h"
#include "platform/device_watcher.h"
#include "platform/hidraw_watcher.h"

namespace platform {

// Every change a window follows the box by: USB devices through libusb, and hidraw nodes
// through udev. A HID box opens only once its hidraw node is there and readable, which can be
// after libusb reports the USB device; the node's own arrival is the event to connect on.
// Both report to one sink, each from its own thread.
class BoxDeviceWatchers {
public:
    explicit BoxDeviceWatchers(DeviceEventSink& sink) : usb_(sink), hidraw_(sink) {}

    // A watcher that cannot start (no USB, no udev) sends nothing; the other still runs.
    void start();
    // The sink is not called after it returns.
    void stop();

private:
    DeviceWatcher usb_;
    HidrawWatcher hidraw_;
};

}  // namespace platform
