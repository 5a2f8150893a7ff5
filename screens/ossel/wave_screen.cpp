/*
 * Runs one loop that samples and draws a moving current trace, refreshes two number fields and
 * acts on one key a pass. Tick flags pace the work, while wavePaused in g_OsselState decides
 * whether samples are taken and whether the knobs change set points or move the view. The curve is
 * drawn from the shared ring, write index, scroll and scale, so a handler that changes one of
 * these must wipe the old curve first or blacken the whole area. Two countdowns local to the
 * screen choose between set point and reading in each field.
 */
#include "screens/ossel/wave_screen.h"

#include <algorithm>

#include "gfx/generated_assets.h"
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
#include "screens/common/chart_window.h"
#include "screens/common/key_codes.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/knob_edit.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/readout_text.h"
#include "screens/ossel/sample_ring.h"
#include "screens/ossel/wave_trace.h"

namespace ossel {

namespace {

constexpr std::uint16_t kBand = 0x2104;
// Counted down on the 100 ms tick, so a set point stays in its field for about two seconds after
// the last knob turn.
constexpr std::uint16_t kEditTicks = 20;
constexpr std::uint16_t kSettledMillivolts = 5;
constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 4;

struct Editing {
    std::uint16_t voltage = 0;
    std::uint16_t current = 0;
};

void DrawValue(std::uint16_t x, std::uint32_t value, const char* unit, std::uint16_t ink) {
    DrawReadout(k12x17Readout, ReadoutFormat::kMilli3, x, 282, value, unit, ink, kBand);
}

// An edit's end shows the reading again, in its own colour, though it did not move.
void CountDownEdit(std::uint16_t& counter, std::size_t slot) {
    // Zero is tested first so that an idle counter does not wrap to 65535; only the step from 1 to
    // 0 empties the slot.
    if (counter == 0 || --counter != 0) return;
    g_DisplayCache.setU32(slot, kEmptiedSlot);
}

void DrawReadings(const Editing& editing) {
    const std::uint32_t voltage = g_MeasVoltage;
    const std::uint32_t current = g_MeasCurrent;
    if (editing.voltage != 0) {
        DrawValue(244, g_SetVoltage, "V", kRed);
    } else if (CacheKey(voltage) != g_DisplayCache.u32(kVoltageSlot)) {
        g_DisplayCache.setU32(kVoltageSlot, CacheKey(voltage));
        const std::uint32_t set = g_SetVoltage;
        // The larger value leads because both are unsigned. Within 5 mV the set point is shown in
        // place of the reading: with 5000 set, 4996 shows as 5.000 but 4994 as 4.994.
        const std::uint32_t gap = voltage > set ? voltage - set : set - voltage;
        DrawValue(244, gap <= kSettledMillivolts ? set : voltage, "V", 0xFFE0);
    }
    if (editing.current != 0) {
        DrawValue(320, g_SetCurrent, "A", kRed);
    } else if (CacheKey(current) != g_DisplayCache.u32(kCurrentSlot)) {
        g_DisplayCache.setU32(kCurrentSlot, CacheKey(current));
        DrawValue(320, current, "A", 0x07FF);
    }
}

void DrawOutput() {
    DrawTerminals(2, 281, 0xC000, 0x4208, kBand);
    DrawOutputSwitch(78, 279, 0x07E0, 0xC104, kBand);
}

void DrawShadedLine(std::uint16_t y) {
    for (std::uint32_t i = 0; i < 240; ++i) {
        // At i = 0 the channels are 31, 63 and 31, which is white; at i = 239 they are 2, 4 and 2,
        // nearly black. The line fades both ways from column 240.
        const auto colour = static_cast<std::uint16_t>(((255 - i) / 8) << 11 | ((255 - i) / 4) << 5 | (255 - i) / 8);
        LcdPlot565(static_cast<std::uint16_t>(240 - i), y, colour);
        LcdPlot565(static_cast<std::uint16_t>(240 + i), y, colour);
    }
}

void DrawLayout() {
    LcdFill565(0, 261, 480, 59, kBand);
    DrawWaveTraceArea();
    DrawBeepIndicator(440, 282, kWhite, kBand);
    DrawOutput();
    DrawModePicture(140, 280, 0xC104, kBand);
    DrawWaveTimeAxis();
    const SoftKey keys[] = {{g_OsselReturnArrow, kMirrored, 8, 26, Text::kTraceReturn},
                            {g_OsselPower, 0, 104, 122, Text::kWaveSwitch},
                            {g_OsselUpDownArrows, 0, 200, 218, Text::kWaveScale},
                            {g_SupplyPlay, 0, 296, 314, Text::kPlay},
                            {g_SupplyPause, 0, 392, 410, Text::kPause}};
    for (const SoftKey& key : keys) DrawSoftKey(key, 304, kWhite, kWhite, kBand);
    DrawShadedLine(276);
    DrawShadedLine(301);
}

void Scroll(bool back) {
    if (back ? g_OsselState.waveScroll >= kMaxScroll : g_OsselState.waveScroll == 0) return;
    // Erasing redraws the curve in black at the present scroll, so it must come before waveScroll
    // changes or the old pixels would stay.
    EraseWaveTrace();
    ClearWaveTimeAxis();
    g_OsselState.waveScroll =
        static_cast<std::uint16_t>(back ? g_OsselState.waveScroll + 1 : g_OsselState.waveScroll - 1);
    DrawWaveTimeAxis();
    DrawWaveTrace();
}

void TurnKnob(const KnobTurn& turn, Editing& editing) {
    // While paused either knob moves the view, down to older samples and up to newer ones, and no
    // set point is touched.
    if (g_OsselState.wavePaused != 0) {
        Scroll(turn.step == Step::kDown);
        return;
    }
    (turn.which == SetPoint::kVoltage ? editing.voltage : editing.current) = kEditTicks;
    // The countdown is already started here, so a turn that gives false still brings up the set
    // point in red.
    if (!StepSetPointBy(StepScreen::kWave, turn)) {
        KeyBeep();
        return;
    }
    platform::sleepMs(1);
    if (turn.which == SetPoint::kCurrent && turn.step == Step::kUp) g_SaveDelay = 10;
}

void NextScale() {
    // Scale 4 goes back to 0, and so does a stored value above 4.
    g_MeterScale = static_cast<std::uint8_t>(g_MeterScale >= kWaveScaleCount - 1 ? 0 : g_MeterScale + 1);
    DrawWaveTraceArea();
    DrawBeepIndicator(440, 282, kWhite, kBand);
    DrawWaveTimeAxis();
    DrawWaveTrace();
}

void Play() {
    g_OsselState.wavePaused = 0;
    g_OsselState.waveScroll = 0;
    ClearWaveTimeAxis();
    DrawWaveTimeAxis();
    DrawWaveTraceArea();
    // The old curve was blackened with the whole area just before, so the ring can be emptied
    // without erasing from it. The write index may stay where it is, since all samples are now
    // zero.
    std::fill_n(g_WaveSamples16, kChartRingSize, std::uint16_t{0});
    DrawWaveTrace();
    KeyBeep();
}

void Pause() {
    // A second press while paused keeps the scroll position.
    if (g_OsselState.wavePaused == 0) {
        g_OsselState.wavePaused = 1;
        g_OsselState.waveScroll = 0;
    }
    KeyBeep();
}

}  // namespace

}  // namespace ossel

std::int32_t OsselWaveScreen() {
    using namespace ossel;
    g_DisplayCache.fill(0xFF);
    std::fill_n(g_WaveSamples16, kChartRingSize, std::uint16_t{0});
    Editing editing;
    DrawLayout();
    for (;;) {
        if (TakeTick(g_Tick100ms)) {
            CountDownEdit(editing.voltage, kVoltageSlot);
            CountDownEdit(editing.current, kCurrentSlot);
        }
        // The pause test comes first, so no tick is taken while paused. At one sample per 20 ms
        // the 450 visible samples span 9 seconds.
        if (g_OsselState.wavePaused == 0 && TakeTick(g_Tick20ms)) SampleWaveTrace();
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(380, 284, kWhite, kBand);
        if (TakeTick(g_Tick500ms)) DrawReadings(editing);
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return SCREEN_RET_MENU;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        if (const auto turn = KnobTurnOf(key)) TurnKnob(*turn, editing);
        switch (key) {
            case KEY_F2: ToggleOutput(DrawOutput); break;
            case KEY_F3: NextScale(); break;
            case KEY_F4: Play(); break;
            case KEY_F5: Pause(); break;
            case KEY_KNOB1_PUSH:
            case KEY_KNOB2_PUSH: KeyBeep(); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
