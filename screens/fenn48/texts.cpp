#include "screens/fenn48/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "lcd/screen_control.h"

namespace fenn48 {

namespace {

constexpr std::size_t kChannelCount = 4;
constexpr std::size_t kHandleNamesStart = kChannelCount * kLanguageCount;

static_assert(std::size(g_Fenn48Texts) == kHandleNamesStart + 3, "texts.txt holds one line for every entry");

}  // namespace

const char* ChannelCaption(int channel) {
    const std::size_t language = g_Language;
    return g_Fenn48Texts[kLanguageCount * static_cast<std::size_t>(channel) + (language < kLanguageCount ? language : 0)];
}

const char* HandleNameText(HandleName name) { return g_Fenn48Texts[kHandleNamesStart + static_cast<std::size_t>(name)]; }

}  // namespace fenn48
