/*
 * Runs the wave screen: it samples the output current into a ring, draws it as a moving trace, and
 * lets the user pause and scroll back. While live, each pass takes at most one sample and the
 * knobs edit the set points; while paused, sampling stops and both knobs move the window. Pause
 * state and cursor live in the file-wide visit and outlast a call of the screen, whereas the edit
 * countdowns are local and start afresh.
 */
#include "screens/6240/wave_screen.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/key_actions.h"
#include "screens/6240/knob_actions.h"
#include "screens/6240/wave_chart.h"
#include "screens/6240/wave_readouts.h"
#include "screens/6240/wave_status.h"
#include "screens/common/key_codes.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

// Counted on the 200 ms tick, so about 2 s pass after the last range change.
constexpr std::uint16_t kSaveDelayTicks = 10;
constexpr std::int32_t kToastState = 1;

// Kept outside the screen function so that pause and cursor are still there on the next entry,
// until ResetSupply6240WaveVisit clears them.
WaveVisitState visit;

void DrawChartAndTrace() {
    DrawWaveChart();
    Supply6240DrawWave(visit.cursor);
}

void RedrawTimeLabels() {
    ClearWaveTimeLabels();
    DrawWaveTimeLabels(visit.cursor);
}

void DrawLayout() {
    DrawWaveLowerArea();
    DrawChartAndTrace();
    DrawWaveTimeLabels(visit.cursor);
    DrawWaveBottomBar(visit.paused != 0);
}

void NextRange() {
    const std::uint32_t next = g_MeterScale + 1u;
    // Ranges cycle 0 to 4 and back to 0. The sum is 32 bits wide, so even a stored 255 becomes 256
    // and goes to 0 rather than wrapping.
    g_MeterScale = static_cast<std::uint8_t>(next > kWaveRangeCount - 1 ? 0 : next);
    g_SaveDelay = kSaveDelayTicks;
    // No erase is needed first: the chart's black fill removes the old trace, and the axis labels
    // change with the range.
    DrawChartAndTrace();
    RedrawTimeLabels();
    KeyBeep();
    ToastPost(24, kToastState);
}

void TogglePause() {
    // Reset in both directions: a pause starts at the newest sample, and resuming follows it
    // again.
    visit.cursor = 0;
    if (visit.paused == 0) {
        visit.paused = 1;
        DrawWaveBottomBar(true);
        KeyBeep();
        ToastPost(25, kToastState);
        return;
    }
    visit.paused = 0;
    ClearWaveTimeLabels();
    DrawWaveBottomBar(false);
    DrawWaveTimeLabels(visit.cursor);
    DrawChartAndTrace();
    KeyBeep();
}

// Paused, either knob moves the window: right towards the newest sample, left back.
void Scroll(bool towardsNewest) {
    // Stops at both ends before anything is drawn. The cursor stays within 0 to kWaveCursorMax,
    // and the subtraction below cannot pass zero.
    if (towardsNewest ? visit.cursor == 0 : visit.cursor >= kWaveCursorMax) return;
    // Must precede Supply6240DrawWave, which overwrites the kept rows that the erase depends on.
    Supply6240EraseWave();
    visit.cursor = static_cast<std::uint16_t>(towardsNewest ? visit.cursor - 1 : visit.cursor + 1);
    RedrawTimeLabels();
    Supply6240DrawWave(visit.cursor);
}

void TurnVoltage(WaveReadoutState& readouts, bool up) {
    // Set before the knob is handled and whatever the outcome, so even a turn that changes nothing
    // puts the set value on show.
    readouts.voltageCountdown = kWaveEditTicks;
    const KnobOutcome outcome = TurnVoltageKnob(KnobScreen::kWave, up);
    // A limit that moved the set point changes the bracket as a step does.
    if (outcome.protectionMark || outcome.valueChanged) DrawWaveProtectionMark();
}

void TurnCurrent(WaveReadoutState& readouts, bool up) {
    readouts.currentCountdown = kWaveEditTicks;
    TurnCurrentKnob(KnobScreen::kWave, up);
    ClearWaveCurrentReadout();
}

void Knob(WaveReadoutState& readouts, bool voltage, bool up) {
    // While paused the voltage argument has no effect, and the set points cannot be turned.
    if (visit.paused != 0) {
        Scroll(up);
    } else if (voltage) {
        TurnVoltage(readouts, up);
    } else {
        TurnCurrent(readouts, up);
    }
}

// The screen's result when the key leaves it.
std::optional<std::int32_t> ServeKey(std::uint8_t key, WaveReadoutState& readouts) {
    switch (key) {
        case KEY_F1:
        case KEY_F1_HOLD:
        case KEY_KNOB2_PUSH: NextRange(); break;
        case KEY_F2:
        case KEY_F2_HOLD: TogglePause(); break;
        case KEY_F5:
        case KEY_F5_HOLD: return SCREEN_RET_MENU;
        case KEY_F6:
            ToggleOutput();
            DrawWaveOutputMark();
            DrawWaveProtectionMark();
            break;
        case KEY_KNOB1_RIGHT: Knob(readouts, true, true); break;
        case KEY_KNOB1_LEFT: Knob(readouts, true, false); break;
        case KEY_KNOB2_RIGHT: Knob(readouts, false, true); break;
        case KEY_KNOB2_LEFT: Knob(readouts, false, false); break;
        case KEY_KNOB1_PUSH:
            ToggleVoltageKnobStep();
            DrawWaveVoltageKnobCell();
            break;
        case KEY_KNOB1_HOLD:
            ToggleVoltageKnobLock();
            DrawWaveVoltageKnobCell();
            break;
        case KEY_KNOB2_HOLD:
            ToggleCurrentKnobLock();
            DrawWaveCurrentKnobCell();
            break;
        case KEY_BACK: return SCREEN_RET_BACK;
        default: break;
    }
    // An empty result keeps the screen running; the menu and back keys return a code above.
    return std::nullopt;
}

// Live only: while paused the 20 ms flag stays raised for the next live pass.
void Sample() {
    Supply6240EraseWave();
    const std::uint16_t newest = g_WaveIndex;
    // g_WaveIndex marks the newest sample, so the new one goes into the following slot. After
    // kWaveRingSize - 1 it wraps to 0 and overwrites old samples.
    const std::uint16_t next = newest >= kWaveRingSize - 1 ? 0 : static_cast<std::uint16_t>(newest + 1);
    g_WaveIndex = next;
    g_WaveSamples[next] = g_MeasCurrent;
    Supply6240DrawWave(visit.cursor);
}

}  // namespace

WaveVisitState& Supply6240WaveVisit() { return visit; }

void ResetSupply6240WaveVisit() { visit = {}; }

std::int32_t Supply6240WaveScreen() {
    ClearKeyQueue();
    // An index beyond the ring would break the window arithmetic and the next store, so it is
    // brought back to 0 before anything uses it.
    if (g_WaveIndex > kWaveRingSize - 1) g_WaveIndex = 0;
    WaveReadoutState readouts;
    g_DisplayCache.fill(0xFF);
    std::fill(std::begin(g_WaveSamples), std::end(g_WaveSamples), 0u);
    g_ToastCountdown = 0;
    // After the ring is cleared, so the first trace is the flat line the ring now holds.
    DrawLayout();
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        if (TakeTick(g_Tick200ms)) {
            // The order matters: counting first lets an edit that ends on this tick show its
            // measured value at once. A countdown of 11 therefore gives ten blinking draws.
            AdvanceWaveEditCountdowns(readouts);
            CountDownSaveDelay();
            DrawWaveReadouts(readouts);
        }
        // The pause test comes first so that TakeTick is not called while paused. Time spent
        // paused leaves one raised flag, not a backlog, so resuming adds a single sample for it.
        if (visit.paused == 0 && TakeTick(g_Tick20ms)) Sample();
        // A key that leaves the screen returns at once, without presenting the frame.
        if (const auto result = ServeKey(PopKey(), readouts)) return *result;
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
