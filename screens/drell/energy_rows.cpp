#include "screens/drell/energy_rows.h"

#include <cstdio>

#include "gfx/digit_fonts_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"

namespace {

constexpr std::size_t kLongestShown = 8;
constexpr COLORREF kInk = 0xFFFF00;
// The widest texts drawn in the 20 x 29 digits, so a shorter one leaves nothing behind:
// "999:59:59" and "99999mAH".
constexpr std::uint16_t kRunTimeWidth = 7 * 20 + 2 * 14;
constexpr std::uint16_t kFieldWidth = 142;
constexpr std::uint16_t kFieldHeight = 29;
constexpr std::uint16_t kRunTimeX = 282;
constexpr std::uint16_t kChargeX = 472;
// More hours would run up to the charge field, and the two would read as one number.
constexpr std::uint32_t kMostHours = 999;
// Far enough left that the widest energy ends on the 800-pixel panel.
constexpr std::uint16_t kEnergyX = 656;

struct Row {
    std::uint16_t y;
    COLORREF background;
    const platform::SharedValue<std::uint32_t>* seconds;
    const platform::SharedValue<std::uint32_t>* charge;
    const platform::SharedValue<std::uint32_t>* energy;
};

void DrawField(std::uint16_t x, std::uint16_t width, const Row& row, const DrellCounterText& t) {
    LcdFillRgb(x, row.y, width, kFieldHeight, row.background);
    Gfx20x29DigitsRgb(x, row.y, t.text, kInk, row.background);
}

}  // namespace

DrellCounterText DrellRunTimeText(std::uint32_t seconds) {
    DrellCounterText t{};
    const std::uint32_t hours = seconds / 3600 > kMostHours ? kMostHours : seconds / 3600;
    std::snprintf(t.text, sizeof t.text, "%2u:%02u:%02u", hours, seconds % 3600 / 60, seconds % 60);
    return t;
}

DrellCounterText DrellPerHourText(std::uint32_t perSecond, const char* unit) {
    DrellCounterText t{};
    const int n = std::snprintf(t.text, sizeof t.text, "%4u%s", perSecond / 3600, unit);
    if (n < 0 || static_cast<std::size_t>(n) > kLongestShown) std::snprintf(t.text, sizeof t.text, "HHHHHH");
    return t;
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
