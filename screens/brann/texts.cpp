/*
 * Finds the program's texts in one generated table through the shared table helpers, single texts
 * by their enum value and menu texts by block and tile.
 */
#include "screens/brann/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace brann {

// A missing or extra line would shift the entries after it, so a wrong count stops the build.
static_assert(std::size(g_BrannTexts) == kTextEntryCount, "texts.txt holds one line for every entry");

namespace {

const TextTable kTable{g_BrannTexts, kLanguageCount};

}  // namespace

const char* TextOf(Text text) { return TextAfter(text, 0); }

const char* TextAfter(Text first, std::size_t k) { return TableText(kTable, static_cast<std::size_t>(first) + k); }

const char* MenuName(std::size_t tile) { return TableBlockText(kTable, kMenuNamesStart, kMenuTileCount, tile); }

const char* MenuDescription(std::size_t tile) {
    return TableBlockText(kTable, kMenuDescriptionsStart, kMenuTileCount, tile);
}

}  // namespace brann
