#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <thread>

#include "platform/device_events.h"

struct udev;
struct udev_monitor;
struct udev_device;

namespace platform {

// hidraw nodes arriving and leaving, from a udev monitor on its own thread. Each event
// carries the identity of the HID device the node belongs to; a departure carries the
// identity seen at arrival, since the node's parents are gone by then. Events reach the sink
// on that thread.
class HidrawWatcher {
public:
    explicit HidrawWatcher(DeviceEventSink& sink);
    ~HidrawWatcher();
    HidrawWatcher(const HidrawWatcher&) = delete;
    HidrawWatcher& operator=(const HidrawWatcher&) = delete;

    // False when udev cannot be reached: no events come then. Nodes present now are not
    // reported; later changes all are.
    bool start();
    // Joins the thread; the sink is not called after it returns.
    void stop();

private:
    struct Identity {
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
    };

    void run();
    void handle(udev_device* device);

    DeviceEventSink& sink_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int wake_ = -1;  // an eventfd that stop() signals
    std::thread thread_;
    std::map<std::string, Identity> present_;  // by sysfs path; the thread's own after start
};

}  // namespace platform
