/*
 * Runs CHIDDevice against a fake HID transport held in memory and checks its status codes, its
 * outputs and what reaches the device. A call goes from the test through CHIDDevice to a
 * FakeConnection, which reads and changes the FakeDevice that the test also holds, so both ends of
 * each transfer can be checked. Tests add devices to the transport and preset their answers, then
 * open one by its index and make the calls under test. Several tests repeat this over a table with
 * a fresh transport per case, so no state carries over. The last test puts a reader and a writer
 * on separate threads, which is why the fake locks its queues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "link/chid_device.h"

namespace {

using Report = std::vector<std::uint8_t>;

// One device behind the fake transport. A written report is queued as input when loopback
// is set, so a reader on another thread can wait for it.
struct FakeDevice {
    HidInterfaceInfo info;
    // Input, output and feature length, in that order. With 64 for output, a 65-byte write is
    // refused and a 3-byte one is padded.
    HidReportLengths lengths{64, 64, 9};
    std::wstring serial;
    bool opens = true;
    bool loopback = false;
    int readResult = 0;  // what a read of an empty queue gives: 0 time-out, or a hid_io failure
    int writeResult = 0;  // 0: every write is taken; else what a write gives
    int longestReadMs = 0;  // the longest time-out a read was given
    int lastWriteMs = -1;  // the time-out the last write was given

    // Taken by the connection's transfer calls. Tests set and read the fields without it, so they
    // must do that while no other thread uses the device.
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Report> input;
    std::vector<Report> written;
    // The feature buffer as the connection received it, saved before getFeature overwrites it, so
    // a test can see what CHIDDevice passed down.
    Report featureSeen;
};

// Keeps no state of its own: everything lands in the FakeDevice, which must outlive the connection
// and can still be inspected after a close.
class FakeConnection final : public HidConnection {
public:
    explicit FakeConnection(FakeDevice& device) : device_(device) {}

    int read(std::uint8_t* buffer, std::size_t length, int timeoutMs) override {
        // The wait below releases this lock, so a write from another thread can get in and queue
        // the report being waited for.
        std::unique_lock lock(device_.mutex);
        // Noted before the wait, so a read that times out leaves its mark too. It is a maximum and
        // never goes down again.
        device_.longestReadMs = std::max(device_.longestReadMs, timeoutMs);
        // Checked before waiting and after each wake-up: a report already queued is returned at
        // once, and a spurious wake-up does not end the wait.
        const auto ready = [this] { return !device_.input.empty(); };
        // Only a loopback device waits; the others answer at once.
        const bool got = device_.loopback ? device_.arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)
                                          : ready();
        if (!got) return device_.readResult;
        const Report report = device_.input.front();
        device_.input.pop_front();
        // One call takes one report. If the buffer is shorter, the rest of the report is lost,
        // since it has already left the queue.
        const std::size_t n = std::min(length, report.size());
        std::copy_n(report.begin(), n, buffer);
        return static_cast<int>(n);
    }
    int write(const std::uint8_t* report, std::size_t length, int timeoutMs) override {
        std::lock_guard lock(device_.mutex);
        device_.lastWriteMs = timeoutMs;
        // Returns before anything is recorded, so a failed write adds to neither written nor
        // input. A positive value such as 10 plays a write that took part of the report.
        if (device_.writeResult != 0) return device_.writeResult;
        device_.written.emplace_back(report, report + length);
        if (device_.loopback) {
            device_.input.emplace_back(report, report + length);
            device_.arrived.notify_all();
        }
        return static_cast<int>(length);
    }
    int getFeature(std::uint8_t* buffer, std::size_t length) override {
        std::lock_guard lock(device_.mutex);
        device_.featureSeen.assign(buffer, buffer + length);
        // Byte 0, the report id, is left as it came. The length must be at least 1, because length
        // - 1 would wrap round at 0.
        std::fill_n(buffer + 1, length - 1, std::uint8_t{0xAB});
        return static_cast<int>(length);
    }
    int setFeature(const std::uint8_t* report, std::size_t length) override {
        std::lock_guard lock(device_.mutex);
        device_.featureSeen.assign(report, report + length);
        return static_cast<int>(length);
    }
    HidReportLengths reportLengths() const override { return device_.lengths; }
    std::wstring serialNumber() override { return device_.serial; }

private:
    FakeDevice& device_;
};

class FakeTransport final : public HidTransport {
public:
    FakeDevice& add(std::uint16_t vendorId, std::uint16_t productId) {
        FakeDevice& d = devices_.emplace_back();
        // The path number is the order of adding: the size is already 1 for the first device,
        // which makes it /dev/hidraw0.
        d.info = HidInterfaceInfo{"/dev/hidraw" + std::to_string(devices_.size() - 1), vendorId, productId};
        return d;
    }
    // Lists devices that refuse to open as well, so the caller learns of a refusal only by trying
    // open.
    std::vector<HidInterfaceInfo> enumerate() override {
        std::vector<HidInterfaceInfo> list;
        for (const FakeDevice& d : devices_) list.push_back(d.info);
        return list;
    }
    std::unique_ptr<HidConnection> open(const std::string& path) override {
        // Recorded before the lookup, so refused and unknown paths count as attempts too.
        opened.push_back(path);
        for (FakeDevice& d : devices_) {
            if (d.info.path == path) return d.opens ? std::make_unique<FakeConnection>(d) : nullptr;
        }
        return nullptr;
    }
    std::vector<std::string> opened;

private:
    std::deque<FakeDevice> devices_;  // stable addresses for the connections
};

constexpr std::uint16_t kBoxVendor = 0x03F7;
constexpr std::uint16_t kBoxProduct = 0x1120;

// The transport is declared first because the device is built from it; it is also destroyed last,
// after the device.
class CHIDDeviceTest : public ::testing::Test {
protected:
    FakeTransport transport;
    CHIDDevice device{transport};
};

TEST(CHIDDeviceIdentity, AcceptsOnlyTheBoxIdentities) {
    struct Case {
        std::uint16_t vendorId;
        std::uint16_t productId;
        bool accepted;
    };
    // The cases sit on the edges: for 0x03F7 the products 0x1100 to 0x11FF pass and 0x10FF and
    // 0x1200 fail, while 0x1213 passes alone between 0x1212 and 0x1214. The other vendor passes
    // with one product, so the product ranges are not shared.
    const Case cases[] = {
        {0x03F7, 0x1100, true},  {0x03F7, 0x11FF, true},  {0x03F7, 0x1213, true},
        {0x03F7, 0x10FF, false}, {0x03F7, 0x1200, false}, {0x03F7, 0x1212, false},
        {0x03F7, 0x1214, false}, {0x03F7, 0x2111, false}, {0x1F3A, 0xEFA8, true},
        {0x1F3A, 0xEFA9, false}, {0x1F3A, 0x1100, false}, {0x03F8, 0x1100, false},
        {0x0000, 0x0000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CHIDDevice::IsAcceptedIdentity(c.vendorId, c.productId), c.accepted)
            << std::hex << c.vendorId << ":" << c.productId;
    }
}

TEST_F(CHIDDeviceTest, OpenCountsOnlyAcceptedDevicesThatOpen) {
    transport.add(0x046D, 0xC077);
    transport.add(kBoxVendor, 0x1213).opens = false;  // no access: not a candidate
    transport.add(kBoxVendor, kBoxProduct);
    transport.add(0x03F7, 0x1300);
    transport.add(0x1F3A, 0xEFA8);

    EXPECT_EQ(device.CountDevices(), 2);
    // The index counts accepted devices that open, not interfaces. Of the five added, hidraw2 is
    // index 0 and hidraw4 is index 1, hence the identity expected below.
    EXPECT_EQ(device.Open(1, 0), kHidOk);
    EXPECT_EQ(device.VendorId(), 0x1F3A);
    EXPECT_EQ(device.ProductId(), 0xEFA8);
    // Foreign identities are never opened.
    for (const std::string& path : transport.opened) {
        EXPECT_NE(path, "/dev/hidraw0");
        EXPECT_NE(path, "/dev/hidraw3");
    }
}

TEST_F(CHIDDeviceTest, OpenStates) {
    EXPECT_EQ(device.Open(0, 0), kHidNoDevice) << "no interface at all";
    transport.add(kBoxVendor, kBoxProduct);
    EXPECT_EQ(device.Open(1, 0), kHidNoDevice);
    EXPECT_EQ(device.IsOpen(), 0);
    EXPECT_EQ(device.Open(-1, 0), kHidNoDevice);
    EXPECT_EQ(device.Open(0, 512), kHidOk);
    EXPECT_EQ(device.IsOpen(), 1);
    // A second Open is refused without harming the first: the Close that follows still finds an
    // open device.
    EXPECT_EQ(device.Open(0, 0), kHidAlreadyOpen);
    EXPECT_EQ(device.Close(), kHidOk);
    EXPECT_EQ(device.IsOpen(), 0);
    EXPECT_EQ(device.Close(), kHidNotOpen);
}

TEST_F(CHIDDeviceTest, ReportLengthsComeFromTheConnection) {
    transport.add(kBoxVendor, kBoxProduct).lengths = HidReportLengths{513, 512, 0};
    // The starting values differ from the expected ones, so a call that stored nothing would be
    // noticed.
    std::uint16_t in = 1, out = 1, feature = 1, buffers = 0;
    device.GetReportLengths(in, out, feature, buffers);
    EXPECT_EQ((std::vector<int>{in, out, feature, buffers}), (std::vector<int>{0, 0, 0, 32}));

    ASSERT_EQ(device.Open(0, 0), kHidOk);
    device.GetReportLengths(in, out, feature, buffers);
    EXPECT_EQ((std::vector<int>{in, out, feature, buffers}), (std::vector<int>{513, 512, 0, 64}));

    device.Close();
    device.GetReportLengths(in, out, feature, buffers);
    EXPECT_EQ((std::vector<int>{in, out, feature, buffers}), (std::vector<int>{0, 0, 0, 32}));
}

TEST_F(CHIDDeviceTest, ReadChecksLengthAndCountBeforeReading) {
    FakeDevice& box = transport.add(kBoxVendor, kBoxProduct);
    // Reports are waiting, so a refusal below comes from the argument checks and not from an empty
    // queue.
    box.input = {Report(64, 1), Report(64, 2)};
    std::vector<std::uint8_t> buffer(200, 0xEE);
    std::size_t got = 7;
    EXPECT_EQ(device.Read(buffer.data(), buffer.size(), 1, got), kHidBadLength) << "closed: no reports buffered";

    ASSERT_EQ(device.Open(0, 0), kHidOk);
    // Two reports of 64 bytes need 128, and 100 is too few.
    EXPECT_EQ(device.Read(buffer.data(), 100, 2, got), kHidBadLength);
    EXPECT_EQ(device.Read(buffer.data(), buffer.size(), CHIDDevice::kHidrawQueueReports + 1, got), kHidBadLength);
    std::size_t oneLength = 0;
    EXPECT_EQ(device.Read(buffer.data(), buffer.size(), 2, got, {&oneLength, 1}), kHidBadLength)
        << "no room for the second report's length";
    // A refused read leaves everything alone: both reports are still queued, and the count and the
    // buffer keep their starting values.
    EXPECT_EQ(box.input.size(), 2u);
    EXPECT_EQ(got, 7u);
    EXPECT_EQ(buffer[0], 0xEE);
}

TEST_F(CHIDDeviceTest, ReadPlacesEachReportInItsSlot) {
    FakeDevice& box = transport.add(kBoxVendor, kBoxProduct);
    box.input = {Report(64, 1), Report(10, 2)};
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    device.SetTimeouts(100, 100);

    // Two slots of 64 take 128 bytes, which leaves two spare at the end. The second slot starts at
    // 64 whatever the first report's length, and its 10 bytes end at 73.
    std::vector<std::uint8_t> buffer(130, 0xEE);
    std::size_t got = 0;
    std::array<std::size_t, 2> reportBytes{};
    ASSERT_EQ(device.Read(buffer.data(), buffer.size(), 2, got, reportBytes), kHidOk);
    // Counts whole slots, 2 * 64, and not the 74 bytes that arrived; the real lengths are in
    // reportBytes.
    EXPECT_EQ(got, 128u);
    EXPECT_EQ(reportBytes, (std::array<std::size_t, 2>{64, 10})) << "each report's own length";
    EXPECT_EQ(buffer[63], 1);
    EXPECT_EQ(buffer[64], 2);
    EXPECT_EQ(buffer[73], 2);
    EXPECT_EQ(buffer[74], 0) << "a short report ends in zeros";
    EXPECT_EQ(buffer[129], 0) << "the whole buffer is cleared";

    std::uint32_t readMs = 0, writeMs = 0;
    device.GetTimeouts(readMs, writeMs);
    // Read puts its own read time-out in place of the 100 set above and leaves the write time-out
    // as it was.
    EXPECT_EQ(readMs, CHIDDevice::kReadTimeoutMs);
    EXPECT_EQ(writeMs, 100u);
}

TEST_F(CHIDDeviceTest, ReadOutcomes) {
    struct Case {
        int emptyQueueResult;
        int status;
    };
    // A failed read and a device that left give the caller the same status; the difference shows
    // in the calls made afterwards.
    for (const Case c : {Case{0, kHidTimeout}, Case{hid_io::kFailed, kHidFailed}, Case{hid_io::kGone, kHidFailed}}) {
        FakeTransport t;
        FakeDevice& box = t.add(kBoxVendor, kBoxProduct);
        box.readResult = c.emptyQueueResult;
        box.input = {Report(64, 1)};
        CHIDDevice d(t);
        ASSERT_EQ(d.Open(0, 0), kHidOk);
        std::vector<std::uint8_t> buffer(128);
        std::size_t got = 99;
        // The first report arrives, the second never does.
        EXPECT_EQ(d.Read(buffer.data(), buffer.size(), 2, got), c.status);
        EXPECT_EQ(got, 99u) << "bytes read are stored on success only";
    }
}

// The box's reader reads in short steps so that a close is noticed at once; Read keeps its
// three seconds.
TEST_F(CHIDDeviceTest, ReadWithinWaitsNoLongerThanItIsGiven) {
    FakeDevice& d = transport.add(kBoxVendor, kBoxProduct);
    ASSERT_EQ(device.Open(0, 0), 0);
    std::uint8_t buffer[64];
    std::size_t got = 0;
    // The queue is empty and the fake answers 0 at once, so 4 is the time-out status and the test
    // never really waits.
    EXPECT_EQ(device.ReadWithin(buffer, sizeof buffer, 1, got, 50), 4);
    // Must be checked before the longer Read below, because the recorded maximum would then hide
    // the short time-out.
    EXPECT_LE(d.longestReadMs, 50);
    EXPECT_EQ(device.Read(buffer, sizeof buffer, 1, got), 4);
    EXPECT_GT(d.longestReadMs, 50);
    EXPECT_LE(d.longestReadMs, 3000);
}

TEST_F(CHIDDeviceTest, WriteChecksTheOutputLength) {
    FakeDevice& box = transport.add(kBoxVendor, kBoxProduct);
    const Report report(65, 0x5A);
    // A closed device answers kHidNotOpen here, even with a length of 0.
    EXPECT_EQ(device.Write(report.data(), 0), kHidNotOpen);
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    EXPECT_EQ(device.Write(report.data(), 65), kHidBadLength);
    EXPECT_EQ(device.Write(report.data(), 64), kHidOk);
    EXPECT_EQ(device.Write(report.data(), 3), kHidOk);
    // The refused 65-byte write never reached the device, so the two accepted ones are all there
    // is.
    ASSERT_EQ(box.written.size(), 2u);
    EXPECT_EQ(box.written[0], Report(64, 0x5A));
    Report padded(64, 0);
    std::fill_n(padded.begin(), 3, std::uint8_t{0x5A});
    EXPECT_EQ(box.written[1], padded);
}

TEST_F(CHIDDeviceTest, WriteOutcomesAndItsTimeout) {
    struct Case {
        int writeResult;
        int status;
    };
    // The last case is a short write: 10 bytes taken of 64 count as a failure, not as a partial
    // success.
    for (const Case c : {Case{hid_io::kTimedOut, kHidTimeout}, Case{hid_io::kFailed, kHidFailed},
                         Case{hid_io::kGone, kHidFailed}, Case{10, kHidFailed}}) {
        FakeTransport t;
        FakeDevice& box = t.add(kBoxVendor, kBoxProduct);
        box.writeResult = c.writeResult;
        CHIDDevice d(t);
        ASSERT_EQ(d.Open(0, 0), kHidOk);
        // The two time-outs differ, so a write that used the read one would show 3000 below.
        d.SetTimeouts(3000, 100);
        const Report report(64, 4);
        EXPECT_EQ(d.Write(report.data(), report.size()), c.status) << c.writeResult;
        EXPECT_EQ(box.lastWriteMs, 100) << "the write time-out bounds the write";
    }
}

// A device that left makes the handle invalid: nothing reaches it again, and the next
// IsOpen or Close cleans up.
TEST_F(CHIDDeviceTest, ADeviceThatLeftLeavesTheHandleInvalid) {
    enum class Found { ByRead, ByWrite };
    enum class Then { IsOpen, Close };
    for (const Found found : {Found::ByRead, Found::ByWrite}) {
        for (const Then then : {Then::IsOpen, Then::Close}) {
            SCOPED_TRACE(testing::Message() << (found == Found::ByRead ? "read" : "write")
                                            << (then == Then::IsOpen ? " IsOpen" : " Close"));
            FakeTransport t;
            FakeDevice& box = t.add(kBoxVendor, kBoxProduct);
            box.readResult = hid_io::kGone;
            box.writeResult = hid_io::kGone;
            CHIDDevice d(t);
            ASSERT_EQ(d.Open(0, 0), kHidOk);
            std::vector<std::uint8_t> buffer(64);
            std::size_t got = 0;
            // The call that finds the device gone reports kHidFailed; later transfers get
            // kHidNotOpen without reaching the connection.
            if (found == Found::ByRead) EXPECT_EQ(d.ReadWithin(buffer.data(), buffer.size(), 1, got, 0), kHidFailed);
            else EXPECT_EQ(d.Write(buffer.data(), buffer.size()), kHidFailed);

            // A report is queued now, so a read that still got through would succeed and empty the
            // queue.
            box.input = {Report(64, 1)};
            EXPECT_EQ(d.ReadWithin(buffer.data(), buffer.size(), 1, got, 0), kHidNotOpen);
            EXPECT_EQ(d.Write(buffer.data(), buffer.size()), kHidNotOpen);
            EXPECT_FALSE(d.FlushQueue());
            EXPECT_EQ(box.input.size(), 1u) << "nothing is read from the device that left";
            if (then == Then::IsOpen) {
                EXPECT_EQ(d.IsOpen(), 0);
                EXPECT_EQ(d.Close(), kHidNotOpen) << "IsOpen reset the object";
            } else {
                // Close reports the invalid handle once and resets the object. If IsOpen came
                // first, the reset is already done and Close finds nothing open.
                EXPECT_EQ(d.Close(), kHidInvalidHandle);
                EXPECT_EQ(d.IsOpen(), 0);
            }
            std::uint16_t in = 1, out = 1, feature = 1, buffers = 0;
            d.GetReportLengths(in, out, feature, buffers);
            EXPECT_EQ((std::vector<int>{in, out, feature}), (std::vector<int>{0, 0, 0}));
            // The fake answers normally again, which plays the device being plugged back in.
            box.readResult = 0;
            box.writeResult = 0;
            EXPECT_EQ(d.Open(0, 0), kHidOk) << "the device that returns opens again";
        }
    }
}

TEST_F(CHIDDeviceTest, FeatureReportsKeepTheReportId) {
    FakeDevice& box = transport.add(kBoxVendor, kBoxProduct);
    Report feature{3, 9, 9, 9};
    EXPECT_EQ(device.GetFeature(feature.data(), feature.size()), kHidNotOpen);
    EXPECT_EQ(device.SetFeature(feature.data(), feature.size()), kHidNotOpen);
    ASSERT_EQ(device.Open(0, 0), kHidOk);

    EXPECT_EQ(device.GetFeature(feature.data(), feature.size()), kHidOk);
    // The bytes after the id are cleared before the call: 3, 9, 9, 9 goes down as 3, 0, 0, 0, and
    // the device then fills in 0xAB.
    EXPECT_EQ(box.featureSeen, (Report{3, 0, 0, 0}));
    EXPECT_EQ(feature, (Report{3, 0xAB, 0xAB, 0xAB}));
    EXPECT_EQ(device.GetFeature(feature.data(), 0), kHidFailed);

    const Report sent{5, 1, 2};
    EXPECT_EQ(device.SetFeature(sent.data(), sent.size()), kHidOk);
    EXPECT_EQ(box.featureSeen, sent);
}

TEST_F(CHIDDeviceTest, FlushQueueDiscardsBufferedReports) {
    FakeDevice& box = transport.add(kBoxVendor, kBoxProduct);
    EXPECT_FALSE(device.FlushQueue());
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    box.input = {Report(64, 1), Report(64, 2), Report(64, 3)};
    EXPECT_TRUE(device.FlushQueue());
    EXPECT_TRUE(box.input.empty());
    // The queue is empty by now, so the next read gives this failure instead of the 0 that ended
    // the flush above, and FlushQueue passes it on as false.
    box.readResult = hid_io::kFailed;
    EXPECT_FALSE(device.FlushQueue());
}

TEST_F(CHIDDeviceTest, GetSerialStoresLowBytes) {
    transport.add(0x046D, 0xC077).serial = L"foreign";
    transport.add(kBoxVendor, kBoxProduct).serial = L"first";
    // Each character keeps its low byte: 0x4E41 becomes 0x41, 'A', and 0x0142 becomes 0x42, 'B'.
    transport.add(kBoxVendor, 0x1213).serial = L"\u4E41\u0142" L"9";

    char text[8];
    std::fill(std::begin(text), std::end(text), '#');
    // Index 1 is the third device added, because the foreign one is not counted.
    EXPECT_EQ(device.GetSerial(1, text, sizeof text), kHidOk);
    EXPECT_EQ(std::string(text, 4), std::string("AB9\0", 4));

    std::fill(std::begin(text), std::end(text), '#');
    EXPECT_EQ(device.GetSerial(0, text, 2), kHidOk);
    // With a length of 2 both places go to characters and no terminator is written; the '#' behind
    // them is untouched.
    EXPECT_EQ(std::string(text, 3), "fi#") << "at most length characters";

    EXPECT_EQ(device.GetSerial(2, text, sizeof text), kHidNoDevice);
    EXPECT_EQ(device.IsOpen(), 0) << "reading a serial opens nothing for good";
}

TEST_F(CHIDDeviceTest, InterfacePathNamesEveryPresentInterface) {
    transport.add(0x046D, 0xC077);
    transport.add(kBoxVendor, kBoxProduct);
    std::string path;
    EXPECT_TRUE(device.InterfacePath(1, path));
    EXPECT_EQ(path, "/dev/hidraw1");
    // Unlike Open and GetSerial, this index counts foreign interfaces too, so 0 is the foreign
    // one.
    EXPECT_TRUE(device.InterfacePath(0, path));
    EXPECT_EQ(path, "/dev/hidraw0");
    EXPECT_FALSE(device.InterfacePath(2, path));
    EXPECT_FALSE(device.InterfacePath(-1, path));
    EXPECT_FALSE(device.InterfacePath(CHIDDevice::kMaxInterfaces, path));
}

// The box's reader thread waits in Read while another thread writes commands.
TEST_F(CHIDDeviceTest, ReadAndWriteRunOnTwoThreads) {
    transport.add(kBoxVendor, kBoxProduct).loopback = true;
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    constexpr int kReports = 50;

    // Filled by the reader thread alone and looked at here only after the join, so it needs no
    // lock.
    std::vector<std::uint8_t> seen;
    std::thread reader([&] {
        std::vector<std::uint8_t> buffer(64);
        std::size_t got = 0;
        // A report that never came would end the loop through the read time-out, so the join below
        // cannot hang on it.
        while (seen.size() < kReports && device.Read(buffer.data(), buffer.size(), 1, got) == kHidOk) {
            seen.push_back(buffer[1]);
        }
    });
    for (int i = 0; i < kReports; ++i) {
        Report command(64, 0);
        // Each report carries its own number, so the check at the end shows loss, repeats and
        // wrong order alike.
        command[1] = static_cast<std::uint8_t>(i);
        EXPECT_EQ(device.Write(command.data(), command.size()), kHidOk);
    }
    reader.join();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kReports));
    for (int i = 0; i < kReports; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(device.Close(), kHidOk);
}

}  // namespace
