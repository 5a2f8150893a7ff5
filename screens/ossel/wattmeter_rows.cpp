/*
 * Formats and draws the run time, charge and energy of one output row, and clears them. Texts too
 * long for their column become kOverflow, so each fits the field that is wiped for it.
 */
#include "screens/ossel/wattmeter_rows.h"

#include "gfx/digit_fonts_565.h"
#include "lcd/panel.h"

namespace ossel {

namespace {

constexpr std::uint16_t kInk = 0x07FF;
constexpr std::uint16_t kGround = 0x0000;
constexpr char kOverflow[] = "HHHHH";
constexpr QuantityStyle kPerHour{.numberFormat = "%u", .overflowText = kOverflow, .maxLength = 8};
// "9999:59:59": eight digits and two colons of the 12 x 16 digits end before the charge at 252.
constexpr std::size_t kRunTimeMaxLength = 10;
// From column 132 this ends at 244, short of the charge at 252.
constexpr std::uint16_t kRunTimeWidth = 8 * 12 + 2 * 8;
// Eight characters of twelve pixels: "99999mAH".
constexpr std::uint16_t kPerHourWidth = 8 * 12;

void DrawField(std::uint16_t x, std::uint16_t y, std::uint16_t width, const ::CounterText& text) {
    // Wiped first, or a shorter text would leave the end of the longer one before it.
    LcdFill565(x, y, width, 16, kGround);
    Gfx12x16Digits565(x, y, text.data(), kInk, kGround);
}

}  // namespace

::CounterText PerHourText(std::uint32_t unitSeconds, const char* unit) {
    return QuantityText(unitSeconds, unit, kPerHour);
}

::CounterText RunTimeShown(std::uint32_t seconds) { return RunTimeText(seconds, kRunTimeMaxLength, kOverflow); }

// The charge ends at 348, before the energy at 372, which itself ends at 468 on the 480-pixel
// panel.
void DrawCounters(const WattMeterRow& row) {
    DrawField(132, row.countersY, kRunTimeWidth, RunTimeShown(*row.seconds));
    DrawField(252, row.countersY, kPerHourWidth, PerHourText(*row.charge, "mAH"));
    DrawField(372, row.countersY, kPerHourWidth, PerHourText(*row.energy, "mWH"));
}

// Clears only the stored values; the screen shows them at the next DrawCounters.
void ResetCounters(const WattMeterRow& row) {
    *row.seconds = 0;
    *row.charge = 0;
    *row.energy = 0;
}

}  // namespace ossel
