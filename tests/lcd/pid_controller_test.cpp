#include "lcd/pid_controller.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

namespace {

// Worked by hand from 0.2 (e - e1) + 0.1 e + 0.01 (e - 2 e1 + e2), truncated toward zero
// and limited to 0..80; each step carries the errors of the steps before.
TEST(PidController, StepsFollowHandCalculation) {
    const struct {
        std::uint16_t set;
        std::uint16_t measured;
        std::uint16_t output;
    } steps[] = {
        {220, 200, 6},   // e 20: 4 + 2 + 0.2
        {220, 190, 4},   // e 30, e1 20: 2 + 3 - 0.1
        {220, 250, 0},   // e -30, e1 30, e2 20: -12 - 3 - 0.7
        {220, 0, 75},    // e 220, e1 -30, e2 30: 50 + 22 + 3.1
        {220, 0, 19},    // e 220, e1 220, e2 -30: 0 + 22 - 2.5
        {450, 0, 80},    // e 450, e1 220, e2 220: 46 + 45 + 2.3
    };
    PidInit();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.measured);
        g_IronSetTemp = step.set;
        g_IronTemp = step.measured;
        EXPECT_EQ(PidStep(), step.output);
        EXPECT_EQ(g_PidOutput, step.output);
    }

    PidInit();
    g_IronSetTemp = 220;
    g_IronTemp = 200;
    EXPECT_EQ(PidStep(), 6) << "PidInit forgets the earlier errors";
}

}  // namespace
