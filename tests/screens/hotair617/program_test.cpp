// The hot-air program as its page's screen thread runs it: a page switch pauses it and, when
// the switch comes back, it starts again from its defaults.
#include "screens/hotair617/hotair617_program.h"

#include <gtest/gtest.h>

#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "platform/panel_sink.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "tests/support/recording_services.h"

namespace {

// The page's window: on each present the script turns the knob, raises the stop flag as the
// page switch does, and at the end drops the run as a hide does.
class ScriptedWindow final : public platform::PanelSink {
public:
    bool present(const platform::Canvas&, int, int, const platform::PanelPlacement&) override {
        ++presents;
        if (presents == 1) {
            for (int i = 0; i < 3; ++i) PushKey(KEY_KNOB1_RIGHT);
        }
        if (presents == 5) {
            setTempBeforePause = g_HotAirSetTemp;
            g_LcdPortHotAir617.stopFlag = 1;
        }
        if (presents == restartPresent) {
            setTempAfterRestart = g_HotAirSetTemp;
            g_bScreenRun = 0;
        }
        return true;
    }
    int presents = 0;
    int restartPresent = 6;
    std::int32_t setTempBeforePause = 0;
    std::int32_t setTempAfterRestart = 0;
};

// The UI thread lowers the flag during the second 200 ms sleep.
class PauseSleeper final : public platform::Sleeper {
public:
    PauseSleeper() { platform::setSleeper(this); }
    ~PauseSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t ms) override {
        EXPECT_EQ(ms, 200u);
        if (++sleeps == 2) g_LcdPortHotAir617.stopFlag = 0;
    }
    int sleeps = 0;
};

class HotAir617ProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_pLcdDC = savedTarget_;
        g_bScreenRun = 0;
        g_LcdPortHotAir617.stopFlag = 0;
        ClearKeyQueue();
    }
    testing_support::SilentTone tone_;
    PauseSleeper sleeper_;
    ScriptedWindow window_;

private:
    platform::Canvas* savedTarget_ = g_pLcdDC;
};

TEST_F(HotAir617ProgramTest, APageSwitchPausesTheStandardScreenAndItsReturnRestartsFromTheDefaults) {
    g_Readings.reset();
    g_bScreenRun = 1;  // as the page raises it before the thread starts
    RunPagedScreenProgram(HotAir617Program(), &window_);
    EXPECT_EQ(window_.setTempBeforePause, 353);
    EXPECT_EQ(sleeper_.sleeps, 2);
    EXPECT_EQ(window_.setTempAfterRestart, 350);
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

TEST_F(HotAir617ProgramTest, DroppingTheRunEndsThePause) {
    g_Readings.reset();
    window_.restartPresent = 0;
    class DropRun final : public platform::Sleeper {
    public:
        void sleepMs(std::uint32_t) override {
            if (++sleeps == 3) g_bScreenRun = 0;
        }
        int sleeps = 0;
    } dropRun;
    platform::setSleeper(&dropRun);
    g_bScreenRun = 1;
    RunPagedScreenProgram(HotAir617Program(), &window_);
    platform::setSleeper(&sleeper_);
    EXPECT_EQ(dropRun.sleeps, 3);
    EXPECT_EQ(window_.presents, 5) << "neither the setup nor a restart ran";
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

}  // namespace
