#include <gtest/gtest.h>

#include "screens/kaldercable/analog_angle.h"

namespace {

struct AngleCase {
    std::uint16_t milliAmps;
    std::int32_t index;
    std::int32_t xSign;
    std::int32_t ySign;
};

const AngleCase kAngles[] = {
    {0, 30, -1, 1},      // 30 degrees below the left horizontal
    {499, 1, -1, 1},
    {500, 0, -1, -1},    // on the left horizontal
    {1999, 89, -1, -1},
    {2000, 90, 1, -1},   // straight up
    {3499, 0, 1, -1},
    {3500, 0, 1, 1},     // on the right horizontal
    {3750, 15, 1, 1},
    {4000, 30, 1, 1},    // 30 degrees below it
    {6000, 30, 1, 1},    // held at full scale
};

TEST(KalderCableAnalogAngleTest, TheDialSpansTwoHundredFortyDegrees) {
    for (const AngleCase& c : kAngles) {
        SCOPED_TRACE(c.milliAmps);
        const AnalogAngle angle = KalderCableAnalogAngle(c.milliAmps);
        EXPECT_EQ(angle.index, c.index);
        EXPECT_EQ(angle.xSign, c.xSign);
        EXPECT_EQ(angle.ySign, c.ySign);
    }
}

}  // namespace
