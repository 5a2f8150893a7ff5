#pragma once

#include <cstdint>

#include "screens/common/config_rules.h"

// The six settings of the BQN5214D Config screen and its version line: how each is brought
// into range, stepped and shown.
namespace bqn5214 {

enum ConfigItem : std::int32_t {
    kConfigLanguage,
    kConfigPowerMode,
    kConfigProtectVoltage,
    kConfigBrightness,
    kConfigScreenOff,
    kConfigBeep,
    kConfigVersion,  // shown, never selected
    kConfigSelectableCount = kConfigVersion,
    kConfigRowCount
};

// An item outside 0..5 is taken as item 0.
std::int32_t BoundedConfigItem(std::int32_t item);

// Writes back the item's setting when it lies outside the range it is shown in.
void NormaliseConfigSetting(std::int32_t item);

// One option up or down, with the beeps the item sounds of its own (a limit of the
// brightness, the beep being switched on); the caller sounds the key's beep.
void ChangeConfigSetting(std::int32_t item, bool up);

// The item's value in the current language (GBK), as the setting stands after
// NormaliseConfigSetting; the language row shows both names instead.
ConfigValueText ConfigValueOf(std::int32_t item);

const char* ConfigLabelOf(std::int32_t item);
const char* ConfigHelpOf(std::int32_t item);

}  // namespace bqn5214
