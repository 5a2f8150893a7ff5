/*
 * Formats and draws run time, charge and energy for three ports, one row per port.
 * DrellDrawEnergyRows reads the shared counters, turns them into text with the two text functions,
 * and DrawField clears and redraws each field. It compares nothing with the last drawing, so every
 * call repaints all nine fields.
 */
#include "screens/drell/energy_rows.h"

#include "gfx/digit_fonts_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"

namespace {

constexpr char kOverflowText[] = "HHHHHH";
constexpr COLORREF kInk = 0xFFFF00;
constexpr std::uint16_t kDigitWidth = 20;
constexpr std::uint16_t kColonWidth = 14;
constexpr std::uint16_t kRunTimeX = 282;
constexpr std::uint16_t kChargeX = 472;
// "9999:59:59" in the 20 x 29 digits still ends before the charge field; one hour digit more
// would run into it.
constexpr std::size_t kRunTimeMaxLength = 10;
// Eight digits and two colons: 8 * 20 + 2 * 14 = 188, so the run time ends at 470, two pixels
// before the charge at 472.
constexpr std::uint16_t kRunTimeWidth = (kRunTimeMaxLength - 2) * kDigitWidth + 2 * kColonWidth;
static_assert(kRunTimeX + kRunTimeWidth <= kChargeX);
// "99999mAH", the widest charge and energy, fits its field.
constexpr QuantityStyle kPerHour{.numberFormat = "%4u", .overflowText = kOverflowText, .maxLength = 8};
// The charge field ends at 472 + 142 = 614, before the energy at 656, which itself ends at 798.
constexpr std::uint16_t kFieldWidth = 142;
constexpr std::uint16_t kFieldHeight = 29;
// Far enough left that the widest energy ends on the 800-pixel panel.
constexpr std::uint16_t kEnergyX = 656;

// Holds pointers to the counters, so the values are loaded only when their field is drawn.
struct Row {
    std::uint16_t y;
    COLORREF background;
    const platform::SharedValue<std::uint32_t>* seconds;
    const platform::SharedValue<std::uint32_t>* charge;
    const platform::SharedValue<std::uint32_t>* energy;
};

void DrawField(std::uint16_t x, std::uint16_t width, const Row& row, const CounterText& text) {
    // Clears the full field first, or a shorter text would leave digits of a longer one standing.
    LcdFillRgb(x, row.y, width, kFieldHeight, row.background);
    Gfx20x29DigitsRgb(x, row.y, text.data(), kInk, row.background);
}

}  // namespace

CounterText DrellRunTimeText(std::uint32_t seconds) { return RunTimeText(seconds, kRunTimeMaxLength, kOverflowText); }

CounterText DrellPerHourText(std::uint32_t perSecond, const char* unit) {
    return QuantityText(perSecond, unit, kPerHour);
}

void DrellDrawEnergyRows() {
    const Row rows[] = {{224, 0x806060, &g_QcSeconds, &g_QcCharge, &g_QcEnergy},
                        {306, 0x808060, &g_Pd1Seconds, &g_Pd1Charge, &g_Pd1Energy},
                        {388, 0x608060, &g_Pd2Seconds, &g_Pd2Charge, &g_Pd2Energy}};
    for (const Row& row : rows) {
        DrawField(kRunTimeX, kRunTimeWidth, row, DrellRunTimeText(row.seconds->load()));
        DrawField(kChargeX, kFieldWidth, row, DrellPerHourText(row.charge->load(), "mAH"));
        DrawField(kEnergyX, kFieldWidth, row, DrellPerHourText(row.energy->load(), "mWH"));
    }
}
