#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A strip chart's trace: the rows of the window last drawn, one a column from `firstX`,
// joined by 1-px lines, so the same lines can be drawn in the ground again whatever changed in
// the ring since. The grid dots under it are (20 + 10 j, 20 i), i = 1 .. gridRows.
namespace bqn5214 {

struct ChartGrid {
    int columns;  // j = 0 .. columns - 1
    int rows;     // i = 1 .. rows
    std::uint16_t colour;
};

void DrawChartGrid(const ChartGrid& grid);

class ChartTrace {
public:
    ChartTrace(std::size_t points, std::uint16_t firstX) : rows_(points), firstX_(firstX) {}

    std::vector<std::uint16_t>& rows() { return rows_; }
    // Draws the rows held and keeps them for the erase.
    void draw(std::uint16_t colour);
    // The rows kept drawn in the ground, then the grid; nothing when none is kept.
    void erase(std::uint16_t ground, const ChartGrid& grid);
    void forget() { kept_ = false; }

private:
    void drawRows(std::uint16_t colour) const;

    std::vector<std::uint16_t> rows_;
    std::uint16_t firstX_;
    bool kept_ = false;
};

}  // namespace bqn5214
