/*
 * Tests the factory adjustment of the hot-air station: the code that unlocks it, the stepping of
 * its three rows, and the check that Save makes against the raw readings. SetUp fixes the raw
 * readings and clears the stored offsets, then scripted keys change the shared state behind
 * HotAirAdjustState. The results are read from that state, from the calibration globals and from
 * the colour of the message line. Raw readings have to be set before the run, because the adjusted
 * values start from them.
 */
#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/factory_adjust_state.h"
#include "tests/support/colour_search.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;
using testing_support::ShowsColourIn;

// The message line tells the outcome of Save by colour: green when the offsets were stored, yellow
// when it was refused.
constexpr auto kGreen = Rgb565ToColorref(0x07E0);
constexpr auto kYellow = Rgb565ToColorref(0xFFE0);

class HotAir617FactoryAdjustTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_HotAirRawExtTemp = 50;
        g_HotAirRawInnTemp = 60;
        g_HotAirRawAcVoltage = 220;
        g_HotAirCalMarker = 0;
        g_HotAirCalExtOffset = 0;
        g_HotAirCalInnOffset = 0;
        g_HotAirCalAcOffset = 0;
    }
    ScreenHarness h_{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
};

TEST_F(HotAir617FactoryAdjustTest, AWrongCodeBeepsAndStaysLocked) {
    h_.at(1).keys({KEY_KNOB1_RIGHT, KEY_KNOB1_PUSH, KEY_F1});
    h_.at(4).snapshot().stopRun();
    // 0 means that the script stopped the run; leaving by F4 returns 1, as the last test shows.
    EXPECT_EQ(h_.run(HotAir617FactoryAdjust), 0);
    EXPECT_FALSE(HotAirAdjustState().unlocked);
    EXPECT_EQ(h_.tone().tones().size(), 2u);  // the push and the refused Save
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[0], 24, 258, 456, 16, kYellow));
    EXPECT_EQ(g_HotAirCalMarker, 0u);
}

TEST_F(HotAir617FactoryAdjustTest, CodeNumbersWrapBothWays) {
    // From 0 the first number steps down to 99. The second goes 0, 99, 0, 1, which crosses the
    // wrap in both directions.
    h_.at(1).keys({KEY_KNOB1_LEFT, KEY_KNOB2_LEFT, KEY_KNOB2_RIGHT, KEY_KNOB2_RIGHT});
    h_.at(5).then([] { EXPECT_EQ(HotAirAdjustState().code, (std::array<std::int32_t, 2>{99, 1})); });
    h_.at(5).key(KEY_KNOB1_RIGHT);
    h_.at(6).then([] { EXPECT_EQ(HotAirAdjustState().code[0], 0); }).stopRun();
    h_.run(HotAir617FactoryAdjust);
}

TEST_F(HotAir617FactoryAdjustTest, TheAccessCodeOpensTheRows) {
    // Puts the second number one short of the code, so that a single step of the lower knob
    // completes it and the test needs no literal code.
    h_.at(1).then([] { HotAirAdjustState().code = {kHotAirAccessCode[0], kHotAirAccessCode[1] - 1}; });
    // In order: complete the code, enter it, step up from row 0 to row 2, and raise that row from
    // its raw 220 to 221.
    h_.at(1).keys({KEY_KNOB2_RIGHT, KEY_KNOB2_PUSH, KEY_KNOB1_LEFT, KEY_KNOB2_RIGHT});
    h_.at(5).snapshot().stopRun();
    h_.run(HotAir617FactoryAdjust);
    const HotAir617AdjustState& state = HotAirAdjustState();
    EXPECT_TRUE(state.unlocked);
    EXPECT_EQ(state.row, 2);  // wrapped back from row 0
    EXPECT_EQ(state.adjusted[2], 221);
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[0], 200, 80, 16, 16, kGreen));
    EXPECT_TRUE(h_.tone().tones().empty());
}

TEST_F(HotAir617FactoryAdjustTest, AdjustedValuesStayInTheirRanges) {
    g_HotAirRawExtTemp = 100;
    g_HotAirRawAcVoltage = 0;  // below 50: only a step up moves it
    h_.at(1).then([] { HotAirAdjustState().unlocked = true; });
    // The first step right leaves row 0 at its top of 100. Then row 2 is chosen, where a step left
    // from 0 changes nothing and a step right gives 1.
    h_.at(1).keys({KEY_KNOB2_RIGHT, KEY_KNOB1_LEFT, KEY_KNOB2_LEFT, KEY_KNOB2_RIGHT});
    h_.at(5).stopRun();
    h_.run(HotAir617FactoryAdjust);
    EXPECT_EQ(HotAirAdjustState().adjusted[0], 100);
    EXPECT_EQ(HotAirAdjustState().adjusted[2], 1);
}

struct SaveCase {
    const char* what;
    std::array<std::int32_t, 3> fromRaw;
    bool stores;
};

// The limits are inclusive and hold for each row by itself: 20 degrees for the two temperatures,
// 100 for the voltage. With the raw values of SetUp the first case saves 70, 40 and 320. In the
// others a single row one past its limit refuses the whole save.
const SaveCase kSaveCases[] = {
    {"each at its limit", {20, -20, 100}, true},
    {"external 21 above", {21, 0, 0}, false},
    {"inner 21 below", {0, -21, 0}, false},
    {"voltage 101 above", {0, 0, 101}, false},
};

TEST_F(HotAir617FactoryAdjustTest, SaveStoresOnlyValuesNearTheirRawOnes) {
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(c.what);
        ScreenHarness h(g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320);
        // Called again for each case, since the first one stores offsets and the marker, which the
        // refused cases expect to find at 0.
        SetUp();
        h.at(1).then([&c] {
            HotAir617AdjustState& state = HotAirAdjustState();
            state.unlocked = true;
            for (std::int32_t row = 0; row < kHotAirAdjustRowCount; ++row) {
                state.adjusted[static_cast<std::size_t>(row)] = HotAirAdjustRaw(row) + c.fromRaw[row];
            }
        });
        h.at(1).key(KEY_F1);
        h.at(2).snapshot().stopRun();
        h.run(HotAir617FactoryAdjust);
        EXPECT_EQ(g_HotAirCalMarker == kHotAirCalMarkerValid, c.stores);
        // The offset is the adjusted value minus the raw one, so 70 against 50 stores 20. A
        // refused save leaves the 0 from SetUp.
        EXPECT_EQ(g_HotAirCalExtOffset, c.stores ? c.fromRaw[0] : 0);
        EXPECT_EQ(g_HotAirCalInnOffset, c.stores ? c.fromRaw[1] : 0);
        EXPECT_EQ(g_HotAirCalAcOffset, c.stores ? c.fromRaw[2] : 0);
        EXPECT_EQ(h.tone().tones().size(), c.stores ? 0u : 1u);
        EXPECT_TRUE(ShowsColourIn(h.snapshots()[0], 24, 258, 456, 16, c.stores ? kGreen : kYellow));
    }
}

TEST_F(HotAir617FactoryAdjustTest, TheMessageGoesAfterThreeTicks) {
    // Save on the locked screen is refused and raises the yellow message. The snapshot of pass 4
    // still has it, the one of pass 5, after the third tick, does not.
    h_.at(1).key(KEY_F1);
    h_.at(2).ticks(testing_support::kTick500ms);
    h_.at(3).ticks(testing_support::kTick500ms).snapshot();
    h_.at(4).ticks(testing_support::kTick500ms).snapshot();
    h_.at(5).snapshot().stopRun();
    h_.run(HotAir617FactoryAdjust);
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[1], 24, 258, 456, 16, kYellow));
    EXPECT_FALSE(ShowsColourIn(h_.snapshots()[2], 24, 258, 456, 16, kYellow));
}

TEST_F(HotAir617FactoryAdjustTest, ExitLeavesForTheSetup) {
    h_.at(1).key(KEY_F4);
    EXPECT_EQ(h_.run(HotAir617FactoryAdjust), 1);
}

}  // namespace
