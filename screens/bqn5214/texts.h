#pragma once

#include <cstddef>
#include <cstdint>

// The BQN5214D program's texts (generated into g_BQN5214Texts from texts.txt): text k of the
// two languages at entry 2k + language, then the menu names in blocks of ten a language and
// the menu descriptions in blocks of seven a language.
namespace bqn5214 {

constexpr std::size_t kLanguageCount = 2;  // English, Chinese

enum class Text : std::uint8_t {
    kDescriptionMark,  // the "◆" on either side of a description or help line
    kNeedleUserSet,
    kNeedleQc30,
    kNeedlePd30,
    kNeedleMainOut,
    kNeedleMessage,
    kDigitsTitle,
    kDigitsWorkMode,
    kDigitsSwitch,
    kDigitsUsbCable,
    kDigitsQc30,
    kDigitsPd30,
    kDigitsVoltTop,  // the set-value labels: two rows beside each set value
    kDigitsVoltBottom,
    kDigitsCurrTop,
    kDigitsCurrBottom,
    kWattMeterMainReset,
    kWattMeterQcReset,
    kWattMeterPdReset,
    kWattMeterTitle,
    kChargerPlay,
    kChargerPause,
    kConfigTitle,
    kConfigItem1,  // items 1..7 in order
    kConfigItem2,
    kConfigItem3,
    kConfigItem4,
    kConfigItem5,
    kConfigItem6,
    kConfigItem7,
    kConfigHelp1,  // the help lines of items 1..6
    kConfigHelp2,
    kConfigHelp3,
    kConfigHelp4,
    kConfigHelp5,
    kConfigHelp6,
    kConfigCvMode,
    kConfigCcMode,
    kConfigLastItem,
    kConfigNextItem,
    kConfigUp,
    kConfigDown,
    kLanguageName,  // each language's own name
    kConfigStayOn,
    kConfigMinutesFormat,  // a printf format of the minutes
    kConfigBeepMute,
    kConfigBeepOn,
    kConfigVersion,
    kCount
};

constexpr std::size_t kMenuTileCount = 7;
constexpr std::size_t kMenuNameBlock = 10;
constexpr std::size_t kMenuNamesStart = static_cast<std::size_t>(Text::kCount) * kLanguageCount;
constexpr std::size_t kMenuDescriptionsStart = kMenuNamesStart + kMenuNameBlock * kLanguageCount;
constexpr std::size_t kTextEntryCount = kMenuDescriptionsStart + kMenuTileCount * kLanguageCount;

// g_Language, with a language the table does not hold taken as English.
std::size_t Language();

// GBK texts in the current language, or in the one given.
const char* TextOf(Text text);
const char* TextIn(Text text, std::size_t language);
const char* MenuName(std::size_t tile);
const char* MenuDescription(std::size_t tile);

}  // namespace bqn5214
