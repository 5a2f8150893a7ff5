/*
 * Checks the rule that turns one knob step into new set points, using a single table.
 * SteppedSetPoints gets the screen, the output, the set point being edited, the direction and the
 * present voltage and current, and its answer is compared with the row's. The rows differ in step
 * size, upper and lower limits, and in whether the power of the pair counts. Nothing carries over
 * from one row to the next, so their order does not matter.
 */
#include "screens/brann/set_point_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using brann::Output;
using brann::SetPair;
using brann::SetPoint;
using brann::Step;
using brann::SteppedSetPoints;
using brann::StepScreen;

// A refused step gives no pair at all, which differs from a pair equal to the present one. Callers
// can therefore tell a limit from a change.
constexpr std::optional<SetPair> kRefused = std::nullopt;

TEST(BrannSetPointRules, StepsLimitsAndRefusals) {
    const struct {
        const char* what;
        // The screen selects the step size and the power rule. kComplex moves by 50 at any height
        // and accepts 30000 mV with 20050 mA. kPower and kShorter move the voltage by 100 from
        // 10000 mV up, and refuse a current raise once the pair is at or over 160 W.
        StepScreen screen;
        // The cable output has limits of its own: lowering is refused at 2000 mV and at 500 mA,
        // raising at 5200 mV and at 6000 mA. The lower limit does not block a raise from below it,
        // so 0 mV still climbs to 50.
        Output output;
        SetPoint which;
        // A step that would pass the top is shortened to land on it, as 29950 + 100 gives 30000.
        // Downwards kPower shortens 30 mV to 0, while kComplex refuses any step that would reach
        // 0: 51 becomes 1, but 50 stays.
        Step step;
        SetPair now;
        // The whole pair is compared because a voltage step may change the current too. On kPower,
        // 26700 mV with 6000 mA would be 160.2 W; 160 W allows about 5992 mA, which is cut down to
        // 5900. At 16000 mV and 9900 mA the power is 158.4 W, so the current stays.
        std::optional<SetPair> result;
    } cases[] = {
        {"Complex raises by 50 above 10 V", StepScreen::kComplex, Output::kMain, SetPoint::kVoltage, Step::kUp,
         {12000, 1000}, SetPair{12050, 1000}},
        {"Complex stops at 30 V", StepScreen::kComplex, Output::kMain, SetPoint::kVoltage, Step::kUp, {30000, 0},
         kRefused},
        {"Complex ignores the power", StepScreen::kComplex, Output::kMain, SetPoint::kCurrent, Step::kUp,
         {30000, 20000}, SetPair{30000, 20050}},
        {"Complex caps an odd current at 25 A", StepScreen::kComplex, Output::kMain, SetPoint::kCurrent, Step::kUp,
         {0, 24980}, SetPair{0, 25000}},
        {"Complex lowers 51 mV", StepScreen::kComplex, Output::kMain, SetPoint::kVoltage, Step::kDown, {51, 0},
         SetPair{1, 0}},
        {"but not 50 mV", StepScreen::kComplex, Output::kMain, SetPoint::kVoltage, Step::kDown, {50, 0}, kRefused},
        {"nor 50 mA", StepScreen::kComplex, Output::kMain, SetPoint::kCurrent, Step::kDown, {0, 50}, kRefused},
        {"Power: 50 mV below 10 V", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kUp, {9950, 0},
         SetPair{10000, 0}},
        {"Power: 100 mV from 10 V", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kUp, {10000, 0},
         SetPair{10100, 0}},
        {"Power: 29950 + 100 stops at 30 V", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kUp,
         {29950, 0}, SetPair{30000, 0}},
        {"Power: 30 V is the top", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kUp, {30000, 0},
         kRefused},
        {"Power: past 160 W the current drops to hundreds", StepScreen::kPower, Output::kMain, SetPoint::kVoltage,
         Step::kUp, {26600, 6000}, SetPair{26700, 5900}},
        {"Power: under 160 W keeps the current", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kUp,
         {15900, 9900}, SetPair{16000, 9900}},
        {"Power: lowering 10.1 V by 100", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kDown,
         {10100, 0}, SetPair{10000, 0}},
        {"Power: lowering 30 mV stops at 0", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kDown,
         {30, 0}, SetPair{0, 0}},
        {"Power: 0 V is refused", StepScreen::kPower, Output::kMain, SetPoint::kVoltage, Step::kDown, {0, 0},
         kRefused},
        {"Power: 24950 + 100 stops at 25 A", StepScreen::kPower, Output::kMain, SetPoint::kCurrent, Step::kUp,
         {0, 24950}, SetPair{0, 25000}},
        {"Power: a current raise from 160 W is refused", StepScreen::kPower, Output::kMain, SetPoint::kCurrent,
         Step::kUp, {20000, 8000}, kRefused},
        {"Power: just under 160 W still raises", StepScreen::kPower, Output::kMain, SetPoint::kCurrent,
         Step::kUp, {20000, 7950}, SetPair{20000, 8000}},
        {"Power: lowering the current by 100 from 10 A", StepScreen::kPower, Output::kMain, SetPoint::kCurrent,
         Step::kDown, {0, 10000}, SetPair{0, 9900}},
        {"Power: 100 mA is refused", StepScreen::kPower, Output::kMain, SetPoint::kCurrent, Step::kDown, {0, 100},
         kRefused},
        {"Shorter keeps the current past 160 W", StepScreen::kShorter, Output::kMain, SetPoint::kVoltage, Step::kUp,
         {26600, 6000}, SetPair{26700, 6000}},
        {"Shorter caps the current raise", StepScreen::kShorter, Output::kMain, SetPoint::kCurrent, Step::kUp,
         {26700, 6000}, kRefused},
        {"cable voltage stops at 5200", StepScreen::kComplex, Output::kCable, SetPoint::kVoltage, Step::kUp,
         {5200, 0}, kRefused},
        {"and at 2000", StepScreen::kPower, Output::kCable, SetPoint::kVoltage, Step::kDown, {2000, 0}, kRefused},
        {"cable set points climb from 0", StepScreen::kComplex, Output::kCable, SetPoint::kVoltage, Step::kUp,
         {0, 0}, SetPair{50, 0}},
        {"cable current reaches 6000", StepScreen::kComplex, Output::kCable, SetPoint::kCurrent, Step::kUp,
         {0, 5950}, SetPair{0, 6000}},
        {"and stops there", StepScreen::kShorter, Output::kCable, SetPoint::kCurrent, Step::kUp, {0, 6000},
         kRefused},
        {"cable current lowers 550 to 500", StepScreen::kComplex, Output::kCable, SetPoint::kCurrent, Step::kDown,
         {0, 550}, SetPair{0, 500}},
        {"but not 500", StepScreen::kComplex, Output::kCable, SetPoint::kCurrent, Step::kDown, {0, 500}, kRefused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteppedSetPoints(c.screen, c.output, c.which, c.step, c.now), c.result) << c.what;
    }
}

}  // namespace
