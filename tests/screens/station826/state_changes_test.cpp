// Readings past what a field holds and states that change: each screen then shows what a
// fresh draw of the new readings and states shows, with nothing left of the old ones.
#include <gtest/gtest.h>

#include "lcd/pid_controller.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/diag_screen.h"
#include "screens/station826/dual_screen.h"
#include "screens/station826/power_screen.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/setup_frame.h"
#include "screens/station826/status_screen.h"
#include "screens/station826/temp_screen.h"
#include "screens/station826/user_setup.h"
#include "tests/screens/station826/station826_fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using station826::LongSecondsText;
using station826::StandSleepText;
using station826_testing::CountColour;
using station826_testing::Harness;
using station826_testing::Panel;
using testing_support::FrameDifference;

// All ticks fall in the same pass, so whichever period a screen uses for a readout, that readout
// gets its turn.
constexpr unsigned kEveryTick = testing_support::kTick200ms | testing_support::kTick500ms | testing_support::kSecondTick;

// Puts both irons in the same working state at one temperature, with all 48 curve points flat at
// it. It leaves g_StateRedraw alone, so as a later change it tests whether a screen notices new
// values by itself.
void Working(std::uint16_t temp) {
    g_IronState = 3;
    g_Iron2State = 3;
    g_IronTemp = temp;
    g_Iron2Temp = temp;
    for (int i = 0; i < 48; ++i) {
        g_IronTempCurve[i] = temp;
        g_Iron2TempCurve[i] = temp;
    }
    g_IronHeaterOn = 1;
    g_PidOutput = 45;
    g_IronIdleCountdown = 100;
    g_Iron2IdleCountdown = 100;
}

// Narrows the scale from both ends, so marks and labels move even though the temperatures stay the
// same.
void NewLimits() {
    g_MinTemp = 150;
    g_MaxTemp = 420;
}

// Changes the limits, both set temperatures, one preset of each iron and the second iron's
// selected preset at once, since a screen may redraw some of these and forget the others.
void NewSettings() {
    NewLimits();
    g_SetTemp = 400;
    g_IronSetTemp = 160;
    g_Presets1[2] = 333;
    g_Presets2[0] = 222;
    g_PresetIndex2 = 3;
}

// A change to play through on a running screen. The steps are plain function pointers, so the
// lambdas given here can't capture anything and have to work on globals or statics.
struct ChangeCase {
    const char* name;
    SCREEN_FUNC screen;
    void (*before)();
    void (*after)();
    void (*between)() = nullptr;  // a change on the way, when there is one
};

// The screen starts with the old values and ticks in passes 1 to 19. The change comes in pass 10,
// well after the first drawing and with enough ticked passes behind it for the slower readouts to
// catch up before the snapshot in pass 20.
platform::Canvas AfterChange(const ChangeCase& c) {
    Harness h;
    c.before();
    for (int pass = 1; pass < 20; ++pass) h.at(pass).ticks(kEveryTick);
    if (c.between != nullptr) h.at(5).then(c.between);
    h.at(10).then(c.after);
    h.at(20).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().back();
}

// The reference picture: both changes are made before the run, so nothing old was ever drawn. The
// step between is left out on purpose, because it must leave no trace in the final picture.
platform::Canvas FreshDraw(const ChangeCase& c) {
    Harness h;
    // The order matters: after often sets only one or two values and relies on the rest from
    // before.
    c.before();
    c.after();
    h.at(1).ticks(kEveryTick);
    h.at(2).ticks(kEveryTick);
    h.at(3).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().back();
}

// Each row aims at something a partial redraw could leave behind: extra digits of a longer number,
// lit ring steps, a marker's old place or a former state's text. The name is printed when the two
// pictures differ.
const ChangeCase kChanges[] = {
    {"power, 1000 C then 300", Station826PowerScreen, [] { Working(1000); }, [] { g_IronTemp = 300; }},
    {"power, a failed sensor's 65535 then 300", Station826PowerScreen, [] { Working(65535); }, [] { g_IronTemp = 300; }},
    {"temperature, 1000 C then 300", Station826TempScreen, [] { Working(1000); },
     [] {
         g_IronTemp = 300;
         g_StateRedraw = 1;  // this GUI redraws its readout only with the state
     }},
    {"temperature, a reading that changes without the state", Station826TempScreen, [] { Working(300); },
     [] { g_IronTemp = 320; }},
    {"temperature, the heater's power changes", Station826TempScreen, [] { Working(300); }, [] { g_PidOutput = 80; }},
    {"status, the ring lit up to its lower right", Station826StatusScreen, [] { Working(100); },
     [] { Working(433); }},
    {"status, 1000 C then 300", Station826StatusScreen, [] { Working(1000); }, [] { Working(300); }},
    {"status-b, 65535 then 300", Station826StatusScreenB, [] { Working(65535); }, [] { Working(300); }},
    {"dual, a curve at 1000 C then 300", Station826DualScreen, [] { Working(1000); }, [] { Working(300); }},
    {"diagnostics, every reading at 65535 then small", Station826DiagScreen,
     [] {
         // The array holds pointers, so the loop writes to the globals themselves. Five digits in
         // each reading are then followed by a single one, the largest change in text width.
         for (auto* reading : {&g_IronTemp, &g_Iron2Temp, &g_IronSensorRaw, &g_Iron2SensorRaw, &g_IronTcValue,
                               &g_Iron2TcValue, &g_StationVoltage1, &g_StationVoltage2}) {
             *reading = 0xFFFF;
         }
     },
     [] {
         for (auto* reading : {&g_IronTemp, &g_Iron2Temp, &g_IronSensorRaw, &g_Iron2SensorRaw, &g_IronTcValue,
                               &g_Iron2TcValue, &g_StationVoltage1, &g_StationVoltage2}) {
             *reading = 5;
         }
     }},
    {"power, Solding then state 8", Station826PowerScreen, [] { Working(300); },
     [] {
         g_IronState = 8;
         g_StateRedraw = 1;
     }},
    {"power, Solding then state 9", Station826PowerScreen, [] { Working(300); },
     [] {
         g_IronState = 9;
         g_StateRedraw = 1;
     }},
    {"power, IronFail and back at the same temperature", Station826PowerScreen, [] { Working(300); },
     [] {
         g_IronState = 3;
         g_StateRedraw = 1;
     },
     [] {
         // Given last but run first, in pass 5, before the return to state 3 in pass 10. The
         // temperature is the same before and after, so a readout that redraws only on a new
         // number would keep the failure's display.
         g_IronState = 0;
         g_StateRedraw = 1;
     }},
    {"power, a state changed without the redraw flag", Station826PowerScreen, [] { Working(300); },
     [] { g_IronState = 5; }},
    {"power, 45 % then 0 %", Station826PowerScreen, [] { Working(300); }, [] { g_PidOutput = 0; }},
    {"status, 450 C then state 8 at 100", Station826StatusScreen, [] { Working(450); },
     [] {
         // The ring falls from full to its minimum in the same step as the state changes, so the
         // picture must lose both the lit steps and the old state.
         g_IronState = 8;
         g_Iron2State = 0;
         g_IronTemp = 100;
         g_StateRedraw = 1;
     }},
    {"status, state 9 then Solding", Station826StatusScreen,
     [] {
         Working(450);
         g_Iron2State = 9;
     },
     [] {
         g_Iron2State = 3;
         g_StateRedraw = 1;
     }},
    {"status-b, states changed without the redraw flag", Station826StatusScreenB, [] { Working(300); },
     [] {
         // g_StateRedraw isn't raised here, so the screen has to compare the states with those it
         // last drew.
         g_IronState = 4;
         g_Iron2State = 0;
     }},
    {"dual, two values within one half second", Station826DualScreen, [] { Working(310); },
     [] {
         for (const std::uint16_t t : {400, 420}) {
             for (auto* curve : {g_IronTempCurve, g_Iron2TempCurve}) {
                 // Moves the samples up from the far end, so each is copied before it is
                 // overwritten. After both rounds the curve starts 420, 400, 310; a screen that
                 // adds only the newest sample per half second would miss the 400.
                 for (int i = 47; i > 0; --i) curve[i] = static_cast<std::uint16_t>(curve[i - 1]);
                 curve[0] = t;
             }
         }
     }},
    {"dual, a state changed without the redraw flag", Station826DualScreen, [] { Working(300); },
     [] { g_Iron2State = 6; }},
    // Settings the control side or a stored set changes while the GUI runs.
    {"temperature, a new set temperature", Station826TempScreen, [] { Working(300); }, [] { g_SetTemp = 410; }},
    {"temperature, new limits", Station826TempScreen, [] { Working(300); }, NewLimits},
    {"temperature, new limits move the marker off the scale", Station826TempScreen,
     [] {
         // The marker starts at the very end, as the set temperature equals the maximum. With
         // limits of 150 and 500 it belongs at 300 / 350 of the track, and its old place must be
         // restored.
         Working(300);
         g_SetTemp = 450;
         g_MaxTemp = 450;
     },
     [] {
         g_MinTemp = 150;
         g_MaxTemp = 500;
     }},
    {"power, a new set temperature", Station826PowerScreen, [] { Working(300); }, [] { g_SetTemp = 120; }},
    {"power, new limits move the sleep mark off the track's end", Station826PowerScreen,
     [] {
         // The sleep mark starts at the end of the track; with limits of 150 and 420 it moves to
         // 150 / 270 of it.
         Working(300);
         g_SleepTemp = 300;
         g_MaxTemp = 300;
     },
     NewLimits},
    {"status, new set temperatures, presets and limits", Station826StatusScreen, [] { Working(300); }, NewSettings},
    {"status-b, new set temperatures, presets and limits", Station826StatusScreenB, [] { Working(300); },
     NewSettings},
    {"user setup, new limits", Station826UserSetup, [] { g_SetupItem = 3; }, NewLimits},
};

// Comparing two runs of the same screen needs no stored pictures. FrameDifference gives an empty
// text for equal frames, so a failure prints the difference itself.
TEST(Station826StateChangesTest, EachScreenShowsTheNewReadingsAsAFreshDrawDoes) {
    for (const ChangeCase& c : kChanges) EXPECT_EQ(FrameDifference(AfterChange(c), FreshDraw(c)), "") << c.name;
}

// A second visit with the readings of the first: its first tick draws them, flag or not.
TEST(Station826StateChangesTest, TheTemperatureGuiDrawsItsReadoutsOnEveryEntry) {
    // One Harness serves both visits and its pass numbers run on: F1 ends the first run in pass 2,
    // so the second visit starts with pass 3.
    Harness h;
    Working(300);
    h.at(1).ticks(kEveryTick);
    h.at(2).key(KEY_F1);
    h.run(Station826TempScreen);
    // Cleared so that neither the flag nor a changed reading gives the screen a reason to draw;
    // only the new entry is left as one.
    h.at(3).then([] { g_StateRedraw = 0; });
    h.at(4).ticks(kEveryTick);
    h.at(5).snapshot().stopRun();
    h.run(Station826TempScreen);
    const ChangeCase visit{"temperature", Station826TempScreen, [] { Working(300); }, [] {}};
    EXPECT_EQ(FrameDifference(h.snapshots().back(), FreshDraw(visit)), "");
}

TEST(Station826StateChangesTest, SecondsTakeCoarserUnitsToStayInTheirFields) {
    struct Case {
        std::uint16_t seconds;
        const char* three;
        const char* five;
    };
    // Three characters hold seconds with the unit up to 99, bare seconds up to 999, then minutes
    // up to 5999 s and hours beyond, rounded down: 6000 / 3600 = 1. Five characters hold seconds
    // up to 9999, then minutes: 65535 / 60 = 1092. Shorter texts are padded on the left to keep
    // the width.
    const Case cases[] = {{42, "42S", "  42S"},      {99, "99S", "  99S"},      {100, "100", " 100S"},
                          {999, "999", " 999S"},
                          {1000, "16M", "1000S"},    {5999, "99M", "5999S"},    {6000, " 1H", "6000S"},
                          {9999, " 2H", "9999S"},    {10000, " 2H", " 166M"},   {65535, "18H", "1092M"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(StandSleepText(c.seconds).data(), c.three) << c.seconds;
        EXPECT_STREQ(LongSecondsText(c.seconds).data(), c.five) << c.seconds;
    }
}

// The Stand seconds of each iron on the two-iron GUIs: inside the three characters beside the
// state name, the "C210>" caption whole, and nothing left once the iron is at work again.
TEST(Station826StateChangesTest, StandSecondsStayBesideTheirStateName) {
    struct Screen {
        const char* name;
        SCREEN_FUNC screen;
    };
    const Screen screens[] = {{"status", Station826StatusScreen},
                              {"status-b", Station826StatusScreenB},
                              {"dual", Station826DualScreen}};
    // The left edge of each iron's seconds field; its 24 pixels are three characters of 8.
    const int secondsLeft[2] = {172, 294};
    for (const Screen& s : screens) {
        for (const int iron : {0, 1}) {
            for (const std::uint16_t seconds : {std::uint16_t{999}, std::uint16_t{3600}, std::uint16_t{65535}}) {
                // Static because the lambdas below can't capture. The values are assigned in
                // separate statements, as a static's initialiser would run only for the first
                // case.
                static int which;
                which = iron;
                static std::uint16_t shown;
                shown = seconds;
                const ChangeCase c{s.name, s.screen,
                                   [] {
                                       Working(300);
                                       (which == 0 ? g_IronState : g_Iron2State) = 4;
                                       g_IronStandSeconds = shown;
                                       g_Iron2StandSeconds = shown;
                                   },
                                   [] {
                                       Working(300);
                                       g_StateRedraw = 1;
                                   }};
                const platform::Canvas standing = FreshDraw({s.name, s.screen, c.before, [] {}});
                const platform::Canvas working = FreshDraw(c);
                const int left = secondsLeft[iron];
                // Counts the seconds' colour over the whole bottom strip. The check above 0 keeps
                // the comparison below from passing on an empty strip; equal counts then mean that
                // none of it lies outside the field.
                const int ink = CountColour(standing, 0, 222, 320, 16, Panel(0x47E0));
                EXPECT_GT(ink, 0) << s.name << ", iron " << iron << ", " << seconds << " s";
                EXPECT_EQ(CountColour(standing, left, 222, 24, 16, Panel(0x47E0)), ink)
                    << s.name << ", iron " << iron << ", " << seconds << " s";
                int captionChanged = 0;
                // Compares the caption's 40 columns with the picture of the working iron, where no
                // seconds are shown, so a text running into the caption or clearing part of it is
                // found.
                for (int y = 222; y < 238; ++y) {
                    for (int x = 201; x < 241; ++x) captionChanged += standing.getPixel(x, y) != working.getPixel(x, y);
                }
                EXPECT_EQ(captionChanged, 0) << s.name << ", iron " << iron << ", " << seconds << " s";
                // Lastly the iron goes from Stand back to work on a running screen, which must
                // erase the seconds completely.
                EXPECT_EQ(FrameDifference(AfterChange(c), working), "") << s.name << ", iron " << iron << ", " << seconds;
            }
        }
    }
}

}  // namespace
