#include "app/mirror_ui_language.h"

#include <cstring>

platform::SharedValue<std::uint16_t> g_MirrorUiLang{kMirrorUiEnglish};

std::uint16_t MirrorUiLanguageOf(const char* localeName) {
    const bool chinese = localeName != nullptr && std::strncmp(localeName, "zh", 2) == 0;
    return chinese ? kMirrorUiChinese : kMirrorUiEnglish;
}
