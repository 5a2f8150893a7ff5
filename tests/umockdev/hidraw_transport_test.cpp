/*
 * Checks the hidraw transport, and the box's HID channel on top of it, from enumeration to
 * programming a page of flash. Each test builds a bench with an emulated HID interface and no bulk
 * device, then talks to /dev/hidraw0 through the transport. Results are checked at both ends: what
 * the calls return, and which commands, data and requests the emulated side recorded. The boot
 * loader fixture differs from the base one just in the mode the box starts in.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "link/hidraw_transport.h"
#include "link/internal/hidraw_connection.h"
#include "link/kestrin_box.h"
#include "tests/umockdev/emulated_bench.h"

namespace {

using emulated::EmulatedBench;

sim::SimBoxConfig NoBulkDevice() { return EmulatedBench::Box(sim::BusState::Absent); }

std::vector<std::uint8_t> Image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    // Gives 1, 14, 27 and so on, wrapping at 256: byte 20 is 261, stored as 5. As 13 is odd, the
    // pattern repeats after 256 bytes, so data shifted by less than that does not compare equal.
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 13 + 1);
    return v;
}

// The production hidraw transport and the box's HID channel over it, against the box's HID
// interface emulated at the kernel's hidraw interface.
class HidrawTransportTest : public ::testing::Test {
protected:
    explicit HidrawTransportTest(std::uint8_t mode = box_mode::kApplication)
        : bench(NoBulkDevice(), EmulatedBench::Hid(mode)) {}

    void SetUp() override { ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper"; }

    EmulatedBench bench;
    HidrawTransport hid;
    // Declared before noBulk, which takes the clock in its constructor.
    sim::SimClock clock;
    // KestrinBox needs a bulk side as well; this one has its device absent, leaving HID as the way
    // to the box.
    sim::SimBox noBulk{clock, NoBulkDevice()};
};

class HidrawTransportInBootLoader : public HidrawTransportTest {
protected:
    HidrawTransportInBootLoader() : HidrawTransportTest(box_mode::kBootLoader) {}
};

TEST_F(HidrawTransportTest, FindsTheBoxInterfaceAndOpensItWithItsReportLengths) {
    const std::vector<HidInterfaceInfo> interfaces = hid.enumerate();
    ASSERT_EQ(interfaces.size(), 1u);
    EXPECT_EQ(interfaces[0].path, "/dev/hidraw0");
    EXPECT_EQ(interfaces[0].vendorId, hid_usb::kVendorId);
    EXPECT_EQ(interfaces[0].productId, hid_usb::kFamilyProduct);
    const std::unique_ptr<HidConnection> connection = hid.open(interfaces[0].path);
    ASSERT_TRUE(connection);
    const HidReportLengths lengths = connection->reportLengths();
    EXPECT_EQ(lengths.input, 64);
    EXPECT_EQ(lengths.output, 64);
    EXPECT_EQ(lengths.feature, 0);
    std::uint8_t report[64] = {};
    EXPECT_EQ(connection->read(report, sizeof report, 30), 0) << "nothing was asked";
    // A path with no node behind it gives a null connection.
    EXPECT_EQ(hid.open("/dev/hidraw7"), nullptr);
}

// Holds the time-out of the latest poll() call. The test sets it back to -1, a value no case uses,
// so a call that skips poll() cannot pass on the previous case's number.
std::atomic<int> g_lastPollMs{-1};

int RecordingPoll(pollfd* fds, nfds_t count, int timeoutMs) {
    g_lastPollMs = timeoutMs;
    return ::poll(fds, count, timeoutMs);
}

// Every wait is handed to poll() in the milliseconds it was asked in, so a read that would
// wait seconds instead fails here at once.
TEST_F(HidrawTransportTest, EachWaitGoesToPollInItsOwnMilliseconds) {
    SetHidrawPoll(&RecordingPoll);
    const std::unique_ptr<HidConnection> connection = hid.open(hid.enumerate().at(0).path);
    ASSERT_TRUE(connection);
    std::uint8_t report[64] = {hid_report::kReportId};
    // The reads come before the write, so nothing the write might bring back can be waiting when
    // they expect 0. The time-outs differ, so each recorded value belongs to one case.
    const struct {
        const char* name;
        bool read;
        int timeoutMs;
    } cases[] = {{"read", true, 30}, {"read at once", true, 0}, {"write", false, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_lastPollMs = -1;
        if (c.read) {
            EXPECT_EQ(connection->read(report, sizeof report, c.timeoutMs), 0) << "nothing was asked";
        } else {
            EXPECT_EQ(connection->write(report, sizeof report, c.timeoutMs), 64);
        }
        EXPECT_EQ(g_lastPollMs, c.timeoutMs);
    }
    SetHidrawPoll(nullptr);
}

TEST_F(HidrawTransportTest, HelloAndTheBoxInformationGoThroughHidraw) {
    KestrinBox box(noBulk, hid);
    ASSERT_GE(box.HidConnect(), 0);
    EXPECT_TRUE(box.HidGetBoxInfo());
    EXPECT_EQ(box.BoxType(), 0x113u);
    EXPECT_EQ(box.HidMode(), box_mode::kApplication);
    EXPECT_EQ(bench.hid().commands().front(), "hello");
    box.HidClose();
    // These are the names the emulated node records as requests reach it, showing that the
    // exchange went through reads, writes and ioctls on the node.
    for (const char* call : {"read", "write", "HIDIOCGRDESCSIZE"}) EXPECT_TRUE(bench.hidRequestsSeen().count(call)) << call;
}

TEST_F(HidrawTransportInBootLoader, OnePageIsErasedLoadedAndProgrammed) {
    KestrinBox box(noBulk, hid);
    ASSERT_GE(box.HidConnect(), 0);
    ASSERT_TRUE(box.HidGetBoxInfo());
    const std::vector<std::uint8_t> data = Image(2048);
    ASSERT_EQ(box.HidIapProgram(0x08004000, data.data(), 2048), 0);
    // The whole sequence is compared, so an extra, missing or reordered command fails the test;
    // erase, load and program must each name the same address and length.
    EXPECT_EQ(bench.hid().commands(),
              (std::vector<std::string>{"hello", "hello", "unlock", "erase 0x8004000 2048", "loadcode 0x8004000 2048",
                                        "program 0x8004000 2048", "quit"}));
    // Each data report carries 32 bytes of the image, so 2048 bytes take 64 reports.
    EXPECT_EQ(bench.hid().dataReports(), 2048u / 32);
    const auto flash = bench.hid().flash();
    // Flash is looked up by page address; the page must exist before at() reads it, and its
    // content must equal the whole image.
    ASSERT_EQ(flash.count(0x08004000), 1u);
    EXPECT_EQ(flash.at(0x08004000), data);
    box.HidClose();
}

}  // namespace
