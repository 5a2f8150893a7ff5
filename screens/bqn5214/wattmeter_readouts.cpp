/*
 * Draws the numbers of the three rows at two paces. DrawCounters repaints run time, charge and
 * energy of each row on every call, while DrawReadouts repaints a voltage, current or power just
 * when it differs from the value kept in its cache slot. In the main row a running edit countdown
 * overrides that: the set value is drawn in red and the slot is not consulted, until
 * CountDownEdits has emptied the slot and brought the count to zero. Powers are computed here and
 * stored in the shared readings whether or not they are redrawn.
 */
#include "screens/bqn5214/wattmeter_readouts.h"

#include <cstddef>

#include "base/abs_diff.h"
#include "gfx/digit_fonts_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/readout_values.h"
#include "screens/bqn5214/wattmeter_layout.h"
#include "screens/common/cache_slots.h"
#include "screens/common/readout_field.h"
#include "screens/common/wattmeter_counters.h"

namespace bqn5214::wattmeter {

namespace {

constexpr std::uint16_t kCounterColour = 0x07FF;
constexpr std::uint16_t kCurrentColour = 0x001F;
constexpr std::uint16_t kPowerColour = 0xFFE0;
constexpr std::uint16_t kDigitHeight = 16;
constexpr std::uint16_t kRunTimeCellWidth = kCurrentX - kVoltageX;
// "9999:59:59" (eight 12-px digits, two 8-px colons) ends before the charge; a longer run time
// would run into it.
constexpr std::size_t kRunTimeMaxLength = 10;
constexpr char kOverflowText[] = "HHHHH";
constexpr std::uint16_t kQuantityCellWidth = 96;  // eight 12-px characters, the longest shown
// Exclusive bound: with 5000 mV set, a measured 5001 is shown as 5000, while 5002 is shown as
// measured.
constexpr std::uint16_t kVoltageNear = 2;         // mV
constexpr QuantityStyle kQuantityStyle{.numberFormat = "%u", .overflowText = kOverflowText, .maxLength = 8};

// 32-bit slots: the value of each row and column.
constexpr std::size_t SlotOf(int row, int column) { return static_cast<std::size_t>(4 * (3 * row + column)); }
// Column numbers for SlotOf, which spaces the slots 4 apart: row 1, kCurrent gives 4 * (3 + 1) =
// 16, and the last slot is 32.
constexpr int kVoltage = 0;
constexpr int kCurrent = 1;
constexpr int kPower = 2;

void DrawReadout(std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit, std::uint16_t colour) {
    ::DrawReadout(k16x23Readout, ReadoutFormat::kMilli4, x, y, value, unit, colour, kBlack);
}

// The whole cell is cleared first, so a shorter text (after a reset) leaves nothing behind.
void DrawCounter(std::uint16_t x, std::uint16_t y, std::uint16_t cellWidth, const CounterText& text) {
    LcdFill565(x, y, cellWidth, kDigitHeight, kBlack);
    Gfx12x16Digits565(x, y, text.data(), kCounterColour, kBlack);
}

// A tolerance of 0 makes the smallest difference count as a change.
bool Changed(std::size_t slot, std::uint32_t value) { return MovedU32(slot, value, 0); }

void DrawMainReadouts(const EditCountdowns& countdowns) {
    const std::uint16_t y = kReadoutY[0];
    // Copied once, so the comparison, the drawn number and the power below all rest on the same
    // voltage.
    const std::uint16_t measuredVoltage = g_MeasVoltage;
    const std::uint16_t setVoltage = g_SetVoltage;
    if (countdowns.voltage != 0) {
        DrawReadout(kVoltageX, y, setVoltage, "V", kRed);
    } else if (Changed(SlotOf(0, kVoltage), measuredVoltage)) {
        // The slot is compared with the measured voltage, not with the number drawn, which may be
        // the set voltage.
        const bool near = AbsDiff16(measuredVoltage, setVoltage) < kVoltageNear;
        DrawReadout(kVoltageX, y, near ? setVoltage : measuredVoltage, "V", kWhite);
    }
    const std::uint32_t measuredCurrent = g_MeasCurrent;
    if (countdowns.current != 0) {
        DrawReadout(kCurrentX, y, g_SetCurrent, "A", kRed);
    } else if (Changed(SlotOf(0, kCurrent), measuredCurrent)) {
        DrawReadout(kCurrentX, y, measuredCurrent, "A", kCurrentColour);
    }
    const std::uint32_t power = PowerMilliwatts(measuredCurrent, measuredVoltage);
    // Stored on each call, ahead of the test that decides about drawing, so the shared power does
    // not depend on what the panel shows.
    g_MeasPower = power;
    if (Changed(SlotOf(0, kPower), power)) DrawReadout(kPowerX, y, power, "W", kPowerColour);
}

void DrawPortReadouts(int port) {
    // Row 0 is the main output, so port 0 lands on row 1 and port 1 on row 2.
    const int row = port + 1;
    const std::uint16_t y = kReadoutY[row];
    const std::uint16_t voltage = port == 0 ? g_QcVoltage : g_Pd1Voltage;
    const std::uint16_t current = port == 0 ? g_QcCurrent : g_Pd1Current;
    if (Changed(SlotOf(row, kVoltage), voltage)) DrawReadout(kVoltageX, y, voltage, "V", kWhite);
    // The port mark's colour depends on the current alone, so it is redrawn together with that
    // readout and left alone otherwise.
    if (Changed(SlotOf(row, kCurrent), current)) {
        DrawReadout(kCurrentX, y, current, "A", kCurrentColour);
        DrawPortMark(port);
    }
    const std::uint32_t power = PowerMilliwatts(current, voltage);
    (port == 0 ? g_QcPower : g_Pd1Power) = power;
    if (Changed(SlotOf(row, kPower), power)) DrawReadout(kPowerX, y, power, "W", kPowerColour);
}

struct Counters {
    std::uint32_t seconds, charge, energy;
};

// Fills the struct by position: seconds, charge, energy must stay in the order of its fields. Any
// row other than 0 and 1 gives the PD counters.
Counters CountersOf(int row) {
    switch (row) {
        case 0: return {g_MainSeconds, g_MainCharge, g_MainEnergy};
        case 1: return {g_QcSeconds, g_QcCharge, g_QcEnergy};
        default: return {g_Pd1Seconds, g_Pd1Charge, g_Pd1Energy};
    }
}

}  // namespace

void DrawCounters() {
    for (int row = 0; row < kRowCount; ++row) {
        const Counters counters = CountersOf(row);
        const std::uint16_t y = kCounterY[row];
        // The limit is reached at 9999:59:59, which is 35999999 s; one more second needs an
        // eleventh character.
        DrawCounter(kVoltageX, y, kRunTimeCellWidth, RunTimeText(counters.seconds, kRunTimeMaxLength, kOverflowText));
        DrawCounter(kCurrentX, y, kQuantityCellWidth, QuantityText(counters.charge, "mAH", kQuantityStyle));
        DrawCounter(kPowerX, y, kQuantityCellWidth, QuantityText(counters.energy, "mWH", kQuantityStyle));
    }
}

void DrawReadouts(const EditCountdowns& countdowns) {
    DrawMainReadouts(countdowns);
    DrawPortReadouts(0);
    DrawPortReadouts(1);
}

// Emptying the slot on the same step that takes the count from 1 to 0 is what matters: the next
// DrawReadouts then finds no countdown and an empty slot, and replaces the red set value even if
// the measured one never moved.
void CountDownEdits(EditCountdowns& countdowns) {
    if (countdowns.voltage != 0) {
        ForgetU32(SlotOf(0, kVoltage));
        --countdowns.voltage;
    }
    if (countdowns.current != 0) {
        ForgetU32(SlotOf(0, kCurrent));
        --countdowns.current;
    }
}

}  // namespace bqn5214::wattmeter
