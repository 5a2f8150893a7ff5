/*
 * Draws the current trace, its grid and its labels, and removes the trace again without clearing
 * the chart. Supply6240DrawWave converts a window of the ring to rows, stores them in keptRows and
 * joins them with lines. Supply6240EraseWave repaints those same lines black, so it must run
 * before the next draw replaces the rows. Text goes through shared font and colour settings, which
 * are set again ahead of each group of labels.
 */
#include "screens/6240/wave_chart.h"

#include <algorithm>
#include <array>

#include "gfx/lines_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kTrace = 0x00FF00;
constexpr COLORREF kGrid = 0x004040;
constexpr COLORREF kUnitColour = 0xC8C8C8;
constexpr COLORREF kLowerGround = 0x202020;
constexpr std::uint16_t kChartWidth = 480;
constexpr std::uint16_t kChartHeight = 261;
constexpr std::uint16_t kTimeLabelRow = 261;
constexpr std::uint16_t kSmallFontHeight = 12;
constexpr std::size_t kAxisLabelCount = 12;
constexpr std::size_t kTimeLabelCount = 10;

// Bottom to top, one every 20 rows; the upper six in red.
constexpr std::array<std::array<const char*, kAxisLabelCount>, kWaveRangeCount> kAxisLabels{{
    {"0.1", "0.2", "0.3", "0.4", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"},
    {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2"},
    {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"},
    {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10", "11", "12"},
}};

// Samples a row is worth in the lower part of each range.
constexpr std::array<std::int64_t, kWaveRangeCount> kSamplesPerRow{50, 50, 100, 250, 500};

// Range 0 spreads 0..0.5 A over the lower 100 rows and 0.5..4.5 A over the upper 160.
constexpr std::int64_t kRangeZeroKnee = 5000;
// Both scales meet here: 5000 samples at 50 a row is 100 rows above the zero row 260, which is row
// 160.
constexpr std::int64_t kRangeZeroKneeRow = 160;
// The 160 rows above the knee hold 40000 units of 0.1 mA, so row 0 stands for 4.5 A.
constexpr std::int64_t kRangeZeroUpperSamplesPerRow = 250;

// The rows of the trace drawn last, so that erasing it needs neither the ring nor the range.
std::array<std::uint16_t, kWaveTracePoints> keptRows{};

void UseSmallFont(COLORREF fore, COLORREF back) {
    g_AsciiFont = 0;
    g_ForeColor = fore;
    g_BackColor = back;
}

void DrawGrid() {
    for (std::uint16_t row = 20; row <= 240; row += 20) {
        for (std::uint16_t column = kWaveTraceLeft; column <= 470; column += 10) LcdPlotRgb(column, row, kGrid);
    }
}

void DrawAxisLabels() {
    const auto& labels = kAxisLabels[WaveRange(g_MeterScale)];
    for (std::size_t i = 0; i < kAxisLabelCount; ++i) {
        UseSmallFont(i < kAxisLabelCount / 2 ? kWhite : kRed, kBlack);
        // The font is 12 rows high, so a top at 234 centres the first label on grid row 240 and a
        // top at 14 centres the last on row 20.
        GfxTextRgb(2, static_cast<std::uint16_t>(234 - 20 * i), labels[i]);
    }
    UseSmallFont(kUnitColour, kBlack);
    GfxTextRgb(0, 0, "<A>");
}

void DrawKeptRows(COLORREF colour) {
    // Starts at 1 because each line joins a point to the one before it: 450 points make 449 lines.
    for (std::size_t i = 1; i < kWaveTracePoints; ++i) {
        const auto x = static_cast<std::uint16_t>(kWaveTraceLeft + i);
        GfxLineRgb(static_cast<std::uint16_t>(x - 1), keptRows[i - 1], x, keptRows[i], colour);
    }
}

}  // namespace

std::uint8_t WaveRange(std::uint32_t meterScale) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(meterScale, kWaveRangeCount - 1));
}

std::uint16_t WaveRowOf(std::uint32_t sample, std::uint32_t range) {
    const std::uint8_t bounded = WaveRange(range);
    // Signed 64-bit arithmetic lets a large sample give a negative row instead of wrapping. In
    // range 1 a sample of 20000 gives 260 - 400 = -140, which the clamp below turns into row 0.
    const std::int64_t s = sample;
    std::int64_t row = kWaveZeroRow - s / kSamplesPerRow[bounded];
    if (bounded == 0 && s >= kRangeZeroKnee) {
        // A sample of 10000 (1.0 A) gives 160 - 5000 / 250 = 140, the grid row beside the label
        // 1.0.
        row = kRangeZeroKneeRow - (s - kRangeZeroKnee) / kRangeZeroUpperSamplesPerRow;
    }
    return static_cast<std::uint16_t>(std::max<std::int64_t>(row, 0));
}

void DrawWaveChart() {
    // Covers rows 0 to 260, including the zero row, and stops just above the time labels, so those
    // survive a chart redraw.
    LcdFillRgb(0, 0, kChartWidth, kChartHeight, kBlack);
    DrawGrid();
    DrawAxisLabels();
}

void ClearWaveTimeLabels() { LcdFillRgb(0, kTimeLabelRow, kChartWidth, kSmallFontHeight, kLowerGround); }

void DrawWaveTimeLabels(std::uint16_t cursor) {
    UseSmallFont(kWhite, kLowerGround);
    for (std::size_t i = 0; i < kTimeLabelCount; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(cursor, i, kTimeLabelCount);
        GfxTextRgb(label.x, kTimeLabelRow, label.text.data());
    }
}

void Supply6240DrawWave(std::uint16_t cursor) {
    const std::uint8_t range = WaveRange(g_MeterScale);
    const std::size_t start = WaveStartIndex(g_WaveIndex, cursor);
    for (std::size_t i = 0; i < kWaveTracePoints; ++i) {
        // The modulo carries the window past the end of the ring: after slot kWaveRingSize - 1
        // comes slot 0.
        keptRows[i] = WaveRowOf(g_WaveSamples[(start + i) % kWaveRingSize], range);
    }
    DrawKeptRows(kTrace);
}

void Supply6240EraseWave() {
    DrawKeptRows(kBlack);
    // The black lines also wipe the grid dots they cross, so the dots are plotted again.
    DrawGrid();
}
