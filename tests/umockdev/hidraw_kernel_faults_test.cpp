/*
 * Runs the real hidraw transport against an emulated node while the node's handler injects faults:
 * a lost report, a failed write and a device that drops away. The fixture opens the connection
 * under test and keeps the handler beside it, so a test arms a fault on one and sees its effect
 * through the other. Polling goes through the handler's Poll() for the life of the fixture, as the
 * node's FIFO alone cannot show a hang-up.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "link/hid_records.h"
#include "link/hidraw_transport.h"
#include "link/internal/hidraw_connection.h"
#include "tests/umockdev/emulated_bench.h"

// The kernel's own faults the emulated hidraw node gives, as the real transport meets them.
namespace {

using emulated::EmulatedBench;

std::array<std::uint8_t, hid_report::kSize> Hello() {
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = hid_command::kHello;
    return r;
}

class HidrawKernelFaults : public ::testing::Test {
protected:
    HidrawKernelFaults() : bench(EmulatedBench::Box(sim::BusState::Absent), EmulatedBench::Hid(box_mode::kApplication)) {
        SetHidrawPoll(&emulated::HidrawHandler::Poll);
    }
    // The hook is set outside the fixture's own members, so it has to be cleared here or it would
    // carry over into later tests.
    ~HidrawKernelFaults() override { SetHidrawPoll(nullptr); }

    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        connection = hid.open("/dev/hidraw0");
        ASSERT_TRUE(connection);
        kernel = bench.hidKernel();
        ASSERT_TRUE(kernel);
    }

    // A hello and what came back within `ms`.
    int helloAnswered(int ms) {
        const auto hello = Hello();
        // -100 keeps a failed write apart from the read results the tests expect, 0 for a time-out
        // and 64 for a report.
        if (connection->write(hello.data(), hello.size(), 1000) != static_cast<int>(hello.size())) return -100;
        std::array<std::uint8_t, hid_report::kSize> in{};
        return connection->read(in.data(), in.size(), ms);
    }

    EmulatedBench bench;
    HidrawTransport hid;
    std::unique_ptr<HidConnection> connection;
    std::shared_ptr<emulated::HidrawHandler> kernel;
};

TEST_F(HidrawKernelFaults, ALostReportIsATimeOutAndTheNextOneComes) {
    kernel->loseNextReport();
    // The box's answer is discarded before it is queued, so the read runs out its 300 ms. That
    // spends the fault, and the second hello is answered normally.
    EXPECT_EQ(helloAnswered(300), 0);
    EXPECT_EQ(helloAnswered(1000), 64);
}

TEST_F(HidrawKernelFaults, AWriteFailingWithEioFailsOnceAndReachesNoDevice) {
    kernel->failNextWrite(EIO);
    const auto hello = Hello();
    EXPECT_EQ(connection->write(hello.data(), hello.size(), 1000), hid_io::kFailed);
    const std::size_t before = bench.hid().commands().size();
    EXPECT_EQ(helloAnswered(1000), 64);
    EXPECT_EQ(bench.hid().commands().size(), before + 1) << "only the second hello reached the box";
}

TEST_F(HidrawKernelFaults, ADroppedDeviceHandsOutWhatIsQueuedThenHangsUp) {
    const auto hello = Hello();
    ASSERT_EQ(connection->write(hello.data(), hello.size(), 1000), 64);
    // The answer is in the node's queue before the device drops.
    ASSERT_TRUE(EmulatedBench::WaitFor([&] {
        // Polling a separate descriptor sees the queue without consuming the report. O_NONBLOCK
        // keeps the open from waiting for a writer on the FIFO, and a failed open gives no events,
        // so the check is simply tried again.
        pollfd p{::open("/dev/hidraw0", O_RDONLY | O_NONBLOCK), POLLIN, 0};
        const bool queued = emulated::HidrawHandler::Poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
        ::close(p.fd);
        return queued;
    }));
    // The drop must follow the wait above: an answer arriving after it would be discarded, and the
    // read of 64 bytes below would fail.
    kernel->dropDevice();

    const int fd = ::open("/dev/hidraw0", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    pollfd p{fd, POLLIN | POLLOUT, 0};
    ASSERT_EQ(emulated::HidrawHandler::Poll(&p, 1, 0), 1);
    EXPECT_EQ(p.revents, POLLIN | POLLOUT | POLLHUP | POLLERR) << "a report is still queued";
    std::array<std::uint8_t, hid_report::kSize> in{};
    EXPECT_EQ(connection->read(in.data(), in.size(), 1000), 64);

    // The queue is now empty, so the handler fails the read with EIO, which the transport reports
    // as the device being gone.
    EXPECT_EQ(connection->read(in.data(), in.size(), 1000), hid_io::kGone);
    p = {fd, POLLIN, 0};
    ASSERT_EQ(emulated::HidrawHandler::Poll(&p, 1, 0), 1);
    // POLLOUT is missing because this poll asks for POLLIN alone, and POLLIN because nothing is
    // queued any more.
    EXPECT_EQ(p.revents, POLLHUP | POLLERR);
    EXPECT_EQ(connection->write(hello.data(), hello.size(), 1000), hid_io::kGone);
    ::close(fd);
}

}  // namespace
