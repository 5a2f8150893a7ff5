#include "screens/common/screen_random.h"

#include <gtest/gtest.h>

namespace {

// The C runtime's first values after seed 1; the simulation's draws must not move them.
TEST(ScreenRandom, KeepsItsOwnSequenceBesideTheSimulation) {
    ScreenRandom().seed(1);
    EXPECT_EQ(ScreenRandom().next(), 41);
    for (int i = 0; i < 5; ++i) platform::simulationRandom().next();
    EXPECT_EQ(ScreenRandom().next(), 18467);
    EXPECT_EQ(ScreenRandom().next(), 6334);
}

}  // namespace
