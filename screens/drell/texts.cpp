/*
 * Looks a text up in one flat table by its number and the current language.
 */
#include "screens/drell/texts.h"

#include <iterator>

#include "gfx/generated_assets.h"
#include "lcd/screen_control.h"

namespace drell {

static_assert(std::size(g_DrellTexts) == kTextEntryCount, "texts.txt holds one line for every entry");

std::size_t Language() { return g_Language == 0 ? 0 : 1; }

// Text 3 in Chinese is entry 3 * 2 + 1 = 7.
const char* TextOf(Text text) { return g_DrellTexts[static_cast<std::size_t>(text) * kLanguageCount + Language()]; }

}  // namespace drell
