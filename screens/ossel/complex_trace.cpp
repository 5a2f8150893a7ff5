/*
 * Keeps and draws the scrolling current trace of the Complex screen. Samples go into a shared
 * ring, a window placed by the write index and scroll is turned into pixel rows by the meter's
 * scale, and the same path in the ground colour erases it. Index, scroll, scale and samples must
 * therefore be unchanged between a draw and its erase.
 */
#include "screens/ossel/complex_trace.h"

#include <algorithm>
#include <array>

#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/chart_window.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/sample_ring.h"

namespace ossel {

namespace {

constexpr std::uint16_t kGround = 0x630C;
constexpr std::uint16_t kTraceInk = 0xF904;
constexpr std::uint16_t kTopRow = 139;
constexpr std::uint16_t kBottomRow = 300;

using Labels = std::array<const char*, 7>;
constexpr std::array<Labels, 5> kLabels = {{
    {"0.1", "0.2", "0.3", "0.4", "0.5", "1.0", "1.5"},
    {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"},
    {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4"},
    {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0"},
}};
// Milliamps per row for each scale. Scale 0 has two slopes and returns before this table is used,
// so its 0 is never divided by.
constexpr std::array<std::uint16_t, 5> kDivisors = {0, 5, 10, 25, 50};

// Scales from 4 up share the last row of labels, as they share the last divisor.
std::size_t LabelRow(std::uint8_t scale) { return std::min<std::size_t>(scale, kLabels.size() - 1); }

void DrawGrid() {
    for (std::uint16_t i = 0; i < 7; ++i) {
        for (std::uint16_t j = 0; j < 23; ++j) {
            LcdPlot565(static_cast<std::uint16_t>(20 * j + 20), static_cast<std::uint16_t>(20 * i + 160), kWhite);
        }
    }
}

void DrawTraceIn(std::uint16_t colour) {
    const std::size_t start = RingWindowStart(
        g_OsselState.complexWrite, kComplexScrollStep * g_OsselState.complexScroll, kComplexWindow, kShortRing);
    DrawRingTrace(start, kComplexWindow, kShortRing, ComplexTraceRow, g_MeterScale, colour);
}

}  // namespace

std::uint16_t ComplexTraceRow(std::uint8_t scale, std::uint16_t v) {
    if (scale == 0) {
        // Scale 0 gives 5 mA a row below 500 and 25 mA above: 100 lands on row 280, 499 on 201,
        // 500 on 200 and 1000 on 180. From 2000 the trace stays on the top row.
        if (v <= 499) return static_cast<std::uint16_t>(kBottomRow - v / 5);
        if (v <= 1999) return static_cast<std::uint16_t>(200 - (v - 500) / 25);
        return kTopRow;
    }
    const std::uint16_t steps = v / kDivisors[std::min<std::size_t>(scale, kDivisors.size() - 1)];
    // At most 161 rows fit, 300 down to 139. On scale 1, 805 mA just reaches the top and larger
    // values stay there.
    return steps > kBottomRow - kTopRow ? kTopRow : static_cast<std::uint16_t>(kBottomRow - steps);
}

void DrawComplexTraceArea() {
    LcdFill565(0, kTopRow, 480, 161, kGround);
    LcdHLine565(0, 138, 480, 0x0200);
    DrawGrid();
    const std::size_t row = LabelRow(g_MeterScale);
    for (std::uint16_t i = 0; i < 7; ++i) {
        UseOsselText(g_MeterScale == 0 && i < 4 ? kBlack : kWhite, kGround, kFont6x12);
        // The text is 12 rows high, so starting at 274 centres the first label on row 280, a grid
        // row.
        GfxText565(2, static_cast<std::uint16_t>(274 - 20 * i), kLabels[row][i]);
    }
    UseOsselText(kWhite, kGround, kFont6x12);
    GfxText565(4, 288, "A");
}

void DrawComplexTrace() { DrawTraceIn(kTraceInk); }

void EraseComplexTrace() {
    DrawTraceIn(kGround);
    DrawGrid();
}

// The erase comes first, while index and samples still describe the trace on the screen;
// afterwards complexWrite names the newest sample.
void SampleComplexTrace() {
    EraseComplexTrace();
    g_OsselState.complexWrite = NextRingIndex(g_OsselState.complexWrite, kShortRing);
    g_WaveSamples16[g_OsselState.complexWrite] = static_cast<std::uint16_t>(g_MeasCurrent & 0xFFFF);
    DrawComplexTrace();
}

void ClearComplexSamples() { std::fill_n(g_WaveSamples16, kShortRing, std::uint16_t{0}); }

}  // namespace ossel
