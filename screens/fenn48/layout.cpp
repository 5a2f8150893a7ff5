/*
 * Paints the whole screen from black: title bar, channel panels, fixed decorations and scale
 * numbers, then the widgets of both guns and both irons. The order matters, because later parts
 * lie on the panels painted before them and the rings blend into set temperatures already drawn.
 * Fenn48DrawLayout also writes starting temperatures into the shared readings, which the arcs and
 * rings then show. Fenn48Highlight can be used on its own to move the selection frame between
 * channels.
 */
#include "screens/fenn48/layout.h"

#include <cstdio>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/panel_box_rgb.h"
#include "gfx/shaded_boxes_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"
#include "screens/fenn48/palette.h"
#include "screens/fenn48/preset_bar.h"
#include "screens/fenn48/screen_state.h"

namespace fenn48 {

const PANEL_BOX kTitleBar = {0, 0, 854, 40, 0x008080};
// Indexed by channel: 0 and 1 are the irons on the left, 2 and 3 the guns on the right. The lower
// panels start at 244 = 42 + 202, the same offset the widgets add for their second channel, so the
// two must change together.
const PANEL_BOX kChannelPanels[kChannelCount] = {
    {0, 42, 332, 200, kPanelFill},
    {0, 244, 332, 200, kPanelFill},
    {334, 42, 520, 200, kPanelFill},
    {334, 244, 520, 200, kPanelFill},
};

namespace {

constexpr COLORREF kHighlight = 0xC0FF00;
constexpr int kMirrored = 6;
constexpr int kGunRows[2] = {0, 202};  // gun B's decorations sit 202 rows below gun A's

void DrawGunDecorations() {
    for (const int dy : kGunRows) {
        GfxAlphaIconRgb(406, 47 + dy, g_Fenn48GunFrame, kDecoration, kPanelFill, 0);
        GfxAlphaIconRgb(518, 47 + dy, g_Fenn48GunFrame, kDecoration, kPanelFill, kMirrored);
        GfxAlphaIconRgb(406, 159 + dy, g_Fenn48GunBase, kDecoration, kPanelFill, 0);
        GfxAlphaIconRgb(606, 159 + dy, g_Fenn48GunBase, kDecoration, kPanelFill, kMirrored);
    }
}

void DrawScaleNumbers() {
    // The rows are 202 apart, one for each pair of panels. A pass writes the scales of one gun and
    // of one iron.
    for (const std::uint16_t y : {212, 414}) {
        Gfx12x17DigitsRgb(702, y, "0", kDecoration, kPanelFill);
        Gfx12x17DigitsRgb(804, y, "100", kDecoration, kPanelFill);
        Gfx12x17DigitsRgb(392, y, "50", kDecoration, kPanelFill);
        Gfx12x17DigitsRgb(620, y, "550", kDecoration, kPanelFill);
        char text[12];
        const int length = std::snprintf(text, sizeof text, "%d", static_cast<int>(g_MinTemp));
        // A two-digit minimum such as 50 starts 10 columns further right, so it ends near where a
        // three-digit one does; other lengths start at 100.
        Gfx12x17DigitsRgb(length == 2 ? 110 : 100, y, text, kDecoration, kPanelFill);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(g_MaxTemp));
        Gfx12x17DigitsRgb(180, y, text, kDecoration, kPanelFill);
    }
}

}  // namespace

void Fenn48Highlight(int channel, bool selected) {
    const PANEL_BOX& panel = kChannelPanels[channel];
    GfxPanelBoxRgb(panel, selected ? 2 : 1, kHighlight);
    if (selected) return;
    // The whole box's right edge shade starts in the third row, which the top rows alone
    // draw over: give that pixel back the shade of the edge under it.
    const auto edge = static_cast<std::uint16_t>(panel.x + panel.width - 3);
    // For channel 0 this is pixel (0 + 332 - 3, 42 + 2) = (329, 44), which takes the colour of
    // (329, 45) below it.
    const auto row = static_cast<std::uint16_t>(panel.y + 2);
    LcdPlotRgb(edge, row, LcdReadRgb(edge, static_cast<std::uint16_t>(row + 1)));
}

void Fenn48DrawLayout() {
    // Before the set temperatures, which draw again the ring segments already drawn.
    ForgetDrawnMarks();
    LcdFillRgb(0, 0, 854, 480, kBlack);
    GfxPanelBoxRgb(kTitleBar, 0, 0);
    for (const PANEL_BOX& panel : kChannelPanels) GfxPanelBoxRgb(panel, 0, 0);
    GfxAlphaIconRgb(4, 10, g_Fenn48TitleMark, kRed, kTitleBar.fill, 0);
    Fenn48Highlight(g_Fenn48Channel, true);
    Fenn48DrawPresetBar(kWholeBar);
    DrawGunDecorations();
    DrawScaleNumbers();
    Fenn48AnimateFans(kFansAtRest);
    for (int gun = 0; gun < 2; ++gun) {
        Fenn48DrawAirGauge(gun);
        Fenn48DrawGunSetBox(gun);
    }
    for (int iron = 0; iron < 2; ++iron) {
        // No ring segment counts as drawn yet, so this puts down the bare text. The ring calls
        // further down draw it again with the segments that reach into it.
        Fenn48DrawIronSetTemp(iron);
        Fenn48DrawWork(iron);
        Fenn48DrawLockMark(iron);
    }
    // These replace whatever the readings held and must precede the arcs: 200 degrees lights 16
    // dots for gun A, and 400 lights 36 for gun B.
    g_Fenn48Readings.gunActual[0] = 200;
    g_Fenn48Readings.gunActual[1] = 400;
    Fenn48DrawGunArc(0);
    Fenn48DrawGunArc(1);
    // A pair of thin bars for each iron, above and below its actual temperature: CH1's digits
    // start at row 128, between the bars at 122 and 166.
    for (const std::uint16_t y : {122, 166, 324, 368}) GfxShadedBoxRgb(102, y, 116, 3, kDecoration, kPanelFill);
    // The starting iron temperatures, set before the rings because Fenn48DrawIronRing takes both
    // the ring level and the number from them.
    g_Fenn48Readings.ironActual[0] = 345;
    g_Fenn48Readings.ironActual[1] = 288;
    Fenn48DrawIronRing(0);
    Fenn48DrawIronRing(1);
    Fenn48DrawChannel(0);
    Fenn48DrawChannel(1);
    Fenn48DrawGunBox(0);
    Fenn48DrawGunBox(1);
}

}  // namespace fenn48
