#include "app/dialog_sim6240.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/mirror_context_menu.h"
#include "app/mirror_device_change.h"
#include "app/mirror_timer.h"
#include "app/mirror_ui_language.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/app/mirror_window_bench.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/link/forwarding_transport.h"
#include "tests/support/colour_search.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/step_gate.h"
#include "tests/support/watchdog.h"

namespace {

using testing_support::Eventually;

bool ShowsNoDevice(const CDialogSim6240& window) {
    const QImage frame = window.panel().frame();
    // Outside the image reads as no colour at all.
    return testing_support::ShowsColourIn(78, 200, 324, 24, 0xFFFF00, [&](int x, int y) {
        return frame.valid(x, y) ? frame.pixel(x, y) & 0xFFFFFF : 0xFFFFFFFFu;
    });
}

class MirrorWindowTest : public ::testing::Test, protected window_testing::MirrorWindowBench {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    explicit MirrorWindowTest(sim::BusState state = sim::BusState::Absent) : MirrorWindowBench(state) {}
    // What the device watcher reports when the simulated box comes or goes.
    void deliverDeviceEvents() {
        for (const platform::DeviceEvent& e : usb->takeEvents()) window->OnDeviceChange(e);
    }
};

TEST_F(MirrorWindowTest, FollowsTheBoxArrivingAndLeaving) {
    window->OnInitDialog();
    EXPECT_EQ(window->size(), QSize(632, 340));
    ASSERT_TRUE(Eventually([&] { return ShowsNoDevice(*window); })) << "no box: the no-device panel";

    usb->plugIn();
    deliverDeviceEvents();
    ASSERT_TRUE(Eventually([&] { return !window->panel().frame().isNull() && !ShowsNoDevice(*window); }))
        << "the instrument's screen";
    ASSERT_TRUE(Eventually([&] { return g_LcdPort6240.stopFlag == 0; }));

    usb->unplug();
    deliverDeviceEvents();
    ASSERT_TRUE(Eventually([&] { return g_LcdPort6240.stopFlag == 1; }));
    ASSERT_TRUE(Eventually([&] { return ShowsNoDevice(*window); })) << "back to the no-device panel";
    EXPECT_TRUE(prompts.boxes().empty());
}

TEST_F(MirrorWindowTest, ABoxWhoseInformationCannotBeReadOnArrivalIsReported) {
    window->OnInitDialog();
    usb->plugIn();
    usb->inject({sim::Fault::Err, kTagSys, sys_command::kInfo});
    deliverDeviceEvents();
    ASSERT_TRUE(Eventually([&] { return !prompts.boxes().empty(); }));
    EXPECT_EQ(prompts.boxes()[0], "Link to powersuply failed!");
}

// A second window finds the box claimed by the first, at start-up or when it arrives: it says
// so, and takes the box once the other has let go and the box comes again.
TEST(MirrorWindowHeldBox, ABoxHeldByAnotherProgramIsSaidSo) {
    testing_support::EnsureApplication();
    const std::string held = BoxHeldElsewhereText(kMirrorUiEnglish);
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at start-up" : "on arrival");
        window_testing::MirrorWindowBench second(atStart ? sim::BusState::Application : sim::BusState::Absent);
        second.usb->setClaimedElsewhere(true);
        second.window->OnInitDialog();
        if (!atStart) {
            second.usb->plugIn();
            for (const platform::DeviceEvent& e : second.usb->takeEvents()) second.window->OnDeviceChange(e);
        }
        EXPECT_TRUE(Eventually([&] { return second.window->statusText().toStdString() == held; }))
            << second.window->statusText().toStdString();
        EXPECT_FALSE(second.box->IsBulkOpen());
        EXPECT_TRUE(second.prompts.boxes().empty());

        second.usb->setClaimedElsewhere(false);
        second.usb->unplug();
        second.usb->plugIn();
        for (const platform::DeviceEvent& e : second.usb->takeEvents()) second.window->OnDeviceChange(e);
        EXPECT_TRUE(Eventually([&] { return second.window->statusText().startsWith("APP"); }))
            << second.window->statusText().toStdString();
    }
}

// A box whose next reply waits until the test lets it through: an exchange that runs long.
class HeldReply final : public box_testing::ForwardingTransport {
public:
    using ForwardingTransport::ForwardingTransport;
    void holdNextReply() { hold_ = true; }
    bool holding() const { return holding_; }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        if (hold_.exchange(false)) {
            std::unique_lock lock(mutex_);
            holding_ = true;
            wake_.wait(lock, [this] { return released_; });
        }
        return ForwardingTransport::bulkIn(endpoint, data, length, timeoutMs);
    }

private:
    std::atomic<bool> hold_{false};
    std::atomic<bool> holding_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

TEST_F(MirrorWindowTest, HandsDeviceChangesOnWithoutWaitingForTheBox) {
    testing_support::Watchdog watchdog("the window's device changes", std::chrono::seconds(30));
    sim::SimBox present(clock);
    HeldReply held(present);
    KestrinBox heldBox(held, hid);
    CDialogSim6240 heldWindow(heldBox, "");
    ASSERT_TRUE(heldBox.OpenBulkLink(true));
    const std::uint32_t before = heldBox.LinkGeneration();
    g_LcdPort6240.stopFlag = 1;  // so that only the arrival's outcome, posted last, clears it

    held.holdNextReply();
    std::thread exchange([&] { heldBox.SysGetInfo(); });
    while (!held.holding()) std::this_thread::yield();
    // The watcher saw the box go and come back in one look; the exchange holds the box's lock.
    heldWindow.OnDeviceChange({false, box_usb::kVendorId, box_usb::kApplicationProduct});
    heldWindow.OnDeviceChange({true, box_usb::kVendorId, box_usb::kApplicationProduct});
    EXPECT_EQ(heldBox.LinkGeneration(), before) << "the changes wait on the worker, not on this thread";

    held.release();
    exchange.join();
    // Closed, then opened and read: in the order the changes came.
    ASSERT_TRUE(Eventually([&] {
        return heldBox.LinkGeneration() == before + 2 && heldBox.IsBulkReady() && g_LcdPort6240.stopFlag == 0;
    }));
    EXPECT_TRUE(prompts.boxes().empty());
}

TEST_F(MirrorWindowTest, EnterAndEscapeDoNotCloseTheWindow) {
    window->OnInitDialog();
    window->show();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
        EXPECT_TRUE(window->isVisible()) << key;
    }
}

TEST_F(MirrorWindowTest, TheContextMenuTogglesTopMostAndTheRightPanel) {
    window->OnInitDialog();
    g_MirrorUiLang = kMirrorUiEnglish;
    QMenu* menu = window->buildContextMenu();
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[2]->text(), "TopMost Cancel");
    EXPECT_EQ(items[3]->text(), "Hide RightSide");
    items[3]->trigger();
    EXPECT_EQ(window->size(), QSize(500, 340)) << "the right panel hidden";
    EXPECT_EQ(g_LcdPort6240.panelRect.left, 10);
    items[2]->trigger();
    EXPECT_FALSE(window->topMost());
    delete menu;
}

struct RunningBox : MirrorWindowTest {
    RunningBox() : MirrorWindowTest(sim::BusState::Application) {}
    // The box's time follows the wall clock (the update waits in real sleeps), and its device
    // changes are delivered as the watcher would.
    void letTimePass() {
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const auto behind = real.count() - static_cast<long long>(clock.now());
        if (behind > 0) clock.advance(static_cast<std::uint64_t>(behind));
        usb->poll();
        deliverDeviceEvents();
    }
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TEST_F(RunningBox, AClosingDuringTheUpdateStopsItAndTheWindowGoesOnceItHasSaidWhere) {
    testing_support::StepGate gate(1);
    window->OnInitDialog();
    window->show();
    ASSERT_TRUE(box->IsBulkReady());
    window->OnUpdate();
    ASSERT_TRUE(window->updateRunning());
    ASSERT_TRUE(gate.waitReached());
    window->close();
    EXPECT_TRUE(window->isVisible()) << "the close waits for the update";
    gate.open();
    ASSERT_TRUE(Eventually([&] {
        letTimePass();
        return !window->isVisible();
    }));
    EXPECT_FALSE(window->updateRunning());
    EXPECT_EQ(prompts.boxes(), (std::vector<std::string>{"Update stopped: Loading the firmware image."}));
    EXPECT_EQ(usb->state(), sim::BusState::Application) << "without an image the box goes on running its application";
}

TEST(MirrorMenuCaptions, FollowTheWindowsStateInBothLanguages) {
    const struct {
        std::uint16_t language;
        bool topMost, rightPanel;
        const char* topMostCaption;
        const char* rightCaption;
    } cases[] = {
        {kMirrorUiEnglish, true, true, "TopMost Cancel", "Hide RightSide"},
        {kMirrorUiEnglish, false, false, "TopMost", "RightSize Show"},
        {kMirrorUiChinese, true, true, "取消置顶", "隐藏右侧"},
        {kMirrorUiChinese, false, false, "置顶窗口", "显示右侧"},
    };
    for (const auto& c : cases) {
        const MirrorMenuCaptions captions = MirrorMenuCaptionsFor(c.language, c.topMost, c.rightPanel);
        EXPECT_STREQ(captions.topMost, c.topMostCaption);
        EXPECT_STREQ(captions.rightSide, c.rightCaption);
    }
    EXPECT_EQ(MirrorUiLanguageOf("zh_CN"), kMirrorUiChinese);
    EXPECT_EQ(MirrorUiLanguageOf("en_GB"), kMirrorUiEnglish);
    EXPECT_EQ(MirrorUiLanguageOf("C"), kMirrorUiEnglish);
}

struct BoxThatCannotBeRead : MirrorWindowTest {
    BoxThatCannotBeRead() : MirrorWindowTest(sim::BusState::Application) {}
};

TEST_F(BoxThatCannotBeRead, IsToldAndShownAsNoDeviceUnpolled) {
    usb->inject({sim::Fault::Err, kTagSys, sys_command::kInfo});
    window->OnInitDialog();
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0], "Update box failed cause handing!");
    const std::int32_t ticks = g_MirrorTicks.load();
    // Ticks enough for the timer to have polled a box it took for ready.
    ASSERT_TRUE(Eventually([&] { return ShowsNoDevice(*window) && g_MirrorTicks.load() > ticks + 5; }))
        << "the link is not ready";
    const auto trace = usb->traceTexts();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "IN 192"), 0) << "no telemetry asked of a box not ready";
}

// What the screen thread's status writes look like to the window: from another thread.
void SayFromTheScreenThread(CDialogSim6240& window, const std::string& text) {
    std::thread([&] { window.setStatusText(text); }).join();
    QApplication::processEvents();
}

void DeliverDeviceEvents(window_testing::MirrorWindowBench& b) {
    for (const platform::DeviceEvent& e : b.usb->takeEvents()) b.window->OnDeviceChange(e);
}

// A box plugged in that does not answer, at start-up or when it arrives: the window keeps its
// message boxes, and its status says what to do until the box answers again after a replug.
TEST(MirrorWindowSilentBox, IsToldWhatToDoUntilItAnswersAgain) {
    testing_support::EnsureApplication();
    const QString notice = QString::fromStdString(BoxNotAnsweringText(kMirrorUiEnglish));
    const struct {
        const char* name;
        bool atStart;
        const char* message;
    } cases[] = {
        {"at start-up", true, "Update box failed cause handing!"},
        {"on arrival", false, "Link to powersuply failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window_testing::MirrorWindowBench b(c.atStart ? sim::BusState::Application : sim::BusState::Absent);
        if (c.atStart) b.usb->inject({sim::Fault::Timeout, kTagSys, sys_command::kInfo});
        b.window->OnInitDialog();
        if (!c.atStart) {
            b.usb->plugIn();
            b.usb->inject({sim::Fault::Timeout, kTagSys, sys_command::kInfo});
            DeliverDeviceEvents(b);
        }
        ASSERT_TRUE(Eventually([&] { return !b.prompts.boxes().empty(); }));
        EXPECT_EQ(b.prompts.boxes(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(b.window->statusText(), notice);

        SayFromTheScreenThread(*b.window, "APP\r\nVersion:16");
        EXPECT_EQ(b.window->statusText(), notice) << "the screen thread does not write over it";
        b.usb->unplug();
        DeliverDeviceEvents(b);
        ASSERT_TRUE(Eventually([&] { return !b.box->IsBulkOpen(); }));
        EXPECT_EQ(b.window->statusText(), notice) << "unplugged, it is still what to do";

        b.usb->plugIn();
        DeliverDeviceEvents(b);
        EXPECT_TRUE(Eventually([&] { return b.window->statusText() == "APP\nVersion:16"; }))
            << b.window->statusText().toStdString();
        EXPECT_EQ(b.prompts.boxes().size(), 1u);
    }
}

// A box whose update was cut by the end of the program that ran it (a kill, a crash): the
// boot loader takes every later packet as image data. The next start is told what to do, and
// after the replug the box, in its boot loader, is brought to its application by Update.
struct LeftMidDownload : window_testing::MirrorWindowBench {
    static constexpr std::uint16_t kDeviceId = 0xC035;  // its image is small
    static constexpr std::uint32_t kImageBytes = 16384;

    LeftMidDownload() : MirrorWindowBench(sim::BusState::Application, kDeviceId) {}

    // The program that was gone: it sent the box to its boot loader and was cut after a block
    // and a few packets more.
    void cutADownload() {
        ASSERT_EQ(usb->open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
        ASSERT_EQ(usb->claimInterface(0), 0);
        const auto enter = BuildBulkPacket({kTagSys, sys_command::kEnterIap});
        exchange(enter.data(), 1);
        for (int i = 0; i < 10; ++i) {
            clock.advance(50);
            usb->poll();
        }
        usb->takeEvents();
        ASSERT_EQ(usb->state(), sim::BusState::BootLoader);
        ASSERT_EQ(usb->open(box_usb::kVendorId, box_usb::kBootLoaderProduct), 0);
        ASSERT_EQ(usb->claimInterface(0), 0);
        const auto header = BuildDownloadHeader("APP", kImageBytes);
        exchange(header.data(), 1);
        const std::array<std::uint8_t, bulk_packet::kSize> data{};
        for (int packet = 0; packet < 20; ++packet) exchange(data.data(), packet % 16 == 15 ? 1 : 0);
    }
    void exchange(const std::uint8_t* packet, int replies) {
        ASSERT_EQ(usb->bulkOut(BoxBulkLink::kEndpointOut, packet, bulk_packet::kSize, 1000), 64);
        std::array<std::uint8_t, bulk_reply::kSize> reply{};
        for (int i = 0; i < replies; ++i) {
            ASSERT_EQ(usb->bulkIn(BoxBulkLink::kEndpointIn, reply.data(), static_cast<int>(reply.size()), 1000), 64);
        }
    }
    // The box's time moves on with the wall clock, as the update's sleeps do; the reads that
    // timed out have put it ahead already. Only whole milliseconds move it, and the rest is
    // kept for the next look: looks come faster than one a millisecond, and each dropping its
    // rest would hold the box's clock still while the update waits for it to leave and return.
    void letTimePass() {
        const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - lastLook);
        clock.advance(static_cast<std::uint64_t>(passed.count()));
        lastLook += passed;
        usb->poll();
        DeliverDeviceEvents(*this);
    }
    bool updateEnds() {
        return Eventually([&] {
            letTimePass();
            return !window->updateRunning();
        });
    }

    box_testing::GeneratedCodeRoms roms;
    std::chrono::steady_clock::time_point lastLook = std::chrono::steady_clock::now();
};

TEST(MirrorWindowSilentBox, LeftMidDownloadItIsToldThenBroughtToItsApplicationAfterTheReplug) {
    testing_support::EnsureApplication();
    const QString notice = QString::fromStdString(BoxNotAnsweringText(kMirrorUiEnglish));
    LeftMidDownload b;
    b.cutADownload();
    if (::testing::Test::HasFatalFailure()) return;
    b.usb->clearTrace();
    b.window->OnInitDialog();
    EXPECT_EQ(b.prompts.boxes(), (std::vector<std::string>{"Update box failed cause handing!"}));
    EXPECT_EQ(b.window->statusText(), notice);
    std::vector<std::string> trace = b.usb->traceTexts();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "OUT data"), trace.end()) << "its command went in as image data";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "IN ok 64"), 0) << "and was not answered";

    b.window->OnUpdate();
    ASSERT_TRUE(b.updateEnds());
    EXPECT_EQ(b.prompts.boxes().back(), "Index box failed!");
    EXPECT_EQ(b.window->statusText(), notice);

    b.usb->unplug();
    DeliverDeviceEvents(b);
    b.usb->plugIn();
    DeliverDeviceEvents(b);
    EXPECT_EQ(b.usb->state(), sim::BusState::BootLoader) << "its application was cut";
    ASSERT_TRUE(Eventually([&] { return b.box->IsBulkReady(); })) << "the window finds it";
    EXPECT_TRUE(Eventually([&] { return b.window->statusText() != notice; }));

    const std::size_t boxes = b.prompts.boxes().size();
    b.window->OnUpdate();
    ASSERT_TRUE(b.updateEnds());
    EXPECT_EQ(b.prompts.boxes().size(), boxes) << ::testing::PrintToString(b.prompts.boxes());
    ASSERT_TRUE(Eventually([&] {
        b.letTimePass();
        return b.usb->state() == sim::BusState::Application && b.box->IsBulkReady();
    })) << "the box runs its application";
    EXPECT_EQ(b.usb->downloaded(), b.box->FirmwareImage());
    EXPECT_TRUE(Eventually([&] { return b.window->statusText().startsWith("APP"); }))
        << b.window->statusText().toStdString();
}

}  // namespace
