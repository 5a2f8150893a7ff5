/*
 * Calls the drawing helpers that several screens share directly, without running a screen. A test
 * builds a blank panel, sets the global readings and settings, calls a draw function and then
 * reads back the cache slots, the canvas pixels or the tones. What was last drawn is held in
 * g_DisplayCache and in the state object passed by reference, so successive calls within one test
 * act as successive ticks and their order matters. The pure functions for shown values and powers
 * are checked by their return values alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/colour.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/main_readouts.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/protection_mark.h"
#include "screens/6240/readout_slots.h"
#include "screens/6240/titled_panel.h"
#include "tests/support/screen_harness.h"

namespace {

using supply6240::DigitsFont;
using testing_support::ScreenHarness;
using Tones = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Both the colour the panel starts with and the one LitIn counts against, so the two have to stay
// the same.
constexpr platform::COLORREF kBlack = 0x000000;

// The Meter's places for the QC30 port; the other two ports stay idle below the panel.
const PortReadoutStyle kStyle = {400, 76, 348, {{{30, 51, 72, 50}, {128, 149, 170, 148}, {226, 247, 268, 246}}},
                                 0x00FF00, 0x4040FF, nullptr};

// Alpha blending leaves a channel a step or two short of the colour itself.
bool Near(platform::COLORREF a, platform::COLORREF b) {
    // Shifts of 0, 8 and 16 visit the three channels in turn. Each may differ by at most 2, so a
    // wanted 0x20 accepts 0x1E to 0x22 and refuses 0x1D.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > 2 || difference < -2) return false;
    }
    return true;
}

// A black panel whose cache bytes are all 0xFF, so a 16-bit slot reads 0xFFFF and a 32-bit one
// 0xFFFFFFFF before the first draw. Ordinary readings are far from those values, which makes the
// first call draw them. Building a new Panel is therefore how a test starts over.
struct Panel : ScreenHarness {
    Panel() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, kBlack) { g_DisplayCache.fill(0xFF); }

    // Counts the pixels that differ from the ground at all, so 0 means the whole rectangle is bare
    // and a faint leftover of a glyph still counts.
    int LitIn(int x, int y, int w, int h) {
        int lit = 0;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) lit += canvas().getPixel(column, row) != kBlack ? 1 : 0;
        }
        return lit;
    }
    // This rectangle and the next two repeat the QC30 numbers of kStyle: x 348 and y 50 for the
    // mark, x 400 and width 76 with y 51 and 72 for the lines. A change to kStyle has to be made
    // here too.
    int Mark() { return LitIn(348, 50, 40, 40); }
    int CurrentLine() { return LitIn(400, 51, 76, 16); }
    int PowerLine() { return LitIn(400, 72, 76, 16); }
};

// A reading is compared with the value last drawn, which its slot keeps, and not with the reading
// before it. g_QcPower follows every call, while the power slot moves only when the power is
// drawn.
TEST(Supply6240PortReadouts, AReadoutIsDrawnAgainOnlyWhenItMovesMoreThanTwo) {
    Panel panel;
    PortReadoutState state;
    g_QcVoltage = 5000;
    g_QcCurrent = 1000;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.voltage), 5000);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.current), 1000);
    EXPECT_EQ(g_QcPower, 5000u);
    EXPECT_EQ(g_DisplayCache.u32(readout_slots::kQc30.power), 5000u);

    // 5002 is exactly 2 from the drawn 5000, and 5002 mV x 1000 mA / 1000 gives 5002 mW, also 2
    // away, so neither slot moves.
    g_QcVoltage = 5002;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.voltage), 5000);
    EXPECT_EQ(g_QcPower, 5002u);
    EXPECT_EQ(g_DisplayCache.u32(readout_slots::kQc30.power), 5000u);

    // The current is 2 from its slot and stays, but 5000 x 1002 / 1000 = 5010 mW is 10 from the
    // drawn 5000. Power is thus judged on its own and not by whether voltage or current was
    // redrawn.
    g_QcVoltage = 5000;
    g_QcCurrent = 1002;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.current), 1000);
    EXPECT_EQ(g_DisplayCache.u32(readout_slots::kQc30.power), 5010u);  // the power moved past 2 mW

    // Voltage and current are now 3 from their slots and both are stored. The power is 4997 x 1003
    // / 1000 = 5011, only 1 from the drawn 5010, so its slot keeps 5010 while g_QcPower becomes
    // 5011.
    g_QcVoltage = 4997;
    g_QcCurrent = 1003;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.voltage), 4997);
    EXPECT_EQ(g_DisplayCache.u16(readout_slots::kQc30.current), 1003);
    EXPECT_EQ(g_QcPower, 5011u);
    EXPECT_EQ(g_DisplayCache.u32(readout_slots::kQc30.power), 5010u);
}

// 65535 x 65535 = 4294836225 fits an unsigned 32-bit value but not a signed one, and two 16-bit
// operands are promoted to int before they are multiplied. The division by 1000 then leaves
// 4294836.
TEST(Supply6240PortReadouts, PowerOfTheLargestReadingsDoesNotOverflow) {
    Panel panel;
    PortReadoutState state;
    g_Pd2Voltage = 0xFFFF;
    g_Pd2Current = 0xFFFF;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(g_Pd2Power, 4294836u);
}

// Runs one port through idle at 5 mA, charging at 200 mA and idle again. Each state is drawn
// twice, so a beep tied to the state instead of to the change would show up as an extra tone.
TEST(Supply6240PortReadouts, StartingAndStoppingBeepOnceAndShowOrClearTheMarkAndLines) {
    Panel panel;
    PortReadoutState state;
    g_QcVoltage = 5000;
    g_QcCurrent = 5;
    DrawPortReadouts(kStyle, state);
    EXPECT_TRUE(panel.tone().tones().empty());
    EXPECT_EQ(panel.Mark(), 0);
    EXPECT_EQ(panel.CurrentLine(), 0);

    g_QcCurrent = 200;
    DrawPortReadouts(kStyle, state);
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(panel.tone().tones(), (Tones{{1500, 100}}));
    EXPECT_GT(panel.Mark(), 0);
    EXPECT_GT(panel.CurrentLine(), 0);
    EXPECT_GT(panel.PowerLine(), 0);

    g_QcCurrent = 5;
    DrawPortReadouts(kStyle, state);
    DrawPortReadouts(kStyle, state);
    // Stopping uses the same tone as starting, so the list grows by one equal entry.
    EXPECT_EQ(panel.tone().tones(), (Tones{{1500, 100}, {1500, 100}}));
    EXPECT_EQ(panel.Mark(), 0);
    EXPECT_EQ(panel.CurrentLine(), 0);
    EXPECT_EQ(panel.PowerLine(), 0);

    // The same current again: its lines come back although the reading did not move.
    g_QcCurrent = 200;
    DrawPortReadouts(kStyle, state);
    EXPECT_GT(panel.CurrentLine(), 0);
    EXPECT_GT(panel.PowerLine(), 0);
}

TEST(Supply6240PortReadouts, AboveFourAmpsTheMarkBlinksWithTheCounterWithoutABeep) {
    Panel panel;
    PortReadoutState state;
    // The starting value fixes the phase: with 1 the first call shows the mark, which is what the
    // expected shown, dark, shown, dark sequence relies on.
    state.blink = 1;
    g_QcVoltage = 9000;
    g_QcCurrent = 4500;
    std::vector<bool> shown;
    for (int tick = 0; tick < 4; ++tick) {
        DrawPortReadouts(kStyle, state);
        shown.push_back(panel.Mark() > 0);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(panel.tone().tones().empty());

    // Down to steady charging from an off phase: the mark shows, still without a beep.
    g_QcCurrent = 2000;
    DrawPortReadouts(kStyle, state);
    EXPECT_GT(panel.Mark(), 0);
    EXPECT_TRUE(panel.tone().tones().empty());

    // Straight from blinking to stopped: the lines are cleared with the stop beep.
    g_QcCurrent = 4500;
    // Going from steady to blinking adds no tone, so the single one expected below belongs to the
    // stop.
    DrawPortReadouts(kStyle, state);
    g_QcCurrent = 0;
    DrawPortReadouts(kStyle, state);
    EXPECT_EQ(panel.Mark(), 0);
    EXPECT_EQ(panel.CurrentLine(), 0);
    EXPECT_EQ(panel.tone().tones(), (Tones{{1500, 100}}));
}

// Two readout ticks from no current, at each side of the charging and blinking thresholds: a
// blinking mark shows in one phase of the two and is dark in the other.
TEST(Supply6240PortReadouts, TheMarkChargesFrom11AndBlinksFrom4000Milliamps) {
    // The two flags tell the states apart: dark twice is idle, shown twice is charging, shown then
    // dark is blinking. Going from nothing straight to blinking makes no beep, hence 0 from 4000
    // on.
    struct Case {
        std::uint16_t current;
        bool firstShown;
        bool secondShown;
        std::size_t beeps;
    };
    const Case cases[] = {
        {10, false, false, 0}, {11, true, true, 1},    {12, true, true, 1},
        {3999, true, true, 1}, {4000, true, false, 0}, {4001, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Panel panel;
        PortReadoutState state;
        state.blink = 1;
        g_QcVoltage = 5000;
        g_QcCurrent = c.current;
        DrawPortReadouts(kStyle, state);
        EXPECT_EQ(panel.Mark() > 0, c.firstShown);
        DrawPortReadouts(kStyle, state);
        EXPECT_EQ(panel.Mark() > 0, c.secondShown);
        EXPECT_EQ(panel.tone().tones().size(), c.beeps);
    }
}

// The distance is inclusive: 12020 and 11980 are exactly 20 mV from 12000 and show 12000, while
// 12021 and 11979 are 21 away and show themselves. A set value of 0 is no exception, so 5 shows as
// 0.
TEST(Supply6240MainReadouts, TheSetValueIsShownWhenTheMeasuredOneIsClose) {
    struct Case {
        std::uint32_t measured;
        std::uint32_t set;
        std::uint32_t shown;
    };
    for (const Case& c : {Case{12020, 12000, 12000}, Case{11980, 12000, 12000}, Case{12021, 12000, 12021},
                          Case{11979, 12000, 11979}, Case{5, 0, 0}}) {
        SCOPED_TRACE(c.measured);
        EXPECT_EQ(Supply6240ShownVoltage(c.measured, c.set), c.shown);
    }
    // 0.1 mA readings against mA set points: within 1 mA the set current, with four decimals.
    for (const Case& c : {Case{12345, 1234, 12340}, Case{12350, 1234, 12340}, Case{12229, 1234, 12229},
                          Case{12360, 1234, 12360}, Case{0, 1, 10}}) {
        // A set point of 1234 mA is 12340 in the units of the reading. 12350 is 10 units away and
        // still shows 12340; 12360 is 20 away and shows itself.
        SCOPED_TRACE(c.measured);
        EXPECT_EQ(Supply6240ShownCurrent(c.measured, c.set), c.shown);
    }
}

// The two power functions round differently. The Meter one cuts 15009 to 1500 mA and gets 12000 x
// 1500 / 1000 = 18000, while the Digits one keeps the last digit and gets 12000 x 15009 / 10000 =
// 18010.
TEST(Supply6240MainReadouts, PowersUseWideProductsAndStopBelowTheEmptySlot) {
    EXPECT_EQ(Supply6240MeterPower(12000, 15009), 18000u);  // the current loses its 0.1 mA first
    EXPECT_EQ(Supply6240DigitsPower(12000, 15009), 18010u);
    EXPECT_EQ(Supply6240MeterPower(30000, 100000), 300000u);
    // The true quotient is about 28 thousand million, too large for 32 bits. The result stops at
    // 0xFFFFFFFE, since 0xFFFFFFFF is what an emptied slot holds and a power equal to it would
    // look already drawn.
    EXPECT_EQ(Supply6240DigitsPower(0xFFFF, 0xFFFFFFFF), 0xFFFFFFFEu);
    EXPECT_EQ(Supply6240MeterPower(0xFFFF, 0xFFFFFFFF), 0xFFFFFFFEu);
}

TEST(Supply6240MainReadouts, EachReadoutRedrawsPastItsThresholdAndStoresThePower) {
    Panel panel;
    // Static so that the lambda below can reach it without a capture. It outlives the test body,
    // so it is cleared before use.
    static std::vector<std::uint16_t> drawnAt;
    drawnAt.clear();
    const DigitsFont font = {[](std::uint16_t, std::uint16_t y, const char*, COLORREF, COLORREF) { drawnAt.push_back(y); },
                             20, 8, 16, 22};
    // The font function records the y of each text instead of drawing it. 172 stands for the
    // voltage; current and power share 208, so they can only be told apart by how many entries
    // there are.
    const MainReadoutStyle recording = {font, {220, 172, 0xFFFFFF}, {80, 208, 0x00FFFF}, {220, 208, 0xFF8000}, true,
                                        Supply6240MeterPower};
    MainReadoutState state;
    g_MeasVoltage = 5000;
    g_MeasCurrent = 10000;
    DrawMainReadouts(recording, state);
    EXPECT_EQ(drawnAt, (std::vector<std::uint16_t>{172, 208, 208}));
    EXPECT_EQ(g_MeasPower, 5000u);

    drawnAt.clear();
    g_MeasVoltage = 5020;  // within 20 mV of what was drawn
    g_MeasCurrent = 10000;
    DrawMainReadouts(recording, state);
    EXPECT_EQ(drawnAt, (std::vector<std::uint16_t>{208}));  // the power moved
    EXPECT_EQ(g_MeasPower, 5020u);

    drawnAt.clear();
    // 5021 is 21 mV from 5000, which is still the drawn voltage because 5020 did not redraw it.
    // The power goes from 5020 to 5021, and that single milliwatt is enough to draw it again.
    g_MeasVoltage = 5021;
    DrawMainReadouts(recording, state);
    EXPECT_EQ(drawnAt, (std::vector<std::uint16_t>{172, 208}));  // voltage and power, not the current
}

// The two colours follow different rules. The bracket is lit while the output is on and the set
// voltage is not above the protection; the value is green while the set voltage is strictly below
// it, whatever the output does. Equality therefore gives a lit bracket with a grey value.
TEST(Supply6240ProtectionMark, BracketAndValueColoursFollowTheSetVoltageAndTheOutput) {
    struct Case {
        const char* what;
        std::uint16_t set;
        std::uint16_t protect;
        std::uint16_t output;
        platform::COLORREF bracket;
        platform::COLORREF value;
    };
    const Case cases[] = {
        {"below the protection with the output on", 5000, 9000, 1, 0x20C020, 0x108010},
        {"one below it", 8999, 9000, 1, 0x20C020, 0x108010},
        {"equal to it: armed, value grey", 9000, 9000, 1, 0x20C020, 0x404040},
        {"one above it", 9001, 9000, 1, 0x202020, 0x404040},
        {"above it", 12000, 9000, 1, 0x202020, 0x404040},
        {"equal to it with the output off", 9000, 9000, 0, 0x202020, 0x404040},
        {"output off", 5000, 9000, 0, 0x202020, 0x108010},
    };
    // The positions here, 8,172 for the bracket and 4,214 for the value, are the corners of the
    // two areas scanned below, and the first two colours are the ones expected of the bracket.
    const ProtectionMarkStyle style = {8, 172, 4, 214, 0x20C020, 0x202020, kBlack};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel panel;
        g_SetVoltage = c.set;
        g_ProtectVoltage = c.protect;
        g_OutputOn = c.output;
        Supply6240DrawProtectionMark(style);
        int bracket = 0;
        int value = 0;
        for (int y = 172; y < 192; ++y) {
            for (int x = 8; x < 48; ++x) bracket += Near(panel.canvas().getPixel(x, y), c.bracket) ? 1 : 0;
        }
        for (int y = 214; y < 231; ++y) {
            for (int x = 4; x < 64; ++x) value += Near(panel.canvas().getPixel(x, y), c.value) ? 1 : 0;
        }
        // Asks for more than 20 pixels near the colour instead of an exact shape, so a change of
        // glyph passes while a wrong colour does not: 0x20 and 0x40 are far outside the tolerance
        // of Near.
        EXPECT_GT(bracket, 20);
        EXPECT_GT(value, 20);
    }
}

// Over a ground of 0x404040 in 0x808080: per channel 64 + 128 k / 255 - 64 k / 255.
TEST(Supply6240TitledPanel, FrameRingsBlendIntoTheGroundAndShortRowsFlankAWideTitle) {
    Panel panel;
    // A grey ground makes the mixing measurable. With k = 100 a channel is 64 + 50 - 25 = 89, or
    // 0x59, each quotient being cut to a whole number first; rounding the sum once could give
    // another value.
    panel.canvas().clear(0x404040);
    Supply6240DrawPanel(0, 140, 338, 98, "POWER OUTPUT", 0x808080, kBlack);
    const platform::Canvas& c = panel.canvas();
    struct Case {
        const char* what;
        int x, y;
        platform::COLORREF colour;
    };
    const Case cases[] = {
        {"top row, mix 100", 100, 140, 0x595959},
        {"left column, mix 60", 0, 180, 0x4F4F4F},
        {"second ring, mix 200", 1, 180, 0x727272},
        {"third ring, mix 120", 2, 180, 0x5E5E5E},
        {"under the title bar, mix 100", 100, 162, 0x595959},
        {"then mix 80", 100, 163, 0x545454},
        {"body", 100, 200, ColorrefAt565Precision(kBlack)},
        {"title bar", 3, 143, ColorrefAt565Precision(0x808080)},
        {"short row, 190/255 of the colour", 31, 148, 0x5F5F5F},
        {"the row under it, 60/255", 31, 149, 0x1E1E1E},
        {"right short row", 338 - 60 - 30 - 1, 152, 0x5F5F5F},
        {"between the pairs", 31, 150, ColorrefAt565Precision(0x808080)},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.what);
        // Blended pixels are compared exactly, whereas the body and the title bar are expected at
        // the precision of a 16-bit 565 colour.
        EXPECT_EQ(c.getPixel(e.x, e.y), e.colour);
    }
    // A title too wide for short rows: the bar holds only the title's colours.
    panel.canvas().clear(kBlack);
    // Row 8 is the height at which the first panel has its upper short row (148 - 140), so finding
    // the plain bar colour there shows that none was drawn.
    Supply6240DrawPanel(0, 0, 140, 96, "QC30 OUT charge", 0x208020, kBlack);
    EXPECT_EQ(panel.canvas().getPixel(5, 8), ColorrefAt565Precision(0x208020));
}

}  // namespace
