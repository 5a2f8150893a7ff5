#pragma once

#include <cstddef>
#include <cstdint>

// The hot-air 617 program's texts (generated into g_HotAir617Texts from texts.txt): text k
// in English at entry 2k and in Chinese at 2k + 1.
namespace hotair617 {

constexpr std::size_t kLanguageCount = 2;

enum class Text : std::uint8_t {
    kSetupTitle,
    kSetupRow0,  // the row names 0..6 in order
    kSetupRow1,
    kSetupRow2,
    kSetupRow3,
    kSetupRow4,
    kSetupRow5,
    kSetupRow6,
    kSleep10,  // the sleep choices 0..3 in order
    kSleep20,
    kSleep30,
    kNonSleep,
    kBeepMute,
    kBeepOn,
    kHoseKeyVibration,
    kHoseNonVibration,
    kGuiStandard,  // the screens 0..2 in order
    kGuiSimple,
    kGuiCurve,
    kKeyQuit,  // the soft keys F1..F4 in order
    kKeyItem,
    kKeyDec,
    kKeyInc,
    kLanguageNames,  // each language's own name: English, then Chinese
    kCoolDownTitle,
    kCoolDownWarning,
    kCoolDownCurrent,
    kCoolDownTarget,
    kMainSetTemp,  // the main screens' labels
    kMainExtTemp,
    kMainConfig,
    kMainTitle,
    kSimpleSetTemp,
    kSimpleSetFan,
    kCurveSetAir,
    kCount
};

// GBK text in the current language.
const char* TextOf(Text text);

// Text `text` offset by `index` entries of the enumeration (the rows, choices, keys).
const char* TextOf(Text first, std::size_t index);

// The name of `language` in its own language.
const char* LanguageName(std::size_t language);

}  // namespace hotair617
