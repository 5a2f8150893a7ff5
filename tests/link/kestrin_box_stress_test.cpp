#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "tests/link/box_fixture.h"
#include "tests/link/forwarding_transport.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::SimulatedBox;

// The reader thread fills the ring while a command thread sends and takes replies, and a
// flood of asynchronous reports passes by on the side; then the channel closes under load.
TEST(KestrinBoxStress, ReaderThreadBesideACommandSender) {
    SimulatedBox s({}, sim::SimHidConfig{});
    sim::SimSleeper sleeper(s.clock);
    sleeper.setPacer([&] { s.hid.waitDelivered(); });
    std::atomic<int> asyncSeen{0};
    s.box->SetLinkCallback([&](int kind, std::span<const std::uint8_t>) {
        if (kind == kLinkEventReport) asyncSeen.fetch_add(1);
    });
    ASSERT_EQ(s.box->HidConnect(), 1);

    // The first reports go out whatever the commands do: on a busy machine the flood may
    // start only after the last command has been answered.
    constexpr int kReportsBeforeStop = 50;
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        for (int i = 0; i < 500 && (i < kReportsBeforeStop || !stop.load()); ++i) {
            s.hid.pushAsync({static_cast<std::uint8_t>(i)});
        }
    });
    int answered = 0;
    for (int i = 0; i < 300; ++i) {
        if (s.box->HidSendCommand(hid_command::kUnlock, 0, 0, true)) ++answered;
    }
    stop = true;
    flood.join();
    EXPECT_EQ(answered, 300);
    s.hid.waitDelivered();
    s.box->HidClose();
    EXPECT_FALSE(s.box->IsHidConnected());
    EXPECT_GT(asyncSeen.load(), 0);
}

TEST(KestrinBoxStress, BulkExchangesFromThreeThreadsNeverMixReplies) {
    SimulatedBox s;
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    std::atomic<int> wrong{0};
    auto poller = [&] {
        for (int i = 0; i < 300; ++i) s.box->SysReadScreen(true);
    };
    auto informer = [&] {
        for (int i = 0; i < 300; ++i) {
            if (s.box->SysGetInfo() != 0 || s.box->BoxInfo().BlockSize() != 1024) wrong.fetch_add(1);
        }
    };
    std::thread a(poller), b(informer), c(informer);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Each thread reads its own I2C target over HID: a reply taken by the wrong thread, or
// dropped as stale by another thread's command, shows as a failed read or another's bytes.
TEST(KestrinBoxStress, HidI2cReadsFromThreeThreadsNeverMixReplies) {
    sim::SimHidConfig config;
    config.boxType = 0x436;  // a box whose I2C commands go over HID
    SimulatedBox s({}, config);
    sim::SimSleeper sleeper(s.clock);
    sleeper.setPacer([&] { s.hid.waitDelivered(); });
    ASSERT_EQ(s.box->HidConnect(), box_mode::kApplication);
    ASSERT_TRUE(s.box->HidGetBoxInfo());
    constexpr std::uint8_t kTargets[] = {0x20, 0x40, 0x60};
    for (const std::uint8_t target : kTargets) {
        const std::uint8_t pattern[4] = {target, 1, 2, 3};
        ASSERT_EQ(s.box->I2cWrite(target, 4, pattern), 0);
    }
    std::atomic<int> wrong{0};
    auto reader = [&](std::uint8_t target) {
        for (int i = 0; i < 200; ++i) {
            BulkReadData out;
            if (s.box->I2cRead(target, 4, out) != 0 || out.data[0] != target || out.data[3] != 3) wrong.fetch_add(1);
        }
    };
    std::thread a(reader, kTargets[0]), b(reader, kTargets[1]), c(reader, kTargets[2]);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_TRUE(s.usb.trace().empty()) << "all of it over HID";
}

// A transport whose IN transfers wait at a gate: an exchange that takes as long as a test likes.
class GatedTransport final : public box_testing::ForwardingTransport {
public:
    using ForwardingTransport::ForwardingTransport;
    // While held, every IN transfer waits.
    void hold(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        if (!held) gate_.notify_all();
    }
    bool waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

    int bulkIn(std::uint8_t e, std::uint8_t* d, int n, unsigned t) override {
        std::unique_lock lock(mutex_);
        waiting_ = held_;
        gate_.wait(lock, [&] { return !held_; });
        waiting_ = false;
        lock.unlock();
        return ForwardingTransport::bulkIn(e, d, n, t);
    }

private:
    std::mutex mutex_;
    std::condition_variable gate_;
    bool held_ = false;
    bool waiting_ = false;
};

TEST(KestrinBoxStress, WhileAnExchangeRunsTheInformationIsReadAndThePollSkipsWithoutWaiting) {
    sim::SimClock clock;
    sim::SimBox usb(clock);
    sim::SimHidBox hid(clock, SimulatedBox::absentHid());
    GatedTransport gated(usb);
    KestrinBox box(gated, hid);
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);

    gated.hold(true);
    auto exchange = std::async(std::launch::async, [&] { return box.SysCommand5(1); });
    while (!gated.waiting()) std::this_thread::yield();
    EXPECT_EQ(box.TryReadScreen(), KestrinBox::PollResult::Busy);
    EXPECT_EQ(box.BoxInfo().BlockSize(), 1024);
    EXPECT_TRUE(box.IsBulkReady());
    EXPECT_EQ(box.UsbDescription(), "");
    gated.hold(false);
    EXPECT_EQ(exchange.get(), 0);
    EXPECT_EQ(box.TryReadScreen(), KestrinBox::PollResult::Read);
}

}  // namespace
