/*
 * Computes a PID step from the iron's set and measured temperatures, keeping the last two errors
 * between calls. PidInit clears those errors, so a new run does not react to an old one.
 */
#include "lcd/pid_controller.h"

#include <algorithm>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

platform::SharedValue<std::uint16_t> g_PidOutput;

namespace {

constexpr float kP = 0.2f;
constexpr float kI = 0.1f;
constexpr float kD = 0.01f;
constexpr int kOutputMax = 80;

std::int32_t lastError;    // e1
std::int32_t errorBefore;  // e2

}  // namespace

void PidInit() {
    lastError = 0;
    errorBefore = 0;
}

std::uint16_t PidStep() {
    const std::int32_t e = static_cast<std::int32_t>(g_IronSetTemp) - static_cast<std::int32_t>(g_IronTemp);
    const std::int32_t e1 = lastError;
    const std::int32_t e2 = errorBefore;
    // With both stored errors 0 and e = 100 the terms are 20 + 10 + 1, about 31; a second call at
    // the same error gives 0 + 10 - 1, about 9.
    const float step = kP * static_cast<float>(e - e1) + kI * static_cast<float>(e) +
                       kD * static_cast<float>(e - 2 * e1 + e2);
    errorBefore = e1;
    lastError = e;
    // The int cast drops the fraction, and clamping before the narrowing keeps a negative step
    // from turning into a large unsigned output.
    const auto output = static_cast<std::uint16_t>(std::clamp(static_cast<int>(step), 0, kOutputMax));
    g_PidOutput = output;
    return output;
}
