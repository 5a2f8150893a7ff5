/*
 * Plays scripted passes against the hot-air cool-down screen and checks what it draws, sounds and
 * returns. Each test first queues keys, ticks and snapshots by pass number, then calls run, and
 * only afterwards reads the snapshots, tones and pass count. The readings are globals, changed
 * from inside a pass so that the screen sees them move while it runs.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/key_codes.h"
#include "tests/support/colour_search.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick500ms;
using testing_support::ScreenHarness;
using testing_support::ShowsColourIn;

constexpr auto kWhite = Rgb565ToColorref(0xFFFF);
constexpr auto kBanner = Rgb565ToColorref(0x051D);

class HotAir617CoolDownTest : public ::testing::Test {
protected:
    ScreenHarness h_{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
};

TEST_F(HotAir617CoolDownTest, BelowOneHundredTheBlankCoversTheOldFourthGlyph) {
    h_.at(1).then([] { g_HotAirTemp = 105; }).ticks(kTick500ms);
    // The snapshot of this pass still shows 105; the 99 set here appears in the one of pass 3.
    h_.at(2).snapshot().then([] { g_HotAirTemp = 99; }).ticks(kTick500ms);
    h_.at(3).snapshot().stopRun();
    h_.run(HotAir617CoolDownScreen);
    // The fourth 40-px cell of the current temperature: "C" of "105C", the blank of "99C ".
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[0], 200, 140, 40, 45, kWhite));
    EXPECT_FALSE(ShowsColourIn(h_.snapshots()[1], 200, 140, 40, 45, kWhite));
    // With cells 40 px wide, "99C " has its "C" in the third cell, at x 160. Finding white there
    // proves that the new text was drawn and the blank is no empty screen.
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[1], 160, 140, 40, 45, kWhite));
}

TEST_F(HotAir617CoolDownTest, TheGunsEventsBeepAndOnlyCooledLeaves) {
    h_.at(1).keys({KEY_HOTAIR_AIR_MIN, KEY_HOTAIR_EVENT, KEY_F4, KEY_HOTAIR_COOL, KEY_HOTAIR_COOLED});
    // One key is served a pass, so five passes mean that none of the first four keys left the
    // screen. Two tones for five keys mean that three are silent.
    EXPECT_EQ(h_.run(HotAir617CoolDownScreen), 1);
    EXPECT_EQ(h_.passes(), 5);
    EXPECT_EQ(h_.tone().tones().size(), 2u);
}

// The title's ground is the banner's colour: a title past the rounded right end would show as
// a stub that the left end does not have.
TEST(HotAir617CoolDownTitleTest, StaysInsideItsBannerInEveryLanguage) {
    for (const std::uint8_t language : {0, 1}) {
        ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
        h.at(1).snapshot().stopRun();
        g_Language = language;
        h.run(HotAir617CoolDownScreen);
        const auto& frame = h.snapshots().at(0);
        int lopsidedRows = 0;
        for (int y = 20; y < 64; ++y) {
            int left = -1;
            int right = -1;
            for (int x = 0; x < 480; ++x) {
                if (frame.getPixel(x, y) != kBanner) continue;
                if (left < 0) left = x;
                right = x;
            }
            // A centred span gives 479, for example 10 and 469. A row without any banner pixel
            // keeps -1 and -1, gives -2 and counts as lopsided too, so a missing banner cannot
            // pass.
            if (left + right != 479) ++lopsidedRows;
        }
        EXPECT_EQ(lopsidedRows, 0) << "language " << int{language};
    }
}

}  // namespace
