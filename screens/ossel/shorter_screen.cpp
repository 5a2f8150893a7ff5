/*
 * Runs the output in CC mode while the user adjusts voltage, current and period. Entry saves the
 * output settings before changing them, and each return from the loop restores them, so
 * adjustments of the set points last only for the visit; the period and the knob locks are kept.
 * Inside the loop, ticks drive the blinking marks, the clock and the readings, then one key is
 * handled and the picture is presented.
 */
#include "screens/ossel/shorter_screen.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/beep.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/output_marks.h"
#include "screens/ossel/set_point_rules.h"

namespace ossel {

namespace {

constexpr std::uint16_t kPanel = 0x7497;
constexpr std::uint16_t kArrowInk = 0x0600;
// Ticks of 100 ms, so a mark blinks for two seconds after its knob was used.
constexpr std::uint16_t kMarkCount = 20;
constexpr std::uint16_t kLockedMark = 0x3186;
constexpr std::uint16_t kFreeMark = 0x87F0;
constexpr std::uint16_t kShortVoltage = 5000;
constexpr std::uint16_t kShortVoltageAbove = 10000;
// A measured voltage this close to the set point is shown as the set point.
constexpr std::uint16_t kSettledMillivolts = 5;

// What the screen changes on entry, put back on every way out.
struct SavedOutput {
    std::uint16_t voltage;
    std::uint16_t current;
    std::uint8_t mode;
    std::uint16_t output;
};

// A knob's lock picture: its column, the shared lock flag it shows and the blink ticks left, 0
// when it stands still.
struct Mark {
    std::uint16_t x;
    SharedValue<std::uint8_t>* lock;
    std::uint16_t counter;
};

// Must run before the screen changes any of the four settings, or Restore would put back the
// screen's own values.
SavedOutput Save() { return {g_SetVoltage, g_SetCurrent, g_CcMode, g_OutputOn}; }

void Restore(const SavedOutput& saved) {
    g_SetVoltage = saved.voltage;
    g_SetCurrent = saved.current;
    g_CcMode = saved.mode;
    g_OutputOn = saved.output;
    // The same 1 ms pause follows the changes on entry and in ToggleOutput.
    platform::sleepMs(1);
}

void DrawMark(const Mark& mark, bool shown) {
    DrawKnobLock(mark.x, 240, shown, *mark.lock != 0 ? kLockedMark : kFreeMark, kWhite);
}

void DrawSetVoltage() {
    char text[16];
    FormatMilli3(text, sizeof text, g_SetVoltage, "V");
    Gfx16x23Digits565(180, 240, text, 0x8000, kWhite);
}

void DrawSetCurrent() {
    char text[16];
    FormatMilli3(text, sizeof text, g_SetCurrent, "A");
    Gfx16x23Digits565(310, 240, text, 0x0010, kWhite);
}

void DrawPeriod() {
    char text[8];
    // Two places keep the text equally long for 9 and 10.
    std::snprintf(text, sizeof text, "%2d", int{g_ShortPeriod});
    Gfx16x23Digits565(400, 240, text, 0x0400, kWhite);
}

void DrawReadings() {
    const std::uint16_t set = g_SetVoltage;
    const std::uint16_t measured = g_MeasVoltage;
    // Subtracts the smaller from the larger, since the difference is kept unsigned. With 5000 set,
    // 4996 is shown as 5000, while 4994 is shown as measured.
    const std::uint16_t gap = measured > set ? measured - set : set - measured;
    const std::uint16_t shown = gap <= kSettledMillivolts ? set : measured;
    DrawReadout(k28x30Readout, ReadoutFormat::kMilli4, 220, 108, shown, "V", 0xF800, kWhite);
    DrawReadout(k28x30Readout, ReadoutFormat::kMilli4, 220, 158, g_MeasCurrent, "A", 0x001F, kWhite);
}

void DrawSwitch() { DrawOutputSwitch(34, 130, 0x27E4, 0x2104, kPanel); }

void DrawLayout(const Mark& voltageMark, const Mark& currentMark) {
    // The two grounds go first because everything else is drawn on top of them.
    LcdFill565(0, 0, 120, 320, kPanel);
    LcdFill565(120, 0, 360, 320, kWhite);
    GfxAlphaIcon565(20, 20, g_OsselShortPicture, 0xC800, kPanel, 0);
    GfxAlphaIcon565(30, 90, g_OsselModeCc, 0xC204, kPanel, 0);
    const char* title = TextOf(Text::kShorterTitle);
    UseOsselText(kBlack, kWhite, 5, kGbk24);
    // Centred on column 300, the middle of the white area from 120 to 480: each byte of the
    // 24-pixel text takes 12 columns, so half the width is 6 a byte. A title of 20 bytes starts at
    // 180.
    GfxText565(static_cast<std::uint16_t>(300 - 6 * std::strlen(title)), 40, title);
    DrawCentredShade(34);
    DrawCentredShade(68);
    UseOsselText(kBlack, kWhite);
    GfxText565(450, 240, "S");
    DrawSoftKey({g_OsselReturnArrow, 0, 4, 20, Text::kReturn}, 300, kWhite, kBlack, kPanel);
    DrawSoftKey({g_OsselPower, 0, 196, 212, Text::kShorterSwitch}, 300, kBlack, kBlack, kWhite);
    DrawSoftKey({g_OsselUpArrow, 0, 290, 308, Text::kPeriodUp}, 300, kArrowInk, kBlack, kWhite);
    DrawSoftKey({g_OsselUpArrow, 0, 386, 404, Text::kPeriodDown}, 300, kArrowInk, kBlack, kWhite);
    DrawReadings();
    DrawSetVoltage();
    DrawSetCurrent();
    DrawPeriod();
    DrawBeepIndicator(420, 0, 0x8410, kWhite);
    DrawSwitch();
    DrawMark(voltageMark, true);
    DrawMark(currentMark, true);
}

void StepPeriod(bool up) {
    const std::uint8_t period = g_ShortPeriod;
    // Keeps the period within 1 to 20. At either end nothing is stored or redrawn, and the key
    // only beeps.
    if (up ? period < 20 : period > 1) {
        g_ShortPeriod = static_cast<std::uint8_t>(up ? period + 1 : period - 1);
        DrawPeriod();
        g_SaveDelay = 15;
    }
    KeyBeep();
}

// A locked knob and a refused step both just beep. In every case the mark starts blinking, which
// points to the knob that was turned.
void TurnKnob(Mark& mark, SetPoint which, Step step) {
    if (*mark.lock != 0) {
        KeyBeep();
    } else if (const auto next = SteppedSetPoint(StepScreen::kShorter, which, step, g_SetVoltage, g_SetCurrent)) {
        if (which == SetPoint::kVoltage) {
            g_SetVoltage = *next;
            DrawSetVoltage();
        } else {
            g_SetCurrent = *next;
            DrawSetCurrent();
        }
        NoteSettingChanged(15);
    } else {
        KeyBeep();
    }
    mark.counter = kMarkCount;
}

void PushKnob(Mark& mark) {
    *mark.lock = *mark.lock != 0 ? 0 : 1;
    // After a blink tick an even counter means the mark was last drawn shown, and 0 means it is at
    // rest and shown. The redraw therefore changes the colour to the new lock state without
    // disturbing the blink.
    DrawMark(mark, mark.counter % 2 == 0);
    BeepMs(200);
    mark.counter = kMarkCount;
}

void BlinkMark(Mark& mark) {
    if (mark.counter == 0) return;
    // Starting from 20, the mark is hidden on even counts and shown on odd ones; the last count is
    // 1, so it always ends up shown.
    DrawMark(mark, mark.counter % 2 != 0);
    --mark.counter;
}

}  // namespace

}  // namespace ossel

std::int32_t OsselShorterScreen() {
    using namespace ossel;
    const SavedOutput saved = Save();
    g_CcMode = 1;
    // 12000 mV is brought down to 5000, while 10000 exactly is kept. The current set point stays
    // as it was.
    if (g_SetVoltage > kShortVoltageAbove) g_SetVoltage = kShortVoltage;
    if (g_OutputOn == 0) g_OutputOn = 1;
    platform::sleepMs(1);
    // Knob 2 works the voltage mark and knob 1 the current mark, each with its own lock.
    Mark voltageMark{140, &g_KnobLock, 0};
    Mark currentMark{270, &g_UpperKnobLock, 0};
    DrawLayout(voltageMark, currentMark);
    for (;;) {
        if (TakeTick(g_Tick100ms)) {
            BlinkMark(voltageMark);
            BlinkMark(currentMark);
        }
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(440, 2, kBlack, kWhite);
        if (TakeTick(g_Tick200ms)) DrawReadings();
        const std::uint8_t key = PopKey();
        // Every return from this loop needs Restore first, or the forced CC mode and output state
        // would outlast the screen.
        if (key == KEY_F1) {
            Restore(saved);
            return SCREEN_RET_MENU;
        }
        if (const auto held = HeldSoftKeyResult(key)) {
            Restore(saved);
            return *held;
        }
        switch (key) {
            // This switches the output for the visit only, as leaving restores the saved state.
            case KEY_F3: ToggleOutput(DrawSwitch); break;
            case KEY_F4: StepPeriod(true); break;
            case KEY_F5: StepPeriod(false); break;
            case KEY_KNOB1_RIGHT: TurnKnob(currentMark, SetPoint::kCurrent, Step::kUp); break;
            case KEY_KNOB1_LEFT: TurnKnob(currentMark, SetPoint::kCurrent, Step::kDown); break;
            case KEY_KNOB2_RIGHT: TurnKnob(voltageMark, SetPoint::kVoltage, Step::kUp); break;
            case KEY_KNOB2_LEFT: TurnKnob(voltageMark, SetPoint::kVoltage, Step::kDown); break;
            case KEY_KNOB1_PUSH: PushKnob(currentMark); break;
            case KEY_KNOB2_PUSH: PushKnob(voltageMark); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) {
            Restore(saved);
            return 0;
        }
    }
}
