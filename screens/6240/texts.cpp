/*
 * Looks up texts in the generated table, by text id or by menu tile, in the current language.
 */
#include "screens/6240/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace supply6240 {

// The 50 ids fill entries 0 to 199, the menu names start at 200 and the descriptions at 240, which
// makes 264 entries.
static_assert(std::size(g_Supply6240Texts) == kTextEntryCount, "texts.txt holds one line for every entry");

namespace {

constexpr TextTable kTable{g_Supply6240Texts, kLanguageCount};

}  // namespace

std::size_t Language() { return TextLanguage(kTable); }

const char* TextOf(Text text) { return TableText(kTable, static_cast<std::size_t>(text)); }

// Name blocks are ten entries long, although the menu has six tiles.
const char* MenuName(std::size_t tile) { return TableBlockText(kTable, kMenuNamesStart, kMenuNameBlock, tile); }

const char* MenuDescription(std::size_t tile) {
    return TableBlockText(kTable, kMenuDescriptionsStart, kMenuTileCount, tile);
}

}  // namespace supply6240
