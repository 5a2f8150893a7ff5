#pragma once

#include <cstddef>
#include <cstdint>

// The Ossel program's texts (generated into g_OsselTexts from texts.txt): text k in English
// at entry 2k and in Chinese at 2k + 1, then the menu names and the menu descriptions, each
// in blocks of ten a language.
namespace ossel {

constexpr std::size_t kLanguageCount = 2;

enum class Text : std::uint8_t {
    kScale0,
    kScale1,
    kScale2,
    kScale3,
    kScale4,
    kScale5,
    kScale6,
    kScale7,
    kDescriptionMark,
    kMainMenu,
    kComplexScaleSet,
    kComplexOutput,
    kOneKeyOn,
    kSubMenu,
    kComplexPause,
    kComplexPlay,
    kDigitsTitle,
    kOutputSwitch,
    kWattMeterTitle,
    kMainReset,
    kQcReset,
    kPdReset,
    kShorterTitle,
    kReturn,
    kShorterSwitch,
    kPeriodUp,
    kPeriodDown,
    kWelderTitle,
    kWelderReturn,
    kFirstPulse,
    kInterval,
    kSecondPulse,
    kChargingNow,
    kWaitPlease,
    kTraceReturn,
    kWaveSwitch,
    kWaveScale,
    kPlay,
    kPause,
    kBatteryReset,
    kDesignCap,
    kFullCap,
    kRemainCap,
    kCycleCount,
    kCoreChip,
    kHealth,
    kBatteryTemperature,
    kBatteryVoltage,
    kBatteryCurrent,
    kMakerSerial,
    kBatterySerial,
    kConfigTitle,
    kConfigItem1,
    kConfigItem2,
    kConfigItem3,
    kConfigItem4,
    kConfigItem5,
    kConfigItem6,
    kConfigItem7,
    kConfigHelp1,
    kConfigHelp2,
    kConfigHelp3,
    kConfigHelp4,
    kConfigHelp5,
    kConfigHelp6,
    kChineseName,
    kEnglishName,
    kCvMode,
    kCcMode,
    kStayOn,
    kMinutesUnit,
    kBeepMute,
    kBeepOn,
    kBoxVersion,
    kLastItem,
    kNextItem,
    kValueUp,
    kValueDown,
    kCount
};

constexpr std::size_t kMenuTileCount = 10;
constexpr std::size_t kMenuNamesStart = static_cast<std::size_t>(Text::kCount) * kLanguageCount;
constexpr std::size_t kMenuDescriptionsStart = kMenuNamesStart + kMenuTileCount * kLanguageCount;
constexpr std::size_t kTextEntryCount = kMenuDescriptionsStart + kMenuTileCount * kLanguageCount;

// GBK texts in the current language (a language the table does not hold is English).
const char* TextOf(Text text);
// Text `first` + k, for runs of texts in table order (scale names, Config items).
const char* TextAfter(Text first, std::size_t k);
const char* MenuName(std::size_t tile);
const char* MenuDescription(std::size_t tile);

}  // namespace ossel
