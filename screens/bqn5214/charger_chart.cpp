/*
 * Draws the charger chart in layers: DrawChart puts down ground, frame, grid and axis labels, and
 * DrawTrace lays the current's line over them. DrawTrace overwrites the rows that EraseTrace
 * needs, so the old trace must be erased before a new one is drawn. One trace object serves both
 * charger screens.
 */
#include "screens/bqn5214/charger_chart.h"

#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/bqn5214/chart_trace.h"
#include "screens/bqn5214/palette.h"
#include "screens/common/chart_rows.h"
#include "screens/common/chart_window.h"
#include "screens/common/text_use.h"

namespace bqn5214::charger {

namespace {

constexpr std::uint16_t kChartWidth = 322;
constexpr std::uint16_t kChartHeight = 263;
constexpr std::uint16_t kFrame = 0x8410;
constexpr std::uint16_t kGridColour = 0x0618;
constexpr std::uint16_t kFirstX = 20;
constexpr std::size_t kShownSamples = 300;
constexpr std::size_t kTimeLabelCount = 7;
constexpr std::uint16_t kLabelRow = 264;
constexpr std::uint16_t kLabelRowRightMargin = 150;
constexpr int kRedLabelsFrom = 5;

constexpr const char* kAxisLabels[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "1.0",
                                       "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};

// The last dots fall at x 20 + 10 x 30 = 320 and y 20 x 13 = 260, just inside the 322 x 263
// ground.
constexpr ChartGrid kGrid{.columns = 31, .rows = 13, .colour = kGridColour};
ChartTrace trace(kShownSamples, kFirstX);

}  // namespace

void DrawChart() {
    LcdFill565(0, 0, kChartWidth, kChartHeight, kDarkGrey);
    LcdHLine565(0, kChartHeight, kChartWidth + 1, kFrame);
    LcdVLine565(kChartWidth, 0, kChartHeight + 1, kFrame);
    DrawChartGrid(kGrid);
    for (int i = 0; i < static_cast<int>(std::size(kAxisLabels)); ++i) {
        UseText(0, 5, i < kRedLabelsFrom ? 0x07FF : kRed, kDarkGrey);
        // Labels climb 20 px each, the grid's row spacing, from y 234 for "0.1" to y 14 for "4.0".
        // Their step grows from 0.1 to 0.5 above "0.5", where the colour changes too, so the scale
        // is not linear.
        GfxText565(2, static_cast<std::uint16_t>(234 - 20 * i), kAxisLabels[i]);
    }
    // The fill has wiped the old line, so the next erase must find nothing to draw.
    trace.forget();
}

void DrawTrace(std::uint16_t writeIndex, std::uint16_t cursor) {
    const std::size_t start = WaveStartIndex(writeIndex, cursor, kShownSamples);
    for (std::size_t i = 0; i < kShownSamples; ++i) {
        // The modulo carries the window over the ring's end: with 6400 samples and start 6200, i =
        // 200 reads index 0.
        trace.rows()[i] = ChartRowOfMilliamps(g_WaveSamples16[(start + i) % kChartRingSize], 0);
    }
    trace.draw(kRed);
}

void EraseTrace() { trace.erase(kDarkGrey, kGrid); }

void DrawTimeLabels(std::uint16_t cursor, std::uint16_t ground) {
    UseText(0, 5, kWhite, ground);
    for (std::size_t i = 0; i < kTimeLabelCount; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(cursor, i, kTimeLabelCount);
        GfxText565(label.x, kLabelRow, label.text.data());
    }
}

void ClearTimeLabels(std::uint16_t ground) {
    // On a 480 px wide panel this clears x 2 to 329, rows 264 to 275.
    LcdFill565(2, kLabelRow, static_cast<std::uint16_t>(g_LcdWidth - kLabelRowRightMargin - 2), 12, ground);
}

}  // namespace bqn5214::charger
