#include "screens/bqn5214/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "lcd/screen_control.h"

namespace bqn5214 {

static_assert(std::size(g_BQN5214Texts) == kTextEntryCount, "texts.txt holds one line for every entry");

std::size_t Language() {
    const std::size_t language = g_Language;
    return language < kLanguageCount ? language : 0;
}

const char* TextIn(Text text, std::size_t language) {
    return g_BQN5214Texts[static_cast<std::size_t>(text) * kLanguageCount + language];
}

const char* TextOf(Text text) { return TextIn(text, Language()); }

const char* MenuName(std::size_t tile) { return g_BQN5214Texts[kMenuNamesStart + kMenuNameBlock * Language() + tile]; }

const char* MenuDescription(std::size_t tile) {
    return g_BQN5214Texts[kMenuDescriptionsStart + kMenuTileCount * Language() + tile];
}

}  // namespace bqn5214
