/*
 * Runs the main screen made of two boxes and two bars. Entry resets g_state, paints the layout and
 * records the settings as drawn. The loop then refreshes the live readings on their ticks, serves
 * one key, and repaints settings that differ from the record, whoever wrote them. Key handling and
 * this comparison both receive the same table of draw functions, so a readout looks alike
 * whichever way its change arrived.
 */
#include "screens/hotair617/simple_screen.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/circles_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/main_keys.h"
#include "screens/hotair617/main_readouts.h"
#include "screens/hotair617/presets.h"
#include "screens/hotair617/shown_settings.h"
#include "screens/hotair617/texts.h"

namespace {

using hotair617::Text;
using hotair617::TextOf;

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBar = 0x0270;
constexpr std::uint16_t kEdge = 0x016A;
constexpr std::uint16_t kBand = 0x0518;
constexpr std::uint16_t kBox = 0x2965;
constexpr std::uint16_t kLabel = 0xFE1F;
constexpr std::uint16_t kFanX = 180;
constexpr std::uint16_t kFanY = 180;

// Belongs to one run of the screen and is replaced on entry, so nothing drawn in an earlier run
// counts as still visible.
struct SimpleState {
    HotAir617TempCache temps;
    HotAir617FanSign fan;
    // The settings as last drawn, the record that FollowHotAir617Settings compares against and
    // renews.
    HotAir617ShownSettings settings;
    std::int32_t heating = 0;
    bool statusShown = false;
};

SimpleState g_state;

// Three digits and the degree sign; the font has no dash, so "---" leaves the field blank.
void DrawSetTemp() {
    // Clears three 32-pixel digits and 20 pixels for the degree sign, staying inside the box that
    // spans x 16 to 159.
    LcdFill565(28, 104, 3 * 32 + 20, 36, kBox);
    Gfx32x36Digits565(28, 104, HotAir617SetTempString().text, 0xF904, kBox);
}

void DrawAir() {
    const std::int32_t air = HotAir617ShownAir();
    char text[8];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(air));
    LcdFill565(36, 224, 96, 36, kBox);
    Gfx32x36Digits565(HotAir617SimpleAirX(air), 224, text, 0x061F, kBox);
    // The fan is repainted with the number, so a new air also brings its current colour.
    DrawHotAir617Fan(g_state.fan, kFanX, kFanY, HotAir617FanColour());
}

void DrawPreset(std::size_t preset) {
    char text[16];
    // Fixed three-character fields keep the text at nine characters, as in "T250 S 50", so a new
    // text covers the old one without a clear.
    std::snprintf(text, sizeof text, "T%3d S%3d", static_cast<int>(HotAir617ThreeDigits(HotAirPresetTemp(preset))),
                  static_cast<int>(HotAir617ThreeDigits(HotAirPresetAir(preset))));
    UseText(2, 5, 0xDEFB, kBar);
    GfxText565(static_cast<std::uint16_t>(44 + 120 * preset), 294, text);
}

void DrawLockMarks() {
    DrawHotAir617LockMark(18, 64, g_HotAirTempLock != 0, kBox);
    DrawHotAir617LockMark(18, 184, g_HotAirAirLock != 0, kBox);
}

void DrawStatusSign() { DrawHotAir617StatusSign(170, 74, g_state.statusShown); }

// The device raises and clears the mark; the sign follows it.
void FollowStatusMark() {
    // The mark is compared as on or off, so a change from 1 to 2 draws nothing.
    if ((g_HotAirStatusMark != 0) != g_state.statusShown) DrawStatusSign();
}

void DrawClock() { DrawHotAir617Clock(360, 12, kWhite, kBar); }

// The strips meet without a gap over rows 0 to 319 and so wipe the whole previous picture. This
// has to come before everything else in the layout.
void DrawBars() {
    LcdFill565(0, 0, 480, 38, kBar);
    LcdHLine565(0, 38, 480, kEdge);
    LcdFill565(0, 39, 480, 3, kBand);
    LcdFill565(0, 42, 480, 236, kBlack);
    LcdFill565(0, 278, 480, 3, kBand);
    LcdHLine565(0, 281, 480, kEdge);
    LcdFill565(0, 282, 480, 38, kBar);
    GfxCircle565(14, 19, 8, kBand);
    GfxFillCircle565(14, 19, 4, kWhite);
}

void DrawBoxes() {
    LcdFill565(16, 60, 144, 88, kBox);
    LcdFill565(16, 180, 144, 88, kBox);
    UseText(5, 16, kLabel, kBox);
    GfxText565(38, 68, TextOf(Text::kSimpleSetTemp));
    GfxText565(g_Language == 0 ? 42 : 38, 188, TextOf(Text::kSimpleSetFan));
}

void HotAir617SimpleLayout() {
    DrawBars();
    UseText(2, 5, kWhite, kBar);
    GfxText565(40, 12, TextOf(Text::kMainTitle));
    DrawHotAir617Speaker(454, 12, kWhite, kBar, 0xC000);
    UseText(2, 5, 0xC610, kBar);
    GfxText565(400, 294, TextOf(Text::kMainConfig));
    static constexpr const char* kNames[kHotAirPresetCount] = {"M1:", "M2:", "M3:"};
    for (std::size_t i = 0; i < kHotAirPresetCount; ++i) {
        // DrawPreset sets its own text style, so the label style must be set again on each pass.
        UseText(2, 5, kLabel, kBar);
        GfxText565(static_cast<std::uint16_t>(16 + 120 * i), 294, kNames[i]);
        GfxRect565(static_cast<std::uint16_t>(41 + 120 * i), 291, 78, 22, kEdge);
        DrawPreset(i);
    }
    UseText(2, 5, kLabel, kBlack);
    GfxText565(260, 184, TextOf(Text::kMainExtTemp));
    GfxAlphaIcon565(360, 184, g_HotAir617ThermoSign, 0x001F, kBlack, 0);
    // The boxes fill their whole area and must precede the set temperature, air and lock marks,
    // which lie inside them.
    DrawBoxes();
    DrawSetTemp();
    DrawAir();
    DrawHotAir617ExtTemp(g_state.temps, 392, 180, kBlack);
    DrawHotAir617MeasuredTemp(g_state.temps, 260, 74);
    DrawClock();
    DrawLockMarks();
    DrawStatusSign();
}

// Not part of the layout: the line first appears with the first half-second tick.
void DrawMainsAndAirSpeed() {
    char text[40];
    std::snprintf(text, sizeof text, "AC:%3dv  AirSpeed:%sm/s", static_cast<int>(HotAir617ShownMains()),
                  HotAir617AirSpeedString(g_HotAirFanSpeed).text);
    UseText(2, 5, kWhite, kBlack);
    GfxText565(268, 252, text);
}

void HotAir617SimpleTick() {
    if (TakeTick(g_Tick20ms)) TickHotAir617Fan(g_state.fan, kFanX, kFanY, HotAir617FanColour());
    if (TakeTick(g_Tick500ms)) {
        DrawHotAir617MeasuredTemp(g_state.temps, 260, 74);
        DrawHotAir617ExtTemp(g_state.temps, 392, 180, kBlack);
        DrawMainsAndAirSpeed();
        // Run state 2 gives the red sign, any other state the green one.
        DrawHotAir617Heating(g_state.heating, 186, 130, g_HotAirRunState == 2 ? 0xF904 : 0x87F0, kBlack);
    }
    if (TakeTick(g_SecondTick)) DrawClock();
}

constexpr HotAir617MainKeyScreen kKeys{false, DrawSetTemp, DrawAir, DrawPreset, DrawLockMarks, DrawStatusSign};

}  // namespace

// One and two digits end at the same edge: 5 starts at 84 and 45 at 52, both ending at 116. 100
// needs the full 96 pixels from 36, which is the field DrawAir clears.
std::uint16_t HotAir617SimpleAirX(std::int32_t air) {
    if (air <= 8) return 84;
    if (air <= 98) return 52;
    return 36;
}

std::int32_t HotAir617SimpleScreen() {
    g_state = SimpleState{};
    HotAir617SimpleLayout();
    // Recorded after the layout because drawing the air can itself change the setting.
    g_state.settings = HotAir617CurrentSettings();
    for (;;) {
        HotAir617SimpleTick();
        FollowStatusMark();
        // A result other than 0 leaves at once, before the pass's comparison and presentation.
        if (const std::int32_t result = ServeHotAir617MainKey(PopKey(), kKeys); result != 0) return result;
        FollowHotAir617Settings(g_state.settings, kKeys);
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
