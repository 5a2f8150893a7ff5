#include "screens/6240/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "lcd/screen_control.h"

namespace supply6240 {

static_assert(std::size(g_Supply6240Texts) == kTextEntryCount, "texts.txt holds one line for every entry");

std::size_t Language() {
    const std::size_t language = g_Language;
    return language < kLanguageCount ? language : 0;
}

const char* TextOf(Text text) { return g_Supply6240Texts[static_cast<std::size_t>(text) * kLanguageCount + Language()]; }

const char* MenuName(std::size_t tile) { return g_Supply6240Texts[kMenuNamesStart + kMenuNameBlock * Language() + tile]; }

const char* MenuDescription(std::size_t tile) {
    return g_Supply6240Texts[kMenuDescriptionsStart + kMenuTileCount * Language() + tile];
}

}  // namespace supply6240
