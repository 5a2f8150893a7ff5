#pragma once

#include <cstddef>
#include <cstdint>

// The KalderCable program's texts (generated into g_KalderCableTexts from texts.txt): text k
// in English at entry 2k and in Chinese at 2k + 1.
namespace kaldercable {

constexpr std::size_t kLanguageCount = 2;

enum class Text : std::uint8_t {
    kTitle,
    kSetupTitle,
    kKeyQuit,  // the soft keys F1..F3 in order
    kKeyItem,
    kKeyModi,
    kSetupRow0,  // the row names 0..9 in order
    kSetupRow1,
    kSetupRow2,
    kSetupRow3,
    kSetupRow4,
    kSetupRow5,
    kSetupRow6,
    kSetupRow7,
    kSetupRow8,
    kSetupRow9,
    kGuiStandard,  // the screens 0..2 in order
    kGuiSimple,
    kGuiAnalog,
    kLanguageNames,  // each language's own name: English, then Chinese
    kPowerOff,       // messages the cable shows; no screen here does
    kTooHighInput,
    kCount
};

// GBK text in the current language.
const char* TextOf(Text text);

// Text `first` offset by `index` entries of the enumeration (the rows, choices, keys).
const char* TextOf(Text first, std::size_t index);

// The name of `language` in its own language.
const char* LanguageName(std::size_t language);

}  // namespace kaldercable
