#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/device_events.h"

namespace platform {

// One device of a bus listing; bus and address tell a replugged device from the one before.
struct UsbDeviceEntry {
    std::uint8_t bus = 0;
    std::uint8_t address = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;

    friend auto operator<=>(const UsbDeviceEntry&, const UsbDeviceEntry&) = default;
};

// The devices that left (first) and arrived between two listings, in a fixed order.
std::vector<DeviceEvent> DiffDeviceLists(std::vector<UsbDeviceEntry> before, std::vector<UsbDeviceEntry> after);

// Lists the devices every period on its own thread and hands each change to the sink.
class DeviceListPoller {
public:
    using Source = std::function<std::vector<UsbDeviceEntry>()>;

    DeviceListPoller(DeviceEventSink& sink, Source source, std::chrono::milliseconds period);
    ~DeviceListPoller();
    DeviceListPoller(const DeviceListPoller&) = delete;
    DeviceListPoller& operator=(const DeviceListPoller&) = delete;

    // Takes the first listing before it returns: later changes are all reported.
    void start();
    // Joins the thread; the source and the sink are not called after it returns.
    void stop();

private:
    void run(std::vector<UsbDeviceEntry> last);

    DeviceEventSink& sink_;
    Source source_;
    std::chrono::milliseconds period_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
