#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The rules the Config screens of the power-supply programs share: how the protection
// voltage, the brightness and the screen-off time are brought into range and stepped.
// Settings come from the instrument, so each is bounded before it is shown or stepped.

// A program's protection voltage: its step and its top (mV).
struct ProtectVoltageRule {
    std::uint16_t step;
    std::uint16_t highest;
};

constexpr std::uint16_t kProtectVoltageLowest = 100;   // mV, the lowest step
constexpr std::uint16_t kProtectVoltageDefault = 5500;  // mV

// A value below `lowest` or above the top becomes the default: shown, only 0 lies below the
// range (lowest 1); stepped, every value under the lowest step does.
void NormaliseProtectVoltage(const ProtectVoltageRule& rule, std::uint16_t lowest);

// One step up or down that stops at the limit, so a value off the grid never leaves the range.
void StepProtectVoltage(const ProtectVoltageRule& rule, bool up);

void NormaliseBrightness();

// False at a limit, where the value stays (the caller sounds the extra beep).
bool StepBrightness(bool up);

void NormaliseScreenOff();
void StepScreenOff(bool up);

// The longest value text is a screen-off format with its minutes.
constexpr std::size_t kConfigValueTextSize = 40;
using ConfigValueText = std::array<char, kConfigValueTextSize>;

// A text of the table with one "%<width>d" expanded here rather than by printf, so no text of
// a table can act as a printf format.
ConfigValueText ExpandCountFormat(const char* format, int count);

ConfigValueText CopiedValueText(const char* text);
