/*
 * Checks how a set point moves by fine steps of 100 or coarse steps to multiples of 500, and when
 * a value counts as close to protection. Each program supplies its limits as a rule, so the same
 * function is tried with several rules, mostly at the edges where a step is cut short.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "screens/common/set_point_step.h"

namespace {

constexpr SetPointStepRule kVoltage{.maximum = 30000, .floorValue = 0, .fineFloorBelow = 100, .coarseFloorBelow = 500};
// With fineFloorBelow at 101, a value of exactly 100 already takes the floor branch and stays at
// 100. A threshold of 100 would let the ordinary step take it to 0.
constexpr SetPointStepRule kSupply6240Current{
    .maximum = 10000, .floorValue = 100, .fineFloorBelow = 101, .coarseFloorBelow = 600};
constexpr SetPointStepRule kBQN5214Current{
    .maximum = 10000, .floorValue = 0, .fineFloorBelow = 100, .coarseFloorBelow = 500};

TEST(SetPointStep, EachProgramsRuleStepsAndStopsAtItsLimits) {
    struct Case {
        const char* what;
        const SetPointStepRule& rule;
        std::int32_t value;
        bool up;
        bool coarse;
        SetPointStep step;
    };
    // The limited flag does not mean that a step was shortened: 29950 up to 30000 leaves it false,
    // and only a step from 30000 sets it. Downwards it is set when the floor value is used. Coarse
    // down goes one multiple below the rounded value: 1700 rounds to 1500 and becomes 1000.
    const Case cases[] = {
        {"fine up", kVoltage, 5000, true, false, {5100, false}},
        {"fine up stops at the top", kVoltage, 29950, true, false, {30000, false}},
        {"up at the top", kVoltage, 30000, true, false, {30000, true}},
        {"coarse up to the next multiple", kVoltage, 1200, true, true, {1500, false}},
        {"coarse up stops at the top", kVoltage, 29800, true, true, {30000, false}},
        {"coarse down to the multiple below", kVoltage, 1200, false, true, {500, false}},
        {"coarse down from below 500 sets 0", kVoltage, 400, false, true, {0, true}},
        {"fine down from below 100 sets 0", kVoltage, 50, false, false, {0, true}},
        {"BQN current down from 50 sets 0", kBQN5214Current, 50, false, false, {0, true}},
        {"BQN current up at the top", kBQN5214Current, 10000, true, true, {10000, true}},
        {"6240 current fine down at 100 keeps 100", kSupply6240Current, 100, false, false, {100, true}},
        {"6240 current coarse down below 600 keeps 100", kSupply6240Current, 550, false, true, {100, true}},
        {"6240 current coarse down", kSupply6240Current, 1700, false, true, {1000, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SetPointStep step = StepSetPoint(c.value, c.up, c.coarse, c.rule);
        EXPECT_EQ(step.value, c.step.value);
        EXPECT_EQ(step.limited, c.step.limited);
    }
}

TEST(SetPointStep, NearProtectionUsesTheProgramsDistanceForTheStep) {
    constexpr ProtectionDistance kSupply6240Wave{.coarse = 300, .fine = 100};
    constexpr ProtectionDistance kBQN5214{.coarse = 500, .fine = 100};
    // The distance is inclusive and works on both sides: a gap of 500 is near at a coarse distance
    // of 500 but not at 300, and a fine gap of 100 is near while 101 is not.
    EXPECT_TRUE(NearProtection(5500, 5000, true, kBQN5214));
    EXPECT_FALSE(NearProtection(5500, 5000, true, kSupply6240Wave));
    EXPECT_TRUE(NearProtection(4900, 5000, false, kSupply6240Wave));
    EXPECT_FALSE(NearProtection(4899, 5000, false, kBQN5214));
}

}  // namespace
