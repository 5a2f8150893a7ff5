/*
 * Finds device changes by comparing each listing with the one before. start() takes the baseline
 * on the caller's thread and hands it to run(), which keeps it as a local; the mutex guards just
 * the stop flag.
 */
#include "platform/device_list_poller.h"

#include <algorithm>
#include <iterator>

namespace platform {

std::vector<DeviceEvent> DiffDeviceLists(std::vector<UsbDeviceEntry> before, std::vector<UsbDeviceEntry> after) {
    // set_difference needs both lists in the same order. Bus and address take part in the
    // comparison, so a device that moves from address 5 to 6 gives a departure and an arrival.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<UsbDeviceEntry> left;
    std::vector<UsbDeviceEntry> arrived;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(left));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(arrived));

    std::vector<DeviceEvent> events;
    events.reserve(left.size() + arrived.size());
    for (const UsbDeviceEntry& d : left) events.push_back(DeviceEvent{false, d.vendorId, d.productId});
    for (const UsbDeviceEntry& d : arrived) events.push_back(DeviceEvent{true, d.vendorId, d.productId});
    return events;
}

DeviceListPoller::DeviceListPoller(DeviceEventSink& sink, Source source, std::chrono::milliseconds period)
    : sink_(sink), source_(std::move(source)), period_(period) {}

DeviceListPoller::~DeviceListPoller() { stop(); }

void DeviceListPoller::start() {
    if (thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    // source_() is evaluated here, before the thread exists, which makes the baseline complete
    // when start() returns.
    thread_ = std::thread(&DeviceListPoller::run, this, source_());
}

void DeviceListPoller::stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DeviceListPoller::run(std::vector<UsbDeviceEntry> last) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting, so a stop set early is not lost; a timeout yields
    // false and runs one round.
    while (!wake_.wait_for(lock, period_, [this] { return stopping_; })) {
        // Released during the listing and the sink calls, so stop() can set the flag meanwhile;
        // its join still waits for the round to finish.
        lock.unlock();
        std::vector<UsbDeviceEntry> now = source_();
        for (const DeviceEvent& event : DiffDeviceLists(last, now)) sink_.deviceChanged(event);
        last = std::move(now);
        lock.lock();
    }
}

}  // namespace platform
