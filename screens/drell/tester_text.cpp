#include "screens/drell/tester_text.h"

#include <cstdio>
#include <span>

namespace {

// One way to write a reading of at most `upTo` (its magnitude): `lead`, then the quotient by
// `divisor` with `decimals` places padded to `width`, as long as it rounds to at most
// `digits` characters. A null lead is the reading's sign, blank when positive.
struct Range {
    double upTo;
    double divisor;
    int decimals;
    int width;
    int digits;
    const char* lead;
    DrellTesterUnit unit;
};

constexpr Range kVoltage[] = {{9998, 1000, 2, 3, 4, nullptr, DrellTesterUnit::kVolt},
                              {99998, 1000, 1, 3, 4, nullptr, DrellTesterUnit::kVolt}};
constexpr Range kResistance[] = {{999, 1, 0, 3, 3, " ", DrellTesterUnit::kOhm},
                                 {999999, 1000, 1, 4, 5, "", DrellTesterUnit::kKiloOhm},
                                 {9999998, 1000000, 1, 4, 4, "", DrellTesterUnit::kMegaOhm}};
constexpr Range kContinuity[] = {{999, 1, 0, 3, 3, " ", DrellTesterUnit::kOhm}};
constexpr Range kDiode[] = {{2999, 1000, 3, 4, 5, "", DrellTesterUnit::kVolt}};

struct Function {
    std::uint8_t code;
    std::span<const Range> ranges;
    bool signedReading;
    DrellTesterUnit overloadUnit;
};

constexpr Function kFunctions[] = {
    {kDrellTesterVoltage, kVoltage, true, DrellTesterUnit::kVolt},
    {kDrellTesterResistance, kResistance, false, DrellTesterUnit::kNone},
    {kDrellTesterContinuity, kContinuity, false, DrellTesterUnit::kNone},
    {kDrellTesterDiode, kDiode, false, DrellTesterUnit::kNone},
};

bool Format(DrellTesterText& out, const Range& r, std::int32_t value) {
    const double magnitude = value < 0 ? -static_cast<double>(value) : static_cast<double>(value);
    if (magnitude > r.upTo) return false;
    char digits[sizeof(DrellTesterText::text) - 1];
    const int n = std::snprintf(digits, sizeof digits, "%*.*f", r.width, r.decimals, magnitude / r.divisor);
    if (n < 0 || n > r.digits || static_cast<std::size_t>(n) >= sizeof digits) return false;
    const char* lead = r.lead != nullptr ? r.lead : value < 0 ? "-" : " ";
    std::snprintf(out.text, sizeof out.text, "%s%s", lead, digits);
    out.unit = r.unit;
    return true;
}

}  // namespace

DrellTesterText DrellTesterTextOf(std::uint8_t function, std::int32_t value) {
    DrellTesterText out{{}, DrellTesterUnit::kNone, false};
    for (const Function& f : kFunctions) {
        if (f.code != function) continue;
        if (value >= 0 || f.signedReading) {
            for (const Range& r : f.ranges) {
                if (Format(out, r, value)) return out;
            }
        }
        return {{}, f.overloadUnit, true};
    }
    return out;
}
