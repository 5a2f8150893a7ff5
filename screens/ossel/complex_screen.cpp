/*
 * Runs the Complex screen: a needle meter with a current trace below it, set-point editing by knob
 * and a row of soft keys whose meaning depends on the sub-view. The loop lets the 100 ms tick step
 * the blink counters, moves the needle, samples the trace, refreshes clock and readouts on their
 * ticks, and then takes one key. Key handlers change shared settings and the screen state, and
 * redraw the parts that depend on them. The counters tie the two halves together: a handler sets
 * one, and the blink work counts it down and restores the readout at its end.
 */
#include "screens/ossel/complex_screen.h"

#include "lcd/beep.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/needle_meter.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/complex_panel.h"
#include "screens/ossel/complex_trace.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/knob_edit.h"
#include "screens/ossel/memories.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/sample_ring.h"

namespace ossel {

namespace {

// Counted in 100 ms ticks, so an edit lasts two seconds after the last turn and a lock mark blinks
// for one.
constexpr std::uint16_t kEditTicks = 20;
constexpr std::uint16_t kLockBlinks = 10;
constexpr std::uint16_t kVoltageRow = 24;
constexpr std::uint16_t kCurrentRow = 56;

// The soft-key drawing tests the same stored numbers, so the values and their order have to stay
// in step with it.
enum View : std::uint16_t { kMeter = 0, kTrace = 1, kMemories = 2 };

// The meter is set up with the address of the tables beside it, so a Screen should stay where it
// was built and not be copied.
struct Screen {
    NeedleTables tables;
    NeedleMeter meter;
    ComplexCounters counters;
};

// One copy of the shared scale serves both the test and the lookup; a scale out of range gets the
// name of scale 0.
const char* ScaleName() {
    const std::uint8_t scale = g_MeterScale;
    return TextAfter(Text::kScale0, scale < kNeedleScaleCount ? scale : 0);
}

std::uint16_t NeedleReading() {
    switch (g_MeterChannel) {
        case 0: return g_MainNeedle;
        case 1: return g_QcAux[1];
        default: return g_PdNeedle;
    }
}

// The three grounds cover the screen and have to come first. The needle itself is left to
// MoveNeedle in the loop.
void DrawLayout(Screen& s) {
    LcdFill565(0, 0, 360, 138, kWhite);
    LcdFill565(360, 0, 120, 138, 0xA5FC);
    LcdFill565(0, 138, 480, 182, 0x630C);
    DrawNeedleScale(s.meter, g_MeterScale, ScaleName());
    DrawComplexPanel(s.counters);
    DrawComplexTraceArea();
    DrawComplexSoftKeys();
    DrawNeedleBase(s.meter);
}

// A blinking count: stepped down, drawn by the new count's parity; true when it ran out.
bool Blink(std::uint16_t& count, void (*draw)(std::uint16_t, bool), std::uint16_t row) {
    // A count already at zero reports false, so the end is reported once, on the step from 1 to 0.
    if (count == 0) return false;
    --count;
    // An edit count of 20 draws 19 as shown, 18 as hidden and so on; 0 is even, so a blink ends
    // with the mark hidden.
    draw(row, count % 2 != 0);
    return count == 0;
}

void BlinkWork(Screen& s) {
    ComplexCounters& c = s.counters;
    // With the count at zero the readout is no longer in its editing state, so this draw brings
    // back the normal ink and the measured value. The lock marks leave nothing to restore.
    if (Blink(c.voltageEdit, DrawComplexEditArrow, kVoltageRow)) DrawComplexVoltage(c);
    if (Blink(c.currentEdit, DrawComplexEditArrow, kCurrentRow)) DrawComplexCurrent(c);
    Blink(c.lowerLock, DrawComplexLockMark, kVoltageRow);
    Blink(c.upperLock, DrawComplexLockMark, kCurrentRow);
}

// One set point is edited at a time. Turning the other knob ends the first edit at once: its arrow
// is cleared and its slot emptied, so the next readouts replace the red set point.
void EditSetPoint(Screen& s, const KnobTurn& turn) {
    ComplexCounters& c = s.counters;
    const bool voltage = turn.which == SetPoint::kVoltage;
    std::uint16_t& other = voltage ? c.currentEdit : c.voltageEdit;
    if (other != 0) {
        other = 0;
        DrawComplexEditArrow(voltage ? kCurrentRow : kVoltageRow, false);
        voltage ? ForgetComplexCurrent() : ForgetComplexVoltage();
    }
    (voltage ? c.voltageEdit : c.currentEdit) = kEditTicks;
    // The edit count is restarted before the step is tried, so a refused step still leaves the
    // arrow blinking, but nothing is redrawn or marked for saving.
    if (!StepSetPointBy(StepScreen::kComplex, turn)) {
        BeepMs(200);
        return;
    }
    platform::sleepMs(1);
    // The plug's colour depends on the set voltage, which this step may have changed.
    DrawComplexProtection();
    g_SaveDelay = 10;
    voltage ? DrawComplexVoltage(c) : DrawComplexCurrent(c);
}

// While the trace view is paused both knobs scroll, an up step going back in time; otherwise a
// turn edits the set point of its knob. The trace is erased before the scroll changes, because the
// erase recomputes the old pixels from it.
void TurnKnob(Screen& s, const KnobTurn& turn) {
    const bool upper = turn.which == SetPoint::kCurrent;
    if (g_OsselState.complexView == kTrace) {
        if (g_OsselState.complexPaused == 0) {
            EditSetPoint(s, turn);
            return;
        }
        const bool back = turn.step == Step::kUp;
        if (back ? g_OsselState.complexScroll >= kMaxScroll : g_OsselState.complexScroll == 0) return;
        EraseComplexTrace();
        g_OsselState.complexScroll =
            static_cast<std::uint16_t>(back ? g_OsselState.complexScroll + 1 : g_OsselState.complexScroll - 1);
        DrawComplexTrace();
        return;
    }
    // A locked knob changes no setting: it beeps and blinks its lock mark to show why.
    if ((upper ? g_UpperKnobLock : g_KnobLock) != 0) {
        KeyBeep();
        (upper ? s.counters.upperLock : s.counters.lowerLock) = kLockBlinks;
        return;
    }
    EditSetPoint(s, turn);
}

void ToggleLock(Screen& s, bool upper) {
    // A reference, so the toggle below writes the shared setting itself.
    SharedValue<std::uint8_t>& lock = upper ? g_UpperKnobLock : g_KnobLock;
    lock = lock != 0 ? 0 : 1;
    BeepMs(200);
    if (lock != 0) (upper ? s.counters.upperLock : s.counters.lowerLock) = kLockBlinks;
}

void NextScale(Screen& s) {
    // Goes round from the last scale to 0; the >= also brings a stored scale beyond the range back
    // to 0.
    g_MeterScale = static_cast<std::uint8_t>(g_MeterScale >= kNeedleScaleCount - 1 ? 0 : g_MeterScale + 1);
    DrawNeedleScale(s.meter, g_MeterScale, ScaleName());
    // The numerals' and the unit's clears cut into a needle that stays where it stood.
    DrawNeedleAt(s.tables, g_OsselState.complexNeedle, kNeedleColour);
    // Labels and sample rows both depend on the scale, and erasing the old trace with the new
    // scale would miss its pixels, so the area is drawn again instead.
    DrawComplexTraceArea();
}

void DrawOutputMarks() {
    DrawComplexProtection();
    DrawComplexOutput();
}

void OneKeyOn() {
    platform::sleepMs(1);
    g_OneKeyOnRequest = 200;
    BeepMs(200);
}

// Starts an empty record at scroll 0. Drawing the zeroed samples puts on the screen what the next
// sample's erase will expect there.
void Resume() {
    g_OsselState.complexPaused = 0;
    g_OsselState.complexScroll = 0;
    DrawComplexTraceArea();
    ClearComplexSamples();
    DrawComplexTrace();
}

void Recall(std::size_t memory) {
    RecallMemory(memory);
    // Recalling a memory also switches the output on, so the marks are drawn after both changes.
    g_OutputOn = 1;
    platform::sleepMs(1);
    DrawOutputMarks();
    // They show the set point while the reading is within 1 of it.
    ForgetComplexVoltage();
    ForgetComplexCurrent();
    g_SaveDelay = 15;
    BeepMs(200);
}

void Store(std::size_t memory) {
    StoreMemory(memory);
    // In this view the keys show the stored values, so they are drawn again after the store.
    DrawComplexSoftKeys();
    g_SaveDelay = 15;
    BeepMs(200);
}

// F1..F4 clicked (held = false) or held, by sub-view; true when the screen leaves.
bool PressSoftKey(Screen& s, std::size_t k, bool held) {
    // Here the key number is the memory's index: a click recalls and a hold stores. F1 therefore
    // doesn't leave the screen from this view.
    if (g_OsselState.complexView == kMemories) {
        held ? Store(k) : Recall(k);
        return false;
    }
    if (held) return false;
    switch (k) {
        case 0: return true;
        case 1: NextScale(s); break;
        case 2:
            if (g_OsselState.complexView == kMeter) {
                ToggleOutput(DrawOutputMarks);
            } else {
                g_OsselState.complexPaused = 1;
                g_OsselState.complexScroll = 0;
            }
            break;
        default: g_OsselState.complexView == kMeter ? OneKeyOn() : Resume(); break;
    }
    return false;
}

// Steps through views 0, 1, 2 and back to 0. Just the keys are redrawn, since the dial, the panel
// and the trace are common to the views.
void NextView() {
    g_OsselState.complexView =
        static_cast<std::uint16_t>(g_OsselState.complexView >= kMemories ? kMeter : g_OsselState.complexView + 1);
    DrawComplexSoftKeys();
}

// True when the key leaves the screen.
bool TakeKey(Screen& s, std::uint8_t key) {
    // Knob turns are sorted out first; pushes and function keys go on to the switch, where a held
    // F5 or knob does the same as a click.
    if (const auto turn = KnobTurnOf(key)) {
        TurnKnob(s, *turn);
        return false;
    }
    switch (key) {
        case KEY_F1: return PressSoftKey(s, 0, false);
        case KEY_F2: return PressSoftKey(s, 1, false);
        case KEY_F3: return PressSoftKey(s, 2, false);
        case KEY_F4: return PressSoftKey(s, 3, false);
        case KEY_F1_HOLD: return PressSoftKey(s, 0, true);
        case KEY_F2_HOLD: return PressSoftKey(s, 1, true);
        case KEY_F3_HOLD: return PressSoftKey(s, 2, true);
        case KEY_F4_HOLD: return PressSoftKey(s, 3, true);
        case KEY_F5:
        case KEY_F5_HOLD: NextView(); break;
        case KEY_KNOB1_PUSH:
        case KEY_KNOB1_HOLD: ToggleLock(s, true); break;
        case KEY_KNOB2_PUSH:
        case KEY_KNOB2_HOLD: ToggleLock(s, false); break;
        default: break;
    }
    return false;
}

}  // namespace

}  // namespace ossel

std::int32_t OsselComplexScreen() {
    using namespace ossel;
    Screen s{ComputeNeedleTables(), {}, {}};
    // Filled in after s exists, because it needs the address of the tables inside it.
    s.meter = {&s.tables, &kOsselNeedleStyle};
    // The result is dropped on purpose: the meter works from the tables in memory, so a failed
    // write doesn't stop the screen.
    static_cast<void>(WriteNeedleTableFile(s.tables, NeedleTableForm::kStatic));
    // Has to come before DrawLayout, which fills the slots of the two main readouts as it draws
    // them.
    g_DisplayCache.fill(0xFF);
    g_OsselState.complexNeedle = kNeedleNone;
    ClearComplexSamples();
    DrawLayout(s);
    for (;;) {
        if (TakeTick(g_Tick100ms)) BlinkWork(s);
        MoveNeedle(s.meter, g_MeterScale, g_OsselState.complexNeedle, NeedlePosition(g_MeterScale, NeedleReading()));
        if (g_OsselState.complexPaused == 0 && TakeTick(g_Tick20ms)) SampleComplexTrace();
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(316, 2, kBlack, kWhite);
        if (TakeTick(g_Tick500ms)) DrawComplexReadouts(s.counters);
        if (TakeKey(s, PopKey())) return SCREEN_RET_MENU;
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
