/*
 * Changes the measured current while the complex screen is running and requires the same frame as
 * a run that had the final reading from the start, so a status light left in its old state is
 * caught.
 */
#include "screens/brann/complex_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;
using brann_test::SameFrame;

// Entered with 3 A set and `measured` read, the reading then at `later`.
platform::Canvas FrameAfter(std::uint32_t measured, std::uint32_t later) {
    Harness h;
    g_SetCurrent = 3000;
    g_MeasCurrent = measured;
    h.at(1).then([=] { g_MeasCurrent = later; });
    h.at(3).snapshot().stopRun();
    h.run(BrannComplexScreen);
    return h.snapshots().at(0);
}

// The last pair ends exactly at the 3000 mA set point, covering equality as well as crossings in
// both directions.
TEST(BrannComplexScreen, TheStatusLightFollowsAReadingThatCrossesTheSetCurrent) {
    const struct {
        std::uint32_t from;
        std::uint32_t to;
    } cases[] = {{1000, 3500}, {3500, 1000}, {2990, 3000}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SameFrame(FrameAfter(c.from, c.to), FrameAfter(c.to, c.to))) << c.from << " mA, then " << c.to;
    }
}

}  // namespace
