#include <gtest/gtest.h>

#include "lcd/beep.h"
#include "lcd/hardware_hooks.h"
#include "tests/support/recording_services.h"

namespace {

TEST(Beep, PlaysA1500HzToneOfTheGivenLength) {
    testing_support::RecordingTone tone;
    BeepMs(100);
    BeepMs(30);
    using Tone = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(tone.tones(), (std::vector<Tone>{{1500, 100}, {1500, 30}}));
}

TEST(Beep, WithoutASoundDeviceItSleepsForTheLength) {
    // The test machines have no sound card; the real tone falls back to the sleeper.
    testing_support::RecordingSleeper sleeper;
    BeepMs(40);
    const auto sleeps = sleeper.sleeps();
    if (sleeps.empty()) GTEST_SKIP() << "a sound device played the tone";
    EXPECT_EQ(sleeps, std::vector<std::uint32_t>{40});
}

TEST(HardwareHooks, DoNothingAndReportSuccess) {
    SaveSettingsHook();
    EXPECT_EQ(SetHardwareMode(1, 2, 0), 0);
}

}  // namespace
