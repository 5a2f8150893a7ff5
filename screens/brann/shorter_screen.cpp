/*
 * Switches the main output on in CC mode, shows its readings and lets the knob step two set points
 * and a duration until a key or the screen control ends the loop. Changes go straight into the
 * shared settings, so the entry values are copied first and written back on both ways out. Each
 * pass serves the ticks, then one key, then presents the frame and asks whether to leave. The
 * selected field lives in g_BrannState, where the arrows, the keys and the knob share it.
 */
#include "screens/brann/shorter_screen.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/brann/knob_edit.h"
#include "screens/brann/readouts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kPanel = 0x7497;
constexpr std::uint16_t kArrowIdle = 0x8410;
constexpr std::uint16_t kShorterMillivolts = 5000;
constexpr std::uint16_t kHighestKeptMillivolts = 10000;
constexpr std::uint16_t kWithinMillivolts = 5;
constexpr std::uint8_t kLongestSeconds = 20;
constexpr std::uint8_t kShortestSeconds = 1;

enum Field : std::uint16_t { kVoltageField, kCurrentField, kDurationField, kFieldCount };

// What the screen changes, as it was on entry.
struct Saved {
    std::uint16_t setVoltage;
    std::uint16_t setCurrent;
    std::uint8_t ccMode;
    std::uint16_t outputOn;

    // Writes all four back whatever happened in between, so set points stepped on this screen are
    // dropped. The duration is not among them and keeps its new value.
    void restore() const {
        g_SetVoltage = setVoltage;
        g_SetCurrent = setCurrent;
        g_CcMode = ccMode;
        g_OutputOn = outputOn;
    }
};

const Readout kVoltage{132, 64, k28x30Readout, ReadoutFormat::kMilli4, "V"};
const Readout kCurrent{132, 112, k28x30Readout, ReadoutFormat::kMilli4, "A"};
const Readout kSetVoltage{82, 174, k16x23Readout, ReadoutFormat::kMilli3, "V"};
const Readout kSetCurrent{170, 174, k16x23Readout, ReadoutFormat::kMilli3, "A"};

// Fields 0, 1 and 2 give x 112, 192 and 272, each 8 left of the centre of its soft key's label.
std::uint16_t ArrowX(std::uint16_t field) { return static_cast<std::uint16_t>(80 * field + 112); }

void DrawArrow(std::uint16_t field, std::uint16_t ink) {
    GfxAlphaIcon565(ArrowX(field), 200, g_OsselUpArrow, ink, kWhite, 0);
}

void DrawSetValues() {
    DrawReadout(kSetVoltage, g_SetVoltage, 0x8000, kWhite);
    DrawReadout(kSetCurrent, g_SetCurrent, 0x0010, kWhite);
    char text[8];
    std::snprintf(text, sizeof text, "%2d", int{g_ShortPeriod});
    Gfx16x23Digits565(258, 174, text, 0x0400, kWhite);
}

void DrawReadings() {
    DrawReadout(kVoltage, ShownVoltage(g_MeasVoltage, g_SetVoltage, kWithinMillivolts), 0xF800, kWhite);
    DrawReadout(kCurrent, g_MeasCurrent, 0x001F, kWhite);
}

void DrawLayout() {
    // The two fills cover the whole screen, so they come before everything else. Each icon and
    // text after them is given the colour of the fill it lies on as its background.
    LcdFill565(0, 0, 80, 240, kPanel);
    LcdFill565(80, 0, 240, 240, kWhite);
    GfxAlphaIcon565(0, 16, g_OsselShortPicture, 0xC800, kPanel, 0);
    GfxAlphaIcon565(14, 80, g_OsselModeCc, 0x8204, kPanel, 0);
    DrawScreenTitle(Text::kShorterTitle);
    DrawBrannText(294, 176, "S", kBlack, kWhite);
    DrawCentredText(40, kSoftKeyRow, TextOf(Text::kReturn), kBlack, kPanel);
    DrawCentredText(120, kSoftKeyRow, TextOf(Text::kVoltageKey), kBlack, kWhite);
    DrawCentredText(200, kSoftKeyRow, TextOf(Text::kCurrentKey), kBlack, kWhite);
    DrawCentredText(280, kSoftKeyRow, TextOf(Text::kDurationKey), kBlack, kWhite);
    GfxAlphaIcon565(32, 200, g_OsselReturnArrow, 0x001F, kPanel, 0);
    for (std::uint16_t f = 0; f < kFieldCount; ++f) DrawArrow(f, kArrowIdle);
    LcdFill565(100, 150, 200, 2, 0x3C07);
    LcdFill565(100, 158, 200, 2, 0x3C07);
    DrawReadings();
    DrawBlinkingClock(256, 0, kBlack, kWhite);
    DrawSetValues();
    DrawBeepIndicator(300, 0, 0x8410, kWhite);
}

bool StepDuration(Step step) {
    const std::uint8_t seconds = g_ShortPeriod;
    const bool up = step == Step::kUp;
    // At 20 a raise and at 1 a lowering return false with nothing written, which TurnKnob answers
    // with a beep.
    if (up ? seconds >= kLongestSeconds : seconds <= kShortestSeconds) return false;
    g_ShortPeriod = static_cast<std::uint8_t>(up ? seconds + 1 : seconds - 1);
    g_SaveDelay = kSaveDelay;
    return true;
}

void TurnKnob(Step step) {
    const std::uint16_t field = g_BrannState.shorterField;
    // Stays false when the step is refused; the values are then unchanged and need no redraw.
    bool taken = false;
    if (field == kVoltageField) taken = StepChannel(StepScreen::kShorter, Channel::kMainVoltage, step);
    if (field == kCurrentField) taken = StepChannel(StepScreen::kShorter, Channel::kMainCurrent, step);
    if (field == kDurationField) taken = StepDuration(step);
    if (!taken) {
        KeyBeep();
        return;
    }
    DrawSetValues();
}

void Select(std::uint16_t field) {
    // The old arrow may be in the white half of its blink, so it is put back to idle grey before
    // the field changes. The new one takes its blink colour at the next second tick.
    DrawArrow(g_BrannState.shorterField, kArrowIdle);
    g_BrannState.shorterField = field;
    DrawSetValues();
}

}  // namespace

}  // namespace brann

std::int32_t BrannShorterScreen() {
    using namespace brann;
    // Must be taken before the writes below, or the way out would put back this screen's own
    // values.
    const Saved saved{g_SetVoltage, g_SetCurrent, g_CcMode, g_OutputOn};
    g_CcMode = 1;
    // The voltage is brought down before the output is switched on, so an output that was off does
    // not start at a high setting. 10000 mV is kept; 10001 becomes 5000.
    if (g_SetVoltage > kHighestKeptMillivolts) g_SetVoltage = kShorterMillivolts;
    if (g_OutputOn == 0) g_OutputOn = 1;
    // A field of 3 would put the arrow at x 352, past the 320-pixel width, and leave the knob with
    // nothing to turn.
    if (g_BrannState.shorterField >= kFieldCount) g_BrannState.shorterField = kVoltageField;
    DrawLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) {
            DrawBlinkingClock(256, 0, kBlack, kWhite);
            // White on the white ground hides the arrow in even seconds, which makes it blink.
            DrawArrow(g_BrannState.shorterField, g_ClockSecond % 2 != 0 ? kRed : kWhite);
        }
        if (TakeTick(g_Tick200ms)) DrawReadings();
        const std::uint8_t key = PopKey();
        if (key == KEY_F1 || key == KEY_F1_HOLD || key == KEY_F2_HOLD || key == KEY_F4_HOLD) {
            saved.restore();
            // The result for a held key is dereferenced unchecked, so each hold key in the test
            // above must be one that HeldSoftKeyResult answers. This return comes before the
            // present, so what this pass drew is not presented here.
            return key == KEY_F1 ? 0 : *HeldSoftKeyResult(key);
        }
        switch (key) {
            case KEY_F2: Select(kVoltageField); break;
            case KEY_F3: Select(kCurrentField); break;
            case KEY_F4: Select(kDurationField); break;
            case KEY_KNOB1_RIGHT: TurnKnob(Step::kUp); break;
            case KEY_KNOB1_LEFT: TurnKnob(Step::kDown); break;
            default: break;
        }
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) {
            saved.restore();
            return 0;
        }
    }
}
