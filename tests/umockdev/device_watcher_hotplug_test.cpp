/*
 * Checks that unplugging, replugging and entering the boot loader reach the sink as a departure
 * followed by an arrival, with the right product ids. The fixture shows the box before the watcher
 * starts, and the expected lists hold only the changes made afterwards. Each test waits for its
 * events to arrive from other threads, then stops the watcher before comparing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "platform/device_watcher.h"
#include "tests/umockdev/emulated_bench.h"
#include "tests/umockdev/recording_sink.h"

namespace {

using emulated::EmulatedBench;
using emulated::RecordingSink;
using platform::DeviceEvent;

using box_usb::kApplicationProduct;
using box_usb::kBootLoaderProduct;
using box_usb::kVendorId;

// The device watcher hears the emulated box come and go through libusb's own hotplug path.
class DeviceWatcherHotplug : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        ASSERT_TRUE(watcher.start());
        // Without this check the events could come by some way other than hotplug and the tests
        // would still pass.
        ASSERT_TRUE(watcher.usesHotplug());
    }

    // Members are destroyed in reverse: the watcher goes before the sink it reports to and the bus
    // it watches.
    EmulatedBench bench;
    RecordingSink sink;
    platform::DeviceWatcher watcher{sink};
};

TEST_F(DeviceWatcherHotplug, ThePulledAndReturnedCableIsADepartureAndAnArrival) {
    bench.usb().unplug();
    // The cable returns only once the departure was heard, which keeps the two changes apart.
    ASSERT_TRUE(sink.waitFor(1));
    bench.usb().plugIn();
    ASSERT_TRUE(sink.waitFor(2));
    watcher.stop();
    EXPECT_EQ(sink.events(),
              (std::vector<DeviceEvent>{{false, kVendorId, kApplicationProduct}, {true, kVendorId, kApplicationProduct}}));
}

TEST_F(DeviceWatcherHotplug, EnteringTheBootLoaderShowsTheBoxLeavingAndReturningUnderItsOtherId) {
    LibusbBulkTransport usb;
    sim::SimClock clock;
    sim::SimHidBox noHid(clock, EmulatedBench::NoHid());
    KestrinBox box(usb, noHid);
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysEnterIap(), 0);
    // Nothing is plugged by hand here: the simulated box leaves after its delay and comes back by
    // itself, which makes two events.
    ASSERT_TRUE(sink.waitFor(2));
    box.OpenBulkLink(false);
    watcher.stop();
    EXPECT_EQ(sink.events(),
              (std::vector<DeviceEvent>{{false, kVendorId, kApplicationProduct}, {true, kVendorId, kBootLoaderProduct}}));
}

}  // namespace
