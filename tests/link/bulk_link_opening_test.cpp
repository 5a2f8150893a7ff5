/*
 * Opens the bulk link to a simulated box that has just been plugged in and refuses a set number of
 * attempts. The retrying call makes up to five tries and gives up at once on an error that waiting
 * will not cure; the single call tries once. Both report refused access through a shared notice,
 * which speaks only once.
 */
#include "link/bulk_link_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using sim::Fault;

// The box unplugged, then plugged in again with its opens or claims refused `refusals` times.
struct Arrival : box_testing::SimulatedBox {
    Arrival() { usb.unplug(); }
    void arrive(int code, int refusals) {
        // The fault is set before the box is plugged in, so the very first try already meets it.
        usb.inject({.fault = Fault::RefusedAfterArrival, .refusals = refusals, .code = code});
        usb.plugIn();
    }

    testing_support::RecordingSleeper sleeper;
    // Declared before the notice, whose callback writes here, so it is destroyed after it.
    std::vector<std::string> lines;
    UsbAccessNotice notice{[this](const std::string& line) { lines.push_back(line); }};
};

TEST(BulkLinkAfterArrival, TriesAgainWhileTheBoxRefusesAsAJustArrivedOneDoes) {
    const struct {
        const char* name;
        int code;
        int refusals;
        bool opens;
        std::size_t sleeps;  // between the tries, 80 ms each
        std::size_t lines;
    } cases[] = {
        {"access granted late", usb_result::kAccess, 1, true, 1, 0},
        {"not yet listed", usb_result::kNotFound, 1, true, 1, 0},
        {"still claimed", usb_result::kBusy, 1, true, 1, 0},
        {"opened on the last try", usb_result::kBusy, 4, true, 4, 0},
        {"still claimed after the last try", usb_result::kBusy, 5, false, 4, 0},
        {"access never granted", usb_result::kAccess, 5, false, 4, 1},
        {"an error that does not pass", usb_result::kIo, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrival a;
        a.arrive(c.code, c.refusals);
        EXPECT_EQ(OpenBulkLinkAfterArrival(*a.box, a.notice), c.opens);
        EXPECT_EQ(a.box->IsBulkOpen(), c.opens);
        EXPECT_EQ(a.box->LastOpenError(), c.opens ? 0 : c.code);
        // Each retry waits 80 ms for udev to settle the new device.
        EXPECT_EQ(a.sleeper.sleeps(), std::vector<std::uint32_t>(c.sleeps, 80));
        EXPECT_EQ(a.lines.size(), c.lines);
    }
}

TEST(BulkLinkAfterArrival, TellsARefusedAccessOnceWithTheRuleAndTheSetupScript) {
    Arrival a;
    // The three calls below make 5 + 5 + 1 = 11 tries, so 1000 refusals never run out.
    a.arrive(usb_result::kAccess, 1000);
    EXPECT_FALSE(OpenBulkLinkAfterArrival(*a.box, a.notice));
    EXPECT_FALSE(OpenBulkLinkAfterArrival(*a.box, a.notice));
    EXPECT_FALSE(OpenBulkLinkOnce(*a.box, a.notice));
    ASSERT_EQ(a.lines.size(), 1u);
    EXPECT_NE(a.lines[0].find("res/udev/70-rvt-box.rules"), std::string::npos);
    EXPECT_NE(a.lines[0].find("scripts/setup"), std::string::npos);
    EXPECT_EQ(a.lines[0].find('\n'), std::string::npos) << "one line";
}

TEST(BulkLinkOnce, TriesOnceAndTellsARefusedAccess) {
    Arrival a;
    a.arrive(usb_result::kAccess, 1);
    EXPECT_FALSE(OpenBulkLinkOnce(*a.box, a.notice));
    EXPECT_TRUE(a.sleeper.sleeps().empty());
    EXPECT_EQ(a.lines.size(), 1u);
    // The single refusal is spent, so the same call now succeeds.
    EXPECT_TRUE(OpenBulkLinkOnce(*a.box, a.notice));
}

}  // namespace
