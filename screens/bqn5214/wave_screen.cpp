/*
 * Samples the main current every 20 ms into a ring and redraws the chart from it, while slower
 * ticks refresh the clock and the two readouts. Key handling is delegated to ServeSetPointKey,
 * which reaches this screen through the kKeys table of callbacks. Those callbacks take no
 * countdown argument, so the edit countdowns are file-level variables: a step of a set point
 * starts one, the 100 ms tick runs it down, and DrawReadouts shows the set value in red while it
 * lasts.
 */
#include "screens/bqn5214/wave_screen.h"

#include <algorithm>

#include "base/abs_diff.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/set_point_keys.h"
#include "screens/bqn5214/wave_chart.h"
#include "screens/bqn5214/wave_layout.h"
#include "screens/common/cache_slots.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;
using namespace bqn5214::wave;

constexpr std::size_t kSlotMeasVoltage = 0;
constexpr std::size_t kSlotMeasCurrent = 4;
// About 1.1 s, and 1.2 s for the current below.
constexpr std::uint16_t kVoltageEditTicks = 11;  // 100 ms ticks
constexpr std::uint16_t kCurrentEditTicks = 12;
// With 12000 mV set, a measured 12005 is shown as 12000, and 12006 as itself.
constexpr std::uint16_t kShowSetWithin = 6;  // mV, exclusive
constexpr std::uint16_t kVoltageColour = 0xFFE0;
constexpr std::uint16_t kCurrentColour = 0x07FF;

std::uint16_t voltageEdit = 0;
std::uint16_t currentEdit = 0;

void VoltageStepped() { voltageEdit = kVoltageEditTicks; }
// The voltage readout may show the set voltage: it is drawn again on its next tick.
void SetPointsChanged() { ForgetU32(kSlotMeasVoltage); }
void CurrentStepped() { currentEdit = kCurrentEditTicks; }

constexpr SetPointKeyScreen kKeys{.showSetVoltage = VoltageStepped,
                                  .showSetCurrent = CurrentStepped,
                                  .showRecalledSetPoints = nullptr,
                                  .setPointsChanged = SetPointsChanged,
                                  .drawProtectionMark = DrawProtectionMark,
                                  .drawMemoryBox = DrawMemoryBox,
                                  .drawOutputMark = DrawOutputMark,
                                  .drawVoltageKnobMark = DrawVoltageKnobMark,
                                  .drawCurrentKnobMark = DrawCurrentKnobMark};

void DrawValue(std::uint16_t x, std::uint32_t value, const char* unit, std::uint16_t colour) {
    DrawReadout(k12x17Readout, ReadoutFormat::kMilli4, x, 281, value, unit, colour, kBlack);
}

void CountDownEdits() {
    if (voltageEdit != 0) {
        // Emptied up to and including the last step, so the first DrawReadouts after the countdown
        // replaces the red set value even when the measurement has stood still.
        ForgetU32(kSlotMeasVoltage);
        --voltageEdit;
    }
    if (currentEdit != 0) {
        ForgetU32(kSlotMeasCurrent);
        --currentEdit;
    }
}

void DrawReadouts() {
    if (voltageEdit != 0) {
        DrawValue(230, g_SetVoltage, "V", kRed);
    } else if (const std::uint16_t measured = g_MeasVoltage; MovedU32(kSlotMeasVoltage, measured, 0)) {
        const std::uint16_t set = g_SetVoltage;
        DrawValue(230, AbsDiff16(measured, set) < kShowSetWithin ? set : measured, "V", kVoltageColour);
    }
    if (currentEdit != 0) {
        DrawValue(332, g_SetCurrent, "A", kRed);
    } else if (const std::uint32_t measured = g_MeasCurrent; MovedU32(kSlotMeasCurrent, measured, 0)) {
        DrawValue(332, measured, "A", kCurrentColour);
    }
}

void Sample() {
    // Must come before DrawTrace, which replaces the rows of the line now on the panel.
    EraseTrace();
    // The index moves first and the sample is stored after, so waveIndex names the newest sample.
    // After 6399 it returns to 0, as does an index beyond the ring.
    g_BQN5214State.waveIndex =
        static_cast<std::uint16_t>(g_BQN5214State.waveIndex >= kRingSize - 1 ? 0 : g_BQN5214State.waveIndex + 1);
    g_WaveSamples16[g_BQN5214State.waveIndex] = static_cast<std::uint16_t>(g_MeasCurrent & 0xFFFFu);
    DrawTrace(g_BQN5214State.waveIndex);
}

}  // namespace

std::int32_t BQN5214WaveScreen() {
    DrawLayout();
    // The countdowns outlive a visit to the screen; one left running would show a set value in red
    // on return.
    voltageEdit = 0;
    currentEdit = 0;
    g_DisplayCache.fill(0xFF);
    // The write index is kept from the last visit. With the whole ring at zero, it makes no
    // difference where sampling resumes.
    std::fill(std::begin(g_WaveSamples16), std::end(g_WaveSamples16), std::uint16_t{0});
    for (;;) {
        if (TakeTick(g_Tick100ms)) CountDownEdits();
        if (TakeTick(g_Tick20ms)) Sample();
        if (TakeTick(g_SecondTick)) DrawClock();
        if (TakeTick(g_Tick500ms)) DrawReadouts();
        if (const auto result = ServeSetPointKey(PopKey(), kKeys)) return *result;
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
