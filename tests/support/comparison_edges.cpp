/*
 * Draws a screen at values around an edge and counts the pixels that differ inside the case's
 * rectangle. One check compares each near value with a frame drawn farther out on its side; the
 * other compares small gaps with the frame at gap 0. Each case is traced by name.
 */
#include "tests/support/comparison_edges.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

int DifferingPixels(const platform::Canvas& a, const platform::Canvas& b, const PanelRect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) count += a.getPixel(x, y) != b.getPixel(x, y) ? 1 : 0;
    }
    return count;
}

}  // namespace

void ExpectSidesMeetAtTheirEdges(ScreenFrame frame, std::span<const EdgeCase> cases) {
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = [&](std::int64_t value) { return frame(c.screen, c.write, value); };
        // An edge of 100 with distance 0 draws the references at 0 and 200; a distance of 5 draws
        // them at 95 and 105.
        const std::int64_t distance = c.distance != 0 ? c.distance : c.edge;
        const platform::Canvas below = at(c.edge - distance);
        const platform::Canvas above = at(c.edge + distance);
        // With equal references the checks below could not tell the sides apart, so the case fails
        // here and the next one runs.
        if (DifferingPixels(below, above, c.shown) == 0) {
            ADD_FAILURE() << "the two sides look alike";
            continue;
        }
        EXPECT_EQ(DifferingPixels(at(c.edge - 1), below, c.shown), 0) << "1 below the edge";
        EXPECT_EQ(DifferingPixels(at(c.edge), c.atEdge == EdgeSide::kBelow ? below : above, c.shown), 0)
            << "at the edge";
        EXPECT_EQ(DifferingPixels(at(c.edge + 1), above, c.shown), 0) << "1 above the edge";
    }
}

void ExpectShownAsReferenceUpToTheirEdges(ScreenFrame frame, std::span<const EdgeCase> cases) {
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Canvas atReference = frame(c.screen, c.write, 0);
        // For an edge of 5, gap 5 must match the reference and gaps 6 and 7 must differ.
        for (std::int64_t gap = c.edge; gap <= c.edge + 2; ++gap) {
            const int differing = DifferingPixels(frame(c.screen, c.write, gap), atReference, c.shown);
            EXPECT_EQ(differing == 0, gap <= c.edge) << "a gap of " << gap << ": " << differing << " pixels differ";
        }
    }
}

}  // namespace testing_support
