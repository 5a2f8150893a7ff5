#include "screens/ossel/wattmeter_rows.h"

#include <cstdio>

#include "gfx/digit_fonts_565.h"
#include "lcd/panel.h"

namespace ossel {

namespace {

constexpr std::uint16_t kInk = 0x07FF;
constexpr std::uint16_t kGround = 0x0000;
constexpr std::size_t kTooLong = 9;

void DrawCounter(std::uint16_t x, std::uint16_t y, const std::string& text) {
    LcdFill565(x, y, 90, 16, kGround);
    Gfx12x16Digits565(x, y, text.c_str(), kInk, kGround);
}

}  // namespace

std::string CounterText(std::uint32_t unitSeconds, const char* unit) {
    char text[24];
    std::snprintf(text, sizeof text, "%u%s", static_cast<unsigned>(unitSeconds / 3600), unit);
    const std::string shown = text;
    return shown.size() >= kTooLong ? "HHHHH" : shown;
}

void DrawCounters(const WattMeterRow& row) {
    const std::uint32_t s = *row.seconds;
    char time[24];
    std::snprintf(time, sizeof time, "%2u:%02u:%02u", static_cast<unsigned>(s / 3600), static_cast<unsigned>(s % 3600 / 60),
                  static_cast<unsigned>(s % 60));
    Gfx12x16Digits565(132, row.countersY, time, kInk, kGround);
    DrawCounter(252, row.countersY, CounterText(*row.charge, "mAH"));
    DrawCounter(372, row.countersY, CounterText(*row.energy, "mWH"));
}

void ResetCounters(const WattMeterRow& row) {
    *row.seconds = 0;
    *row.charge = 0;
    *row.energy = 0;
}

}  // namespace ossel
