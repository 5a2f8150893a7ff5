/*
 * Works out the set points after one knob step from constant tables and its arguments, without
 * touching any shared setting. The output and the screen pick a set of four rules, Stepped applies
 * the one for the set point and direction, and the caller's pair comes back with that value
 * replaced. An empty result means the caller keeps what it had.
 */
#include "screens/brann/set_point_rules.h"

#include <algorithm>
#include <array>

namespace brann {

namespace {

// A step of `fine` below `coarseFrom`, else `coarse`. A raise is refused at `ceiling` and
// stops there; a lowering is refused below `floor` and stops at 0.
struct StepRule {
    std::uint16_t fine;
    std::uint16_t coarse;
    std::uint16_t coarseFrom;
    std::uint16_t ceiling;
    std::uint16_t floor;
};

struct OutputSteps {
    StepRule voltageUp, voltageDown, currentUp, currentDown;
    bool capsPower;       // a current raise is refused once the product passes kMaxPower
    bool lowersCurrent;   // a voltage raise past kMaxPower brings the current down to hundreds
};

constexpr std::uint64_t kMaxPower = 159999999;  // mV x mA
constexpr std::uint64_t kPowerCurrentsFrom = 160000000;
constexpr std::uint16_t kNever = 0xFFFF;

constexpr std::uint16_t kMainVoltage = 30000;
constexpr std::uint16_t kMainCurrent = 25000;

// A floor of 51 refuses a lowering from 50, so a value on the 50 grid stops at 50 and not at 0.
constexpr StepRule kComplexVoltage{50, 50, kNever, kMainVoltage, 51};
constexpr StepRule kComplexCurrent{50, 50, kNever, kMainCurrent, 51};
constexpr StepRule kPowerVoltageUp{50, 100, 10000, kMainVoltage, 0};
// A lowering from 10100 takes 100 and lands on 10000; from 10050 or 10000 it takes 50. The ceiling
// is not read on a lowering nor the floor on a raise, hence the zeros in these rules.
constexpr StepRule kPowerVoltageDown{50, 100, 10100, 0, 1};
constexpr StepRule kPowerCurrentUp{50, 100, 10000, kMainCurrent, 0};
constexpr StepRule kPowerCurrentDown{50, 100, 10000, 0, 101};

// Indexed by StepScreen, so the rows must keep the order of that enum.
constexpr std::array<OutputSteps, static_cast<std::size_t>(StepScreen::kCount)> kMainSteps = {{
    {kComplexVoltage, kComplexVoltage, kComplexCurrent, kComplexCurrent, false, false},
    {kPowerVoltageUp, kPowerVoltageDown, kPowerCurrentUp, kPowerCurrentDown, true, true},
    {kPowerVoltageUp, kPowerVoltageDown, kPowerCurrentUp, kPowerCurrentDown, true, false},
}};

constexpr StepRule kCableVoltage{50, 50, kNever, 5200, 2001};
constexpr StepRule kCableCurrent{50, 50, kNever, 6000, 501};
constexpr OutputSteps kCableSteps{kCableVoltage, kCableVoltage, kCableCurrent, kCableCurrent, false, false};

std::uint64_t Product(SetPair pair) { return std::uint64_t{pair.voltage} * pair.current; }

std::optional<std::uint16_t> Stepped(const StepRule& rule, Step step, std::uint16_t value) {
    const std::uint16_t size = value < rule.coarseFrom ? rule.fine : rule.coarse;
    if (step == Step::kUp) {
        if (value >= rule.ceiling) return std::nullopt;
        return static_cast<std::uint16_t>(std::min<std::uint32_t>(value + size, rule.ceiling));
    }
    if (value < rule.floor) return std::nullopt;
    return static_cast<std::uint16_t>(value > size ? value - size : 0);
}

}  // namespace

std::optional<SetPair> SteppedSetPoints(StepScreen screen, Output output, SetPoint which, Step step, SetPair now) {
    const OutputSteps& steps = output == Output::kCable ? kCableSteps : kMainSteps[static_cast<std::size_t>(screen)];
    const bool up = step == Step::kUp;
    if (which == SetPoint::kCurrent) {
        // The pair is tested before the step: at 20000 mV, 7950 mA (159000000) may still rise to
        // 8000, and the next raise is refused at 160000000.
        if (up && steps.capsPower && Product(now) > kMaxPower) return std::nullopt;
        const auto current = Stepped(up ? steps.currentUp : steps.currentDown, step, now.current);
        if (!current) return std::nullopt;
        return SetPair{now.voltage, *current};
    }
    const auto voltage = Stepped(up ? steps.voltageUp : steps.voltageDown, step, now.voltage);
    if (!voltage) return std::nullopt;
    SetPair next{*voltage, now.current};
    if (up && steps.lowersCurrent && Product(next) > kMaxPower) {
        // 8000 mA at 20000 mV, raised to 20100: 160000000 / 20100 is 7960, cut to 7900. The
        // product is at least 160000000 here, so the voltage is not zero and the result never
        // exceeds the old current.
        next.current = static_cast<std::uint16_t>(kPowerCurrentsFrom / next.voltage / 100 * 100);
    }
    return next;
}

}  // namespace brann
