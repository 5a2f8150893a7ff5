#pragma once

#include <cstdint>
#include <string>

#include "platform/shared_value.h"

// Language of the mirror window's own texts (its context menu and status notices): 4 Chinese,
// 9 English.
constexpr std::uint16_t kMirrorUiChinese = 4;
constexpr std::uint16_t kMirrorUiEnglish = 9;
extern platform::SharedValue<std::uint16_t> g_MirrorUiLang;

// Chinese for a zh locale (as QLocale names it, e.g. "zh_CN"), else English.
std::uint16_t MirrorUiLanguageOf(const char* localeName);

// What the mirror's status says while another program holds the box, by window language.
std::string BoxHeldElsewhereText(std::uint16_t uiLanguage);
// What it says while the box is plugged in but does not answer (one left taking every packet
// for image data by an update that never ended): only a restart brings it back.
std::string BoxNotAnsweringText(std::uint16_t uiLanguage);
