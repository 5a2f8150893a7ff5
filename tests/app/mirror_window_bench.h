#pragma once

#include <memory>

#include "app/dialog_sim6240.h"
#include "lcd/display_ports.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"

namespace window_testing {

// A mirror window over a simulated box in `state` and no HID channel, its message boxes
// recorded and its beeps silent.
struct MirrorWindowBench {
    explicit MirrorWindowBench(sim::BusState state, std::uint16_t deviceId = sim::SimBoxConfig{}.deviceId) {
        sim::SimBoxConfig config;
        config.state = state;
        config.deviceId = deviceId;
        usb = std::make_unique<sim::SimBox>(clock, config);
        box = std::make_unique<KestrinBox>(*usb, hid);
        window = std::make_unique<CDialogSim6240>(*box, "");
    }
    ~MirrorWindowBench() {
        window->close();
        window.reset();
        // The next window starts with the panel's stop flag lowered.
        g_LcdPort6240.stopFlag = 0;
    }

    testing_support::RecordingPrompts prompts;
    testing_support::SilentTone tone;
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    std::unique_ptr<KestrinBox> box;
    std::unique_ptr<CDialogSim6240> window;
};

}  // namespace window_testing
