#pragma once

#include <cstdint>

#include "screens/common/config_rules.h"

// The seven settings of the 6240 Config screen: how each is brought into range, stepped and
// shown. Settings come from the instrument, so each is bounded before it selects a text.
namespace supply6240 {

using ::ConfigValueText;

enum ConfigItem : std::int32_t {
    kConfigLanguage,
    kConfigPowerMode,
    kConfigProtectVoltage,
    kConfigBrightness,
    kConfigScreenOff,
    kConfigBuzzer,
    kConfigPrompt,
    kConfigItemCount
};

// An item outside 0..6 is taken as item 0.
std::int32_t BoundedConfigItem(std::int32_t item);

// Writes back the item's setting when it lies outside the range it is shown in.
void NormaliseConfigSetting(std::int32_t item);

// One option up or down, with the beeps the item sounds of its own (a limit of the
// brightness, the buzzer being switched on); the caller sounds the key's beep.
void ChangeConfigSetting(std::int32_t item, bool up);

// The item's value in the current language (GBK), as the setting stands after
// NormaliseConfigSetting.
ConfigValueText ConfigValueOf(std::int32_t item);

// The item's label ("1.Operating language" ...).
const char* ConfigLabelOf(std::int32_t item);

}  // namespace supply6240
