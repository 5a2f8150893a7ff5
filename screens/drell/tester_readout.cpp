/*
 * Draws the tester's value or overload sign and its unit, touching the screen only when they
 * changed since the last call. DrellTesterTextOf turns the shared function and value into text,
 * and the caller keeps the DrellTesterState that remembers what was drawn last.
 */
#include "screens/drell/tester_readout.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"

namespace {

constexpr std::uint16_t kUnitSize = 24;
constexpr COLORREF kUnitColour = 0x000000;
constexpr COLORREF kValueColour = 0xFFFFFF;

const std::uint8_t* UnitImage(DrellTesterUnit unit) {
    switch (unit) {
        case DrellTesterUnit::kVolt: return g_DrellUnitVolt;
        case DrellTesterUnit::kOhm: return g_DrellUnitOhm;
        case DrellTesterUnit::kKiloOhm: return g_DrellUnitKiloOhm;
        case DrellTesterUnit::kMegaOhm: return g_DrellUnitMegaOhm;
        case DrellTesterUnit::kNone: break;
    }
    return nullptr;
}

}  // namespace

void DrellTesterReadout(const DrellTesterPlace& place, DrellTesterState& state) {
    const DrellTesterText now = DrellTesterTextOf(g_TesterFunction, g_TesterValue);
    const auto unit = static_cast<std::uint8_t>(now.unit);
    const bool unitChanged = unit != state.unit;
    const bool valueChanged = now.overload != state.shown.overload || std::strcmp(now.text, state.shown.text) != 0;
    // A new unit redraws the value even when its text is the same, so a state.unit that matches no
    // unit forces both to be drawn.
    if (unitChanged || valueChanged) {
        if (now.overload) {
            DrellClear(place.overloadBox, place.background);
            GfxAlphaIconRgb(place.overloadX, place.overloadY, g_DrellOverload, kValueColour, place.background, 0);
        } else {
            DrellClear(place.valueBox, place.background);
            Gfx20x29DigitsRgb(place.valueBox.x, place.valueBox.y, now.text, kValueColour, place.background);
        }
    }
    // After the value: an overload box may reach over the unit's place.
    const bool overloadBoxCleared = valueChanged && (now.overload || state.shown.overload);
    if (unitChanged || overloadBoxCleared) {
        const std::uint8_t* image = UnitImage(now.unit);
        if (image != nullptr) {
            GfxAlphaIconRgb(place.unitX, place.unitY, image, kUnitColour, place.background, 0);
        } else {
            // A reading without a unit has no image, so the square is filled to remove the unit
            // shown before.
            LcdFillRgb(place.unitX, place.unitY, kUnitSize, kUnitSize, place.background);
        }
    }
    // Stored last, because the tests above still need the previous unit, text and overload flag.
    state.unit = unit;
    state.shown = now;
}
