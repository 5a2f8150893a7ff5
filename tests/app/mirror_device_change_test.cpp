/*
 * Feeds device changes to one simulated box: a removal, an arrival too early, one whose reply
 * fails and a good one. Each change has two halves: FollowBoxDeviceChange opens or closes the link
 * and returns the outcome, and ApplyBoxLinkChange turns that outcome into the global stop flag and
 * a message, empty when there is nothing to tell.
 */
#include "app/mirror_device_change.h"

#include <gtest/gtest.h>

#include <memory>

#include "lcd/display_ports.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"

namespace {

// Both ids have to match: 0x5780 and 0x5785 pass under 0x2E3C, while 0x0001 there and 0x5780 under
// 0x2E3D are refused.
TEST(MirrorDeviceChange, OnlyTheBoxsOwnDevicesCount) {
    EXPECT_TRUE(IsBoxDeviceChange({true, 0x2E3C, 0x5780}));
    EXPECT_TRUE(IsBoxDeviceChange({false, 0x2E3C, 0x5785}));
    EXPECT_FALSE(IsBoxDeviceChange({true, 0x2E3C, 0x0001}));
    EXPECT_FALSE(IsBoxDeviceChange({true, 0x2E3D, 0x5780}));
}

TEST(MirrorDeviceChange, RemovalRaisesTheStopFlagAndAReadableArrivalClearsIt) {
    sim::SimClock clock;
    sim::SimSleeper sleeper(clock);
    sim::SimBox usb(clock);
    sim::SimHidBox hid(clock, box_testing::SimulatedBox::absentHid());
    KestrinBox box(usb, hid);
    const auto handle = [&](bool arrived) { return ApplyBoxLinkChange(FollowBoxDeviceChange(box, arrived)); };
    g_LcdPort6240.stopFlag = 0;
    ASSERT_TRUE(box.OpenBulkLink(true));

    usb.unplug();
    EXPECT_EQ(FollowBoxDeviceChange(box, false), BoxLinkChange::Closed);
    EXPECT_FALSE(box.IsBulkOpen());
    EXPECT_EQ(g_LcdPort6240.stopFlag, 0) << "the worker's half leaves the flag to the UI thread";
    EXPECT_EQ(ApplyBoxLinkChange(BoxLinkChange::Closed), "");
    EXPECT_EQ(g_LcdPort6240.stopFlag, 1);

    EXPECT_EQ(FollowBoxDeviceChange(box, true), BoxLinkChange::NotOpened) << "a box not back yet";
    EXPECT_EQ(ApplyBoxLinkChange(BoxLinkChange::NotOpened), "");
    EXPECT_EQ(g_LcdPort6240.stopFlag, 1);

    usb.plugIn();
    // The fault spoils the info request of the next arrival and is then spent, so the second
    // handle(true) succeeds without another replug.
    usb.inject({sim::Fault::Err, kTagSys, sys_command::kInfo});
    EXPECT_EQ(handle(true), "Link to powersuply failed!");
    EXPECT_EQ(g_LcdPort6240.stopFlag, 1) << "the stop flag stays raised";

    EXPECT_EQ(handle(true), "");
    EXPECT_TRUE(box.IsBulkReady());
    EXPECT_EQ(g_LcdPort6240.stopFlag, 0);
}

}  // namespace
