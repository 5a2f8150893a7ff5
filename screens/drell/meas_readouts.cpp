/*
 * Draws measured voltage, current and power at the places a screen's table gives. Voltage and
 * current are first turned into the value to show, which may be the set point, and each readout is
 * skipped when its slot already holds that value. Power is worked out from the raw readings, not
 * from the values shown. DrellMeasState keeps the current's last unit between calls, so that the
 * unit is redrawn only when it changes.
 */
#include "screens/drell/meas_readouts.h"

#include "base/abs_diff.h"
#include "gfx/alpha_rgb.h"
#include "lcd/number_formatters.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/readout_slots.h"

namespace {

namespace slots = drell::readout_slots;

constexpr std::uint16_t kVoltageSnap = 20;  // mV
constexpr std::uint32_t kCurrentSnap = 2;   // uA, exclusive
constexpr COLORREF kLowCurrentColour = 0x00FF00;
constexpr COLORREF kPowerColour = 0x00FFFF;
constexpr const char* kUnitTexts[3] = {"uA", "mA", "A"};

void DrawVoltage(const DrellMeasPlace& place) {
    // The value shown, not the reading: a set point that moves moves it too.
    const std::uint16_t voltage = DrellShownVoltage(g_MeasVoltage, g_SetVoltage);
    if (slots::Drawn(slots::kMeasVoltage) == voltage) return;
    slots::NoteDrawn(slots::kMeasVoltage, voltage);
    char text[24];
    FormatMilli4(text, sizeof text, voltage, place.voltageSuffix);
    place.digits(place.voltageX, place.voltageY, text, place.voltageColour, place.background);
}

void DrawUnit(const DrellMeasPlace& place, int unit) {
    const auto u = static_cast<std::size_t>(unit);
    if (place.unitAsText) {
        place.currentDigits(place.unitX[u], place.unitY, kUnitTexts[u], place.currentColour, place.background);
    } else if (place.unitImages[u] != nullptr) {
        GfxAlphaIconRgb(place.unitX[u], place.unitY, place.unitImages[u], place.currentColour, place.background, 0);
    }
}

void DrawCurrent(const DrellMeasPlace& place, DrellMeasState& state) {
    const std::uint32_t current = DrellShownCurrent(g_MeasCurrent, g_SetCurrent, place.snap);
    if (slots::Drawn(slots::kMeasCurrent) == current) return;
    slots::NoteDrawn(slots::kMeasCurrent, current);
    const bool lowCurrentMode = g_DrellCurrentMode == 1;
    char text[24];
    const int unit = FormatMicroAmps(text, sizeof text, current, lowCurrentMode);
    const bool unitChanged = unit != state.unit;
    DrellBox box = place.currentBox;
    // With a unit change width the box is cleared at each redraw, using that width when the unit
    // changes or is amps. With 0 it is cleared only on a unit change, when the digits get a new
    // starting x.
    if (place.unitChangeWidth != 0) {
        if (unitChanged || unit == kUnitAmps) box.w = place.unitChangeWidth;
        DrellClear(box, place.background);
    } else if (unitChanged) {
        DrellClear(box, place.background);
    }
    if (unitChanged) {
        DrawUnit(place, unit);
        state.unit = static_cast<std::uint8_t>(unit);
    }
    place.currentDigits(place.currentX[unit], place.currentY, text,
                        lowCurrentMode ? kLowCurrentColour : place.currentColour, place.background);
}

void DrawPower(const DrellMeasPlace& place) {
    const std::uint32_t power = DrellPower(g_MeasVoltage, g_MeasCurrent);
    // Stored ahead of the check, so g_MeasPower stays current even on a screen that shows no
    // power.
    g_MeasPower = power;
    if (!place.showsPower || slots::Drawn(slots::kMeasPower) == power) return;
    slots::NoteDrawn(slots::kMeasPower, power);
    char text[24];
    FormatMilli4Clamped(text, sizeof text, power, nullptr);
    DrellClear(place.power, place.background);
    place.digits(place.power.x, place.power.y, text, kPowerColour, place.background);
}

}  // namespace

std::uint16_t DrellShownVoltage(std::uint16_t measured, std::uint16_t set) {
    // The limit is inclusive: with 5000 mV set, 4980 shows as 5000 but 4979 shows as itself.
    return AbsDiff16(measured, set) <= kVoltageSnap ? set : measured;
}

std::uint32_t DrellShownCurrent(std::uint32_t measured, std::uint16_t setMilliamps, bool snap) {
    // Brings the set point to microamps; even 65535 mA gives 65,535,000, which fits 32 bits.
    const std::uint32_t set = std::uint32_t{setMilliamps} * 1000;
    return snap && AbsDiff(measured, set) < kCurrentSnap ? set : measured;
}

std::uint32_t DrellPower(std::uint32_t millivolts, std::uint32_t microamps) {
    // Drops the part below one milliamp first: 5000 mV and 1,234,567 uA give 5000 * 1234 / 1000 =
    // 6170 mW, and a current under 1000 uA gives 0. The product is taken in 64 bits because it can
    // exceed 32.
    return static_cast<std::uint32_t>(std::uint64_t{millivolts} * (microamps / 1000) / 1000);
}

void DrellMeasReadouts(const DrellMeasPlace& place, DrellMeasState& state) {
    DrawVoltage(place);
    DrawCurrent(place, state);
    DrawPower(place);
}
