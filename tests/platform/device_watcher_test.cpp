#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/device_list_poller.h"
#include "platform/device_watcher.h"

namespace {

using platform::DeviceEvent;
using platform::UsbDeviceEntry;
using List = std::vector<UsbDeviceEntry>;

const UsbDeviceEntry kBox{1, 5, 0x03F7, 0x1120};
const UsbDeviceEntry kBoxReturned{1, 6, 0x03F7, 0x1120};  // same box, new address
const UsbDeviceEntry kBootLoader{1, 7, 0x03F7, 0x1213};
const UsbDeviceEntry kMouse{2, 3, 0x046D, 0xC077};

TEST(DiffDeviceLists, ReportsLeftThenArrived) {
    struct Case {
        const char* name;
        List before;
        List after;
        std::vector<DeviceEvent> events;
    };
    const Case cases[] = {
        {"nothing changed", {kMouse, kBox}, {kBox, kMouse}, {}},
        {"arrival", {kMouse}, {kMouse, kBox}, {{true, 0x03F7, 0x1120}}},
        {"departure", {kBox, kMouse}, {kMouse}, {{false, 0x03F7, 0x1120}}},
        {"back in its boot loader", {kBox}, {kBootLoader}, {{false, 0x03F7, 0x1120}, {true, 0x03F7, 0x1213}}},
        {"replugged between two polls", {kBox}, {kBoxReturned}, {{false, 0x03F7, 0x1120}, {true, 0x03F7, 0x1120}}},
        {"all gone", {kBox, kMouse}, {}, {{false, 0x03F7, 0x1120}, {false, 0x046D, 0xC077}}},
        {"second identical entry", {kBox}, {kBox, kBox}, {{true, 0x03F7, 0x1120}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DiffDeviceLists(c.before, c.after), c.events) << c.name;
    }
}

// Hands out scripted listings, then repeats the last; records what the sink receives.
class ScriptedBus : public platform::DeviceEventSink {
public:
    explicit ScriptedBus(std::vector<List> listings) : listings_(std::move(listings)) {}

    // Every listing from now on.
    void listFromNow(List list) {
        std::lock_guard lock(mutex_);
        listings_ = {std::move(list)};
    }
    List next() {
        std::lock_guard lock(mutex_);
        const List& list = listings_[std::min(calls_, listings_.size() - 1)];
        ++calls_;
        return list;
    }
    void deviceChanged(const DeviceEvent& event) override {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        changed_.notify_all();
    }
    // Guarded so that a fault cannot hang the suite; the test asserts the events, not time.
    std::vector<DeviceEvent> waitForEvents(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [&] { return events_.size() >= count; });
        return events_;
    }
    std::size_t calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<List> listings_;
    std::size_t calls_ = 0;
    std::vector<DeviceEvent> events_;
};

TEST(DeviceListPoller, ReportsEachChangeAfterTheFirstListing) {
    ScriptedBus bus({{kMouse, kBox}, {kMouse, kBox}, {kMouse}, {kMouse}, {kMouse, kBootLoader}});
    platform::DeviceListPoller poller(bus, [&bus] { return bus.next(); }, std::chrono::milliseconds(1));
    poller.start();
    const std::vector<DeviceEvent> events = bus.waitForEvents(2);
    poller.stop();
    EXPECT_EQ(events, (std::vector<DeviceEvent>{{false, 0x03F7, 0x1120}, {true, 0x03F7, 0x1213}}));

    const std::size_t callsAtStop = bus.calls();
    poller.stop();
    EXPECT_EQ(bus.calls(), callsAtStop) << "stopped means no more listings";
}

// The box leaves and a mouse arrives while the poller is stopped: the restart lists them as
// its new baseline, so the first change it reports is the boot loader arriving after it.
TEST(DeviceListPoller, RestartsWithAFreshBaseline) {
    ScriptedBus bus({{kBox}});
    platform::DeviceListPoller poller(bus, [&bus] { return bus.next(); }, std::chrono::milliseconds(1));
    poller.start();
    poller.start();
    poller.stop();
    bus.listFromNow({kMouse});
    poller.start();
    bus.listFromNow({kMouse, kBootLoader});
    const std::vector<DeviceEvent> events = bus.waitForEvents(1);
    poller.stop();
    EXPECT_EQ(events, (std::vector<DeviceEvent>{{true, 0x03F7, 0x1213}}));
}

class NullSink : public platform::DeviceEventSink {
public:
    void deviceChanged(const DeviceEvent&) override {}
};

// Whether or not this machine has USB or hotplug, starting and stopping joins cleanly.
TEST(DeviceWatcher, StartsAndStopsRepeatedly) {
    NullSink sink;
    platform::DeviceWatcher watcher(sink);
    for (int round = 0; round < 3; ++round) {
        const bool started = watcher.start();
        EXPECT_EQ(watcher.start(), started);
        watcher.stop();
        EXPECT_FALSE(watcher.usesHotplug());
    }
    watcher.stop();
}

}  // namespace
