/*
 * Plots the measured and external temperature histories as two curves over a grid, with the set
 * values, air and presets around them. HotAir617CurveScreen resets g_state, paints the layout,
 * then loops through ticks, one key, changed settings and presenting. On a 500 ms tick the old
 * text and curves are painted over in the plot colour, then grid, curves and text are laid on
 * again in that order, without filling the whole plot. Key handling and settings changes share the
 * drawing functions listed in kKeys.
 */
#include "screens/hotair617/curve_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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
constexpr std::uint16_t kGrey = 0x8410;
constexpr std::uint16_t kPlot = 0x2104;
constexpr std::uint16_t kGrid = 0x4A49;
constexpr std::uint16_t kScale = 0x230C;
constexpr std::uint16_t kReadout = 0x0618;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::size_t kSegments = 42;
constexpr std::uint16_t kMaxPlotted = 550;

constexpr std::uint8_t kAirBarHeights[50] = {1,  1,  2,  2,  2,  3,  3,  4,  4,  4,  5,  5,  6,  6,  6,  7,  7,
                                             8,  8,  8,  9,  9,  10, 10, 10, 11, 11, 11, 12, 12, 13, 13, 13, 14,
                                             14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 19, 19, 19, 20, 20};

struct CurveState {
    HotAir617TempCache temps;
    HotAir617FanSign fan;
    HotAir617ShownSettings settings;
    std::int32_t heating = 0;
    char shownTemp[16] = "";
};

CurveState g_state;

// Four cells of font 2, cleared for the three of "---".
void DrawSetTemp() {
    LcdFill565(80, 278, 4 * 8, 16, kBlack);
    UseText(2, 5, kReadout, kBlack);
    GfxText565(80, 278, HotAir617SetTempString().text);
}

void DrawAir() {
    const std::int32_t air = HotAir617ShownAir();
    for (std::int32_t i = 0; i < 50; ++i) {
        const std::uint8_t height = kAirBarHeights[i];
        // The bars share the bottom row 294: the last one, 20 high, covers rows 275 to 294 in
        // column 449.
        LcdVLine565(static_cast<std::uint16_t>(400 + i), static_cast<std::uint16_t>(295 - height), height,
                    HotAir617AirBarLit(i, air) ? kRed : kGrey);
    }
    char text[8];
    // At 100 the percent sign is dropped, so the text keeps three characters and covers the old
    // one.
    std::snprintf(text, sizeof text, air == 100 ? "%3d" : "%2d%%", static_cast<int>(air));
    UseText(2, 5, kReadout, kBlack);
    GfxText565(452, 278, text);
}

void DrawPreset(std::size_t preset) {
    char text[16];
    std::snprintf(text, sizeof text, "%3dC S%3d", static_cast<int>(HotAir617ThreeDigits(HotAirPresetTemp(preset))),
                  static_cast<int>(HotAir617ThreeDigits(HotAirPresetAir(preset))));
    UseText(2, 5, 0x0108, kGrey);
    GfxText565(static_cast<std::uint16_t>(44 + 120 * preset), 301, text);
}

void DrawExtTemp() {
    const std::int32_t temperature = HotAir617ThreeDigits(g_HotAirExtTemp);
    const bool missing = g_HotAirNoExtSensor != 0;
    // Both values are compared, so a sensor that comes back is drawn even at the temperature last
    // cached.
    if (temperature == g_state.temps.external && missing == g_state.temps.noExternal) return;
    g_state.temps.external = temperature;
    g_state.temps.noExternal = missing;
    if (missing) {
        LcdFill565(220, 278, 64, 16, kBlack);
        return;
    }
    char text[12];
    std::snprintf(text, sizeof text, "%3dC", temperature);
    UseText(2, 5, kBlue, kBlack);
    GfxText565(220, 278, text);
}

// Drawn transparently over the plot, so the old text goes in the plot's own colour before the
// grid and the curves are redrawn, and the new text comes last to stay whole above them.
void EraseMeasuredTemp() {
    UseText(5, 16, kPlot, kPlot);
    GfxTextTransparent565(306, 33, g_state.shownTemp);
}

void DrawMeasuredTemp() {
    std::snprintf(g_state.shownTemp, sizeof g_state.shownTemp, "Temp:%3dC",
                  static_cast<int>(HotAir617ThreeDigits(g_HotAirTemp)));
    UseText(5, 16, kRed, kPlot);
    GfxTextTransparent565(306, 33, g_state.shownTemp);
}

void HotAir617CurveGrid() {
    // The last lines, row 248 and column 424, lie just outside the filled plot and just before the
    // scales, which start at row 249 and column 425.
    for (std::uint16_t y = 28; y <= 248; y = static_cast<std::uint16_t>(y + 20)) LcdHLine565(4, y, 421, kGrid);
    for (std::uint16_t x = 4; x <= 424; x = static_cast<std::uint16_t>(x + 20)) LcdVLine565(x, 28, 221, kGrid);
}

// Sample `first` sits at the right edge and each higher index 10 columns further left, so 42
// segments run from column 424 to column 4. With first at 1 the last index read is 43, so a
// history needs at least 44 entries.
template <typename History>
void DrawCurve(const History& samples, std::size_t first, std::uint16_t colour) {
    for (std::size_t i = 0; i < kSegments; ++i) {
        const auto x = static_cast<std::uint16_t>(424 - 10 * i);
        GfxLine565(x, HotAir617CurveRow(samples[first + i]), static_cast<std::uint16_t>(x - 10),
                   HotAir617CurveRow(samples[first + i + 1]), colour);
    }
}

void HotAir617CurvePlot() {
    // Starting at index 1 retraces the curve as it stood before one new sample came in at index 0.
    // This covers the old line only if the histories moved by one sample since the last plot.
    DrawCurve(g_HotAirTempCurve, 1, kPlot);
    DrawCurve(g_HotAirExtCurve, 1, kPlot);
    HotAir617CurveGrid();
    DrawCurve(g_HotAirTempCurve, 0, kRed);
    DrawCurve(g_HotAirExtCurve, 0, kBlue);
}

void DrawScales() {
    LcdFill565(425, 28, 51, 221, kScale);
    UseText(2, 5, 0xDEFB, kScale);
    for (int i = 0; i < 10; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%3d", 50 * (i + 1));
        // The labels follow HotAir617CurveRow: 50 degrees lie at row 228 and the text starts 7
        // rows above that; each further 50 moves up 20 rows, one grid space.
        GfxText565(430, static_cast<std::uint16_t>(221 - 20 * i), text);
    }
    LcdFill565(4, 249, 472, 22, kScale);
    for (int i = 0; i < 20; ++i) {
        const int value = i + 1;
        char text[8];
        std::snprintf(text, sizeof text, "%2d", value);
        // The numbers grow from right to left, 20 columns or two samples apart: 1 starts at 394,
        // 10 at 216 and 20 at 16.
        GfxText565(static_cast<std::uint16_t>(396 - 20 * i - (value < 10 ? 2 : 0)), 254, text);
    }
}

void HotAir617CurveLayout() {
    LcdFill565(0, 0, 480, 320, kBlack);
    LcdFill565(0, 0, 480, 22, kGrey);
    LcdFill565(0, 296, 480, 24, kGrey);
    LcdFill565(4, 28, 420, 220, kPlot);
    HotAir617CurveGrid();
    DrawScales();
    UseText(2, 5, 0xC638, kBlack);
    GfxText565(4, 278, TextOf(Text::kMainSetTemp));
    GfxText565(144, 278, TextOf(Text::kMainExtTemp));
    GfxText565(294, 278, TextOf(Text::kCurveSetAir));
    UseText(2, 5, kBlack, kGrey);
    GfxText565(400, 301, TextOf(Text::kMainConfig));
    static constexpr const char* kNames[kHotAirPresetCount] = {"M1:", "M2:", "M3:"};
    for (std::size_t i = 0; i < kHotAirPresetCount; ++i) {
        UseText(2, 5, kBlack, kGrey);
        GfxText565(static_cast<std::uint16_t>(16 + 120 * i), 301, kNames[i]);
        DrawPreset(i);
    }
    DrawHotAir617Speaker(456, 4, 0xEF5D, kGrey, 0xC600);
    DrawSetTemp();
    DrawAir();
    DrawExtTemp();
}

void HotAir617CurveTick() {
    if (TakeTick(g_Tick20ms)) TickHotAir617Fan(g_state.fan, 370, 272, 0x0418);
    if (TakeTick(g_Tick500ms)) {
        EraseMeasuredTemp();
        HotAir617CurvePlot();
        DrawMeasuredTemp();
        DrawExtTemp();
        DrawHotAir617Heating(g_state.heating, 6, 4, 0xF904, kGrey);
    }
    if (TakeTick(g_SecondTick)) DrawHotAir617Clock(380, 5, kBlue, kGrey);
}

constexpr HotAir617MainKeyScreen kKeys{true, DrawSetTemp, DrawAir, DrawPreset, nullptr, nullptr};

}  // namespace

// Maps 0..550 to rows 248..28, and higher values stay at 28: 275 gives 248 - 275 * 220 / 550 =
// 138. The product reaches 121000, too big for 16 bits, hence the unsigned value.
std::uint16_t HotAir617CurveRow(std::uint16_t temperature) {
    const unsigned plotted = std::min<unsigned>(temperature, kMaxPlotted);
    return static_cast<std::uint16_t>(248 - plotted * 220 / kMaxPlotted);
}

// Air 41 halves to 20 and lights bars 0 to 20; air 100 gives 50, so the whole row from 0 to 49 is
// lit.
bool HotAir617AirBarLit(std::int32_t bar, std::int32_t air) { return bar <= air / 2; }

std::int32_t HotAir617CurveScreen() {
    g_state = CurveState{};
    HotAir617CurveLayout();
    g_state.settings = HotAir617CurrentSettings();
    for (;;) {
        HotAir617CurveTick();
        if (const std::int32_t result = ServeHotAir617MainKey(PopKey(), kKeys); result != 0) return result;
        FollowHotAir617Settings(g_state.settings, kKeys);
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
