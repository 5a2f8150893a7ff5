// The workbench ended, by its Exit button or by a close, at every step of the welcome page's
// Device Update: the update stops there (or, once the whole image is in, runs to its end), the
// status line says what the exit waits for, and the window goes once the update's one word,
// naming the step, has been given. The steps come
// from a clean run, so a step added to the update is covered here without a new case.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lcd/display_ports.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/link/code_rom_fixture.h"
#include "tests/support/close_at_step.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/step_gate.h"
#include "tests/support/watchdog.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

using testing_support::Eventually;
using testing_support::StepGate;

struct ExitKind {
    const char* name;
    std::function<void(CRVTDlg&)> exit;
};

const ExitKind kExits[] = {
    {"Exit APP", [](CRVTDlg& w) { w.OnExitApp(); }},
    {"a close", [](CRVTDlg& w) { w.close(); }},
};

// The workbench over a box that runs its application, with the welcome page shown.
struct WorkbenchBench {
    WorkbenchBench() {
        sim::SimBoxConfig config;
        config.deviceId = 0xC035;  // a small built-in image
        usb = std::make_unique<sim::SimBox>(clock, config);
        box = std::make_unique<KestrinBox>(*usb, hid);
        window = std::make_unique<CRVTDlg>(*box);
        window->OnInitDialog();
        window->show();
    }
    ~WorkbenchBench() {
        if (window) window->OnExitApp();
        window.reset();
    }
    // The box's time follows the wall clock, as the update's sleeps do, and its device changes
    // reach the window as the watcher would bring them.
    void letTimePass() {
        testing_support::CatchUpWithTheWallClock(clock, start);
        usb->poll();
        for (const platform::DeviceEvent& e : usb->takeEvents()) window->OnDeviceChange(e);
    }
    CDialogWelcome* welcome() const { return dynamic_cast<CDialogWelcome*>(window->page(0)); }
    void startUpdate() {
        ASSERT_TRUE(Eventually([&] { return window->statusText().startsWith("Online") && welcome() != nullptr; }));
        welcome()->OnDeviceUpdate();
        ASSERT_TRUE(welcome()->busy());
    }

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    testing_support::RecordingPrompts prompts;
    testing_support::SilentTone tone;
    box_testing::GeneratedCodeRoms roms;
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    std::unique_ptr<KestrinBox> box;
    std::unique_ptr<CRVTDlg> window;
};

TEST(WorkbenchExitMatrix, AnExitAtEveryStepOfTheDeviceUpdateStopsThereAndSaysWhere) {
    testing_support::EnsureApplication();
    testing_support::Watchdog watchdog{"ending the workbench at every step of its Device Update", std::chrono::seconds(240)};
    std::vector<std::string> steps;
    {
        WorkbenchBench clean;
        StepGate gate;
        clean.startUpdate();
        ASSERT_TRUE(Eventually([&] {
            clean.letTimePass();
            return !clean.welcome()->busy();
        }));
        EXPECT_EQ(clean.prompts.boxes(), std::vector<std::string>{}) << "the clean update ends without a word";
        steps = gate.steps();
    }
    ASSERT_GE(steps.size(), 6u) << "the update names its steps";
    const auto downloading =
        static_cast<std::size_t>(std::find(steps.begin(), steps.end(), "Downloading the firmware") - steps.begin());
    ASSERT_LT(downloading, steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        for (const ExitKind& kind : kExits) {
            SCOPED_TRACE(std::string(kind.name) + " at step " + std::to_string(k) + ", " + steps[k]);
            WorkbenchBench b;
            StepGate gate(static_cast<int>(k));
            b.startUpdate();
            testing_support::CloseAtTheHeldStep({*b.window, gate, steps[k], [&] { b.letTimePass(); },
                                                 [&] { kind.exit(*b.window); }, [&] { return b.window->statusText(); }});
            if (::testing::Test::HasFatalFailure()) return;
            const std::vector<std::string> boxes = b.prompts.boxes();
            if (k > downloading) {
                // With the whole image in, the exit waits for the restart: the update ends well.
                EXPECT_EQ(boxes, std::vector<std::string>{});
                EXPECT_FALSE(b.usb->downloaded().empty());
                EXPECT_NE(b.usb->state(), sim::BusState::BootLoader);
                continue;
            }
            ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes.front().rfind("Update stopped: " + gate.steps().back() + ".", 0), 0u) << boxes.front();
        }
    }
}

}  // namespace
