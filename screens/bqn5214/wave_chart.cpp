/*
 * Turns the ring of current samples into a line over a dotted, labelled grid. DrawChart paints the
 * background, DrawTrace converts the newest window to rows and draws it, and EraseTrace uses those
 * kept rows to remove it. The caller must erase before it draws again, because DrawTrace
 * overwrites the rows that erasing needs.
 */
#include "screens/bqn5214/wave_chart.h"

#include <algorithm>
#include <array>

#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/chart_trace.h"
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

constexpr ChartGrid kGrid{.columns = 46, .rows = 12, .colour = kGridColour};
ChartTrace trace(kTracePoints, kTraceLeft);

// Caps the shared scale at the last range, so it can index the label table.
std::uint32_t Range() { return std::min<std::uint32_t>(g_MeterScale, kChartRangeCount - 1); }

}  // namespace

void DrawChart() {
    LcdFill565(0, 0, static_cast<std::uint16_t>(g_LcdWidth), kChartHeight, kBlack);
    DrawChartGrid(kGrid);
    const AxisLabels& labels = kAxisLabels[Range()];
    for (int i = 0; i < kLabelCount; ++i) {
        UseText(0, 5, i < kRedLabelsFrom ? kWhite : kRed, kBlack);
        // Labels climb from y 234 for the first to y 14 for the twelfth, 20 px apart.
        GfxText565(2, static_cast<std::uint16_t>(234 - 20 * i), labels[static_cast<std::size_t>(i)]);
    }
    // The fill above has already wiped the old line, so its kept rows no longer describe the
    // panel.
    trace.forget();
}

void DrawTrace(std::size_t writeIndex) {
    const std::size_t start = WaveStartIndex(static_cast<std::uint32_t>(writeIndex), 0, kTracePoints);
    const std::uint32_t range = Range();
    for (std::size_t i = 0; i < kTracePoints; ++i) {
        // The window may cross the end of the ring: from start 6000, i = 399 reads sample 6399 and
        // i = 400 reads sample 0.
        trace.rows()[i] = ChartRowOfMilliamps(g_WaveSamples16[(start + i) % kRingSize], range);
    }
    trace.draw(kRed);
}

void EraseTrace() { trace.erase(kBlack, kGrid); }

}  // namespace bqn5214::wave
