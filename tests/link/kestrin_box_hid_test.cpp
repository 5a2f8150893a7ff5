/*
 * Drives the HID side of the box against a simulated device: connecting, decoding its information,
 * waiting for replies, I2C, LCD pixels and readings. A test builds a HidSession from a hidBox
 * config, connects, may inject a fault for a command, then sends that command and checks the
 * result, the texts in events or the shared g_ globals. Waits run on the session's simulated clock
 * while replies arrive through a reader working beside the test, so the sleeper's pacer has to
 * hold the two together. A fault has to be injected before the command it is meant for is sent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "base/byte_order.h"
#include "platform/operation_context.h"
#include "platform/operation_context.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace {

using box_testing::LinkEvents;
using box_testing::RecordingProgress;
using box_testing::SimulatedBox;
using sim::HidFault;

sim::SimHidConfig hidBox(std::uint32_t type, std::uint8_t mode = box_mode::kApplication) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.mode = mode;
    return c;
}

// A box whose HID side is connected, with simulated sleeps and the device-change handling
// of the workbench played between them.
struct HidSession : SimulatedBox {
    // Does not connect, so a test can inject a hello fault or look at the connect's own result
    // first. The pacer waits for due reports as part of a simulated sleep; without it a wait could
    // use up its milliseconds, which cost no real time, before the reader had handed over the
    // reply.
    explicit HidSession(sim::SimHidConfig config) : SimulatedBox({}, config), sleeper(clock) {
        sleeper.setPacer([this] { hid.waitDelivered(); });
        // Device changes are played inside a sleep and in the order they came: a removal closes
        // the channel, an arrival connects again. Code that sleeps while it waits for the box to
        // return therefore finds it connected.
        sleeper.setHook([this] {
            hid.poll();
            for (const auto& e : hid.takeEvents()) {
                if (e.arrived) box->HidConnect();
                else box->HidClose();
            }
        });
        events.attach(*box);
        box->SetProgress(&progress);
    }
    // The members below are destroyed before the box in the base, so the channel is closed here,
    // while the events and progress objects the box was given still exist.
    ~HidSession() { box->HidClose(); }
    sim::SimSleeper sleeper;
    testing_support::RecordingPrompts prompts;
    LinkEvents events;
    RecordingProgress progress;
};

TEST(KestrinBoxHid, ConnectSaysHelloAndTakesTheMode) {
    // HidConnect returns the mode from the hello itself, which is why failures have to be
    // negative: -1, -2 and -3 in the next two tests.
    for (const std::uint8_t mode : {box_mode::kBootLoader, box_mode::kApplication}) {
        HidSession s(hidBox(0x113, mode));
        EXPECT_EQ(s.box->HidConnect(), mode);
        EXPECT_EQ(s.box->HidMode(), mode);
        EXPECT_TRUE(s.box->IsHidConnected());
        EXPECT_EQ(s.box->ReportGeneration(), 0u);
    }
}

TEST(KestrinBoxHid, NoDeviceFailsTheConnect) {
    HidSession s(SimulatedBox::absentHid());
    EXPECT_EQ(s.box->HidConnect(), -1);
    EXPECT_FALSE(s.box->IsHidConnected());
}

TEST(KestrinBoxHid, HelloFaultsGiveTheirCodes) {
    HidSession silent(hidBox(0x113));
    // A hello that was written but got no answer is -3; one that could not be written, below, is
    // -2. A missing device is -1.
    silent.hid.inject({HidFault::NoReply, hid_command::kHello});
    EXPECT_EQ(silent.box->HidConnect(), -3);

    HidSession refused(hidBox(0x113));
    refused.hid.inject({HidFault::WriteFails, hid_command::kHello});
    OperationEnd end;
    // The connect only fills in the end it is given. The message box appears when ShowOperationEnd
    // runs, and the kinds check holds the total to exactly one, an error.
    EXPECT_EQ(refused.box->HidConnect(&end), -2);
    platform::ShowOperationEnd(end);
    EXPECT_EQ(refused.prompts.boxes().at(0), "Send command <<BOX_CMD_HELLO>> fail!");
    EXPECT_EQ(refused.prompts.kinds(), std::vector<platform::MessageKind>{platform::MessageKind::Error});
}

TEST(KestrinBoxHid, BoxInformationIsDecodedAndDescrambled) {
    for (const std::uint32_t type : {0x113u, 0x403u, 0x436u, 0x102u}) {
        SCOPED_TRACE(type);
        HidSession s(hidBox(type));
        ASSERT_EQ(s.box->HidConnect(), 1);
        ASSERT_TRUE(s.box->HidGetBoxInfo());
        EXPECT_EQ(s.box->BoxType(), type);
        EXPECT_TRUE(s.box->HidInfoValid());
        const auto plain = s.hid.plainInfo();
        const auto& info = s.box->HidInformation();
        // Compared in two runs, bytes 0 to 58 and 60 to 87; byte 59 is left out.
        EXPECT_TRUE(std::equal(info.begin(), info.begin() + 59, plain.begin()));
        EXPECT_TRUE(std::equal(info.begin() + 60, info.begin() + 88, plain.begin() + 60));
    }
}

TEST(KestrinBoxHid, BoxTypeDecodingRules) {
    struct Case {
        std::uint16_t a;
        std::uint8_t b;
        std::uint32_t type;
    };
    // Up to a low part of 0x50 the two values are simply added: 0x0400 + 0x50 = 0x450. From 0x51
    // on, the sum is cut to 16 bits: 0x40000 + 64 + 81 - 13104 = 249185, which leaves 0xCD61. The
    // last row gives 0x303100 + 768 + 51 - 13104, which leaves 0x103.
    const Case cases[] = {
        {0x0400, 0x01, 0x401},  // direct form
        {0x0400, 0x50, 0x450},  // top of the direct range
        {0x0400, 0x51, static_cast<std::uint16_t>((0x0400 << 8) + 0x04 * 16 + 0x51 - 13104)},
        {0x3031, 0x33, static_cast<std::uint16_t>((0x3031 << 8) + 0x30 * 16 + 0x33 - 13104)},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeBoxType(c.a, c.b), c.type) << std::hex << c.a << " " << int(c.b);
}

TEST(KestrinBoxHid, XorDescrambleUsesTheKeyCyclically) {
    SimulatedBox s;
    std::array<std::uint8_t, 40> data{};
    std::array<std::uint8_t, 40> out{};
    // Zero data XORed with the key gives the key itself, so the output shows which key byte was
    // used where: index 33 is back at key byte 1, one past a full turn of 32.
    s.box->XorDescramble(out.data(), data.data(), data.size());
    EXPECT_EQ(out[0], kHidInfoKey[0]);
    EXPECT_EQ(out[33], kHidInfoKey[1]);
}

TEST(KestrinBoxHid, WaitReportNeedsAWholeReport) {
    HidSession s(hidBox(0x113));
    ASSERT_EQ(s.box->HidConnect(), 1);
    std::uint8_t reply[63];
    EXPECT_FALSE(s.box->HidWaitReport(reply, 5));
    // The last argument false sends without collecting the reply, which stays for the
    // HidWaitReport below. The wait above had nothing to collect and has to run out.
    ASSERT_TRUE(s.box->HidSendCommand(hid_command::kUnlock, 0, 0, false));
    EXPECT_TRUE(s.box->HidWaitReport(reply, 5));
}

// A stopped operation's wait for a reply ends at once, unless it waits inside a step that must
// not be cut; the reply a stop gave up on is not taken for the next command's.
TEST(KestrinBoxHid, AStopEndsAReplyWaitButNotOneThatMustNotBeCut) {
    sim::SimHidConfig config = hidBox(0x113);
    // Late past the whole wait, inside the quiet the next command waits for.
    config.lateReplyMs = 1100;
    HidSession s(config);
    ASSERT_EQ(s.box->HidConnect(), 1);
    platform::OperationContext operation;
    const platform::OperationScope scope(operation);
    // Requested before either wait starts, so both begin in an already stopped operation and
    // differ only in the hold.
    operation.requestStop();
    std::uint8_t reply[63];
    // Sends an unlock whose reply comes too late and returns how many simulated milliseconds the
    // wait took. The hold lives in an optional so that it lasts to the end of the call when wanted
    // and does not exist otherwise.
    const auto waited = [&](bool uncut) {
        s.hid.inject({HidFault::LateReply, hid_command::kUnlock, 0});
        EXPECT_TRUE(s.box->HidSendCommand(hid_command::kUnlock, 0, 0, false));
        const std::uint64_t before = s.clock.now();
        std::optional<platform::UncutStep> hold;
        if (uncut) hold.emplace();
        EXPECT_FALSE(s.box->HidWaitReport(reply, 1000));
        return s.clock.now() - before;
    };
    // Both waits fail, since the reply comes after 1100 ms; the time tells them apart. The stopped
    // one ends in under 10 ms, the uncut one uses its full 1000.
    EXPECT_LT(waited(false), 10u);
    EXPECT_GE(waited(true), 1000u);
    // Clears the stop, or the wait for the hello's reply would be cut short as well.
    operation.reset();
    ASSERT_TRUE(s.box->HidSendCommand(hid_command::kHello, 0, 0, false));
    ASSERT_TRUE(s.box->HidWaitReport(reply, 1000));
    EXPECT_EQ(reply[hid_reply::kData], box_mode::kApplication) << "the hello's own answer, not a late unlock's";
}

TEST(KestrinBoxHid, AsynchronousReportsGoToTheCallback) {
    HidSession s(hidBox(0x113));
    ASSERT_EQ(s.box->HidConnect(), 1);
    s.hid.pushAsync({1, 2, 3});
    // The reader has to have handled the report before the ring and the callback are checked, or
    // an empty ring would prove nothing.
    s.hid.waitDelivered();
    std::uint8_t reply[63];
    EXPECT_FALSE(s.box->HidWaitReport(reply, 1)) << "not in the ring";
    ASSERT_EQ(s.events.reports().size(), 1u);
    EXPECT_EQ(s.events.reports()[0][1], hid_report::kAsyncMarker);
    EXPECT_EQ(s.events.reports()[0][2], 1);
}

// The reader notices a pulled box by itself, before any device-change handling runs, and
// the box connects again once it is back, without a complaint about the ended reader.
TEST(KestrinBoxHid, APulledBoxEndsTheReader) {
    HidSession s(hidBox(0x113));
    ASSERT_EQ(s.box->HidConnect(), 1);
    s.hid.unplug();
    // Measured in real time because the reader ends on its own thread, not on the simulated clock.
    // The limit turns a reader that does not notice the removal into a failure instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (s.box->IsHidConnected() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(s.box->IsHidConnected());
    EXPECT_FALSE(s.box->HidSendCommand(hid_command::kHello, 0, 0, false));

    s.hid.plugIn();
    // Both changes are still queued, so the sleeper's hook has not taken them and its HidClose did
    // not end the connection.
    EXPECT_EQ(s.hid.takeEvents(),
              (std::vector<platform::DeviceEvent>{{false, hid_usb::kVendorId, hid_usb::kFamilyProduct, true},
                                                  {true, hid_usb::kVendorId, hid_usb::kFamilyProduct, true}}));
    EXPECT_EQ(s.box->HidConnect(), 1);
    EXPECT_TRUE(s.events.texts().empty());
}

TEST(KestrinBoxHid, I2cGoesOverHidForBoxType0x436) {
    HidSession s(hidBox(0x436));
    ASSERT_EQ(s.box->HidConnect(), 1);
    // The information has to be read before the I2C calls, as the box type decides which way they
    // go. The empty USB trace at the end shows that nothing went over the bulk link.
    ASSERT_TRUE(s.box->HidGetBoxInfo());
    const std::uint8_t data[5] = {9, 8, 7, 6, 5};
    ASSERT_EQ(s.box->I2cWrite(0x16, 5, data), 0);
    BulkReadData out;
    ASSERT_EQ(s.box->I2cRead(0x16, 5, out), 0);
    EXPECT_EQ(out.data[4], 5);
    EXPECT_EQ(s.box->I2cRead(0x16, 33, out), -1);
    s.hid.inject({HidFault::BadReply, hid_command::kI2cRead});
    EXPECT_EQ(s.box->I2cRead(0x16, 5, out), -1);
    EXPECT_TRUE(s.usb.trace().empty());
}

TEST(KestrinBoxHid, LcdPixelsAreExpandedTo24Bits) {
    HidSession s(hidBox(0x113));
    ASSERT_EQ(s.box->HidConnect(), 1);
    std::array<std::uint32_t, 16> out{};
    // The sim answers pixel i with the value x + i.
    ASSERT_TRUE(s.box->HidReadLcd(0xFFFF - 15, 3, out));
    // Pixel 15 is 0xFFFF - 15 + 15 = 0xFFFF. Its 5, 6 and 5 bits move to the top of their bytes
    // and the low bits stay zero: 31 << 3 = 0xF8 and 63 << 2 = 0xFC, so full white does not become
    // 0xFFFFFF.
    EXPECT_EQ(out[15], 0x00F8FCF8u);
    s.hid.inject({HidFault::NoReply, hid_command::kReadLcd});
    EXPECT_FALSE(s.box->HidReadLcd(0, 0, out));
    EXPECT_EQ(s.events.texts().back(), "Response of BOX_CMD_ReadLCD comand error!");
}

// The HID readings fill the globals and run the tick flags as a 20 ms timer: every fifth call
// a 100 ms tick, every tenth a 200 ms one, every twenty-fifth a 500 ms one.
TEST(KestrinBoxHid, ReadingsFillTheGlobalsAndKeepTheTicks) {
    HidSession s(hidBox(0x113));
    testing_support::FakeClock clock;
    ASSERT_EQ(s.box->HidConnect(), 1);
    // Set to the clock's current second, so the first reading sees no change of second and adds
    // nothing to g_MainSeconds.
    g_ClockSecond = clock.now.second;
    const std::uint32_t secondsBefore = g_MainSeconds;
    int ticks100 = 0, ticks200 = 0, ticks500 = 0;
    for (int call = 1; call <= 25; ++call) {
        g_Tick20ms = 0;
        ASSERT_TRUE(s.box->HidReadTelemetry()) << call;
        EXPECT_EQ(g_Tick20ms, 1);
        // Each flag is taken and cleared at once, so a raised flag is counted a single time. The
        // 25 calls stand for 500 ms: 25 / 5 = 5, 25 / 10 = 2 and 25 / 25 = 1.
        ticks100 += std::exchange(g_Tick100ms, 0);
        ticks200 += std::exchange(g_Tick200ms, 0);
        ticks500 += std::exchange(g_Tick500ms, 0);
    }
    EXPECT_EQ(ticks100, 5);
    EXPECT_EQ(ticks200, 2);
    EXPECT_EQ(ticks500, 1);
    EXPECT_EQ(g_MeasVoltage, 12000);
    EXPECT_EQ(g_MeasCurrent, 1500u);
    EXPECT_EQ(g_QcVoltage, 9000);
    EXPECT_EQ(g_QcCurrent, 2000);
    EXPECT_EQ(g_PdVoltage, 20000);
    EXPECT_EQ(g_PdCurrent, 3000);
    EXPECT_EQ(g_MainSeconds, secondsBefore);  // the clock did not move
    // The remainder keeps the second in range: 59 is followed by 0, which still counts as one
    // second gone.
    clock.now.second = static_cast<std::uint8_t>((clock.now.second + 1) % 60);
    ASSERT_TRUE(s.box->HidReadTelemetry());
    EXPECT_EQ(g_MainSeconds, secondsBefore + 1);

    s.hid.inject({HidFault::NoReply, hid_command::kReadings});
    EXPECT_FALSE(s.box->HidReadTelemetry());
}

TEST(KestrinBoxHid, The512ByteHelloGivesModeAndType) {
    sim::SimHidConfig c = hidBox(0xC100, box_mode::kApplication);
    c.reportLength = 512;
    HidSession s(c);
    EXPECT_EQ(s.box->HidConnect(), 1);
    // The longer report is generation 1, against 0 for the ordinary hello. Its single exchange
    // also carries the type, so BoxType is known without HidGetBoxInfo.
    EXPECT_EQ(s.box->ReportGeneration(), 1u);
    EXPECT_EQ(s.box->BoxType(), 0xC100u);
    EXPECT_EQ(s.hid.commands(), (std::vector<std::string>{"hello512"}));
}

}  // namespace
