/*
 * Turns a text id, or a menu tile, and the current language into an entry of g_OsselTexts. The
 * language is read at each call, so a change shows at the next drawing.
 */
#include "screens/ossel/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "lcd/screen_control.h"

namespace ossel {

static_assert(std::size(g_OsselTexts) == kTextEntryCount, "texts.txt holds one line for every entry");

namespace {

std::size_t Language() {
    const std::size_t language = g_Language;
    return language < kLanguageCount ? language : 0;
}

}  // namespace

const char* TextOf(Text text) { return TextAfter(text, 0); }

const char* TextAfter(Text first, std::size_t k) {
    // The languages alternate: kMainMenu is text 9, so its entries are 18 and 19.
    return g_OsselTexts[(static_cast<std::size_t>(first) + k) * kLanguageCount + Language()];
}

// Here a whole language forms a block: tile 3 in language 1 is 13 entries after the start.
const char* MenuName(std::size_t tile) { return g_OsselTexts[kMenuNamesStart + kMenuTileCount * Language() + tile]; }

const char* MenuDescription(std::size_t tile) {
    return g_OsselTexts[kMenuDescriptionsStart + kMenuTileCount * Language() + tile];
}

}  // namespace ossel
