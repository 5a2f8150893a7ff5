/*
 * Steps a row back and forth between 0 and a last row, with the row and direction kept in the
 * caller's SetupWalk from one call to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/common/setup_walk.h"

namespace {

std::vector<std::int32_t> Walk(SetupWalk& walk, std::int32_t lastRow, int steps) {
    std::vector<std::int32_t> rows;
    for (int i = 0; i < steps; ++i) rows.push_back(StepSetupWalk(walk, lastRow));
    return rows;
}

TEST(SetupWalkTest, TurnsAtBothEnds) {
    SetupWalk walk;
    EXPECT_EQ(Walk(walk, 5, 12), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2}));
}

TEST(SetupWalkTest, TheLongerWalkAndItsKeptDirection) {
    SetupWalk walk;
    EXPECT_EQ(Walk(walk, 9, 11), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7}));
    EXPECT_TRUE(walk.backward);
    EXPECT_EQ(Walk(walk, 9, 2), (std::vector<std::int32_t>{6, 5}));
}

// The row can be changed from outside without touching the direction, so an end row must turn the
// walk even when the stored direction points past it.
TEST(SetupWalkTest, ARowMovedByTheKnobTurnsAtTheEnd) {
    SetupWalk walk{.row = 5, .backward = false};
    EXPECT_EQ(StepSetupWalk(walk, 5), 4);
    walk.row = 0;
    EXPECT_EQ(StepSetupWalk(walk, 5), 1);
}

}  // namespace
