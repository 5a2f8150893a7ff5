/*
 * Runs both charger screens with one loop. An entry sets `look` and `force` through RunAs; the
 * shared screen then draws the layout and repeats passes in which tick flags drive sampling,
 * needles, clock and readouts, and one key is handled. Pause, cursor and write index live in
 * g_BQN5214State.charger, so they outlast a visit and are common to both ports, while the samples
 * are cleared on each entry. The loop ends on F5, on a held soft key's result or when
 * ScreenMustLeave says so.
 */
#include "screens/bqn5214/charger_screen.h"

#include <algorithm>
#include <iterator>

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/charger_chart.h"
#include "screens/bqn5214/charger_gauges.h"
#include "screens/bqn5214/charger_layout.h"
#include "screens/bqn5214/held_soft_key.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/readout_values.h"
#include "screens/common/key_codes.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;
using namespace bqn5214::charger;

// Last index of the sample ring. DrawTrace wraps by kChartRingSize, so the two have to change
// together.
constexpr std::uint16_t kRingLast = 6399;
// At 50 samples a second the 300 shown span 6 s, so the furthest window reaches 120 s back: 6000
// samples, within the ring's 6400.
constexpr std::uint16_t kCursorMost = 114;
constexpr std::uint16_t kSaveDelayTicks = 10;
constexpr std::uint16_t kPowerColour = 0xFFE0;
constexpr std::size_t kSlotVoltage = 0;
constexpr std::size_t kSlotCurrent = 4;
constexpr std::size_t kSlotPower = 8;

// Set by the entries before the shared screen runs.
ChargerLook look{.port = Port::kQc30, .colour = 0x0210};
// The display cache starts each visit filled with 0, so a reading of 0 would match its slot and
// never appear; this makes the first pass draw all three readouts.
bool force = true;
bool markBusy = false;  // as the port mark shows the port

struct Needles {
    std::uint16_t current = kChargerGaugeNone;
    std::uint16_t voltage = kChargerGaugeNone;
};

std::uint16_t PortVoltage() { return look.port == Port::kQc30 ? g_QcVoltage : g_Pd1Voltage; }
// Feeds the current needle, while the chart and the ampere readout use PortCurrent.
std::uint16_t PortAux() { return look.port == Port::kQc30 ? g_QcAux[1] : g_Pd1Aux[1]; }

void ClearRing() { std::fill(std::begin(g_WaveSamples16), std::end(g_WaveSamples16), std::uint16_t{0}); }

void Sample() {
    BQN5214ChargerState& s = g_BQN5214State.charger;
    // Must come before DrawTrace, which replaces the rows the erase works from.
    EraseTrace();
    // The index moves before the write, so it points at the newest sample between calls; after
    // 6399 comes 0.
    s.writeIndex = static_cast<std::uint16_t>(s.writeIndex >= kRingLast ? 0 : s.writeIndex + 1);
    g_WaveSamples16[s.writeIndex] = PortCurrent(look.port);
    DrawTrace(s.writeIndex, s.cursor);
}

void MoveNeedles(Needles& needles) {
    MoveGaugeNeedle(ChargerGauge::kCurrent, needles.current, ChargerGaugePosition(ChargerGauge::kCurrent, PortAux()));
    MoveGaugeNeedle(ChargerGauge::kVoltage, needles.voltage,
                    ChargerGaugePosition(ChargerGauge::kVoltage, PortVoltage()));
}

// Stores and says true when the value differs from its slot or the force flag is set.
bool Due(std::size_t slot, std::uint32_t value) {
    if (!force && g_DisplayCache.u32(slot) == value) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

void DrawReadout(std::uint16_t y, std::uint32_t value, const char* unit, std::uint16_t colour, std::uint16_t ground) {
    ::DrawReadout(k16x23Readout, ReadoutFormat::kMilli4, 360, y, value, unit, colour, ground);
}

void DrawReadouts() {
    const std::uint16_t voltage = PortVoltage();
    const std::uint16_t current = PortCurrent(look.port);
    if (Due(kSlotVoltage, voltage)) DrawReadout(228, voltage, "V", look.colour, kWhite);
    if (Due(kSlotCurrent, current)) {
        DrawReadout(108, current, "A", look.colour, kWhite);
        // Against what the mark shows, which the layout drew for the current of its time.
        const bool busy = current >= kPortBusyFromMa;
        // Checking inside the current's branch is enough, since the state can change only when the
        // current does. With the limit at 50 mA, a step from 49 to 50 redraws the mark.
        if (busy != markBusy) {
            DrawPortMark(look.port, busy);
            markBusy = busy;
        }
    }
    const std::uint32_t power = PowerMilliwatts(current, voltage);
    (look.port == Port::kQc30 ? g_QcPower : g_Pd1Power) = power;
    if (Due(kSlotPower, power)) DrawReadout(280, power, "W", kPowerColour, look.colour);
    // Cleared only after all three readouts have been tested, or the later ones would miss their
    // first drawing.
    force = false;
}

void ToggleRun() {
    BQN5214ChargerState& s = g_BQN5214State.charger;
    if (s.paused) {
        // Resuming starts afresh: the window returns to the newest sample, the chart is repainted
        // without the frozen trace, and the ring is emptied, so samples from before the pause are
        // gone.
        s.paused = false;
        ClearTimeLabels(look.colour);
        s.cursor = 0;
        DrawTimeLabels(s.cursor, look.colour);
        DrawChart();
        ClearRing();
        DrawTrace(s.writeIndex, s.cursor);
    } else {
        s.cursor = 0;
        s.paused = true;
    }
    DrawF1Label(look, s.paused);
    KeyBeep();
}

void Scroll(int step) {
    BQN5214ChargerState& s = g_BQN5214State.charger;
    // Computed as int so that a step below 0 shows up as -1 instead of wrapping to 65535. A step
    // from 114 to 115 is dropped as well, with nothing redrawn.
    const int cursor = s.cursor + step;
    if (!s.paused || cursor < 0 || cursor > kCursorMost) return;
    EraseTrace();
    ClearTimeLabels(look.colour);
    s.cursor = static_cast<std::uint16_t>(cursor);
    DrawTimeLabels(s.cursor, look.colour);
    DrawTrace(s.writeIndex, s.cursor);
}

std::int32_t RunAs(Port port, std::uint16_t colour) {
    look = {.port = port, .colour = colour};
    force = true;
    return BQN5214ChargerScreen();
}

}  // namespace

std::int32_t BQN5214QcScreen() { return RunAs(Port::kQc30, 0x0210); }
std::int32_t BQN5214PdScreen() { return RunAs(Port::kPd30, 0x8200); }

std::int32_t BQN5214ChargerScreen() {
    BQN5214ChargerState& s = g_BQN5214State.charger;
    // The kept values are brought into range before use, because the write index addresses the
    // ring directly.
    s.cursor = std::min(s.cursor, kCursorMost);
    s.writeIndex = static_cast<std::uint16_t>(s.writeIndex > kRingLast ? 0 : s.writeIndex);
    // Taken once and used for both the flag and the mark, so the two agree from the start.
    markBusy = PortCurrent(look.port) >= kPortBusyFromMa;
    DrawLayout(look, s.paused, s.cursor, markBusy);
    // The gauges were just drawn bare, so both needles start as not shown and the first move
    // erases nothing.
    Needles needles;
    g_DisplayCache.fill(0);
    ClearRing();
    for (;;) {
        // While paused the tick is not taken, so one left pending gives a sample on the first pass
        // after resuming.
        if (!s.paused && TakeTick(g_Tick20ms)) Sample();
        if (TakeTick(g_Tick100ms)) MoveNeedles(needles);
        if (TakeTick(g_SecondTick)) DrawClock();
        if (TakeTick(g_Tick500ms)) DrawReadouts();
        const std::uint8_t key = PopKey();
        switch (key) {
            case KEY_F1: ToggleRun(); break;
            case KEY_F5: return SCREEN_RET_MENU;
            case KEY_F6:
                g_OutputOn = g_OutputOn != 0 ? 0 : 1;
                g_SaveDelay = kSaveDelayTicks;
                KeyBeep();
                break;
            case KEY_KNOB1_RIGHT:
            // Right moves towards the newest sample, left further back; Scroll ignores both while
            // the chart runs.
            case KEY_KNOB2_RIGHT: Scroll(-1); break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT: Scroll(1); break;
            default:
                if (const auto held = HeldSoftKeyResult(key)) return *held;
                break;
        }
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
