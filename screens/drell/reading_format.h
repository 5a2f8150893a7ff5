#pragma once

#include <cstdint>
#include <span>

// A tester reading as text: the first range whose rounded text fits is used, so a value that
// rounds past its range's width moves to the next coarser one, and past the last one it is
// an overload.
enum class DrellTesterUnit : std::uint8_t { kNone, kVolt, kOhm, kKiloOhm, kMegaOhm };

// One way to write a reading of at most `upTo` (its magnitude): `lead`, then the quotient by
// `divisor` with `decimals` places padded to `width`, as long as it rounds to at most
// `digits` characters. A null lead is the reading's sign, blank when positive.
struct DrellReadingRange {
    double upTo;
    double divisor;
    int decimals;
    int width;
    int digits;
    const char* lead;
    DrellTesterUnit unit;
};

struct DrellReadingFormat {
    std::span<const DrellReadingRange> ranges;
    bool signedReading;  // else a negative reading is an overload
    DrellTesterUnit overloadUnit;
};

struct DrellTesterText {
    char text[16];  // empty for an overload or no function
    DrellTesterUnit unit;
    bool overload;
    bool negative;
};

DrellTesterText DrellFormatReading(const DrellReadingFormat& format, std::int32_t value);
