/*
 * Keeps the window's language and chooses its status notices by it.
 */
#include "app/mirror_ui_language.h"

#include <cstring>

platform::SharedValue<std::uint16_t> g_MirrorUiLang{kMirrorUiEnglish};

namespace {

std::string InLanguage(std::uint16_t uiLanguage, const char* english, const char* chinese) {
    // Any value other than kMirrorUiChinese gives the English text, so an unknown language still
    // shows a notice.
    return uiLanguage == kMirrorUiChinese ? chinese : english;
}

}  // namespace

std::uint16_t MirrorUiLanguageOf(const char* localeName) {
    // Only the first two characters count, so "zh_CN" and "zh_TW" both match; a null or shorter
    // name gives English.
    const bool chinese = localeName != nullptr && std::strncmp(localeName, "zh", 2) == 0;
    return chinese ? kMirrorUiChinese : kMirrorUiEnglish;
}

std::string BoxHeldElsewhereText(std::uint16_t uiLanguage) {
    return InLanguage(uiLanguage, "The box is in use by another program: close it, then plug the box in again.",
                      "设备正被另一程序使用：关闭它后重新插入设备。");
}

std::string BoxNotAnsweringText(std::uint16_t uiLanguage) {
    return InLanguage(uiLanguage, "The box does not answer: unplug it, plug it in again, then press Update.",
                      "设备没有响应：请拔下设备，重新插入，然后按“Update”。");
}
