/*
 * Turns a text's number plus an offset within its run into a lookup in the generated two-language
 * table, whose size is checked against the enum when compiling.
 */
#include "screens/station826/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace station826 {

namespace {

constexpr std::size_t kLanguageCount = 2;

static_assert(std::size(g_Station826Texts) == static_cast<std::size_t>(Text::kCount) * kLanguageCount,
              "texts.txt holds one line for every entry");

constexpr TextTable kTable{g_Station826Texts, kLanguageCount};

}  // namespace

const char* TextOf(Text text, std::size_t offset) { return TableText(kTable, static_cast<std::size_t>(text) + offset); }

}  // namespace station826
