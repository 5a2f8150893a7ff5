/*
 * Shows the tester's value as large digits with a unit picture and marks the card of the function
 * it belongs to. On each call the readout compares the shared function and value with what it drew
 * last, and stops there when both are the same. Otherwise it redraws the bars, clears the reading
 * box and draws the text that the function's range table yields. Clearing first matters, since
 * digits, unit and overload picture differ in size and place.
 */
#include "screens/drell/multimeter_reading.h"

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/drell/multimeter_layout.h"
#include "screens/drell/tester_text.h"

namespace {

using R = DrellReadingRange;
using U = DrellTesterUnit;

constexpr R kVoltage[] = {{9998, 1000, 2, 3, 4, "", U::kVolt}, {99998, 1000, 1, 3, 4, "", U::kVolt}};
constexpr R kResistance[] = {{999, 1, 1, 5, 5, "", U::kOhm},
                             {999999, 1000, 1, 4, 5, "", U::kKiloOhm},
                             {9999998, 1000000, 1, 4, 5, "", U::kMegaOhm}};
constexpr R kContinuity[] = {{999, 1, 0, 3, 3, "", U::kOhm}};
constexpr R kDiode[] = {{9998, 1000, 2, 3, 4, "", U::kVolt}, {99998, 1000, 1, 3, 4, "", U::kVolt}};

constexpr COLORREF kBox = 0x004080;
constexpr COLORREF kInk = 0x00FF00;
constexpr COLORREF kWhite = 0xFFFFFF;
// One for each card: the bar's middle row lies 10 pixels below the card's top, and the steps of
// 104 are the card height in the layout, so the two must change together.
constexpr std::uint16_t kSelectRows[kDrellMeterFunctionCount] = {10, 114, 218, 322};
constexpr std::uint16_t kDigitsX = 618;
constexpr std::uint16_t kUnitX = 738;

// A five-character reading would run under its unit picture from the digits' place, so it
// ends at the picture instead.
std::uint16_t DigitsX(const char* text) {
    // A width of 120 just fits, as 618 + 120 is 738; a width of 140 moves the start left to 598.
    const std::uint16_t width = Gfx32x43DigitsRgbWidth(text);
    return kDigitsX + width <= kUnitX ? kDigitsX : static_cast<std::uint16_t>(kUnitX - width);
}

const std::uint8_t* UnitPicture(U unit) {
    switch (unit) {
        case U::kVolt: return g_DrellMeterUnitVolt;
        case U::kOhm: return g_DrellMeterUnitOhm;
        case U::kKiloOhm: return g_DrellMeterUnitKiloOhm;
        case U::kMegaOhm: return g_DrellMeterUnitMegaOhm;
        case U::kNone: break;
    }
    return nullptr;
}

void DrawReading(std::uint8_t function, std::int32_t value) {
    const DrellTesterText t = DrellMeterTextOf(function, value);
    // Overload is tested before the text, so the picture replaces digits and unit whatever the
    // text holds.
    if (t.overload) {
        GfxAlphaIconRgb(616, 20, g_DrellMeterOverload, kWhite, kBox, 0);
        return;
    }
    // A function without a range table gives an empty text, and the box stays blank as the caller
    // cleared it.
    if (t.text[0] == 0) return;
    // Continuity has bigger digits at a fixed place and borrows the resistance card's picture as
    // its ohm sign.
    if (function == kDrellTesterContinuity) {
        Gfx52x59DigitsRgb(566, 20, t.text, kInk, kBox);
        GfxAlphaMaskRgb(746, 20, g_DrellTesterResistance40, kInk, 0);
        return;
    }
    // The minus is a bar of its own left of the digits, painted in the box colour when the value
    // is not negative.
    if (function == kDrellTesterVoltage) LcdFillRgb(586, 40, 28, 4, t.negative ? kInk : kBox);
    Gfx32x43DigitsRgb(DigitsX(t.text), 20, t.text, kInk, kBox);
    GfxAlphaMaskRgb(kUnitX, 20, UnitPicture(t.unit), kInk, 0);
}

}  // namespace

// Voltage is the one function that passes true to the formatter, though the diode's table has the
// same rows.
DrellTesterText DrellMeterTextOf(std::uint8_t function, std::int32_t value) {
    switch (function) {
        case kDrellTesterVoltage: return DrellFormatReading({kVoltage, true, U::kNone}, value);
        case kDrellTesterResistance: return DrellFormatReading({kResistance, false, U::kNone}, value);
        case kDrellTesterContinuity: return DrellFormatReading({kContinuity, false, U::kNone}, value);
        case kDrellTesterDiode: return DrellFormatReading({kDiode, false, U::kNone}, value);
        default: return {{}, U::kNone, false, false};
    }
}

void DrellMultiMeterReadout(DrellMeterReadingState& state) {
    // Each shared value is read once, so the comparison, the stored state and the drawing all work
    // on the same pair.
    const std::uint8_t function = g_TesterFunction;
    const std::int32_t value = g_TesterValue;
    if (state.drawn && function == state.function && value == state.value) return;
    state.drawn = true;
    state.function = function;
    state.value = value;
    // The bars are redrawn for a new value too; a code that is not in the table leaves all four
    // grey.
    for (int i = 0; i < kDrellMeterFunctionCount; ++i) {
        DrellDrawSelectBar(kDrellMeterFunctions[i].code == function, 8, kSelectRows[i], 134);
    }
    LcdFillRgb(566, 20, 228, 59, kBox);
    DrawReading(function, value);
}
