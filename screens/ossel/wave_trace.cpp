/*
 * Turns milliamps into pixel rows and draws the grid, its labels, the curve and the time axis.
 * Nothing remembers the pixels drawn: erasing repeats the drawing in black from the same ring,
 * write index, scroll and scale. Those four must therefore be unchanged between a draw and its
 * erase, which is why a new sample is stored only after the erase.
 */
#include "screens/ossel/wave_trace.h"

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
#include "screens/ossel/wave_screen.h"

namespace ossel {

namespace {

constexpr std::uint16_t kBand = 0x2104;
constexpr std::uint16_t kGrid = 0x4200;
constexpr std::uint16_t kTraceInk = 0xF800;
constexpr std::uint16_t kBottomRow = 260;
constexpr std::size_t kTimeLabels = 10;

using Labels = std::array<const char*, 12>;
constexpr std::array<Labels, kWaveScaleCount> kLabels = {{
    {"100", "200", "300", "400", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"},
    {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1.0", "1.1", "1.2"},
    {"200", "400", "600", "800", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"},
    {"500", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10", "11", "12"},
}};
// Milliamps per pixel row. The first entry is never used as a divisor, because scale 0 has its own
// formula.
constexpr std::array<std::uint16_t, kWaveScaleCount> kDivisors = {0, 5, 10, 25, 50};

std::size_t ScaleRow(std::uint8_t scale) { return std::min<std::size_t>(scale, kWaveScaleCount - 1); }

void DrawGrid() {
    for (std::uint16_t i = 1; i <= 12; ++i) {
        for (std::uint16_t j = 0; j <= 45; ++j) {
            LcdPlot565(static_cast<std::uint16_t>(10 * j + 20), static_cast<std::uint16_t>(20 * i), kGrid);
        }
    }
}

void DrawTraceIn(std::uint16_t colour) {
    DrawRingTrace(WaveStartIndex(g_OsselState.waveWrite, g_OsselState.waveScroll, kWaveWindow), kWaveWindow,
                  kChartRingSize, WaveTraceRow, g_MeterScale, colour);
}

}  // namespace

// Scale 0 bends at 500 mA, with 5 mA a row below and 25 mA above: 100 gives row 240, 500 gives 160
// and 1000 gives 140. The others are linear, so 12000 at scale 4 gives 260 - 240 = 20. Currents
// beyond the top land on row 0.
std::uint16_t WaveTraceRow(std::uint8_t scale, std::uint16_t v) {
    const std::size_t row = ScaleRow(scale);
    if (row == 0) {
        if (v <= 499) return static_cast<std::uint16_t>(kBottomRow - v / 5);
        if (v <= 4499) return static_cast<std::uint16_t>(160 + (500 - static_cast<int>(v)) / 25);
        return 0;
    }
    const std::uint16_t steps = v / kDivisors[row];
    return steps > kBottomRow ? 0 : static_cast<std::uint16_t>(kBottomRow - steps);
}

void DrawWaveTraceArea() {
    LcdFill565(0, 0, 480, 261, kBlack);
    DrawGrid();
    const std::size_t row = ScaleRow(g_MeterScale);
    for (std::uint16_t i = 0; i < 12; ++i) {
        UseOsselText(i < 6 ? kWhite : kRed, kBlack, kFont6x12);
        // Labels climb from the lowest grid row; the first starts at 234, so its 12 rows centre on
        // row 240.
        GfxText565(2, static_cast<std::uint16_t>(234 - 20 * i), kLabels[row][i]);
    }
}

void DrawWaveTrace() { DrawTraceIn(kTraceInk); }

void EraseWaveTrace() {
    DrawTraceIn(kBlack);
    // The black curve also wipes the grid dots it crossed, so they are put back.
    DrawGrid();
}

void ClearWaveTimeAxis() { LcdFill565(2, 261, 478, 12, kBand); }

void DrawWaveTimeAxis() {
    UseOsselText(kWhite, kBand, kFont6x12);
    for (std::size_t i = 0; i < kTimeLabels; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(g_OsselState.waveScroll, i, kTimeLabels);
        GfxText565(label.x, 261, label.text.data());
    }
}

void SampleWaveTrace() {
    EraseWaveTrace();
    // The index moves before the store, so waveWrite points at the newest sample.
    g_OsselState.waveWrite = NextRingIndex(g_OsselState.waveWrite, kChartRingSize);
    g_WaveSamples16[g_OsselState.waveWrite] = static_cast<std::uint16_t>(g_MeasCurrent & 0xFFFF);
    DrawWaveTrace();
}

}  // namespace ossel
