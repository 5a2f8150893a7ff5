#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// Language of the mirror window's own texts (its context menu): 4 Chinese, 9 English.
constexpr std::uint16_t kMirrorUiChinese = 4;
constexpr std::uint16_t kMirrorUiEnglish = 9;
extern platform::SharedValue<std::uint16_t> g_MirrorUiLang;

// Chinese for a zh locale (as QLocale names it, e.g. "zh_CN"), else English.
std::uint16_t MirrorUiLanguageOf(const char* localeName);
