/*
 * Runs the main screen built around a temperature dial. Entry resets g_state, paints the fixed
 * parts and then draws the numbered readouts over them. The loop refreshes live readings at 20 ms,
 * 100 ms, 500 ms and one second, while settings are repainted when they differ from the recorded
 * ones. The state remembers what is on the panel, such as the colour of each dial dot, so that
 * repeated draws can skip what has not changed. Several readouts overlap, which makes the drawing
 * order matter.
 */
#include "screens/hotair617/standard_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "gfx/aa_arc_565.h"
#include "gfx/alpha_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/knob_dot_565.h"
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
#include "screens/hotair617/power_air_gauge.h"
#include "screens/hotair617/presets.h"
#include "screens/hotair617/shown_settings.h"
#include "screens/hotair617/texts.h"

namespace {

using hotair617::Text;
using hotair617::TextOf;

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kGrey = 0x8410;
constexpr std::uint16_t kScale = 0xDEFB;
constexpr std::uint16_t kStatusBar = 0x4A49;
constexpr std::uint16_t kFlame = 0xC104;
constexpr std::uint16_t kDialX = 240;
constexpr std::uint16_t kDialY = 168;
// One dot for each 10 degrees from 0 to 500, both ends included.
constexpr std::size_t kDialDots = 51;
constexpr std::uint16_t kFanX = 428;
constexpr std::uint16_t kFanY = 40;
constexpr int kUpsideDown = 1;

const std::uint8_t* const kFlames[4] = {g_HotAir617Flame0, g_HotAir617Flame1, g_HotAir617Flame2, g_HotAir617Flame3};

struct ScaleLabel {
    std::uint16_t x;
    std::uint16_t y;
    const char* text;
};

constexpr ScaleLabel kScaleLabels[] = {{137, 243, "0"},   {112, 131, "100"}, {185, 47, "200"},
                                       {282, 47, "300"},  {350, 131, "400"}, {328, 243, "500"}};

// What the screen keeps while it runs, forgotten on entry.
struct StandardState {
    HotAir617TempCache temps;
    // The state each dot was last drawn in: 1 lit, 0 grey, or 0xFF for not yet drawn.
    std::array<std::uint8_t, kDialDots> dots{};
    HotAir617FanSign fan;
    HotAir617ShownSettings settings;
    // Index of the flame picture drawn last.
    std::int32_t flame = 0;
    std::int32_t heating = 0;
    bool statusShown = false;
};

StandardState g_state;

// Neighbouring dots' boxes share a row or a column here and there, where the later dot of a
// whole draw covers the earlier; so from the first dot that changed on, each is drawn again.
void DrawDial() {
    // Read once, so every dot of this draw is judged by the same temperature.
    const std::int32_t temperature = g_HotAirTemp;
    bool redrawing = false;
    for (std::size_t j = 0; j < kDialDots; ++j) {
        const std::uint8_t lit = HotAir617DialDotLit(static_cast<std::int32_t>(j), temperature) ? 1 : 0;
        // Once set, this stays set for the rest of the loop. A rise from 250 to 260 first differs
        // at dot 26, so dots 26 to 50 are drawn and 0 to 25 are left alone.
        redrawing = redrawing || g_state.dots[j] != lit;
        if (!redrawing) continue;
        g_state.dots[j] = lit;
        // Dots go 5 degrees of angle apart from 215 at the lower left, over the top, to -35 at the
        // lower right. Dot 20, for 200 degrees of heat, sits at 115.
        GfxKnobDot565(kDialX, kDialY, 140, 215 - 5 * static_cast<int>(j), lit != 0 ? 0xF800 : kGrey);
    }
}

void DrawSetTemp() { DrawHotAir617StripField(152, 268, HotAir617SetTempString().text, 0xFFF0, kGrey); }

// The gauges' top segments reach into the lock cells; the marks stay above them.
void DrawLockMarks() {
    DrawHotAir617LockMark(4, 212, g_HotAirTempLock != 0, kBlack);
    DrawHotAir617LockMark(460, 212, g_HotAirAirLock != 0, kBlack);
}

void DrawAir() {
    // One reading serves both the text and the gauge, so they agree even if the setting is written
    // meanwhile.
    const std::int32_t air = HotAir617ShownAir();
    DrawHotAir617Fan(g_state.fan, kFanX, kFanY, HotAir617FanColour());
    char text[8];
    std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(air));
    UseText(5, 16, kWhite, kBlack);
    GfxText565(430, 246, text);
    HotAir617PowerAirGauge(HotAir617Gauge::kAir, air);
    DrawLockMarks();
}

void DrawHeater() {
    // Four times the level fills the gauge's 0..100 range, so level 25 lights it fully. The cast
    // makes the 16-bit value signed: 0xFFFF counts as -1 and lights nothing.
    HotAir617PowerAirGauge(HotAir617Gauge::kHeater, 4 * static_cast<std::int16_t>(g_HotAirHeatLevel.load()));
    UseText(5, 16, kWhite, kBlack);
    // The text lives in a temporary that lasts until this call returns; a pointer to it must not
    // be kept.
    GfxText565(4, 246, HotAir617HeaterPowerText().text);
    DrawLockMarks();
}

void DrawPreset(std::size_t preset) {
    char text[16];
    std::snprintf(text, sizeof text, "T%3d S%3d", static_cast<int>(HotAir617ThreeDigits(HotAirPresetTemp(preset))),
                  static_cast<int>(HotAir617ThreeDigits(HotAirPresetAir(preset))));
    UseText(0, 5, kScale, kStatusBar);
    GfxText565(static_cast<std::uint16_t>(36 + 120 * preset), 304, text);
}

void DrawPresets() {
    static constexpr const char* kNames[kHotAirPresetCount] = {"M1:", "M2:", "M3:"};
    for (std::size_t i = 0; i < kHotAirPresetCount; ++i) {
        // Set inside the loop because DrawPreset switches to its own colour.
        UseText(0, 5, 0xC618, kStatusBar);
        GfxText565(static_cast<std::uint16_t>(16 + 120 * i), 304, kNames[i]);
        DrawPreset(i);
    }
}

void DrawStatusSign() { DrawHotAir617StatusSign(208, 60, g_state.statusShown); }

// The device raises and clears the mark; the sign follows it.
void FollowStatusMark() {
    // Only a change between zero and nonzero triggers a redraw.
    if ((g_HotAirStatusMark != 0) != g_state.statusShown) DrawStatusSign();
}

// The title strip narrows by a pixel a row towards its bottom.
void DrawTitleStrip() {
    for (std::uint16_t row = 0; row < 18; ++row) {
        LcdHLine565(row, row, static_cast<std::uint16_t>(480 - 2 * row), kGrey);
    }
}

// Fills the ground that the set and external temperature fields are drawn onto, so it must run
// before items 0 and 2.
void DrawBottomBand() {
    LcdFill565(0, 276, 480, 24, kGrey);
    LcdHLine565(0, 276, 480, 0xC618);
    LcdHLine565(0, 299, 480, 0x4208);
    UseText(2, 5, kBlack, kGrey);
    GfxText565(16, 280, TextOf(Text::kMainSetTemp));
    GfxText565(400, 280, TextOf(Text::kMainExtTemp));
    GfxAlphaIcon565(2, 280, g_HotAir617ThermoSign, 0xF800, kGrey, 0);
    GfxAlphaIcon565(386, 280, g_HotAir617ThermoSign, 0x001F, kGrey, 0);
}

void HotAir617StandardLayout() {
    // Stopping at row 286 is enough, since the bottom band covers 276 to 299 and the status bar
    // 300 to 319.
    LcdFill565(0, 0, 480, 287, kBlack);
    UseText(0, 5, kScale, kBlack);
    for (const ScaleLabel& label : kScaleLabels) GfxText565(label.x, label.y, label.text);
    // The three grey pieces join into one arc from -35 to 215, the same 250 degrees that the dots
    // span. The lighter arc outside it, from 65 to 115, lies over the stretch from 200 to 300
    // degrees of heat.
    GfxAaArc565(kDialX, kDialY, 150, -35, 40, kGrey, 5);
    GfxAaArc565(kDialX, kDialY, 150, 140, 215, kGrey, 5);
    GfxAaArc565(kDialX, kDialY, 150, 40, 140, kGrey, 6);
    GfxAaArc565(kDialX, kDialY, 154, 65, 115, kScale, 6);
    DrawBottomBand();
    LcdFill565(0, 300, 480, 20, kStatusBar);
    UseText(2, 5, 0xC610, kStatusBar);
    GfxText565(400, 302, TextOf(Text::kMainConfig));
    DrawTitleStrip();
    DrawHotAir617Speaker(454, 8, kWhite, kGrey, 0xC000);
    // The readouts come last, over the finished ground, and in rising order, so the lock marks of
    // item 7 land above both gauges.
    for (std::int32_t item = 0; item <= 8; ++item) HotAir617StandardItem(item);
}

void DrawMainsAndFan() {
    char text[40];
    std::snprintf(text, sizeof text, "AC:%3dv       Fan:%sm/s", static_cast<int>(HotAir617ShownMains()),
                  HotAir617AirSpeedString(g_HotAirFanSpeed).text);
    UseText(2, 5, 0xC610, kBlack);
    GfxText565(142, 208, text);
}

void DrawFlames() {
    // Cleared before the test, so the flames vanish when the gun cools or its fan stops.
    LcdFill565(40, 40, 56, 36, kBlack);
    if (!HotAir617FlamesFlicker()) return;
    // Advances before drawing, so the first picture after entry is number 1; after 3 it returns to
    // 0.
    g_state.flame = (g_state.flame + 1) % 4;
    GfxAlphaIcon565(40, 40, kFlames[g_state.flame], kFlame, kBlack, 0);
    GfxAlphaIcon565(40, 58, kFlames[g_state.flame], kFlame, kBlack, kUpsideDown);
}

// The heater shares the 100 ms tick with the flames, and the dial is drawn together with the
// measured number every 500 ms.
void HotAir617StandardTick() {
    if (TakeTick(g_Tick20ms)) TickHotAir617Fan(g_state.fan, kFanX, kFanY, HotAir617FanColour());
    if (TakeTick(g_Tick100ms)) {
        DrawFlames();
        HotAir617StandardItem(3);
    }
    if (TakeTick(g_Tick500ms)) {
        HotAir617StandardItem(4);
        HotAir617StandardItem(2);
        DrawMainsAndFan();
        DrawHotAir617Heating(g_state.heating, 8, 8, 0xF904, kGrey);
    }
    if (TakeTick(g_SecondTick)) HotAir617StandardItem(5);
}

constexpr HotAir617MainKeyScreen kKeys{false, DrawSetTemp, DrawAir, DrawPreset, DrawLockMarks, DrawStatusSign};

}  // namespace

// Exactly 100 degrees is not enough; 101 with any nonzero fan level is.
bool HotAir617FlamesFlicker() { return g_HotAirTemp > 100 && g_HotAirFanLevel != 0; }

bool HotAir617DialDotLit(std::int32_t dot, std::int32_t temperature) {
    // Division drops the remainder: 257 lights dots 1 to 25, and anything below 10 lights none.
    // Dot 0 stays grey at every temperature.
    return dot >= 1 && dot <= std::min(temperature, 500) / 10;
}

HotAir617PowerText HotAir617HeaterPowerText() {
    const std::int64_t level = static_cast<std::int16_t>(g_HotAirHeatLevel.load());
    const std::int64_t volts = static_cast<std::int16_t>(g_HotAirAcVoltage.load());
    // Computed in 64 bits because two 16-bit factors times 100 can exceed 32 bits. Level 20 at 230
    // volts gives 460000 and shows "200W"; level 25 at 300 volts gives 750000 and shows "1000".
    const std::int64_t power = level * volts * 100;
    HotAir617PowerText shown{};
    if (power >= 749997) {
        std::snprintf(shown.text, sizeof shown.text, "1000");
    } else if (power / 750 < 1) {
        std::snprintf(shown.text, sizeof shown.text, "----");
    } else {
        std::snprintf(shown.text, sizeof shown.text, "%3dW", static_cast<int>(HotAir617ThreeDigits(level * 10)));
    }
    return shown;
}

// Draws from g_state and the shared readings, and ignores an unknown number. Items 2 and 4 pass
// the same temperature cache, which entry has emptied.
void HotAir617StandardItem(std::int32_t item) {
    switch (item) {
        case 0: DrawSetTemp(); break;
        case 1: DrawAir(); break;
        case 2: DrawHotAir617ExtTemp(g_state.temps, 252, 268, kGrey); break;
        case 3: DrawHeater(); break;
        case 4:
            DrawDial();
            DrawHotAir617MeasuredTemp(g_state.temps, 136, 128);
            break;
        case 5: DrawHotAir617Clock(380, 9, 0x001F, kGrey); break;
        case 6: DrawPresets(); break;
        case 7: DrawLockMarks(); break;
        case 8: DrawStatusSign(); break;
        default: break;
    }
}

std::int32_t HotAir617StandardScreen() {
    g_state = StandardState{};
    // A zero would pass for a dot already drawn grey, so on a cold gun the dial would stay empty.
    // 0xFF matches neither state and forces the first full draw.
    g_state.dots.fill(0xFF);
    HotAir617StandardLayout();
    // Taken after the layout, since drawing the air may have corrected the setting; taken earlier,
    // the record would differ and cause a needless redraw.
    g_state.settings = HotAir617CurrentSettings();
    for (;;) {
        HotAir617StandardTick();
        FollowStatusMark();
        if (const std::int32_t result = ServeHotAir617MainKey(PopKey(), kKeys); result != 0) return result;
        FollowHotAir617Settings(g_state.settings, kKeys);
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
