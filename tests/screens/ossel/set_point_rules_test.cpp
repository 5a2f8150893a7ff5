/*
 * Checks the rule that turns one knob step into a new set point, given the screen, the quantity,
 * the direction and the present voltage and current in mV and mA. The answer is either the new
 * value or a refusal, and no screen has to run for it. One test goes through a table of single
 * steps, the other feeds each answer back in until a refusal comes.
 */
#include "screens/ossel/set_point_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ossel::SetPoint;
using ossel::Step;
using ossel::SteppedSetPoint;
using ossel::StepScreen;

// A refusal is an empty optional and not 0, because 0 can be an accepted result: the Shorter takes
// 50 mV to 0, and only the next step down is refused.
constexpr std::optional<std::uint16_t> kRefused = std::nullopt;

// The rows sit on both sides of each boundary. At 9 A the 180 W limit allows 180 / 9 = 20 V, so
// 19900 may rise to 20000 but 20000 may not rise. The Shorter's 30 mV row guards the unsigned
// arithmetic: 30 - 50 in 16 bits would be 65516 instead of 0.
TEST(OsselSetPointRules, StepsLimitsAndRefusals) {
    const struct {
        const char* what;
        StepScreen screen;
        SetPoint which;
        Step step;
        std::uint16_t voltage;
        std::uint16_t current;
        std::optional<std::uint16_t> result;
    } cases[] = {
        {"fine voltage step below 10 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 9950, 1000, 10000},
        {"coarse voltage step from 10 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 10000, 1000, 10100},
        {"no current: the voltage reaches 30 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 29900, 0, 30000},
        {"and stops there", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 30000, 0, kRefused},
        {"6 A: 180 W is 30 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 30000, 6000, kRefused},
        {"9 A: 180 W is 20 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 19900, 9000, 20000},
        {"9 A: refused at 20 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, 20000, 9000, kRefused},
        {"a raise is capped at 30 V", StepScreen::kDigits, SetPoint::kVoltage, Step::kUp, 29950, 0, 30000},
        {"a raise is capped at 25 A", StepScreen::kDigits, SetPoint::kCurrent, Step::kUp, 0, 24950, 25000},
        {"25 A is the top", StepScreen::kDigits, SetPoint::kCurrent, Step::kUp, 0, 25000, kRefused},
        {"12 V: 180 W is 15 A", StepScreen::kWave, SetPoint::kCurrent, Step::kUp, 12000, 15000, kRefused},
        {"fine lowering below 10.1 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kDown, 10050, 0, 10000},
        {"coarse lowering from 10.1 V", StepScreen::kComplex, SetPoint::kVoltage, Step::kDown, 10100, 0, 10000},
        {"Complex lowers from 100 mV", StepScreen::kComplex, SetPoint::kVoltage, Step::kDown, 100, 0, 50},
        {"but not below it", StepScreen::kComplex, SetPoint::kVoltage, Step::kDown, 50, 0, kRefused},
        {"the current stays above 100 mA", StepScreen::kComplex, SetPoint::kCurrent, Step::kDown, 0, 100, kRefused},
        {"Wave raises the voltage by 50", StepScreen::kWave, SetPoint::kVoltage, Step::kUp, 12000, 0, 12050},
        {"Wave lowers it by 100", StepScreen::kWave, SetPoint::kVoltage, Step::kDown, 12000, 0, 11900},
        {"Wave keeps 50 mV", StepScreen::kWave, SetPoint::kVoltage, Step::kDown, 50, 0, kRefused},
        {"Shorter lowers 50 mV to 0", StepScreen::kShorter, SetPoint::kVoltage, Step::kDown, 50, 0, 0},
        {"Shorter stops at 0", StepScreen::kShorter, SetPoint::kVoltage, Step::kDown, 0, 0, kRefused},
        {"Shorter does not wrap below 50 mV", StepScreen::kShorter, SetPoint::kVoltage, Step::kDown, 30, 0, 0},
        {"Shorter raises the current by 50", StepScreen::kShorter, SetPoint::kCurrent, Step::kUp, 0, 12000, 12050},
        {"Shorter lowers it by 50 below 10 A", StepScreen::kShorter, SetPoint::kCurrent, Step::kDown, 0, 9000, 8950},
        {"and by 100 from 10 A", StepScreen::kShorter, SetPoint::kCurrent, Step::kDown, 0, 10000, 9900},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteppedSetPoint(c.screen, c.which, c.step, c.voltage, c.current), c.result) << c.what;
    }
}

// Zero current gives the 180 W limit nothing to divide by, so 30 V alone must end the climb: 200
// steps of 50 up to 10000, then 200 steps of 100.
TEST(OsselSetPointRules, RaisingFromZeroCurrentReachesThirtyVolts) {
    std::uint16_t voltage = 0;
    // The condition tests whether a value is present, not whether it is nonzero. The loop ends
    // only through a refusal, so a rule that kept answering 30000 at the top would hang here.
    while (const auto next = SteppedSetPoint(StepScreen::kComplex, SetPoint::kVoltage, Step::kUp, voltage, 0)) {
        voltage = *next;
    }
    EXPECT_EQ(voltage, 30000);
}

}  // namespace
