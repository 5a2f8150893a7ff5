#include "screens/station826/power_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/pid_controller.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/screen_saver.h"
#include "screens/station826/set_temp_keys.h"
#include "screens/station826/single_iron_parts.h"
#include "screens/station826/sound_mark.h"
#include "screens/station826/texts.h"

namespace station826 {

namespace {

constexpr std::uint16_t kBand = 0x4A69;
constexpr std::uint16_t kIdleCountdown = 100;
constexpr std::uint32_t kTurnedOff = 1;
constexpr int kNoValue = -1;
constexpr int kPwmRange = 91;
constexpr int kPwmBarEnd = 36 + kPwmRange + 8;  // one past the last column of a full bar
constexpr int kPwmLimit = 100;

constexpr std::uint32_t kNoState = 0xFFFFFFFF;

struct PowerCache {
    int bigTemp = kNoValue;
    int pwm = 0;
    std::uint32_t state = kNoState;  // the state whose name and icon are shown
};
PowerCache g_Power;

// Name colour and icon tint of each named state; the icon of states 6 and 7 upside down.
struct StateLook {
    std::uint16_t name;
    std::uint16_t icon;
    int orientation;
};
constexpr StateLook kStateLooks[kIronStateCount] = {
    {0xFFE4, 0, kAsStored},      {0x27E4, 0x2104, kAsStored}, {0x8104, 0x8208, kAsStored},
    {0xC104, 0xF904, kAsStored}, {0xC104, 0xC104, kAsStored}, {0xF904, 0xF800, kAsStored},
    {0x8208, 0x8000, kUpsideDown}, {0xC618, 0x4200, kUpsideDown},
};

void DrawPwmRows(int x, int width, const std::uint16_t (&colours)[4]) {
    for (int row = 0; row < 4; ++row) {
        LcdHLine565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(142 + row), static_cast<std::uint16_t>(width),
                    colours[row]);
    }
}

constexpr std::uint16_t kPwmReds[4] = {0x4800, 0xA000, 0x9800, 0x5000};
constexpr std::uint16_t kPwmGreys[4] = {0x2124, 0x528A, 0x4A69, 0x2945};

// The Stand or Sleep seconds in the name field's right end, in those two states.
void DrawSeconds(std::uint32_t state) {
    if (state != 4 && state != 2) return;
    UseText(2, 5, kRed, kBlack);
    GfxText565(280, 136, LongSecondsText(state == 4 ? g_IronStandSeconds : g_IronSleepSeconds).data());
}

void DrawState(std::uint32_t state) {
    LcdFill565(200, 136, 120, 16, kBlack);
    if (g_Power.state == 0 && state != 0) {
        // The fault marks go; the temperature is drawn again though it has not changed.
        LcdFill565(68, 60, 208, 59, kBlack);
        g_Power.bigTemp = kNoValue;
    }
    g_Power.state = state;
    if (state >= kIronStateCount) {
        LcdFill565(26, 60, 40, 56, kBlack);
        return;
    }
    const StateLook& look = kStateLooks[state];
    const char* name = TextOf(Text::kStateName, state);
    UseText(2, 5, look.name, kBlack);
    GfxText565(static_cast<std::uint16_t>(200 + (120 - 8 * static_cast<int>(std::strlen(name))) / 2), 136, name);
    DrawSeconds(state);
    if (state == 0) {
        LcdFill565(26, 60, 40, 56, kBlack);
        LcdFill565(68, 60, 208, 59, kBlack);
        GfxAlphaIconCut565(128, 60, g_Station826FaultMark, 0xFFE0, kBlack, kAsStored);
        GfxAlphaIconCut565(160, 60, g_Station826FaultMark, 0xFFE0, kBlack, kMirrored);
        return;
    }
    GfxAlphaIconCut565(26, 60, g_Station826StateIcon, look.icon, kBlack, look.orientation);
}

// The bar at a power of v: its red part, the marker, the percentage and the grey rest.
void DrawPwm(int v) {
    // A power above the bar's range shows in the text; the bar and its marker stop at its end.
    const int shown = std::min(v, kPwmRange);
    DrawPwmRows(36, shown + 8, kPwmReds);
    GfxAlphaIconCut565(static_cast<std::uint16_t>(shown + 41), 132, g_Station826PwmMarker, kRed, kBlack, kAsStored);
    char text[16];
    std::snprintf(text, sizeof text, "%2d%%", v);
    LcdFill565(154, 136, 32, 16, kBlack);  // "100%" is one character longer than the others
    UseText(2, 5, kWhite, kBlack);
    GfxText565(154, 136, text);
    // The grey rest runs from the marker to where a full bar ends, short of the text.
    const int restStart = shown + 65;
    if (restStart < kPwmBarEnd) DrawPwmRows(restStart, kPwmBarEnd - restStart, kPwmGreys);
}

}  // namespace

void DrawPowerHeader() {
    LcdFill565(0, 0, kWidth, 26, kBand);
    LcdHLine565(0, 26, kWidth, 0x2965);
    LcdFill565(0, 27, kWidth, 6, kLightGrey);
    g_ForeColor = kLightGrey;  // the same line whatever the last text's colour
    GfxGradientHLine565(10, 13, kWidth - 20, 1);
    DrawTitleOver();
}

void Station826DrawPwmBar(int argument) {
    if (argument == kFirstDraw) {
        UseText(2, 5, kWhite, kBlack);
        GfxText565(4, 136, "PWM");
        DrawPwm(0);
        g_Power.pwm = 0;
        return;
    }
    const int v = std::clamp(argument, 0, kPwmLimit);
    if (v == g_Power.pwm) return;
    LcdFill565(static_cast<std::uint16_t>(std::min(g_Power.pwm, kPwmRange) + 41), 131, 24, 24, kBlack);
    DrawPwm(v);
    g_Power.pwm = v;
}

void Station826DrawPowerLayout() {
    DrawPowerHeader();
    LcdFill565(0, 33, kWidth, kHeight - 66, kBlack);
    LcdFill565(0, kHeight - 33, kWidth, 6, kLightGrey);
    LcdHLine565(0, kHeight - 27, kWidth, 0x2965);
    LcdFill565(0, kHeight - 26, kWidth, 26, kBand);
    DrawSoundMark(300, 40, kWhite, kBlack, kCrossRed);
    Station826DrawPowerSlider(kFirstDraw);
    constexpr std::uint16_t kDivider[3] = {0x79E2, 0xFBE4, 0x79E2};
    for (int row = 0; row < 3; ++row) LcdHLine565(35, static_cast<std::uint16_t>(124 + row), kWidth - 70, kDivider[row]);
    Station826DrawPwmBar(kFirstDraw);
    DrawCaptions(kBand);
}

void Station826PowerUpdate() {
    Station826DrawPwmBar(g_PidOutput);
    Station826DrawPowerSlider(kUpdate);  // a set temperature or limits changed from elsewhere
    const std::uint32_t state = g_IronState;
    if (TakeTick(g_Tick200ms)) DrawSeconds(state);
    if (g_StateRedraw != 0 || state != g_Power.state) {
        g_StateRedraw = 0;
        DrawState(state);
    }
    if (state != 0 && g_IronTemp != g_Power.bigTemp) {
        char text[16];
        std::snprintf(text, sizeof text, "%3uC", ShownTemp(g_IronTemp));
        g_BackColor = kBlack;  // the digits stand on black
        Gfx52x59DigitsOnBack565(68, 60, text, kWhite);
        g_Power.bigTemp = g_IronTemp;
    }
}

}  // namespace station826

std::int32_t Station826PowerScreen() {
    using namespace station826;
    const auto start = [] {
        Station826DrawPowerLayout();
        g_StateRedraw = 1;
        g_IronIdleCountdown = kIdleCountdown;
        g_Power.bigTemp = kNoValue;
        g_Power.state = kNoState;
    };
    start();
    for (;;) {
        Station826PowerUpdate();
        if (g_IronIdleCountdown == 0 && g_IronState == kTurnedOff) {
            Station826ScreenSaver();
            if (g_bScreenRun == 0 || g_LcdPortStation826.stopFlag != 0) return 0;
            start();
        }
        switch (ActOnSetTempKey(PopKey())) {
            case SetTempKey::kLeave: return 0;
            case SetTempKey::kChanged: Station826DrawPowerSlider(kUpdate); break;
            case SetTempKey::kNone: break;
        }
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
