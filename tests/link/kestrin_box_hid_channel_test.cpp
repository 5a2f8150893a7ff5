#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "base/byte_order.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::FirstLcdPixelOf;
using box_testing::SimulatedBox;
using sim::HidFault;

sim::SimHidConfig lateBox(std::uint64_t reportDelayMs) {
    sim::SimHidConfig c;
    c.reportDelayMs = reportDelayMs;
    return c;
}

struct ChannelSession : SimulatedBox {
    explicit ChannelSession(sim::SimHidConfig config) : SimulatedBox({}, config), sleeper(clock) {
        sleeper.setPacer([this] { hid.waitDelivered(); });
        EXPECT_EQ(box->HidConnect(), box_mode::kApplication);
    }
    ~ChannelSession() { box->HidClose(); }
    sim::SimSleeper sleeper;
    testing_support::RecordingPrompts prompts;
};

// One thread runs an operation of separate sends and waits, the other whole commands; with
// late reports neither may take the other's reply.
TEST(KestrinBoxHidChannel, TwoThreadsNeverTakeEachOthersReplies) {
    ChannelSession s(lateBox(3));
    constexpr int kRounds = 40;
    std::atomic<int> crossed{0};
    std::thread operationThread([&] {
        KestrinBox::HidOperation operation(*s.box);
        for (int i = 0; i < kRounds; ++i) {
            std::uint8_t reply[hid_reply::kSize];
            if (!s.box->HidSendCommand(hid_command::kReadLcd, 100, 0, false) || !s.box->HidWaitReport(reply, 1500) ||
                ReadU16Le(reply + hid_reply::kData) != 100) {
                ++crossed;
            }
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        std::array<std::uint32_t, 16> out{};
        if (!s.box->HidReadLcd(200, 0, out) || out[0] != FirstLcdPixelOf(200)) ++crossed;
    }
    operationThread.join();
    EXPECT_EQ(crossed, 0);
}

// Whole commands (the write and its reply under the channel's one lock) from two threads at
// once: each thread takes its own reply, so one thread's are all successes and the other's all
// refusals. Without the lock one thread drops or takes the other's reply.
TEST(KestrinBoxHidChannel, WholeCommandsFromTwoThreadsEachTakeTheirOwnReply) {
    ChannelSession s(lateBox(2));
    constexpr int kRounds = 100;
    constexpr std::uint8_t kUnknownCommand = 99;  // the box refuses it with a failure status
    std::atomic<int> refusalsTaken{0};
    std::atomic<int> successesTaken{0};
    std::thread refused([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (s.box->HidSendCommand(kUnknownCommand, 0, 0, true)) ++successesTaken;
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        if (!s.box->HidSendCommand(hid_command::kUnlock, 0, 0, true)) ++refusalsTaken;
    }
    refused.join();
    EXPECT_EQ(refusalsTaken, 0) << "the unlocks' replies";
    EXPECT_EQ(successesTaken, 0) << "the unknown commands' replies";
}

// A reply left in the ring (a command nobody waited on) or one that came after its time-out is
// dropped before the next command, never taken as its answer.
TEST(KestrinBoxHidChannel, StaleAndLateRepliesAreNotTheNextCommandsAnswer) {
    struct Case {
        const char* name;
        bool late;
    };
    for (const Case c : {Case{"unawaited", false}, Case{"after its time-out", true}}) {
        SCOPED_TRACE(c.name);
        ChannelSession s(lateBox(2));
        std::array<std::uint32_t, 16> out{};
        if (c.late) {
            s.hid.inject({HidFault::LateReply, hid_command::kReadLcd});
            // 1500 ms of waiting, and the reply comes some 50 ms later.
            EXPECT_FALSE(s.box->HidReadLcd(100, 0, out));
        } else {
            ASSERT_TRUE(s.box->HidSendCommand(hid_command::kReadLcd, 100, 0, false));
            s.clock.advance(5);
            s.hid.waitDelivered();
        }
        ASSERT_TRUE(s.box->HidReadLcd(200, 0, out));
        EXPECT_EQ(out[0], FirstLcdPixelOf(200));
        ASSERT_TRUE(s.box->HidReadLcd(300, 0, out)) << "nothing of the old reply is left either";
        EXPECT_EQ(out[0], FirstLcdPixelOf(300));
    }
}

// Callers test HidMode() >= 0 for a box: a box that left, a closed channel and a failed connect
// all leave -1; a lost channel -2.
TEST(KestrinBoxHidChannel, NoBoxLeavesNoMode) {
    struct Case {
        const char* name;
        void (*end)(ChannelSession&);
        int mode;
    };
    const Case cases[] = {
        {"the box left",
         [](ChannelSession& s) {
             s.hid.unplug();
             const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             while (s.box->IsHidConnected() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
         },
         -1},
        {"closed", [](ChannelSession& s) { s.box->HidClose(); }, -1},
        {"disconnected", [](ChannelSession& s) { s.box->HidDisconnect(); }, -1},
        {"connect failed",
         [](ChannelSession& s) {
             s.hid.unplug();
             EXPECT_EQ(s.box->HidConnect(), -1);
         },
         -1},
        {"hello unanswered",
         [](ChannelSession& s) {
             s.box->HidClose();
             s.hid.inject({HidFault::NoReply, hid_command::kHello});
             EXPECT_EQ(s.box->HidConnect(), -3);
         },
         -1},
        {"lost", [](ChannelSession& s) { s.box->MarkHidLost(); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelSession s(lateBox(0));
        ASSERT_EQ(s.box->HidMode(), box_mode::kApplication);
        c.end(s);
        EXPECT_EQ(s.box->HidMode(), c.mode);
    }
}

// A mouse listed before the box is no box: the channel opens the box behind it.
TEST(KestrinBoxHidChannel, AMouseBesideTheBoxIsPassedOver) {
    sim::SimHidConfig c;
    c.mousePresent = true;
    ChannelSession s(c);
    EXPECT_TRUE(s.box->IsHidConnected());
    EXPECT_EQ(s.box->HidMode(), box_mode::kApplication);
}

}  // namespace
