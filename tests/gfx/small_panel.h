#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace lines_test {

constexpr platform::COLORREF kWhite = 0x00FFFFFF;

using Point = std::pair<int, int>;

// Every pixel of the canvas that is not white.
inline std::set<Point> DrawnPixels(const platform::Canvas& c) {
    std::set<Point> points;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.getPixel(x, y) != kWhite) points.insert({x, y});
    return points;
}

// A 24 x 16 white panel, small enough to compare whole pictures.
class SmallPanel : public testing_support::PanelFixture {
protected:
    SmallPanel() : PanelFixture(24, 16) {}

    // Rows from (x, y): '#' for a drawn pixel, '.' for a white one.
    std::vector<std::string> Picture(int x, int y, int w, int h) const {
        std::vector<std::string> rows;
        for (int r = 0; r < h; ++r) {
            std::string row;
            for (int c = 0; c < w; ++c) row += canvas.getPixel(x + c, y + r) == kWhite ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    }

    std::set<Point> Drawn() const { return DrawnPixels(canvas); }
};

}  // namespace lines_test
