/*
 * Runs the Digits screen: after the setup, each pass serves at most one tick, hands one key to
 * ServeSetPointKey, presents the panel and checks whether to leave. The key handling reaches this
 * screen's drawing through the functions in kKeys. Those are plain functions with no object to
 * carry state, so the blink countdowns and the readout state are variables of the file. They
 * outlive a visit and are therefore reset on entry.
 */
#include "screens/bqn5214/digits_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/charging_animation.h"
#include "screens/bqn5214/digits_layout.h"
#include "screens/bqn5214/output_readouts.h"
#include "screens/bqn5214/set_point_keys.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;
using namespace bqn5214::digits;

// Ten ticks of 200 ms make 2 s of blinking. The number has to be even, so that the new value shows
// at once when a step starts the count.
constexpr std::uint16_t kBlinkTicks = 10;

constexpr PortReadoutStyle kPortReadouts{.qc = {{400, 80}, {400, 108}, {400, 136}},
                                         .pd = {{400, 200}, {400, 228}, {400, 256}},
                                         .currentColour = 0x0600,
                                         .powerColour = 0x4218};
constexpr MainReadoutStyle kMainReadouts{.font = &k32x43Readout,
                                         .voltage = {132, 50},
                                         .current = {132, 110},
                                         .power = {132, 170},
                                         .voltageColour = 0xFFE0,
                                         .currentColour = 0xFFE0,
                                         .powerColour = 0xFFE0};

// The blink countdowns of this visit, in 200 ms ticks.
std::uint16_t voltageBlink = 0;
std::uint16_t currentBlink = 0;

// Each step sets the full count again, so the blinking runs on while the knob turns and for 2 s
// after the last step.
void VoltageStepped() {
    voltageBlink = kBlinkTicks;
    DrawSetVoltage(voltageBlink);
}

void CurrentStepped() {
    currentBlink = kBlinkTicks;
    DrawSetCurrent(currentBlink);
}

// Leaves the countdowns alone: a recall starts no blinking, and if a count is running and odd, the
// recalled value appears with the next tick.
void Recalled() {
    DrawSetVoltage(voltageBlink);
    DrawSetCurrent(currentBlink);
}

// The box number is not needed, because the memory row is redrawn whole.
void MemoryStored(int) { DrawMemoryRow(); }

MainReadoutState readouts;  // of this visit

void SetPointsChanged() { readouts.setPointsChanged(); }

constexpr SetPointKeyScreen kKeys{.showSetVoltage = VoltageStepped,
                                  .showSetCurrent = CurrentStepped,
                                  .showRecalledSetPoints = Recalled,
                                  .setPointsChanged = SetPointsChanged,
                                  .drawProtectionMark = DrawProtectionMark,
                                  .drawMemoryBox = MemoryStored,
                                  .drawOutputMark = DrawOutputMark,
                                  .drawVoltageKnobMark = DrawVoltageKnobCell,
                                  .drawCurrentKnobMark = DrawCurrentKnobCell};

// The count goes down before the drawing, so the last call passes 0 and leaves the digits visible.
// After that the value is not drawn again from here.
void CountDownBlinks(ChargingAnimation& charging) {
    if (voltageBlink != 0) DrawSetVoltage(--voltageBlink);
    if (currentBlink != 0) DrawSetCurrent(--currentBlink);
    charging.step();
}

}  // namespace

std::int32_t BQN5214DigitsScreen() {
    g_DisplayCache.fill(0xFF);
    readouts = {};
    DrawLayout();
    voltageBlink = 0;
    currentBlink = 0;
    ChargingAnimation charging({.qcX = 348, .qcY = 108, .pdX = 348, .pdY = 228});
    for (;;) {
        if (TakeTick(g_Tick200ms)) {
            // With both ticks due, only the 200 ms one is taken. The 500 ms flag is not touched
            // and stays set for a later pass, so the two drawings don't fall into the same one.
            CountDownBlinks(charging);
        } else if (TakeTick(g_Tick500ms)) {
            DrawPortReadouts(kPortReadouts);
            DrawMainReadouts(kMainReadouts, readouts);
            DrawClock();
        }
        if (const auto result = ServeSetPointKey(PopKey(), kKeys)) return *result;
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
