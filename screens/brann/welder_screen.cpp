/*
 * Shows the welder's capacitor voltage and steps three pulse timings with the knob. On the 500 ms
 * tick the loop redraws the voltage if it differs from the copy in the display cache, and
 * UpdateMessage checks it against the charge threshold. The chosen field and the state of the
 * message are kept in g_BrannState. New timings go straight into the shared settings and, with no
 * entry values saved, they stay when the screen is left.
 */
#include "screens/brann/welder_screen.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/furniture.h"
#include "screens/brann/readouts.h"
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace brann {

namespace {

constexpr std::uint16_t kPanel = 0x051D;
constexpr std::uint16_t kArrowIdle = 0x8410;
constexpr std::uint16_t kChargedMillivolts = 5200;
constexpr std::uint16_t kMessageShown = 0;
constexpr std::uint16_t kMessageCleared = 1;
// Differs from both other states, so the first look after entry draws the message if the capacitor
// is low and clears nothing if it is charged.
constexpr std::uint16_t kMessageNone = 0xFFFF;
constexpr std::uint16_t kFieldRow = 180;
constexpr std::size_t kVoltageSlot = 0;
constexpr std::uint16_t kPanelWidth = 80;

struct Field {
    SharedValue<std::uint16_t>* value;
    std::uint16_t low;
    std::uint16_t high;
};

// In the order of the soft keys F2, F3 and F4, with both limits included. StepField relies on
// index 2 being the second pulse.
const std::array<Field, 3> kFields = {{{&g_WeldPulse1Ms, 2, 10}, {&g_WeldPeriodMs, 10, 500}, {&g_WeldPulse2Ms, 0, 120}}};

std::uint16_t FieldCentre(std::uint16_t field) { return static_cast<std::uint16_t>(80 * field + 120); }

void DrawFields() {
    for (std::uint16_t f = 0; f < kFields.size(); ++f) {
        char text[16];
        std::snprintf(text, sizeof text, "%dms", int{*kFields[f].value});
        // The text is centred, so 99ms would leave the edges of 100ms showing; the 40 pixels round
        // the centre are cleared first. All three fields are drawn again because a new selection
        // also changes two colours.
        LcdFill565(static_cast<std::uint16_t>(FieldCentre(f) - 20), kFieldRow, 40, 16, kWhite);
        DrawCentredText(FieldCentre(f), kFieldRow, text, f == g_BrannState.welderField ? kRed : kBlack, kWhite);
    }
}

void DrawArrow(std::uint16_t field, std::uint16_t ink) {
    GfxAlphaIcon565(static_cast<std::uint16_t>(80 * field + 112), 200, g_OsselUpArrow, ink, kWhite, 0);
}

// The 28 x 30 digits have no space, so the field is cleared before a shorter number.
void DrawSecondPulse() {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", int{g_WeldPulse2Ms});
    // Three digits of 28 pixels make the 84 cleared here.
    LcdFill565(232, 120, 84, 30, kWhite);
    Gfx28x30Digits565(232, 120, text, 0x011F, kWhite);
}

void DrawVoltage() {
    // Read once, so the cache holds the very number drawn even if the reading changes meanwhile.
    const std::uint16_t mv = g_WelderVoltage;
    g_DisplayCache.setU16(kVoltageSlot, mv);
    char text[16];
    FormatMilli3(text, sizeof text, mv, "V");
    Gfx28x30Digits565(90, 120, text, mv > kChargedMillivolts ? 0xF810 : 0xFC10, kWhite);
}

// A message line too wide for the panel in 8-pixel cells ("Charging Now" takes 96) is drawn
// in the 6 x 12 font, so it stays on the panel and off the capacitor voltage beside it.
void DrawMessageLine(std::uint16_t y, const char* line) {
    // Cleared before the null test, so a null line serves to erase the row.
    LcdFill565(0, y, kPanelWidth, 16, kPanel);
    if (line == nullptr) return;
    const std::size_t bytes = std::strlen(line);
    const bool narrow = bytes * 8 > kPanelWidth;
    UseBrannText(kBlack, kPanel, narrow ? kFont6x12 : kFont8x16);
    // "Charging Now" has 12 bytes, 72 pixels in 6-pixel cells, and starts at 40 - 36 = 4. The
    // narrow font is 12 rows high, so it goes 2 lower to sit in the middle of the 16-row line.
    GfxTextTransparent565(CentredTextLeft(kPanelWidth / 2, bytes, narrow ? 6 : 8),
                          static_cast<std::uint16_t>(narrow ? y + 2 : y), line);
}

// Draws when the state changes and not on every call: the message appears once when the voltage is
// below 5200 mV and is cleared once when it reaches that. A later drop brings it back.
void UpdateMessage() {
    const bool charged = g_WelderVoltage >= kChargedMillivolts;
    if (charged && g_BrannState.welderMessage == kMessageShown) {
        g_BrannState.welderMessage = kMessageCleared;
        DrawMessageLine(100, nullptr);
        DrawMessageLine(120, nullptr);
    } else if (!charged && g_BrannState.welderMessage != kMessageShown) {
        g_BrannState.welderMessage = kMessageShown;
        DrawMessageLine(100, TextOf(Text::kChargingNow));
        DrawMessageLine(120, TextOf(Text::kWaitPlease));
    }
}

void DrawLayout() {
    LcdFill565(0, 0, kPanelWidth, 240, kPanel);
    LcdFill565(kPanelWidth, 0, 240, 240, kWhite);
    GfxAlphaIcon565(8, 16, g_OsselWelderPicture, 0xC800, kPanel, 0);
    DrawScreenTitle(Text::kWelderTitle);
    DrawCentredText(40, kSoftKeyRow, TextOf(Text::kReturn), kBlack, kPanel);
    DrawCentredText(120, kSoftKeyRow, TextOf(Text::kFirstPulse), kBlack, kWhite);
    DrawCentredText(200, kSoftKeyRow, TextOf(Text::kPeriod), kBlack, kWhite);
    DrawCentredText(280, kSoftKeyRow, TextOf(Text::kSecondPulse), kBlack, kWhite);
    GfxAlphaIcon565(32, 200, g_OsselReturnArrow, kWhite, kPanel, 0);
    for (std::uint16_t f = 0; f < kFields.size(); ++f) DrawArrow(f, kArrowIdle);
    LcdFill565(100, 168, 200, 2, 0x39E7);
    LcdFill565(100, 176, 200, 2, 0x39E7);
    DrawVoltage();
    DrawSecondPulse();
    DrawFields();
    DrawBeepIndicator(300, 0, 0x8410, kWhite);
}

void Select(std::uint16_t field) {
    // The arrow left behind goes back to grey, since the loop blinks just the selected one and
    // could leave it white on white.
    DrawArrow(g_BrannState.welderField, kArrowIdle);
    g_BrannState.welderField = field;
    DrawFields();
}

void StepField(bool up) {
    if (g_BrannState.welderField >= kFields.size()) return;
    const Field& field = kFields[g_BrannState.welderField];
    const std::uint16_t v = *field.value;
    // A refused step is silent. A value outside its limits can still move back towards them: a
    // period of 600 refuses a raise but goes down to 599. The test against low also keeps a second
    // pulse of 0 from wrapping.
    if (up ? v >= field.high : v <= field.low) return;
    *field.value = static_cast<std::uint16_t>(up ? v + 1 : v - 1);
    g_SaveDelay = kSaveDelay;
    DrawFields();
    // The second pulse is shown twice, small in its field and large above, so both are renewed.
    if (g_BrannState.welderField == 2) DrawSecondPulse();
}

}  // namespace

}  // namespace brann

std::int32_t BrannWelderScreen() {
    using namespace brann;
    // Drops whatever the shared cache held before this screen. DrawLayout then draws the voltage
    // and fills its slot, so the loop has a drawn value to compare with.
    g_DisplayCache.fill(0xFF);
    g_BrannState.welderMessage = kMessageNone;
    if (g_BrannState.welderField >= kFields.size()) g_BrannState.welderField = 0;
    DrawLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawBlinkingClock(256, 0, kBlack, kWhite);
        if (TakeTick(g_Tick500ms)) {
            // The colour follows the parity of the second but is renewed on the 500 ms tick, so a
            // newly chosen arrow need not wait a full second.
            DrawArrow(g_BrannState.welderField, g_ClockSecond % 2 != 0 ? kRed : kWhite);
            if (g_WelderVoltage != g_DisplayCache.u16(kVoltageSlot)) DrawVoltage();
            UpdateMessage();
        }
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return 0;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        switch (key) {
            case KEY_F2: Select(0); break;
            case KEY_F3: Select(1); break;
            case KEY_F4: Select(2); break;
            case KEY_KNOB1_RIGHT: StepField(true); break;
            case KEY_KNOB1_LEFT: StepField(false); break;
            default: break;
        }
        PresentLcdBrann();
        if (ScreenMustLeave(g_LcdPortBrann)) return 0;
    }
}
