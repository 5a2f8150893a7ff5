/*
 * Steps the Config settings, brings them into range and turns them into text, working on shared
 * globals and keyed by the item number. The layout normalises an item before asking for its value,
 * so the formatting here takes the stored value as it stands. Labels and help lines are found by
 * adding the item number to the first entry of a run in Text.
 */
#include "screens/bqn5214/config_items.h"

#include <cstdio>

#include "lcd/beep.h"
#include "lcd/number_formatters.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/screen_pass.h"

namespace bqn5214 {

namespace {

constexpr ProtectVoltageRule kProtectRule{.step = 50, .highest = 7500};
constexpr std::uint32_t kBeepOnMs = 300;

// 0 CV, 1 CC; another value shows as CV.
std::uint8_t PowerMode() { return g_PowerMode == 1 ? 1 : 0; }

// Relies on the entries of a run standing in item order in Text; an entry put in the middle of a
// run would shift the text of every later item.
Text Offset(Text first, std::int32_t item) {
    return static_cast<Text>(static_cast<std::int32_t>(first) + item);
}

}  // namespace

std::int32_t BoundedConfigItem(std::int32_t item) {
    return item >= 0 && item < kConfigSelectableCount ? item : 0;
}

// Power mode and beep need no write-back, because their readers map every stored value to one of
// two choices.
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
        case kConfigLanguage: g_Language = static_cast<std::uint8_t>(Language() == 0 ? 1 : 0); break;
        // Going through PowerMode() also clears a stray value: a stored 7 reads as 0 and is
        // written back as 1.
        case kConfigPowerMode: g_PowerMode = static_cast<std::uint8_t>(1 - PowerMode()); break;
        case kConfigProtectVoltage: StepProtectVoltage(kProtectRule, up); break;
        case kConfigBrightness:
            if (!StepBrightness(up)) KeyBeep();
            break;
        case kConfigScreenOff: StepScreenOff(up); break;
        case kConfigBeep:
            g_BeepOn = g_BeepOn != 0 ? 0 : 1;
            if (g_BeepOn != 0) BeepMs(kBeepOnMs);
            break;
        default: break;
    }
}

ConfigValueText ConfigValueOf(std::int32_t item) {
    // Starts zeroed, so the language row and an unknown item, which fill nothing in, give back an
    // empty string.
    ConfigValueText value{};
    switch (item) {
        case kConfigPowerMode:
            return CopiedValueText(TextOf(PowerMode() == 1 ? Text::kConfigCcMode : Text::kConfigCvMode));
        case kConfigProtectVoltage: FormatMilli3(value.data(), value.size(), g_ProtectVoltage, "V"); break;
        case kConfigBrightness:
            std::snprintf(value.data(), value.size(), "%3d%%", static_cast<int>(g_LcdBrightness));
            break;
        case kConfigScreenOff:
            return g_ScreenOffMinutes == 0 ? CopiedValueText(TextOf(Text::kConfigStayOn))
                                           : ExpandCountFormat(TextOf(Text::kConfigMinutesFormat), g_ScreenOffMinutes);
        case kConfigBeep: return CopiedValueText(TextOf(g_BeepOn != 0 ? Text::kConfigBeepOn : Text::kConfigBeepMute));
        case kConfigVersion: return CopiedValueText(TextOf(Text::kConfigVersion));
        default: break;
    }
    return value;
}

const char* ConfigLabelOf(std::int32_t item) {
    // Bounded by the row count and not by the selectable count, so that the version row, item 6,
    // keeps its own label. The help lines below stop at item 5.
    return TextOf(Offset(Text::kConfigItem1, item >= 0 && item < kConfigRowCount ? item : 0));
}

const char* ConfigHelpOf(std::int32_t item) { return TextOf(Offset(Text::kConfigHelp1, BoundedConfigItem(item))); }

}  // namespace bqn5214
