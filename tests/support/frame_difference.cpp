/*
 * Compares two frames in one pass by rows and describes the mismatch as text, with the count, the
 * first differing pixel and the box round them. The loop bounds come from a, so callers pass
 * frames of equal size.
 */
#include "tests/support/frame_difference.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {

std::string FrameDifference(const platform::Canvas& a, const platform::Canvas& b,
                            const std::function<bool(int x, int y)>& skip) {
    int count = 0;
    int firstX = 0, firstY = 0;
    // The box starts inside out, so the first difference sets all four sides: a lone one at (5, 7)
    // gives 5..5, 7..7.
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.getPixel(x, y) == b.getPixel(x, y) || (skip && skip(x, y))) continue;
            if (count++ == 0) {
                firstX = x;
                firstY = y;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (count == 0) return "";
    char text[160];
    std::snprintf(text, sizeof text, "%d pixels differ in (%d..%d, %d..%d), the first at (%d, %d): %06X against %06X",
                  count, left, right, top, bottom, firstX, firstY, a.getPixel(firstX, firstY),
                  b.getPixel(firstX, firstY));
    return text;
}

}  // namespace testing_support
