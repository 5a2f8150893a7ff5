/*
 * Picks a table of reading ranges by the function code and hands it, with the value, to
 * DrellFormatReading, which makes the text. Nothing is kept between calls.
 */
#include "screens/drell/tester_text.h"

namespace {

using R = DrellReadingRange;
using U = DrellTesterUnit;

constexpr R kVoltage[] = {{9998, 1000, 2, 3, 4, nullptr, U::kVolt}, {99998, 1000, 1, 3, 4, nullptr, U::kVolt}};
// Rows stand in rising order of their first number, and each brings its own unit: ohm, kiloohm,
// then megaohm.
constexpr R kResistance[] = {{999, 1, 0, 3, 3, " ", U::kOhm},
                             {999999, 1000, 1, 4, 5, "", U::kKiloOhm},
                             {9999998, 1000000, 1, 4, 4, "", U::kMegaOhm}};
constexpr R kContinuity[] = {{999, 1, 0, 3, 3, " ", U::kOhm}};
constexpr R kDiode[] = {{2999, 1000, 3, 4, 5, "", U::kVolt}};

}  // namespace

DrellTesterText DrellTesterTextOf(std::uint8_t function, std::int32_t value) {
    switch (function) {
        case kDrellTesterVoltage: return DrellFormatReading({kVoltage, true, U::kVolt}, value);
        case kDrellTesterResistance: return DrellFormatReading({kResistance, false, U::kNone}, value);
        case kDrellTesterContinuity: return DrellFormatReading({kContinuity, false, U::kNone}, value);
        case kDrellTesterDiode: return DrellFormatReading({kDiode, false, U::kNone}, value);
        default: return {{}, U::kNone, false, false};
    }
}
