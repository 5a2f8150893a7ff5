/*
 * Runs the Meter screen in a loop: each pass shows a pending toast, serves at most one tick,
 * handles a key, presents the panel and checks whether to leave. MeterState remembers what the
 * parts last drew, so the needle is redrawn only when its position changes; setting needlePosition
 * to kNeedleNoPosition forces a redraw. The needle record and the display cache are reset before
 * the layout is drawn, because both still describe the panel as it was before.
 */
#include "screens/6240/meter_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/meter_layout.h"
#include "screens/6240/meter_needle.h"
#include "screens/6240/meter_range.h"
#include "screens/6240/set_point_keys.h"
#include "screens/6240/status_marks.h"
#include "screens/common/key_codes.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

constexpr std::uint16_t kWaveSampleCount = 6400;
constexpr std::uint16_t kSaveDelayTicks = 10;

// Made anew on each entry, so nothing drawn on an earlier visit counts as still shown.
struct MeterState {
    std::int32_t needlePosition = kNeedleNoPosition;
    PortReadoutState ports;
    MainReadoutState readouts;
    bool indicated = Supply6240TIndicated();  // as the "T" mark shows it
};

void SampleAndMoveNeedle(MeterState& state) {
    // The ring wraps after slot 6399. An index of 65535 also leads to 0, since the sum is wider
    // than 16 bits.
    const std::uint16_t index = g_WaveIndex + 1u >= kWaveSampleCount ? 0 : static_cast<std::uint16_t>(g_WaveIndex + 1u);
    g_WaveIndex = index;
    // Read once, so the stored sample and the needle show the same value.
    const std::uint32_t current = g_MeasCurrent;
    g_WaveSamples[index] = current;
    const auto position = Supply6240NeedlePosition(g_MeterScale, current);
    // A range without a scale gives no position: the sample is still stored, but the needle stays
    // as it is.
    if (position && *position != state.needlePosition) {
        Supply6240DrawNeedle(*position);
        state.needlePosition = *position;
    }
}

// The needle comes off the dial while the mark under it changes and returns on the next tick.
void FollowTIndicator(MeterState& state) {
    const bool indicated = Supply6240TIndicated();
    if (indicated == state.indicated) return;
    Supply6240EraseNeedle();
    MeterDrawTMark(indicated);
    state.indicated = indicated;
    state.needlePosition = kNeedleNoPosition;
}

// The order is the priority: 20 ms, then 500 ms, then 200 ms. A flag not reached stays set for a
// later pass, so slow drawing does not pile up in one pass.
void ServeTicks(MeterState& state) {
    if (TakeTick(g_Tick20ms)) {
        SampleAndMoveNeedle(state);
    } else if (g_Tick500ms != 0) {
        DrawPortReadouts(kMeterPortReadouts, state.ports);
        // Cleared after the drawing, so a 500 ms tick that falls within it is not served
        // separately.
        g_Tick500ms = 0;
        NoteScreenWork();
    } else if (TakeTick(g_Tick200ms)) {
        FollowTIndicator(state);
        DrawMainReadouts(kMeterMainReadouts, state.readouts);
        MeterDrawMovingMarks();
        CountDownSaveDelay();
    }
}

// The needle comes off first: what it covers of the unit would otherwise come back with it.
void NextRange(MeterState& state) {
    Supply6240EraseNeedle();
    // Needs the old g_MeterScale, which tells where the labels to wipe are.
    Supply6240RemoveRangeLabels(g_MeterScale);
    // Steps to the next range and from the last back to 0; a number already past the last also
    // becomes 0.
    g_MeterScale = static_cast<std::uint8_t>(g_MeterScale + 1u >= kMeterRangeCount ? 0 : g_MeterScale + 1u);
    Supply6240DrawRangeMarks(g_MeterScale);
    state.needlePosition = kNeedleNoPosition;
    // Each press starts the delay again; it is counted down on the 200 ms tick.
    g_SaveDelay = kSaveDelayTicks;
    KeyBeep();
    ToastPost(24, 1);
}

const SetPointKeyScreen kMeterKeys = {.knobs = KnobScreen::kMeter,
                                      .memoryBoxes = &kMeterMemoryBoxes,
                                      .protectionMark = &kMeterProtectionMark,
                                      .outputMark = &kMeterOutputMark,
                                      .drawSetVoltage = MeterDrawSetVoltage,
                                      .drawSetCurrent = MeterDrawSetCurrent,
                                      .drawVoltageKnobMark = MeterDrawVoltageStepMark,
                                      .drawCurrentKnobMark = MeterDrawCurrentStepMark};

// SCREEN_RET_MENU or SCREEN_RET_BACK when the key leaves the screen, else 0.
std::int32_t ServeKey(std::uint8_t key, MeterState& state) {
    // Taken before the shared set-point handler, which gets the other keys.
    if (key == KEY_KNOB2_PUSH) {
        NextRange(state);
        return 0;
    }
    return ServeSetPointKey(key, kMeterKeys, state.readouts);
}

}  // namespace

std::int32_t Supply6240MeterScreen() {
    MeterState state;
    Supply6240ResetNeedle();
    g_DisplayCache.fill(0xFF);
    ClearKeyQueue();
    MeterDrawLayout(state.ports);
    g_ToastCountdown = 0;
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        ServeTicks(state);
        const std::int32_t leave = ServeKey(PopKey(), state);
        // A key that leaves the screen returns at once, before this pass is presented.
        if (leave != 0) return leave;
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
