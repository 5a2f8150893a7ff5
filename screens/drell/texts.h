#pragma once

#include <cstddef>
#include <cstdint>

// The Drell program's texts (generated into g_DrellTexts from texts.txt): text k in English
// and Chinese at entries 2k and 2k + 1.
namespace drell {

enum class Text : std::uint8_t {
    kMenuSwitch,  // soft-key slot 0 of the editing screens
    kMainMenu,
    kScale,
    kPlayStop,
    kCurrentScale,
    kVoltageScale,
    kWavePlayStop,
    kQcReset,
    kPdAReset,
    kPdBReset,
    kTesterResistance,  // the tester-mode slot, modes 1..4 in order
    kTesterDiode,
    kTesterVoltage,
    kTesterContinuity,
    kDigitalTitle,
    kDigitalVoltageCaption,
    kDigitalCurrentCaption,
    kBeep,             // the MultiMeter's continuity key
    kCardVoltage,      // the MultiMeter's function cards, then its headers' titles and ranges
    kCardResistance,
    kCardContinuity,
    kCardDiode,
    kRangeTitleVoltage,
    kRangeTitleResistance,
    kRangeTitleContinuity,
    kRangeTitleDiode,
    kRangeVoltage,  // the same in both languages
    kRangeResistance,
    kRangeContinuity,
    kRangeDiode,
    kConfigTitle,
    kConfigSaveEsc,
    kConfigLastItem,
    kConfigNextItem,
    kConfigUpOption,
    kConfigDownOption,
    kConfigItem1,  // the ten item names in order
    kConfigItem2,
    kConfigItem3,
    kConfigItem4,
    kConfigItem5,
    kConfigItem6,
    kConfigItem7,
    kConfigItem8,
    kConfigItem9,
    kConfigItem10,
    kChineseName,  // the same in both languages
    kEnglishName,
    kOff,
    kOn,
    kCvMode,
    kCcMode,
    kScreenOffUnit,  // after the minutes
    kStayOn,
    kBeepMute,
    kBeepOn,
    kWattMeterTitle,
    kWattMeterMainRow,  // then the QC, PD-A and PD-B rows
    kWattMeterQcRow,
    kWattMeterPdARow,
    kWattMeterPdBRow,
    kWaveVoltageCaption,
    kWaveCurrentCaption,
    kSampling,  // a trace's status: running, then held
    kBrowsing,
    kMenuTitle,
    kMenuHintKnob,
    kMenuHintKey,
    kMenuMark,  // the same in both languages
    kMenuName0,  // the screens' names in screen order, then their descriptions
    kMenuName1,
    kMenuName2,
    kMenuName3,
    kMenuName4,
    kMenuName5,
    kMenuName6,
    kMenuName7,
    kMenuHelp0,
    kMenuHelp1,
    kMenuHelp2,
    kMenuHelp3,
    kMenuHelp4,
    kMenuHelp5,
    kMenuHelp6,
    kMenuHelp7,
    kNeedleWaveVoltageCaption,
    kNeedleWaveCurrentCaption,
    kChargeChannel,  // the QC/PD Test screen's port key
    kCount
};

constexpr std::size_t kLanguageCount = 2;  // English, Chinese
constexpr std::size_t kTextEntryCount = static_cast<std::size_t>(Text::kCount) * kLanguageCount;

// g_Language, any language but English taken as Chinese.
std::size_t Language();

// The GBK text in the current language.
const char* TextOf(Text text);

}  // namespace drell
