/*
 * Shows the welder's voltage and lets either knob edit one of three times in milliseconds. A soft
 * key picks the field and opens an edit window; knob turns count only while it is open, and each
 * restarts it. The one-second work closes the window and blinks the marker, and the half-second
 * work redraws a changed voltage and swaps the charging message. The chosen field, the window and
 * the message state live in g_OsselState, and the edited times are shared values written in place.
 */
#include "screens/ossel/welder_screen.h"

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
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/ossel_screen_state.h"

namespace ossel {

namespace {

constexpr std::uint16_t kPanel = 0x051D;
constexpr std::uint16_t kArrowInk = 0x0600;
constexpr std::uint16_t kEditSeconds = 30;
constexpr std::uint16_t kChargedMillivolts = 5200;
constexpr std::uint16_t kMessageShown = 0;
constexpr std::uint16_t kMessageCleared = 1;
// Neither shown nor cleared: set on entry so that the first check below the charged level draws
// the message, while a charged start leaves the blank panel alone.
constexpr std::uint16_t kMessageNone = 0xFFFF;
constexpr std::uint16_t kFieldRow = 280;
constexpr int kMarkerTurn = 5;
constexpr std::size_t kVoltageSlot = 0;

struct Field {
    SharedValue<std::uint16_t>* value;
    std::uint16_t low;
    std::uint16_t high;
};

// The order matches the columns and the F3, F4 and F5 keys. The limits are inclusive and in
// milliseconds.
const std::array<Field, 3> kFields = {{{&g_WeldPulse1Ms, 2, 10}, {&g_WeldPeriodMs, 10, 500}, {&g_WeldPulse2Ms, 0, 120}}};

std::uint16_t FieldLeft(std::uint16_t field) { return static_cast<std::uint16_t>(96 * field + 192); }

void DrawFields() {
    for (std::uint16_t f = 0; f < kFields.size(); ++f) {
        char text[16];
        std::snprintf(text, sizeof text, "%dms", int{*kFields[f].value});
        // The fill covers the whole box, including the place where DrawMarker puts its arrow.
        LcdFill565(FieldLeft(f), kFieldRow, 96, 16, kWhite);
        UseOsselText(f == g_OsselState.welderField ? kRed : kBlack, kWhite);
        // Half of 8 pixels a character is taken off the box's middle: "120ms" in the last box
        // starts at 384 + 48 - 20 = 412.
        GfxText565(static_cast<std::uint16_t>(FieldLeft(f) + 48 - 4 * std::strlen(text)), kFieldRow, text);
    }
}

void DrawMarker(bool shown) {
    const auto x = static_cast<std::uint16_t>(96 * g_OsselState.welderField + 194);
    if (shown) {
        GfxAlphaIcon565(x, kFieldRow, g_OsselUpArrow, kRed, kWhite, kMarkerTurn);
    } else {
        LcdFill565(x, kFieldRow, 16, 16, kWhite);
    }
}

void DrawTotal() {
    // The interval is not counted. At the field limits the sum runs from 2 to 130, so three digits
    // are enough.
    const int total = g_WeldPulse1Ms + g_WeldPulse2Ms;
    char text[8];
    std::snprintf(text, sizeof text, "%3d", total);
    LcdFill565(380, 120, 100, 30, kWhite);
    // The start moves right by 14 pixels for each digit fewer than three.
    Gfx28x30Digits565(total < 10 ? 408 : total < 100 ? 394 : 380, 120, text, 0x011F, kWhite);
}

void DrawVoltage() {
    // One read serves both the cache and the text, so the cache holds exactly the value on screen
    // even if the shared voltage changes meanwhile.
    const std::uint16_t mv = g_WelderVoltage;
    g_DisplayCache.setU16(kVoltageSlot, mv);
    char text[16];
    FormatMilli3(text, sizeof text, mv, "V");
    Gfx28x30Digits565(160, 120, text, mv > kChargedMillivolts ? 0xF810 : 0xFC10, kWhite);
}

// The line cleared, then the text (when there is one) centred on the panel's x 40.
void DrawMessageLine(std::uint16_t y, const char* line) {
    LcdFill565(0, y, 120, 16, kPanel);
    if (line == nullptr) return;
    UseOsselText(kBlack, kPanel);
    GfxText565(CentredTextLeft(40, std::strlen(line), 8), y, line);
}

// Draws only when the state changes, so the lines are not repainted every half second. At 5200 mV
// or more the text goes; below that it returns.
void UpdateMessage() {
    const bool charged = g_WelderVoltage >= kChargedMillivolts;
    if (charged && g_OsselState.welderMessage == kMessageShown) {
        g_OsselState.welderMessage = kMessageCleared;
        DrawMessageLine(100, nullptr);
        DrawMessageLine(120, nullptr);
    } else if (!charged && g_OsselState.welderMessage != kMessageShown) {
        g_OsselState.welderMessage = kMessageShown;
        DrawMessageLine(100, TextOf(Text::kChargingNow));
        DrawMessageLine(120, TextOf(Text::kWaitPlease));
    }
}

void DrawLayout() {
    LcdFill565(0, 0, 120, 320, kPanel);
    LcdFill565(120, 0, 360, 320, kWhite);
    GfxAlphaIcon565(28, 16, g_OsselWelderPicture, 0xC800, kPanel, 0);
    const char* title = TextOf(Text::kWelderTitle);
    UseOsselText(kBlack, kWhite, 5, kGbk24);
    // The title is centred on x 300, the middle of the white area, at 12 pixels a byte: 10 bytes
    // start at 240.
    GfxText565(static_cast<std::uint16_t>(300 - 6 * std::strlen(title)), 30, title);
    DrawSoftKey({g_OsselReturnArrow, 0, 4, 20, Text::kWelderReturn}, 300, kWhite, kBlack, kPanel);
    DrawSoftKey({g_OsselUpArrow, 0, 194, 212, Text::kFirstPulse}, 300, kArrowInk, kBlack, kWhite);
    DrawSoftKey({g_OsselUpArrow, 0, 290, 308, Text::kInterval}, 300, kArrowInk, kBlack, kWhite);
    DrawSoftKey({g_OsselUpArrow, 0, 386, 404, Text::kSecondPulse}, 300, kArrowInk, kBlack, kWhite);
    DrawCentredShade(190);
    DrawVoltage();
    DrawTotal();
    DrawBlinkingClock(440, 2, kBlack, kWhite);
    DrawFields();
    DrawBeepIndicator(420, 0, 0x2104, kWhite);
}

void SelectField(std::uint16_t field) {
    // The marker's place comes from welderField, so the old one is wiped before the field changes.
    DrawMarker(false);
    g_OsselState.welderField = field;
    g_OsselState.welderEditWindow = kEditSeconds;
    DrawMarker(true);
    DrawFields();
}

void StepField(bool up) {
    // The range test also protects the table index below.
    if (g_OsselState.welderEditWindow == 0 || g_OsselState.welderField >= kFields.size()) return;
    const Field& field = kFields[g_OsselState.welderField];
    const std::uint16_t v = *field.value;
    // At a limit the value and the save delay stay as they are, but the edit window still
    // restarts: a first pulse of 10 turned up remains 10.
    if (up ? v < field.high : v > field.low) {
        *field.value = static_cast<std::uint16_t>(up ? v + 1 : v - 1);
        g_SaveDelay = 15;
    }
    g_OsselState.welderEditWindow = kEditSeconds;
    DrawFields();
    DrawTotal();
}

void SecondWork() {
    DrawBlinkingClock(440, 2, kBlack, kWhite);
    if (g_OsselState.welderEditWindow == 0) return;
    --g_OsselState.welderEditWindow;
    // The step from 1 to 0 passes false whatever the second, so no marker is left behind when the
    // window closes. Until then it shows on even seconds.
    DrawMarker(g_OsselState.welderEditWindow != 0 && g_ClockSecond % 2 == 0);
}

}  // namespace

}  // namespace ossel

std::int32_t OsselWelderScreen() {
    using namespace ossel;
    g_DisplayCache.fill(0xFF);
    g_OsselState.welderMessage = kMessageNone;
    DrawLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) SecondWork();
        if (TakeTick(g_Tick500ms)) {
            if (g_WelderVoltage != g_DisplayCache.u16(kVoltageSlot)) DrawVoltage();
            UpdateMessage();
        }
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return SCREEN_RET_MENU;
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        switch (key) {
            case KEY_F3: SelectField(0); break;
            case KEY_F4: SelectField(1); break;
            case KEY_F5: SelectField(2); break;
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT: StepField(true); break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT: StepField(false); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
