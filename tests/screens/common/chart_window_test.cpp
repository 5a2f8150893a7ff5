/*
 * Checks which samples a chart window starts with and how its time labels read. The start is found
 * by going back from the newest index by the browsed distance and the window length, then wrapping
 * into the ring. Labels follow the same cursor, so both must agree on what one step back means.
 */
#include "screens/common/chart_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The Wave OSC window is 450 samples, the charger's 300; either may lie up to 114 s back.
TEST(ChartWindow, TheWindowStartsInsideTheRingWhateverTheNewestIndex) {
    const struct {
        std::uint32_t newest;
        // One cursor step is 50 samples in a ring of 6400. With newest 0, cursor 114 and length
        // 450 the start is 0 - 5700 - 450 = -6150, which wraps to 250. A newest index beyond the
        // ring wraps too: 69550 gives 5550.
        std::uint32_t cursor;
        std::size_t length;
        std::size_t start;
    } cases[] = {
        {500, 0, 450, 50},      {300, 0, 450, 6250},  {6399, 0, 300, 6099}, {0, 114, 450, 250},
        {10, 114, 460, 250},    {3000, 2, 300, 2600}, {70000, 0, 450, 5550},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WaveStartIndex(c.newest, c.cursor, c.length), c.start)
            << "newest " << c.newest << " cursor " << c.cursor << " length " << c.length;
    }
}

// The Drell rings hold 12000 samples, browsed back in steps of 50; a step count read as a
// negative word moves the window forward.
TEST(ChartWindow, ARingWindowOfAnySizeWrapsBothWays) {
    const struct {
        std::uint32_t newest;
        // Signed, because a negative distance moves forward: 100 + 150 - 120 = 130. Going back
        // past the start wraps, so 100 - 120 = -20 becomes 11980.
        std::int64_t back;
        std::size_t length;
        std::size_t start;
    } cases[] = {
        {1000, 0, 120, 880},     {100, 0, 120, 11980}, {0, 5750, 575, 5675},
        {11999, 0, 575, 11424},  {100, -150, 120, 130}, {11990, -100, 120, 11970}, {25000, 0, 120, 880},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RingWindowStart(c.newest, c.back, c.length, 12000), c.start)
            << "newest " << c.newest << " back " << c.back << " length " << c.length;
    }
}

TEST(ChartWindow, TimeLabelsCountDownToTheCursorAndCentreOnTheirColumns) {
    const struct {
        std::uint32_t cursor;
        std::size_t label;
        std::size_t count;
        const char* text;
        // Columns are 50 pixels apart from 18, and each extra digit starts the text 3 pixels
        // further left: "9" at 18, "10" at 15, "120" at 12. The text is cursor + count - 1 -
        // label.
        std::uint16_t x;
    } cases[] = {
        {0, 0, 10, "9", 18}, {0, 9, 10, "0", 468}, {4, 0, 7, "10", 15}, {5, 6, 7, "5", 318}, {114, 0, 7, "120", 12},
    };
    for (const auto& c : cases) {
        const ChartTimeLabel label = ChartTimeLabelOf(c.cursor, c.label, c.count);
        EXPECT_EQ(std::string(label.text.data()), c.text) << "cursor " << c.cursor << " label " << c.label;
        EXPECT_EQ(label.x, c.x) << "cursor " << c.cursor << " label " << c.label;
    }
}

}  // namespace
