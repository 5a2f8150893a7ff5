/*
 * Checks the wave chart's two pure calculations, the row a sample is drawn on and the ring index
 * the visible window starts at, with tables of values on both sides of their edges. Neither needs
 * a screen or shared state.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/6240/wave_chart.h"

namespace {

TEST(Supply6240WaveChart, ASampleMapsToItsRowInEveryRangeAndClampsAtTheTop) {
    struct Case {
        std::uint32_t range;
        std::uint32_t sample;  // 0.1 mA
        std::uint16_t row;
    };
    // Rows count up from 260 at zero. Range 0 bends at 5000: 50 per row below it and 250 above, so
    // 30000 gives 160 - 25000 / 250 = 60. Range 1 stays at 50 per row throughout.
    const Case cases[] = {
        {0, 0, 260},     {0, 4999, 161},  {0, 5000, 160},   {0, 30000, 60},  {0, 44999, 1},
        {0, 45000, 0},   {0, 0xFFFFFFFF, 0},
        {1, 49, 260},    {1, 50, 259},    {1, 12999, 1},    {1, 13000, 0},   {1, 20000, 0},
        {2, 100, 259},   {2, 25999, 1},   {2, 26000, 0},
        {3, 250, 259},   {3, 64999, 1},   {3, 65000, 0},
        {4, 500, 259},   {4, 129999, 1},  {4, 130000, 0},  {4, 0xFFFFFFFF, 0},
        // The Meter's range 5, and any larger value, draws as range 4.
        {5, 500, 259},   {5, 130000, 0},  {255, 1000, 258}, {0xFFFFFFFF, 129999, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << ", sample " << c.sample);
        EXPECT_EQ(WaveRowOf(c.sample, c.range), c.row);
    }
}

TEST(Supply6240WaveChart, TheWindowStartsInsideTheRingWhereverTheNewestSampleAndTheCursorAre) {
    struct Case {
        std::uint32_t newest;
        std::uint32_t cursor;
        std::size_t start;
    };
    // The start is newest - 450 - 50 * cursor, modulo 6400: newest 300 with cursor 1 gives -200,
    // which wraps to 6200.
    const Case cases[] = {
        {6399, 0, 5949},
        {450, 0, 0},
        {449, 0, 6399},  // the window wraps from 6399 to 0
        {0, 0, 5950},
        {300, 1, 6200},
        {6399, 114, 249},  // 6150 samples behind the newest
        {100, 114, 350},
        {65535, 0, 1085},  // a stray newest index
        {65535, 65535, 1135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "newest " << c.newest << ", cursor " << c.cursor);
        EXPECT_EQ(WaveStartIndex(c.newest, c.cursor), c.start);
    }
}

}  // namespace
