/*
 * Checks how a list's width is divided among its columns, from a table of fractions, needs and
 * expected widths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "workbench/widgets/column_widths.h"

namespace {

struct WidthsCase {
    const char* name;
    std::vector<int> fractions;
    // May exceed the sum of the fractions: 29 of 30 leaves a thirtieth unassigned.
    int denominator;
    std::vector<int> needs;
    int total;
    std::vector<int> widths;
};

TEST(ColumnWidths, EachColumnGetsItsShareOrWhatItNeeds) {
    // In the third case 221 is set aside, leaving 304 over 30 - 12 = 18 parts: 304 * 4 / 18 gives
    // 67 and 304 * 9 / 18 gives 152.
    const WidthsCase cases[] = {
        {"every need within its share: the design's shares", {4, 12, 9, 4}, 30, {60, 200, 40, 50}, 525, {70, 210, 157, 70}},
        {"a need equal to its share", {4, 12, 9, 4}, 30, {70, 210, 157, 70}, 525, {70, 210, 157, 70}},
        {"one column needs more: the others give by their fractions", {4, 12, 9, 4}, 30, {60, 221, 40, 50}, 525,
         {67, 221, 152, 67}},
        {"what the others give pushes one below its need", {4, 12, 9, 4}, 30, {69, 300, 40, 50}, 525, {69, 300, 95, 50}},
        {"needs past the whole: each its need, the list scrolls", {1, 1}, 2, {80, 45}, 100, {80, 45}},
        {"no room at all", {1, 1}, 2, {0, 0}, 0, {0, 0}},
    };
    for (const WidthsCase& c : cases) {
        EXPECT_EQ(ColumnWidths(c.fractions, c.denominator, c.needs, c.total), c.widths) << c.name;
    }
}

}  // namespace
