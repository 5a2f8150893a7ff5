#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_sim6240.h"
#include "base/byte_order.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "platform/prompts.h"
#include "link/box_records.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/link/forwarding_transport.h"
#include "tests/support/colour_search.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/watchdog.h"

// The box pulled at each step of the mirror window's start-up and put back: once it is back
// the window mirrors the instrument, whatever step the pull cut.
namespace {

using testing_support::Eventually;
using namespace std::chrono_literals;

enum class PullAt { BeforeTheOpen, AfterTheOpen, AfterTheInformation, AfterTheState, DuringTheFirstPolls };

// The screen start's telemetry read, then two of the timer's polls.
constexpr int kPollsBeforeThePull = 3;

// The box's bulk side with a cable pulled at one start-up step, on whichever thread runs it.
class StartupPull final : public box_testing::ForwardingTransport {
public:
    StartupPull(sim::SimBox& usb, PullAt at) : ForwardingTransport(usb), usb_(usb), at_(at) {}

    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override {
        if (length >= static_cast<int>(bulk_packet::kSize) && ReadU32Le(data + bulk_packet::kTag) == kTagSys) {
            lastCommand_ = ReadU32Le(data + bulk_packet::kSubCommand);
            if (at_ == PullAt::AfterTheOpen && lastCommand_ == sys_command::kInfo) pull();
        }
        return ForwardingTransport::bulkOut(endpoint, data, length, timeoutMs);
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        const int got = ForwardingTransport::bulkIn(endpoint, data, length, timeoutMs);
        if (got <= 0) return got;
        const std::uint32_t command = lastCommand_;
        if ((at_ == PullAt::AfterTheInformation && command == sys_command::kInfo) ||
            (at_ == PullAt::AfterTheState && command == sys_command::kState) ||
            (at_ == PullAt::DuringTheFirstPolls && command == sys_command::kTelemetry &&
             ++telemetryReplies_ == kPollsBeforeThePull)) {
            pull();
        }
        return got;
    }
    bool pulled() const { return pulled_.load(); }

private:
    void pull() {
        if (!pulled_.exchange(true)) usb_.unplug();
    }

    sim::SimBox& usb_;
    const PullAt at_;
    std::atomic<std::uint32_t> lastCommand_{0};
    std::atomic<int> telemetryReplies_{0};
    std::atomic<bool> pulled_{false};
};

// Boxes asked on the UI thread, as Qt's modal ones: each is recorded, and while the first is
// up its event loop runs what the test plays meanwhile.
class ModalPrompts final : public platform::Prompts {
public:
    ModalPrompts() { platform::setPrompts(this); }
    ~ModalPrompts() override { platform::setPrompts(nullptr); }
    ModalPrompts(const ModalPrompts&) = delete;
    ModalPrompts& operator=(const ModalPrompts&) = delete;

    void messageBox(const std::string& text, platform::MessageKind) override {
        {
            std::lock_guard lock(mutex_);
            boxes_.push_back(text);
        }
        if (whileShown) std::exchange(whileShown, {})();
    }
    std::vector<std::string> boxes() const {
        std::lock_guard lock(mutex_);
        return boxes_;
    }

    std::function<void()> whileShown;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> boxes_;
};

// When the box is put back.
enum class Back {
    AfterTheWindowFollowed,  // the window showed the box gone first
    AtOnce,                  // the watcher reports the departure and the arrival together
    WhileTheMessageWaits,    // the start-up's message is still up
};

struct StartupCase {
    const char* name;
    PullAt at;
    Back back;
    // What the start-up says of the box that went.
    std::vector<std::string> messages;
    // Opens the box refuses once back, its node not yet given to the user.
    int refusedOpens = 0;
};

void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

bool ShowsNoDevice(const QImage& frame) {
    return testing_support::ShowsColourIn(78, 200, 324, 24, 0xFFFF00, [&](int x, int y) {
        return frame.valid(x, y) ? frame.pixel(x, y) & 0xFFFFFF : 0xFFFFFFFFu;
    });
}

class MirrorStartupRace : public ::testing::TestWithParam<StartupCase> {
protected:
    static void SetUpTestSuite() { testing_support::EnsureApplication(); }
    MirrorStartupRace() { g_Readings.reset(); }
    ~MirrorStartupRace() override {
        window->close();
        window.reset();
        // The next window starts with the panel's stop flag lowered.
        g_LcdPort6240.stopFlag = 0;
    }

    // What the device watcher reports of the simulated box coming and going.
    void deliverDeviceEvents() {
        for (const platform::DeviceEvent& e : usb.takeEvents()) window->OnDeviceChange(e);
    }
    bool follows(const std::function<bool()>& done) {
        return Eventually([&] {
            deliverDeviceEvents();
            return done();
        });
    }
    // A frame that is the instrument's, newer than `older`, drawn with voltage `mv` polled in.
    bool mirrorsVoltage(std::uint32_t mv, const QImage& older) {
        usb.instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, mv);
        return follows([&] {
            const QImage frame = window->panel().frame();
            return g_MeasVoltage.load() == mv && !frame.isNull() && frame != older && !ShowsNoDevice(frame);
        });
    }

    ModalPrompts prompts;
    testing_support::SilentTone tone;
    sim::SimClock clock;
    sim::SimBox usb{clock};
    StartupPull cable{usb, GetParam().at};
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    KestrinBox box{cable, hid};
    std::unique_ptr<CDialogSim6240> window = std::make_unique<CDialogSim6240>(box, "");
};

TEST_P(MirrorStartupRace, TheWindowMirrorsTheInstrumentOnceThePulledBoxIsBack) {
    const StartupCase& c = GetParam();
    testing_support::Watchdog watchdog(c.name, 120s);
    if (c.at == PullAt::BeforeTheOpen) usb.unplug();
    if (c.refusedOpens > 0) {
        usb.inject({.fault = sim::Fault::RefusedAfterArrival, .refusals = c.refusedOpens, .code = usb_result::kAccess});
    }
    if (c.back == Back::WhileTheMessageWaits) {
        prompts.whileShown = [&] {
            ASSERT_TRUE(follows([&] { return !box.IsBulkOpen(); })) << "the departure was not followed";
            usb.plugIn();
            ASSERT_TRUE(follows([&] { return box.IsBulkReady(); })) << "the arrival was not followed";
        };
    }
    window->OnInitDialog();
    window->show();
    switch (c.back) {
        case Back::AfterTheWindowFollowed:
            ASSERT_TRUE(follows([&] { return usb.state() == sim::BusState::Absent; })) << "the pull never came";
            ASSERT_TRUE(follows([&] { return !box.IsBulkOpen() && ShowsNoDevice(window->panel().frame()); }))
                << "the window did not follow the box away";
            usb.plugIn();
            break;
        case Back::AtOnce:
            ASSERT_TRUE(Eventually([&] { return cable.pulled(); })) << "the pull never came";
            usb.plugIn();
            break;
        case Back::WhileTheMessageWaits: ASSERT_FALSE(prompts.whileShown) << "no message came"; break;
    }
    EXPECT_EQ(prompts.boxes(), c.messages);

    ASSERT_TRUE(follows([&] { return box.IsBulkReady(); })) << "the link did not come back";
    ASSERT_TRUE(mirrorsVoltage(5010, QImage())) << "no instrument frame after the replug";
    ASSERT_TRUE(mirrorsVoltage(12340, window->panel().frame())) << "the frames do not follow the readings";
    EXPECT_EQ(prompts.boxes(), c.messages) << "nothing more said once the box is back";
}

const std::vector<std::string> kNothingSaid;
const std::vector<std::string> kHandingSaid{"Update box failed cause handing!"};

INSTANTIATE_TEST_SUITE_P(
    Steps, MirrorStartupRace,
    ::testing::Values(
        StartupCase{"BeforeTheOpen", PullAt::BeforeTheOpen, Back::AfterTheWindowFollowed, kNothingSaid},
        StartupCase{"AfterTheOpen", PullAt::AfterTheOpen, Back::AfterTheWindowFollowed, kHandingSaid},
        StartupCase{"AfterTheInformation", PullAt::AfterTheInformation, Back::AfterTheWindowFollowed, kNothingSaid},
        StartupCase{"AfterTheState", PullAt::AfterTheState, Back::AfterTheWindowFollowed, kNothingSaid},
        StartupCase{"DuringTheFirstPolls", PullAt::DuringTheFirstPolls, Back::AfterTheWindowFollowed, kNothingSaid},
        StartupCase{"AfterTheOpenBackWhileTheMessageWaits", PullAt::AfterTheOpen, Back::WhileTheMessageWaits,
                    kHandingSaid},
        StartupCase{"AfterTheOpenBackAtOnce", PullAt::AfterTheOpen, Back::AtOnce, kHandingSaid},
        StartupCase{"AfterTheInformationBackAtOnce", PullAt::AfterTheInformation, Back::AtOnce, kNothingSaid},
        StartupCase{"AfterTheStateBackAtOnce", PullAt::AfterTheState, Back::AtOnce, kNothingSaid},
        StartupCase{"DuringTheFirstPollsBackAtOnce", PullAt::DuringTheFirstPolls, Back::AtOnce, kNothingSaid},
        StartupCase{"AfterTheOpenBackRefusingOpens", PullAt::AfterTheOpen, Back::AfterTheWindowFollowed, kHandingSaid, 2},
        StartupCase{"AfterTheStateBackAtOnceRefusingOpens", PullAt::AfterTheState, Back::AtOnce, kNothingSaid, 2}),
    [](const ::testing::TestParamInfo<StartupCase>& p) { return p.param.name; });

}  // namespace
