#pragma once

#include <cstdint>
#include <optional>

// How the Brann screens step the set points of the main and cable outputs: 50 mV / 50 mA on
// Complex and Digits, 50 then 100 on Power and Shorter with their 160 W product, and the
// cable output's 2000..5200 mV and 500..6000 mA on every screen.
namespace brann {

enum class StepScreen : std::uint8_t { kComplex, kPower, kShorter, kCount };  // kComplex: Digits too
enum class Output : std::uint8_t { kMain, kCable };
enum class SetPoint : std::uint8_t { kVoltage, kCurrent };
enum class Step : std::uint8_t { kUp, kDown };

struct SetPair {
    std::uint16_t voltage;  // mV
    std::uint16_t current;  // mA
    friend bool operator==(const SetPair&, const SetPair&) = default;
};

// One output's pair after one step of `which`, or nothing when the step is refused. On Power
// a raised voltage can lower the current, so both come back.
std::optional<SetPair> SteppedSetPoints(StepScreen screen, Output output, SetPoint which, Step step, SetPair now);

}  // namespace brann
