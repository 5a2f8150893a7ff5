/*
 * Checks the ring arithmetic and the current-to-row mapping behind two traces by return values
 * alone, with no screen run. One test takes scroll and index to their extremes; the other sends a
 * table of currents through both row functions.
 */
#include <gtest/gtest.h>

#include "screens/common/chart_window.h"
#include "screens/ossel/complex_trace.h"
#include "screens/ossel/sample_ring.h"
#include "screens/ossel/wave_trace.h"

namespace {

using namespace ossel;

// Scrolled all the way back with the newest sample at index 0, every window starts inside its
// ring: 5520 - (46 x 114 + 460) and 5520 - (50 x 114 + 300) wrap twice.
TEST(OsselTraces, WindowsScrolledBackFromTheRingsStartStayInside) {
    EXPECT_EQ(RingWindowStart(0, 46 * kMaxScroll, kComplexWindow, kShortRing), 2 * kShortRing - 5704);
    EXPECT_EQ(RingWindowStart(0, 50 * kMaxScroll, 300, kShortRing), 2 * kShortRing - 6000);
    EXPECT_EQ(WaveStartIndex(0, kMaxScroll, kWaveWindow), kChartRingSize - 6150);
    EXPECT_EQ(RingWindowStart(5519, 0, kComplexWindow, kShortRing), 5059u);
    EXPECT_EQ(NextRingIndex(5519, kShortRing), 0);
    // 6001 modulo 5520 would be 481; the expected 0 means an index past the end restarts the ring
    // and keeps no remainder.
    EXPECT_EQ(NextRingIndex(6000, kShortRing), 0) << "an index past the ring's end wraps";
}

TEST(OsselTraces, RowsOfTheTwoTraces) {
    // Rows count downwards and the scale is not linear: at scale 0 the wave's first 499 mA climb
    // 99 rows, 3000 to 4000 mA only 40.
    const struct {
        std::uint16_t (*row)(std::uint8_t, std::uint16_t);
        std::uint8_t scale;
        std::uint16_t milliamps;
        std::uint16_t y;
    } cases[] = {
        {WaveTraceRow, 0, 0, 260},       {WaveTraceRow, 0, 499, 161},    {WaveTraceRow, 0, 3000, 60},
        {WaveTraceRow, 0, 4000, 20},     {WaveTraceRow, 0, 4500, 0},     {WaveTraceRow, 4, 14000, 0},
        {WaveTraceRow, 7, 5000, 160},    {ComplexTraceRow, 0, 499, 201}, {ComplexTraceRow, 0, 1999, 141},
        {ComplexTraceRow, 0, 2000, 139}, {ComplexTraceRow, 1, 805, 139}, {ComplexTraceRow, 4, 5000, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(c.row(c.scale, c.milliamps), c.y) << int{c.scale} << " " << c.milliamps;
}

}  // namespace
