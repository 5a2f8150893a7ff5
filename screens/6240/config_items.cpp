#include "screens/6240/config_items.h"

#include <algorithm>
#include <cstdio>

#include "lcd/beep.h"
#include "lcd/number_formatters.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/texts.h"
#include "screens/common/screen_pass.h"

namespace supply6240 {

namespace {

constexpr std::uint16_t kProtectDefault = 5500;  // mV
constexpr std::uint16_t kProtectLowest = 100;
constexpr std::uint16_t kProtectHighest = 8400;
constexpr std::uint16_t kProtectStep = 100;
constexpr std::uint16_t kBrightnessDefault = 50;  // percent
constexpr std::uint16_t kBrightnessShownLowest = 10;
constexpr std::uint16_t kBrightnessLowest = 20;
constexpr std::uint16_t kBrightnessHighest = 100;
constexpr std::uint8_t kScreenOffLongest = 20;  // minutes
constexpr std::uint32_t kBuzzerOnBeepMs = 300;

// 0 CV, 1 CC; another value shows as CV.
std::uint8_t PowerMode() { return g_PowerMode == 1 ? 1 : 0; }

bool IsOn(std::uint8_t flag) { return flag != 0; }

// Shown, only 0 lies below the range; stepped, every value under the lowest step does.
void NormaliseProtectVoltage(std::uint16_t lowest) {
    const std::uint16_t v = g_ProtectVoltage;
    if (v < lowest || v > kProtectHighest) g_ProtectVoltage = kProtectDefault;
}

void NormaliseBrightness() {
    const std::uint16_t b = g_LcdBrightness;
    if (b < kBrightnessShownLowest || b > kBrightnessHighest) g_LcdBrightness = kBrightnessDefault;
}

void NormaliseScreenOff() {
    if (g_ScreenOffMinutes > kScreenOffLongest) g_ScreenOffMinutes = kScreenOffLongest;
}

// The step stops at the limit, so a value off the 100 mV grid never steps out of range.
void StepProtectVoltage(bool up) {
    NormaliseProtectVoltage(kProtectLowest);
    const int v = g_ProtectVoltage;
    if (up && v < kProtectHighest) {
        g_ProtectVoltage = static_cast<std::uint16_t>(std::min(v + kProtectStep, int{kProtectHighest}));
    } else if (!up && v > kProtectLowest) {
        g_ProtectVoltage = static_cast<std::uint16_t>(std::max(v - kProtectStep, int{kProtectLowest}));
    }
}

void StepBrightness(bool up) {
    NormaliseBrightness();
    const std::uint16_t b = g_LcdBrightness;
    if (up && b < kBrightnessHighest) {
        g_LcdBrightness = static_cast<std::uint16_t>(b + 1);
    } else if (!up && b > kBrightnessLowest) {
        g_LcdBrightness = static_cast<std::uint16_t>(b - 1);
    } else {
        KeyBeep();
    }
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

// The table's screen-off format holds one "%<width>d" for the minutes; it is expanded here
// rather than handed to printf, so no text of the table can act as a printf format.
ConfigValueText ScreenOffText(std::uint8_t minutes) {
    constexpr int kWidestField = 9;
    ConfigValueText value{};
    std::size_t used = 0;
    const auto put = [&](char c) {
        if (used + 1 < value.size()) value[used++] = c;
    };
    for (const char* p = TextOf(Text::kConfigScreenOffFormat); *p != 0; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        int width = 0;
        for (; p[1] >= '0' && p[1] <= '9'; ++p) width = std::min(width * 10 + (p[1] - '0'), kWidestField);
        if (p[1] == 'd') ++p;
        char number[kWidestField + 1];
        std::snprintf(number, sizeof number, "%*d", width, int{minutes});
        for (const char* d = number; *d != 0; ++d) put(*d);
    }
    return value;
}

ConfigValueText Copied(const char* text) {
    ConfigValueText value{};
    std::snprintf(value.data(), value.size(), "%s", text);
    return value;
}

}  // namespace

std::int32_t BoundedConfigItem(std::int32_t item) { return item >= 0 && item < kConfigItemCount ? item : 0; }

void NormaliseConfigSetting(std::int32_t item) {
    switch (item) {
        case kConfigProtectVoltage: NormaliseProtectVoltage(1); break;
        case kConfigBrightness: NormaliseBrightness(); break;
        case kConfigScreenOff: NormaliseScreenOff(); break;
        default: break;
    }
}

void ChangeConfigSetting(std::int32_t item, bool up) {
    switch (item) {
        case kConfigLanguage: g_Language = static_cast<std::uint8_t>((Language() + 1) % kLanguageCount); break;
        case kConfigPowerMode: g_PowerMode = static_cast<std::uint8_t>(1 - PowerMode()); break;
        case kConfigProtectVoltage: StepProtectVoltage(up); break;
        case kConfigBrightness: StepBrightness(up); break;
        case kConfigScreenOff: StepScreenOff(up); break;
        case kConfigBuzzer:
            g_BeepOn = IsOn(g_BeepOn) ? 0 : 1;
            if (IsOn(g_BeepOn)) BeepMs(kBuzzerOnBeepMs);
            break;
        case kConfigPrompt: g_MessagePrompt = IsOn(g_MessagePrompt) ? 0 : 1; break;
        default: break;
    }
}

ConfigValueText ConfigValueOf(std::int32_t item) {
    ConfigValueText value{};
    switch (item) {
        case kConfigLanguage: return Copied(TextOf(Text::kLanguageName));
        case kConfigPowerMode: return Copied(TextOf(PowerMode() == 1 ? Text::kConfigCcMode : Text::kConfigCvMode));
        case kConfigProtectVoltage: FormatMilli3(value.data(), value.size(), g_ProtectVoltage, "V"); break;
        case kConfigBrightness:
            std::snprintf(value.data(), value.size(), "%3d%%", static_cast<int>(g_LcdBrightness));
            break;
        case kConfigScreenOff:
            return g_ScreenOffMinutes == 0 ? Copied(TextOf(Text::kConfigKeepOn)) : ScreenOffText(g_ScreenOffMinutes);
        case kConfigBuzzer: return Copied(TextOf(IsOn(g_BeepOn) ? Text::kConfigBuzzerOn : Text::kConfigBuzzerOff));
        case kConfigPrompt:
            return Copied(TextOf(IsOn(g_MessagePrompt) ? Text::kConfigPromptOn : Text::kConfigPromptOff));
        default: break;
    }
    return value;
}

const char* ConfigLabelOf(std::int32_t item) {
    return TextOf(static_cast<Text>(static_cast<std::int32_t>(Text::kConfigItem1) + BoundedConfigItem(item)));
}

}  // namespace supply6240
