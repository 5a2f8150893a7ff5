#pragma once

#include <cstddef>
#include <cstdint>

// The 6240 program's texts (generated into g_Supply6240Texts from texts.txt): text k of the
// four languages at entry 4k + language, then the menu names in blocks of ten a language and
// the menu descriptions in blocks of six a language.
namespace supply6240 {

constexpr std::size_t kLanguageCount = 4;  // English, Chinese, Spanish, French

enum class Text : std::uint8_t {
    kMenuTitle,
    kDescriptionMark,  // the "◆" on either side of a menu description
    kMainMenu,         // memory box and Config F5
    kQc30Panel,
    kPd1Panel,
    kPd2Panel,
    kOutputPanel,
    kSettingPanel,
    kDigitsTitle,
    kDigitsPowerMode,
    kDigitsSwitch,
    kDigitsUsbCable,
    kWaveScale,
    kWavePlay,
    kWavePause,
    kWaveReturn,
    kWattMeterTitle,
    kWattMeterMainReset,
    kWattMeterQcReset,
    kWattMeterPd1Reset,
    kWattMeterPd2Reset,
    kWattMeterMainMenu,
    kChargerQc30Title,
    kChargerPd1Title,
    kChargerPd2Title,
    kChargerChannel,
    kChargerPlay,
    kChargerPause,
    kChargerReturn,
    kConfigTitle,
    kConfigItem1,  // items 1..7 in order
    kConfigItem2,
    kConfigItem3,
    kConfigItem4,
    kConfigItem5,
    kConfigItem6,
    kConfigItem7,
    kLanguageName,
    kConfigCvMode,
    kConfigCcMode,
    kConfigKeepOn,
    kConfigBuzzerOff,
    kConfigBuzzerOn,
    kConfigPromptOff,
    kConfigPromptOn,
    kConfigPrevItem,
    kConfigNextItem,
    kConfigPrevOption,
    kConfigNextOption,
    kConfigScreenOffFormat,  // a printf format of the minutes
    kCount
};

constexpr std::size_t kMenuTileCount = 6;
constexpr std::size_t kMenuNameBlock = 10;
constexpr std::size_t kMenuNamesStart = static_cast<std::size_t>(Text::kCount) * kLanguageCount;
constexpr std::size_t kMenuDescriptionsStart = kMenuNamesStart + kMenuNameBlock * kLanguageCount;
constexpr std::size_t kTextEntryCount = kMenuDescriptionsStart + kMenuTileCount * kLanguageCount;

// g_Language, with a language the table does not hold taken as English.
std::size_t Language();

// GBK texts in the current language.
const char* TextOf(Text text);
const char* MenuName(std::size_t tile);
const char* MenuDescription(std::size_t tile);

}  // namespace supply6240
