#include "screens/bqn5214/wave_chart.h"

#include <algorithm>
#include <array>

#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/palette.h"
#include "screens/common/chart_rows.h"
#include "screens/common/chart_window.h"
#include "screens/common/text_use.h"

namespace bqn5214::wave {

namespace {

constexpr std::uint16_t kChartHeight = 261;
constexpr std::uint16_t kGridColour = 0x4200;
constexpr std::uint16_t kTraceLeft = 20;
constexpr int kLabelCount = 12;
constexpr int kRedLabelsFrom = 6;

using AxisLabels = std::array<const char*, kLabelCount>;

// Bottom to top, one set a range; range 5 is labelled as range 4.
constexpr AxisLabels kAxisLabels[kChartRangeCount] = {
    {"100", "200", "300", "400", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"},
    {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1.0", "1.1", "1.2"},
    {"200", "400", "600", "800", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"},
    {"500", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10", "11", "12"},
};

std::array<std::uint16_t, kTracePoints> keptRows{};
bool rowsKept = false;

std::uint32_t Range() { return std::min<std::uint32_t>(g_MeterScale, kChartRangeCount - 1); }

void DrawGrid() {
    for (int i = 1; i <= 12; ++i) {
        for (int j = 0; j <= 45; ++j) LcdPlot565(static_cast<std::uint16_t>(20 + 10 * j), static_cast<std::uint16_t>(20 * i), kGridColour);
    }
}

void DrawKeptRows(std::uint16_t colour) {
    for (std::size_t i = 1; i < kTracePoints; ++i) {
        const auto x = static_cast<std::uint16_t>(kTraceLeft + i);
        GfxLine565(static_cast<std::uint16_t>(x - 1), keptRows[i - 1], x, keptRows[i], colour);
    }
}

}  // namespace

void DrawChart() {
    LcdFill565(0, 0, static_cast<std::uint16_t>(g_LcdWidth), kChartHeight, kBlack);
    DrawGrid();
    const AxisLabels& labels = kAxisLabels[Range()];
    for (int i = 0; i < kLabelCount; ++i) {
        UseText(0, 5, i < kRedLabelsFrom ? kWhite : kRed, kBlack);
        GfxText565(2, static_cast<std::uint16_t>(234 - 20 * i), labels[static_cast<std::size_t>(i)]);
    }
    rowsKept = false;
}

void DrawTrace(std::size_t writeIndex) {
    const std::size_t start = WaveStartIndex(static_cast<std::uint32_t>(writeIndex), 0, kTracePoints);
    const std::uint32_t range = Range();
    for (std::size_t i = 0; i < kTracePoints; ++i) {
        keptRows[i] = ChartRowOfMilliamps(g_WaveSamples16[(start + i) % kRingSize], range);
    }
    DrawKeptRows(kRed);
    rowsKept = true;
}

void EraseTrace() {
    if (!rowsKept) return;
    DrawKeptRows(kBlack);
    DrawGrid();
}

}  // namespace bqn5214::wave
