/*
 * Finds texts in one flat generated table where each text has its languages side by side; two
 * lookups go through TableText, while language names are indexed directly.
 */
#include "screens/kaldercable/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace kaldercable {

// Adding an enumerator without its line in the table stops the build.
static_assert(std::size(g_KalderCableTexts) == static_cast<std::size_t>(Text::kCount) * kLanguageCount,
              "texts.txt holds one line for every entry");

namespace {

constexpr TextTable kTable{g_KalderCableTexts, kLanguageCount};

}  // namespace

const char* TextOf(Text text) { return TableText(kTable, static_cast<std::size_t>(text)); }

const char* TextOf(Text first, std::size_t index) { return TableText(kTable, static_cast<std::size_t>(first) + index); }

const char* LanguageName(std::size_t language) {
    // Bypasses the current language: kLanguageNames is 18, so language 1 reads entry 18 * 2 + 1 =
    // 37. The check below covers only the table's end.
    const std::size_t entry = static_cast<std::size_t>(Text::kLanguageNames) * kLanguageCount + language;
    return entry < std::size(g_KalderCableTexts) ? g_KalderCableTexts[entry] : "";
}

}  // namespace kaldercable
