#pragma once

#include <cstdint>

// What the small tester readout shows for a tester function and reading.
enum class DrellTesterUnit : std::uint8_t { kNone, kVolt, kOhm, kKiloOhm, kMegaOhm };

struct DrellTesterText {
    char text[16];  // empty for an overload or no function
    DrellTesterUnit unit;
    bool overload;
};

// Tester function codes, as g_TesterMode and g_TesterFunction hold them.
constexpr std::uint8_t kDrellTesterResistance = 1;
constexpr std::uint8_t kDrellTesterDiode = 2;
constexpr std::uint8_t kDrellTesterVoltage = 3;
constexpr std::uint8_t kDrellTesterContinuity = 4;

// The format of each range is taken from the rounded text: a value that rounds past its
// range's width moves to the next coarser range, and past the last one it is an overload.
DrellTesterText DrellTesterTextOf(std::uint8_t function, std::int32_t value);
