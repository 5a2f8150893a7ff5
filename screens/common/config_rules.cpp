/*
 * Keeps three shared settings, the protection voltage, the brightness and the screen-off time,
 * inside their limits and steps them in place. Each step function normalises the stored global
 * first, so a bad value is repaired before it is moved. The text helpers build the value strings
 * in fixed buffers and cut what does not fit.
 */
#include "screens/common/config_rules.h"

#include <algorithm>
#include <cstdio>

#include "lcd/shared_settings.h"

namespace {

constexpr std::uint16_t kBrightnessDefault = 50;  // percent
constexpr std::uint16_t kBrightnessShownLowest = 10;
constexpr std::uint16_t kBrightnessLowest = 20;
constexpr std::uint16_t kBrightnessHighest = 100;
constexpr std::uint8_t kScreenOffLongest = 20;  // minutes

}  // namespace

void NormaliseProtectVoltage(const ProtectVoltageRule& rule, std::uint16_t lowest) {
    const std::uint16_t v = g_ProtectVoltage;
    if (v < lowest || v > rule.highest) g_ProtectVoltage = kProtectVoltageDefault;
}

void StepProtectVoltage(const ProtectVoltageRule& rule, bool up) {
    // A stored 50 mV first becomes the default 5500 here, and the step is then taken from 5500,
    // not from 50.
    NormaliseProtectVoltage(rule, kProtectVoltageLowest);
    const int v = g_ProtectVoltage;
    if (up && v < rule.highest) {
        // The sum is an int, so it is limited before it is narrowed to 16 bits: with step 100 and
        // top 6000, 5950 goes to 6000.
        g_ProtectVoltage = static_cast<std::uint16_t>(std::min(v + rule.step, int{rule.highest}));
    } else if (!up && v > kProtectVoltageLowest) {
        g_ProtectVoltage = static_cast<std::uint16_t>(std::max(v - rule.step, int{kProtectVoltageLowest}));
    }
}

void NormaliseBrightness() {
    const std::uint16_t b = g_LcdBrightness;
    if (b < kBrightnessShownLowest || b > kBrightnessHighest) g_LcdBrightness = kBrightnessDefault;
}

bool StepBrightness(bool up) {
    NormaliseBrightness();
    const std::uint16_t b = g_LcdBrightness;
    if (up && b < kBrightnessHighest) {
        g_LcdBrightness = static_cast<std::uint16_t>(b + 1);
    } else if (!up && b > kBrightnessLowest) {
        // A stored 10 to 19 passes the normalising but cannot be stepped down, while stepping up
        // climbs through it by one percent at a time.
        g_LcdBrightness = static_cast<std::uint16_t>(b - 1);
    } else {
        return false;
    }
    return true;
}

void NormaliseScreenOff() {
    // Too long a time is cut to the limit rather than reset to a default, and 0 is a valid
    // setting.
    if (g_ScreenOffMinutes > kScreenOffLongest) g_ScreenOffMinutes = kScreenOffLongest;
}

void StepScreenOff(bool up) {
    NormaliseScreenOff();
    const std::uint8_t minutes = g_ScreenOffMinutes;
    if (up && minutes < kScreenOffLongest) {
        g_ScreenOffMinutes = static_cast<std::uint8_t>(minutes + 1);
    } else if (!up && minutes > 0) {
        g_ScreenOffMinutes = static_cast<std::uint8_t>(minutes - 1);
    }
}

ConfigValueText ExpandCountFormat(const char* format, int count) {
    constexpr int kWidestField = 9;
    ConfigValueText value{};
    std::size_t used = 0;
    const auto put = [&](char c) {
        // Leaves the last byte zero, so a text that is cut still ends properly.
        if (used + 1 < value.size()) value[used++] = c;
    };
    for (const char* p = format; *p != 0; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        int width = 0;
        // The cap is applied after every digit, so a long run of digits can overflow neither the
        // width nor the number buffer: "%12d" is padded to 9.
        for (; p[1] >= '0' && p[1] <= '9'; ++p) width = std::min(width * 10 + (p[1] - '0'), kWidestField);
        if (p[1] == 'd') ++p;
        char number[kWidestField + 12];
        std::snprintf(number, sizeof number, "%*d", width, count);
        for (const char* d = number; *d != 0; ++d) put(*d);
    }
    return value;
}

ConfigValueText CopiedValueText(const char* text) {
    ConfigValueText value{};
    // The text is an argument, not the format, so a percent sign in it is copied as it stands.
    std::snprintf(value.data(), value.size(), "%s", text);
    return value;
}
