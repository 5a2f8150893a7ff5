/*
 * Looks up captions by channel and language through TableText, and handle names directly, as these
 * have one entry for both languages.
 */
#include "screens/fenn48/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace fenn48 {

namespace {

constexpr std::size_t kChannelCount = 4;
// 4 channels x 2 languages fill entries 0 to 7, so the handle names are entries 8 to 10.
constexpr std::size_t kHandleNamesStart = kChannelCount * kLanguageCount;

static_assert(std::size(g_Fenn48Texts) == kHandleNamesStart + 3, "texts.txt holds one line for every entry");

constexpr TextTable kTable{g_Fenn48Texts, kLanguageCount};

}  // namespace

const char* ChannelCaption(int channel) { return TableText(kTable, static_cast<std::size_t>(channel)); }

const char* HandleNameText(HandleName name) { return g_Fenn48Texts[kHandleNamesStart + static_cast<std::size_t>(name)]; }

}  // namespace fenn48
