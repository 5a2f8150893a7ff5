// A reading or setting that changes while a main screen runs: the screen must then look as a
// fresh draw of the new state, whether or not the number beside a picture changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "platform/canvas.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/curve_screen.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/presets.h"
#include "screens/hotair617/simple_screen.h"
#include "screens/hotair617/standard_screen.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;
using testing_support::ScreenHarness;

// No 20 ms tick, so the fan sign stays as the layout drew it.
constexpr unsigned kTicks = kTick100ms | kTick500ms | kSecondTick;

// The first function sets the state that gets drawn, the second makes that picture out of date in
// pass 2. Keys are pressed in that same pass, for changes the screen itself makes to its settings.
struct Change {
    const char* name;
    std::function<void()> before;  // the state the screen starts in
    std::function<void()> after;   // what changes while it runs
    std::vector<std::uint8_t> keys = {};
};

struct Screen {
    const char* name;
    SCREEN_FUNC run;
    int heatingX, heatingY;  // the heating sign steps on every half second by design
};

constexpr Screen kStandard{"standard", HotAir617StandardScreen, 8, 8};
constexpr Screen kSimple{"simple", HotAir617SimpleScreen, 186, 130};
constexpr Screen kCurve{"curve", HotAir617CurveScreen, 6, 4};
// A corner at -100 puts the masked 32 by 16 cell off the canvas (its last column is x -69), so
// every pixel of this screen and the next is compared.
constexpr Screen kCoolDown{"cool-down", HotAir617CoolDownScreen, -100, -100};
constexpr Screen kFactory{"factory adjust", HotAir617FactoryAdjust, -100, -100};

platform::Canvas ChangedFrame(const Screen& screen, const Change& change, unsigned ticks) {
    ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
    // Comes after the harness, which resets runtime state, and before the run, so that the
    // screen's first draw shows this state.
    change.before();
    h.at(1).ticks(ticks);
    // Pass 1 ticks the old state; this pass brings the change without a tick, and pass 3 ticks
    // again so the tick-driven parts take it up before the snapshot in pass 4.
    auto& step = h.at(2).then(change.after);
    for (const std::uint8_t key : change.keys) step.key(key);
    h.at(3).ticks(ticks);
    h.at(4).snapshot().stopRun();
    h.run(screen.run);
    return h.snapshots().at(0);
}

platform::Canvas FreshFrame(const Screen& screen, unsigned ticks) {
    // Sets no state of its own: it draws from the readings and settings ChangedFrame left in the
    // globals, so it must run second.
    ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
    h.at(1).ticks(ticks);
    h.at(2).snapshot().stopRun();
    h.run(screen.run);
    return h.snapshots().at(0);
}

void ExpectLooksFresh(const Screen& screen, const Change& change, unsigned ticks = kTicks) {
    // A common start, so a change names only what differs from it. Presets other than 0 are not
    // set here: a value written to one stays for later changes, where both frames are drawn from
    // it.
    g_Readings.reset();
    g_HotAirSetTemp = 350;
    g_HotAirSetAir = 50;
    g_HotAirTempLock = 0;
    g_HotAirAirLock = 0;
    g_HotAirAcVoltage = 230;
    g_HotAirTemp = 300;
    g_HotAirExtTemp = 40;
    HotAirPresetTemp(0) = 250;
    HotAirPresetAir(0) = 50;
    const platform::Canvas changed = ChangedFrame(screen, change, ticks);
    const platform::Canvas fresh = FreshFrame(screen, ticks);
    // The changed run has two half-second ticks and the fresh one only one, so their heating signs
    // can stand at different steps and that cell is skipped.
    const auto heating = [&](int x, int y) {
        return x >= screen.heatingX && x < screen.heatingX + 32 && y >= screen.heatingY && y < screen.heatingY + 16;
    };
    EXPECT_EQ(testing_support::FrameDifference(changed, fresh, heating), "") << screen.name << ": " << change.name;
}

// What the standard and the simple screen both show.
const std::vector<Change>& SharedChanges() {
    // Many entries cross an edge of the drawing. Air speed is in 1/125 m/s, so 1250 is 10.0 and
    // 1249 is 9.99: the part before the point loses a digit, and nothing of the old number may
    // remain.
    static const std::vector<Change> changes = {
        {"fault raised at the same temperature", [] { g_HotAirTemp = 400; }, [] { g_HotAirSensorFault = 1; }},
        {"fault cleared at the same temperature",
         [] {
             // Only the flag differs between the two states; the 400 stays, so a redraw that waits
             // for a new number would miss the change.
             g_HotAirTemp = 400;
             g_HotAirSensorFault = 1;
         },
         [] { g_HotAirSensorFault = 0; }},
        {"set point moved below the measured temperature", [] { g_HotAirTemp = 400; g_HotAirSetTemp = 390; },
         [] {}, {KEY_F1}},
        {"set point moved above the measured temperature",
         [] {
             g_HotAirTemp = 400;
             g_HotAirSetTemp = 250;
             // F1 recalls this in place of 250. The digits turn warm 20 above the set point: 400
             // is past 270 at first but short of 410 afterwards, so an unchanged number has to
             // change colour.
             HotAirPresetTemp(0) = 390;
         },
         [] {}, {KEY_F1}},
        {"status mark cleared", [] { g_HotAirStatusMark = 1; }, [] { g_HotAirStatusMark = 0; }},
        {"status mark raised", [] {}, [] { g_HotAirStatusMark = 1; }},
        {"external sensor gone at the same temperature", [] {}, [] { g_HotAirNoExtSensor = 1; }},
        {"external sensor back", [] { g_HotAirNoExtSensor = 1; },
         [] {
             g_HotAirNoExtSensor = 0;
             g_HotAirExtTemp = 41;
         }},
        {"air speed below ten after ten", [] { g_HotAirFanSpeed = 1250; }, [] { g_HotAirFanSpeed = 1249; }},
        {"air speed after a faulty one", [] { g_HotAirFanSpeed = 0xFFFF; }, [] { g_HotAirFanSpeed = 300; }},
        {"mains after a faulty reading", [] { g_HotAirAcVoltage = 0x8000; }, [] { g_HotAirAcVoltage = 230; }},
        {"measured temperature after a faulty one", [] { g_HotAirTemp = 0xFFFF; }, [] { g_HotAirTemp = 400; }},
        {"external temperature after a faulty one", [] { g_HotAirExtTemp = 0xFFFF; }, [] { g_HotAirExtTemp = 40; }},
        {"set point past the shown range", [] { HotAirPresetTemp(0) = 600; }, [] {}, {KEY_F1}},
        {"preset after a faulty one", [] { HotAirPresetTemp(0) = -100000; }, [] {}, {KEY_F1_HOLD}},
        // A store or the gun writes the settings while the screen runs.
        {"set point written", [] {}, [] { g_HotAirSetTemp = 120; }},
        {"set point written past the shown range", [] {}, [] { g_HotAirSetTemp = 501; }},
        {"air written", [] {}, [] { g_HotAirSetAir = 9; }},
        {"air written past its range", [] {}, [] { g_HotAirSetAir = 101; }},
        {"preset temperature written", [] {}, [] { HotAirPresetTemp(2) = 480; }},
        {"preset air written", [] {}, [] { HotAirPresetAir(1) = 99; }},
        {"temperature lock written", [] {}, [] { g_HotAirTempLock = 1; }},
        {"air lock cleared", [] { g_HotAirAirLock = 1; }, [] { g_HotAirAirLock = 0; }},
    };
    return changes;
}

// The fan sign that stands shows the colour of the air mark, whatever phase it stopped in.
const std::vector<Change>& StandingFanChanges() {
    static const std::vector<Change> changes = {
        {"air mark set", [] {}, [] {}, {KEY_KNOB2_PUSH}},
        {"air mark cleared by an air step", [] { g_HotAirAirMark = 1; }, [] {}, {KEY_KNOB2_RIGHT}},
        {"air mark written", [] {}, [] { g_HotAirAirMark = 1; }},
        // At 100 degrees the flames stand still.
        {"fan stopped after a turn",
         [] {
             // Level 100 advances the sign at the 20 ms tick of pass 1, and the speed drops to 0
             // in pass 2. The fresh frame starts with speed 0 and never turns, so the stopped sign
             // must go back to its rest phase to match.
             g_HotAirTemp = 100;
             g_HotAirFanSpeed = 300;
             g_HotAirFanLevel = 100;
         },
         [] { g_HotAirFanSpeed = 0; }},
        {"fan stopped after a turn with the air mark set",
         [] {
             g_HotAirTemp = 100;
             g_HotAirAirMark = 1;
             g_HotAirFanSpeed = 300;
             g_HotAirFanLevel = 100;
         },
         [] { g_HotAirFanSpeed = 0; }},
    };
    return changes;
}

TEST(HotAir617StateChangeTest, StandardScreenShowsEveryChange) {
    for (const Change& change : SharedChanges()) ExpectLooksFresh(kStandard, change);
    ExpectLooksFresh(kStandard, {"heater power below a thousand watts after above",
                                 [] {
                                     // With the mains at 50 in both states, only the heat level
                                     // moves, from 120 to 15, and the shorter power figure must
                                     // leave nothing of the longer one.
                                     g_HotAirAcVoltage = 50;
                                     g_HotAirHeatLevel = 120;
                                 },
                                 [] { g_HotAirHeatLevel = 15; }});
    // A fall of ten degrees puts out a dot whose neighbour stays lit, and clearing the one must
    // leave the other whole.
    ExpectLooksFresh(kStandard, {"dial dot put out before its neighbour", [] { g_HotAirTemp = 120; },
                                 [] { g_HotAirTemp = 110; }});
}

TEST(HotAir617StateChangeTest, SimpleScreenShowsEveryChange) {
    for (const Change& change : SharedChanges()) ExpectLooksFresh(kSimple, change);
}

// A turning sign is left out of the walks' compare; its colour follows the mark at its next
// phase, as a sign that turned in that colour all along shows it.
TEST(HotAir617StateChangeTest, ATurningFanSignTakesTheAirMarksColour) {
    struct FanPlace {
        const Screen& screen;
        int x, y;
    };
    const auto turnedFrame = [](const Screen& screen, bool markFirst, bool markByKey) {
        g_Readings.reset();
        g_HotAirSetAir = 50;
        g_HotAirAirMark = markFirst ? 1 : 0;
        g_HotAirFanSpeed = 300;
        g_HotAirFanLevel = 100;  // a phase every 20 ms tick
        ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
        // Both frames get two 20 ms ticks, in passes 1 and 4, so their signs reach the same phase
        // and only the colour can differ. The key falls between the ticks, so the second one has
        // to draw its phase in the new colour.
        h.at(1).ticks(kTick20ms);
        if (markByKey) h.at(2).key(KEY_KNOB2_PUSH);
        h.at(4).ticks(kTick20ms);
        h.at(5).snapshot().stopRun();
        h.run(screen.run);
        return h.snapshots().at(0);
    };
    const FanPlace places[] = {{kStandard, 428, 40}, {kSimple, 180, 180}};
    for (const FanPlace& place : places) {
        const platform::Canvas marked = turnedFrame(place.screen, false, true);
        const platform::Canvas markedAllAlong = turnedFrame(place.screen, true, false);
        // The reverse of the heating mask: everything but the 24 by 24 sign is skipped, since the
        // sign alone is under test.
        const auto outsideTheSign = [&](int x, int y) {
            return x < place.x || x >= place.x + 24 || y < place.y || y >= place.y + 24;
        };
        EXPECT_EQ(testing_support::FrameDifference(marked, markedAllAlong, outsideTheSign), "") << place.screen.name;
    }
}

TEST(HotAir617StateChangeTest, AStandingFanSignShowsTheAirMarkAtRest) {
    for (const Screen& screen : {kStandard, kSimple, kCurve}) {
        // The 20 ms tick is added because it drives the fan; without it the entries that stop
        // after a turn would never have turned.
        for (const Change& change : StandingFanChanges()) ExpectLooksFresh(screen, change, kTicks | kTick20ms);
    }
}

TEST(HotAir617StateChangeTest, CurveScreenShowsEveryChange) {
    const std::vector<Change> changes = {
        {"external sensor gone at the same temperature", [] {}, [] { g_HotAirNoExtSensor = 1; }},
        {"external temperature after a faulty one", [] { g_HotAirExtTemp = 0xFFFF; }, [] { g_HotAirExtTemp = 40; }},
        {"set point past the shown range", [] { HotAirPresetTemp(0) = 600; }, [] {}, {KEY_F1}},
        {"preset after a faulty one", [] { HotAirPresetTemp(0) = -100000; }, [] {}, {KEY_F1_HOLD}},
        {"set point written", [] {}, [] { g_HotAirSetTemp = 120; }},
        {"air written", [] {}, [] { g_HotAirSetAir = 9; }},
        {"preset written", [] {}, [] { HotAirPresetAir(1) = 99; }},
    };
    for (const Change& change : changes) ExpectLooksFresh(kCurve, change);
}

TEST(HotAir617StateChangeTest, CoolDownAndFactoryAdjustShowReadingsAfterFaultyOnes) {
    // Whatever 0xFFFF left on the screen must be gone once 300 is drawn.
    ExpectLooksFresh(kCoolDown, {"temperature after a faulty one", [] { g_HotAirTemp = 0xFFFF; },
                                 [] { g_HotAirTemp = 300; }});
    ExpectLooksFresh(kFactory, {"displayed temperature after a faulty one", [] { g_HotAirTemp = 0xFFFF; },
                                [] { g_HotAirTemp = 300; }});
    ExpectLooksFresh(kFactory, {"displayed mains after a faulty reading", [] { g_HotAirAcVoltage = 0x8000; },
                                [] { g_HotAirAcVoltage = 230; }});
}

}  // namespace
