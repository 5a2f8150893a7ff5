#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/device_events.h"
#include "platform/device_list_poller.h"

struct libusb_context;

namespace platform {

// USB arrivals and departures: libusb hotplug on an event thread, or, where libusb has no
// hotplug, a poll of the device list. Events reach the sink on that thread.
class DeviceWatcher {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{500};

    explicit DeviceWatcher(DeviceEventSink& sink);
    ~DeviceWatcher();
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // False when libusb cannot start (no USB, as in a container): no events come then.
    bool start();
    // Joins the thread; the sink is not called after it returns.
    void stop();

    bool usesHotplug() const { return hotplugHandle_ != 0; }

private:
    void handleEvents();

    DeviceEventSink& sink_;
    libusb_context* context_ = nullptr;
    int hotplugHandle_ = 0;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::unique_ptr<DeviceListPoller> poller_;
};

}  // namespace platform
