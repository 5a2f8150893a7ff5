/*
 * Draws a chart's grid dots and its trace, and removes the trace by drawing the same lines again
 * in the ground colour. This works only if rows() is left unchanged between draw and erase.
 */
#include "screens/bqn5214/chart_trace.h"

#include "gfx/lines_565.h"
#include "lcd/panel.h"

namespace bqn5214 {

void DrawChartGrid(const ChartGrid& grid) {
    for (int i = 1; i <= grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            LcdPlot565(static_cast<std::uint16_t>(20 + 10 * j), static_cast<std::uint16_t>(20 * i), grid.colour);
        }
    }
}

void ChartTrace::drawRows(std::uint16_t colour) const {
    // Starts at 1 because each line joins a point to the one before: 300 points give 299 lines.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        const auto x = static_cast<std::uint16_t>(firstX_ + i);
        GfxLine565(static_cast<std::uint16_t>(x - 1), rows_[i - 1], x, rows_[i], colour);
    }
}

void ChartTrace::draw(std::uint16_t colour) {
    drawRows(colour);
    kept_ = true;
}

void ChartTrace::erase(std::uint16_t ground, const ChartGrid& grid) {
    if (!kept_) return;
    drawRows(ground);
    // The ground-coloured lines also blanked the dots they crossed.
    DrawChartGrid(grid);
}

}  // namespace bqn5214
