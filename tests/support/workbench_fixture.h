/*
 * Builds the whole stack for one window case and takes it down again. A case calls start() with a
 * bus state; it makes the simulated USB box, then the KestrinBox over it, then the dialog over
 * that.
 */
#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include <chrono>
#include <memory>

#include "link/kestrin_box.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_services.h"
#include "tests/support/watchdog.h"
#include "workbench/crvt_dlg.h"

namespace testing_support {

// A workbench window shown over a simulated box, with recorded prompts and a silent tone.
class WorkbenchFixture : public ::testing::Test {
protected:
    // The widgets need a QApplication, so it has to exist before the first window is built.
    static void SetUpTestSuite() { EnsureApplication(); }
    void start(sim::BusState state) {
        sim::SimBoxConfig config;
        config.state = state;
        usb = std::make_unique<sim::SimBox>(clock, config);
        box = std::make_unique<KestrinBox>(*usb, hid);
        window = std::make_unique<CRVTDlg>(*box);
        window->OnInitDialog();
        window->show();
    }
    // A case that never called start() has no window. Otherwise OnExitApp runs while the box still
    // exists.
    void TearDown() override {
        if (window) window->OnExitApp();
        window.reset();
        QLocale::setDefault(QLocale(QLocale::English));
    }

    Watchdog watchdog{"a workbench case", std::chrono::seconds(90)};
    RecordingPrompts prompts;
    SilentTone tone;
    // Declared ahead of usb, hid and box, which are built over it; members are destroyed in
    // reverse order.
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    std::unique_ptr<KestrinBox> box;
    std::unique_ptr<CRVTDlg> window;
};

}  // namespace testing_support
