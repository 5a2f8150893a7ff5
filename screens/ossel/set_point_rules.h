#pragma once

#include <cstdint>
#include <optional>

// How the Ossel screens step the two set points: the steps of each screen, the 30 V / 25 A
// maxima and the 180 W product that a raise must stay under.
namespace ossel {

constexpr std::uint32_t kMaxVoltage = 30000;  // mV
constexpr std::uint32_t kMaxCurrent = 25000;  // mA
constexpr std::uint32_t kMaxPower = 180000000;  // mV x mA

enum class StepScreen : std::uint8_t { kComplex, kDigits, kShorter, kWave, kCount };  // kDigits: WattMeter too
enum class SetPoint : std::uint8_t { kVoltage, kCurrent };
enum class Step : std::uint8_t { kUp, kDown };

// The set point after one step from the present pair, or nothing when the step is refused.
std::optional<std::uint16_t> SteppedSetPoint(StepScreen screen, SetPoint which, Step step, std::uint16_t voltage,
                                             std::uint16_t current);

}  // namespace ossel
