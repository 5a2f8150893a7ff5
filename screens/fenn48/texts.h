#pragma once

#include <cstddef>

// The four-channel station's texts (generated into g_Fenn48Texts from texts.txt): the
// channel captions at entry 2 x channel + language, then the handle names.
namespace fenn48 {

constexpr std::size_t kLanguageCount = 2;  // English, Chinese

enum class HandleName : std::size_t { kT210, kT115, kT245 };

// GBK caption of channel 0..3 (CH1, CH2, CHA, CHB) in the current language.
const char* ChannelCaption(int channel);
const char* HandleNameText(HandleName name);

}  // namespace fenn48
