/*
 * Plots two temperature histories on a shared grid and redraws them each half second. Every redraw
 * wipes the curves from a private copy of the values last drawn, restores the grid, then copies
 * and draws the current values. The layout must be drawn first, because it also marks those copies
 * as not drawn. State names are redrawn on request or when stale, apart from the curves.
 */
#include "screens/station826/dual_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/readout_texts.h"
#include "screens/station826/status_frame.h"

namespace station826 {

namespace {

constexpr std::uint16_t kGridColour = 0x3186;
constexpr std::uint16_t kLabelGround = 0x4208;
constexpr int kSegments = 42;

// Readings above the grid's top plot on its top row, so the curves never reach the header.
std::uint16_t PlotRow(std::uint16_t t) { return static_cast<std::uint16_t>(std::max(CurveRow(t), kGridTop)); }

// The values of an iron's curve as last drawn: erasing those, not the curve moved on by one,
// leaves nothing when the control side adds more or fewer than one value a half second.
using DrawnCurve = std::array<std::uint16_t, kSegments + 1>;
struct DrawnCurves {
    DrawnCurve values[2];
    // A copy may be used for erasing only while its flag is set.
    bool drawn[2];
};
DrawnCurves g_Drawn;

void DrawCurve(const DrawnCurve& values, std::uint16_t colour) {
    // Value 0 sits at the right edge, column 295, and each older one 7 columns further left; the
    // 42nd segment ends at column 1.
    for (int i = 0; i < kSegments; ++i) {
        GfxLine565(static_cast<std::uint16_t>(295 - 7 * i), PlotRow(values[static_cast<std::size_t>(i)]),
                   static_cast<std::uint16_t>(288 - 7 * i), PlotRow(values[static_cast<std::size_t>(i + 1)]), colour);
    }
}

void DrawLabels() {
    LcdFill565(296, 28, 22, 184, kLabelGround);
    LcdFill565(1, 197, 295, 15, kLabelGround);
    char text[8];
    UseText(0, 5, kLightGrey, kLabelGround);
    for (int i = 0; i <= 10; ++i) {
        // One grid step of 14 rows is 50 degrees, since 168 rows cover 600.
        std::snprintf(text, sizeof text, "%3d", 50 * (i + 1));
        GfxText565(299, static_cast<std::uint16_t>(177 - 14 * i), text);
    }
    UseText(0, 5, 0xA534, kLabelGround);
    for (int i = 0; i < 20; ++i) {
        std::snprintf(text, sizeof text, "%2d", i + 1);
        GfxText565(static_cast<std::uint16_t>(276 - 14 * i - (i + 1 < 10 ? 2 : 0)), 199, text);
    }
    UseText(0, 5, kLightGrey, kLabelGround);
    GfxText565(2, 199, "-");
    GfxText565(290, 199, "S");
    GfxText565(310, 199, "@");
}

}  // namespace

void Station826DrawCurveGrid() {
    for (int y = kGridTop; y <= kGridBottom; y += 14) LcdHLine565(1, static_cast<std::uint16_t>(y), 295, kGridColour);
    for (int x = 1; x <= 295; x += 14) {
        LcdVLine565(static_cast<std::uint16_t>(x), kGridTop, kGridBottom - kGridTop, kGridColour);
    }
}

void Station826DrawDualLayout() {
    // Values left from an earlier visit must not be erased from the new layout.
    g_Drawn.drawn[0] = g_Drawn.drawn[1] = false;
    DrawStatusFrame(kWhite, kWhite);
    Station826DrawCurveGrid();
    DrawLabels();
    DrawStatusSoundMark();
}

void Station826DrawCurves() {
    LcdFill565(4, 30, 42, 12, kBlack);
    LcdFill565(242, 30, 42, 12, kBlack);
    // Both old curves go before either new one is drawn; erasing them in turn would cut black gaps
    // into the first where they cross.
    for (int i = 0; i < 2; ++i) {
        if (g_Drawn.drawn[i]) DrawCurve(g_Drawn.values[i], kBlack);
        g_Drawn.drawn[i] = false;
    }
    // Restores the grid pixels the black lines removed, and comes before the curves so that they
    // lie on top.
    Station826DrawCurveGrid();
    const struct {
        std::uint32_t state;
        const SharedValue<std::uint16_t>* curve;
        std::uint16_t colour;
        std::uint16_t x;
    } irons[] = {{g_IronState, g_IronTempCurve, kRed, 4}, {g_Iron2State, g_Iron2TempCurve, kBlue, 242}};
    for (int i = 0; i < 2; ++i) {
        const auto& iron = irons[i];
        // An iron in state 0 gets no text or curve, and its flag stays false, so the next pass has
        // nothing to erase for it.
        if (iron.state == 0) continue;
        char text[16];
        std::snprintf(text, sizeof text, i == 0 ? "T1:%3u@" : "T2:%3u@", ShownTemp(iron.curve[0]));
        UseText(0, 5, iron.colour, kBlack);
        GfxText565(iron.x, 30, text);
        DrawnCurve& values = g_Drawn.values[i];
        // The values are copied before drawing, so the later erase follows the same lines even if
        // the shared curve has moved on.
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = iron.curve[k];
        DrawCurve(values, iron.colour);
        g_Drawn.drawn[i] = true;
    }
}

void Station826DualUpdate() {
    if (TakeTick(g_Tick500ms)) Station826DrawCurves();
    if (TakeTick(g_SecondTick)) {
        DrawStatusClock(kWhite);
        DrawStandSleepSeconds();
    }
    if (g_StateRedraw != 0 || StateNamesStale()) {
        // Cleared before drawing, so a request raised while the names are drawn is kept for the
        // next pass.
        g_StateRedraw = 0;
        DrawStateNames();
    }
}

}  // namespace station826

std::int32_t Station826DualScreen() {
    using namespace station826;
    // Makes the first update draw the state names, even if none is stale.
    g_StateRedraw = 1;
    Station826DrawDualLayout();
    for (;;) {
        Station826DualUpdate();
        const std::uint8_t key = PopKey();
        if (key == KEY_F1 || key == KEY_F1_HOLD) return 0;
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
