// The mirror window and the device-update dialog are ended while their update worker is about
// to show a failed stage's box, with the real Qt prompts in place: both join that worker as
// they end, so a worker that waited for the window's thread would hang them (and the watchdog
// ends the run).
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <functional>
#include <memory>

#include "app/cdialog_device_update.h"
#include "app/dialog_sim6240.h"
#include "lcd/display_ports.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/support/gated_prompts.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/watchdog.h"

namespace {

using testing_support::Eventually;

class UpdateWorkerClose : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    ~UpdateWorkerClose() override {
        testing_support::CloseShownBoxes();
        g_LcdPort6240.stopFlag = 0;
    }
    // The box's time follows the wall clock, as the update's real sleeps do.
    void letTimePass(sim::SimBox& usb) {
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const auto behind = real.count() - static_cast<long long>(clock.now());
        if (behind > 0) clock.advance(static_cast<std::uint64_t>(behind));
        usb.poll();
    }

    testing_support::Watchdog watchdog{"ending a window under its update worker's box", std::chrono::seconds(60)};
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    testing_support::RecordingPrompts recorded;
    testing_support::SilentTone tone;
    sim::SimClock clock;
};

// No firmware image is built in, so the update fails at loading it.
TEST_F(UpdateWorkerClose, TheMirrorWindowEndsWhileItsUpdateShowsTheFailure) {
    sim::SimBox usb(clock, sim::SimBoxConfig{});
    sim::SimHidBox hid(clock, box_testing::SimulatedBox::absentHid());
    KestrinBox box(usb, hid);
    auto window = std::make_unique<CDialogSim6240>(box, "");
    testing_support::GatedPrompts prompts(window.get());
    window->OnInitDialog();
    window->show();
    ASSERT_TRUE(box.IsBulkReady());
    window->OnUpdate();
    ASSERT_TRUE(Eventually([&] {
        letTimePass(usb);
        return prompts.reached();
    }));
    EXPECT_EQ(prompts.waitForWorkerBox(), "Load source code failed!");
    window->close();
    prompts.open();
    window.reset();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box for the window that has gone is dropped";
}

TEST_F(UpdateWorkerClose, TheDeviceUpdateDialogEndsWhileItsUpdateShowsTheFailure) {
    auto usbOwned = std::make_unique<sim::SimBox>(clock, sim::SimBoxConfig{});
    sim::SimBox& usb = *usbOwned;
    auto dialog = std::make_unique<CDialogDeviceUpdate>(
        std::move(usbOwned), std::make_unique<sim::SimHidBox>(clock, box_testing::SimulatedBox::absentHid()), 0);
    testing_support::GatedPrompts prompts(dialog.get());
    dialog->OnInitDialog();
    dialog->show();
    ASSERT_TRUE(Eventually([&] { return dialog->box().IsBulkOpen(); }));
    dialog->OnUpdate();
    ASSERT_TRUE(Eventually([&] {
        letTimePass(usb);
        return prompts.reached();
    }));
    EXPECT_FALSE(prompts.waitForWorkerBox().empty());
    prompts.open();
    dialog.reset();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box for the window that has gone is dropped";
}

}  // namespace
