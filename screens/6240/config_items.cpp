/*
 * Applies the rules of the seven settings, selecting by item number which shared setting to bring
 * into range, step or turn into text. Stepping writes straight to the shared setting, and the
 * value text is built from it afterwards, so a caller changes, normalises and then formats. On/off
 * flags count any nonzero value as on, and an unknown item changes nothing and yields an empty
 * value.
 */
#include "screens/6240/config_items.h"

#include <cstdio>

#include "lcd/beep.h"
#include "lcd/number_formatters.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/texts.h"
#include "screens/common/screen_pass.h"

namespace supply6240 {

namespace {

// In thousandths of the volts shown, so a step is 0.1 V and the top is 8.4 V.
constexpr ProtectVoltageRule kProtectRule{.step = 100, .highest = 8400};
constexpr std::uint32_t kBuzzerOnBeepMs = 300;

// 0 CV, 1 CC; another value shows as CV.
std::uint8_t PowerMode() { return g_PowerMode == 1 ? 1 : 0; }

bool IsOn(std::uint8_t flag) { return flag != 0; }

}  // namespace

// Both -1 and 7 give 0, so the result can index the list.
std::int32_t BoundedConfigItem(std::int32_t item) { return item >= 0 && item < kConfigItemCount ? item : 0; }

void NormaliseConfigSetting(std::int32_t item) {
    switch (item) {
        case kConfigProtectVoltage: NormaliseProtectVoltage(kProtectRule, 1); break;
        case kConfigBrightness: NormaliseBrightness(); break;
        case kConfigScreenOff: NormaliseScreenOff(); break;
        default: break;
    }
}

void ChangeConfigSetting(std::int32_t item, bool up) {
    switch (item) {
        // Direction is ignored here: either key goes to the next language, and the last is
        // followed by the first.
        case kConfigLanguage: g_Language = static_cast<std::uint8_t>((Language() + 1) % kLanguageCount); break;
        // Works on the bounded mode, so a stored 5 counts as 0 and becomes 1; 1 - 5 would not give
        // a valid mode.
        case kConfigPowerMode: g_PowerMode = static_cast<std::uint8_t>(1 - PowerMode()); break;
        case kConfigProtectVoltage: StepProtectVoltage(kProtectRule, up); break;
        case kConfigBrightness:
            if (!StepBrightness(up)) KeyBeep();
            break;
        case kConfigScreenOff: StepScreenOff(up); break;
        case kConfigBuzzer:
            g_BeepOn = IsOn(g_BeepOn) ? 0 : 1;
            // Sounds only when the new state is on; switching off adds no beep of its own.
            if (IsOn(g_BeepOn)) BeepMs(kBuzzerOnBeepMs);
            break;
        case kConfigPrompt: g_MessagePrompt = IsOn(g_MessagePrompt) ? 0 : 1; break;
        default: break;
    }
}

ConfigValueText ConfigValueOf(std::int32_t item) {
    ConfigValueText value{};
    switch (item) {
        case kConfigLanguage: return CopiedValueText(TextOf(Text::kLanguageName));
        case kConfigPowerMode: return CopiedValueText(TextOf(PowerMode() == 1 ? Text::kConfigCcMode : Text::kConfigCvMode));
        case kConfigProtectVoltage: FormatMilli3(value.data(), value.size(), g_ProtectVoltage, "V"); break;
        case kConfigBrightness:
            // Padded to three digits, so 50 gives a leading space and "50%" and the text keeps its
            // length up to 100.
            std::snprintf(value.data(), value.size(), "%3d%%", static_cast<int>(g_LcdBrightness));
            break;
        case kConfigScreenOff:
            // Zero minutes means the screen stays on, so it gets its own text instead of a count.
            return g_ScreenOffMinutes == 0 ? CopiedValueText(TextOf(Text::kConfigKeepOn)) : ExpandCountFormat(TextOf(Text::kConfigScreenOffFormat), g_ScreenOffMinutes);
        case kConfigBuzzer: return CopiedValueText(TextOf(IsOn(g_BeepOn) ? Text::kConfigBuzzerOn : Text::kConfigBuzzerOff));
        case kConfigPrompt:
            return CopiedValueText(TextOf(IsOn(g_MessagePrompt) ? Text::kConfigPromptOn : Text::kConfigPromptOff));
        default: break;
    }
    return value;
}

const char* ConfigLabelOf(std::int32_t item) {
    // Relies on the label texts standing one after another from kConfigItem1 in the order of
    // ConfigItem; a new item needs its label at the same place in both.
    return TextOf(static_cast<Text>(static_cast<std::int32_t>(Text::kConfigItem1) + BoundedConfigItem(item)));
}

}  // namespace supply6240
