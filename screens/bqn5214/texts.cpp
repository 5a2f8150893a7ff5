/*
 * Finds texts in one flat array whose blocks follow the start indices in the header. TextOf and
 * the menu functions go through the shared table helpers, while TextIn indexes the array directly.
 */
#include "screens/bqn5214/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "screens/common/text_use.h"

namespace bqn5214 {

namespace {

static_assert(std::size(g_BQN5214Texts) == kTextEntryCount, "texts.txt holds one line for every entry");

constexpr TextTable kTable{.entries = g_BQN5214Texts, .languageCount = kLanguageCount};

}  // namespace

std::size_t Language() { return TextLanguage(kTable); }

const char* TextIn(Text text, std::size_t language) {
    // Text 3 in language 1 is entry 3 * 2 + 1 = 7. A language of 2 or more would land outside the
    // text's own pair.
    return g_BQN5214Texts[static_cast<std::size_t>(text) * kLanguageCount + language];
}

const char* TextOf(Text text) { return TableText(kTable, static_cast<std::size_t>(text)); }

const char* MenuName(std::size_t tile) { return TableBlockText(kTable, kMenuNamesStart, kMenuNameBlock, tile); }

const char* MenuDescription(std::size_t tile) {
    return TableBlockText(kTable, kMenuDescriptionsStart, kMenuTileCount, tile);
}

}  // namespace bqn5214
