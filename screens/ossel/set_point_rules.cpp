/*
 * Works out one knob step of a set point without touching the shared settings: the caller passes
 * the present pair and stores the result. Each screen has a row of four rules in kSteps, one for
 * each set point and direction. A raise is checked against the maximum and the power limit, a
 * lowering against the rule's floor, and an empty result means the step is refused.
 */
#include "screens/ossel/set_point_rules.h"

#include <algorithm>
#include <array>

namespace ossel {

namespace {

// A step of `fine` below `coarseFrom`, else `coarse`; a lowering step is refused below `floor`.
struct StepRule {
    std::uint16_t fine;
    std::uint16_t coarse;
    std::uint16_t coarseFrom;
    std::uint16_t floor;
};

struct ScreenSteps {
    StepRule voltageUp, voltageDown, currentUp, currentDown;
};

// With floor 101 a current of 100 mA is not lowered further. The floor plays no part when the rule
// is used for a raise.
constexpr StepRule kFlat100{100, 100, 0, 101};
constexpr std::uint16_t kNever = 0xFFFF;

// Rows in the order of StepScreen, which indexes them. Where voltage changes from 50 to 100 mV
// steps, lowering turns coarse at 10100, not 10000, so that 10000 goes up to 10100 and back, and
// 9950 up to 10000 and back.
constexpr std::array<ScreenSteps, static_cast<std::size_t>(StepScreen::kCount)> kSteps = {{
    {.voltageUp = {50, 100, 10000, 0}, .voltageDown = {50, 100, 10100, 100}, .currentUp = kFlat100, .currentDown = kFlat100},
    {.voltageUp = kFlat100, .voltageDown = {100, 100, 0, 100}, .currentUp = kFlat100, .currentDown = kFlat100},
    {.voltageUp = {50, 100, 10000, 0}, .voltageDown = {50, 100, 10100, 1}, .currentUp = {50, 50, kNever, 0},
     .currentDown = {50, 100, 10000, 101}},
    {.voltageUp = {50, 50, kNever, 0}, .voltageDown = {100, 100, 0, 100}, .currentUp = kFlat100, .currentDown = kFlat100},
}};

std::uint32_t Limit(std::uint32_t maximum, std::uint32_t other) {
    // With 10000 mA the voltage limit is 180000000 / 10000 = 18000 mV. A zero partner would divide
    // by zero, so the maximum alone counts then.
    return other == 0 ? maximum : std::min(kMaxPower / other, maximum);
}

std::uint16_t StepOf(const StepRule& rule, std::uint16_t value) {
    return value < rule.coarseFrom ? rule.fine : rule.coarse;
}

}  // namespace

std::optional<std::uint16_t> SteppedSetPoint(StepScreen screen, SetPoint which, Step step, std::uint16_t voltage,
                                             std::uint16_t current) {
    const ScreenSteps& steps = kSteps[static_cast<std::size_t>(screen)];
    const bool isVoltage = which == SetPoint::kVoltage;
    const std::uint16_t value = isVoltage ? voltage : current;
    if (step == Step::kUp) {
        const std::uint32_t maximum = isVoltage ? kMaxVoltage : kMaxCurrent;
        if (value >= Limit(maximum, isVoltage ? current : voltage)) return std::nullopt;
        const StepRule& rule = isVoltage ? steps.voltageUp : steps.currentUp;
        // Capped at the maximum: 29950 mV with a step of 100 gives 30000.
        return static_cast<std::uint16_t>(std::min<std::uint32_t>(value + StepOf(rule, value), maximum));
    }
    const StepRule& rule = isVoltage ? steps.voltageDown : steps.currentDown;
    if (value < rule.floor) return std::nullopt;
    const std::uint16_t size = StepOf(rule, value);
    // A value no larger than the step ends at 0 instead of wrapping round: 30 less 50 gives 0.
    return static_cast<std::uint16_t>(value > size ? value - size : 0);
}

}  // namespace ossel
