#pragma once

#include <cstddef>
#include <cstdint>

// The Brann program's texts (generated into g_BrannTexts from texts.txt): text k in English
// at entry 2k and in Chinese at 2k + 1, then the menu names and the menu descriptions, each
// in blocks of ten a language.
namespace brann {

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
    kMainChannel,
    kCableChannel,
    kQcChannel,
    kPdChannel,
    kSubFunction,
    kMainSwitch,
    kCableSwitch,
    kReturn,
    kMeterChannel,
    kScale,
    kItems,
    kMainPower,
    kScaleKey,
    kSwitchWide,
    kItemsKey,
    kShorterTitle,
    kVoltageKey,
    kCurrentKey,
    kDurationKey,
    kChannelKey,
    kSwitch,
    kPause,
    kPlay,
    kWelderTitle,
    kFirstPulse,
    kPeriod,
    kSecondPulse,
    kChargingNow,
    kWaitPlease,
    kConfigTitle,
    kExit,
    kItem,
    kLabel0,
    kLabel1,
    kLabel2,
    kLabel3,
    kLabel4,
    kLabel5,
    kLabel6,
    kLabel7,
    kLabel8,
    kLabel9,
    kHelp0,
    kHelp1,
    kHelp2,
    kHelp3,
    kHelp4,
    kHelp5,
    kHelp6,
    kHelp7,
    kOtherLanguage,
    kConstVoltage,
    kConstCurrent,
    kUnprotected,
    kSeconds,
    kNeverOff,
    kMinutes,
    kGuiStandard,
    kGuiSimple,
    kGuiAnalog,
    kCount
};

constexpr std::size_t kMenuTileCount = 10;
constexpr std::size_t kMenuNamesStart = static_cast<std::size_t>(Text::kCount) * kLanguageCount;
constexpr std::size_t kMenuDescriptionsStart = kMenuNamesStart + kMenuTileCount * kLanguageCount;
constexpr std::size_t kTextEntryCount = kMenuDescriptionsStart + kMenuTileCount * kLanguageCount;

// GBK texts in the current language (a language the table does not hold is English).
const char* TextOf(Text text);
// Text `first` + k, for runs of texts in table order (scale names, needle channels).
const char* TextAfter(Text first, std::size_t k);
const char* MenuName(std::size_t tile);
const char* MenuDescription(std::size_t tile);

}  // namespace brann
