#include "screens/common/text_use.h"

#include "gfx/text_state.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"

void UseText(std::uint8_t asciiFont, std::uint8_t gbkSize, std::uint32_t fore, std::uint32_t back) {
    g_AsciiFont = asciiFont;
    g_GbkFontSize = gbkSize;
    g_ForeColor = fore;
    g_BackColor = back;
}

std::size_t TextLanguage(const TextTable& table) {
    const std::size_t language = g_Language;
    return language < table.languageCount ? language : 0;
}

namespace {

// An entry past the table is a program's fault; it shows as no text rather than a wild read.
const char* EntryOrEmpty(const TextTable& table, std::size_t entry) {
    return entry < table.entries.size() ? table.entries[entry] : "";
}

}  // namespace

const char* TableText(const TextTable& table, std::size_t text) {
    return EntryOrEmpty(table, text * table.languageCount + TextLanguage(table));
}

const char* TableBlockText(const TextTable& table, std::size_t blockStart, std::size_t runLength, std::size_t index) {
    return EntryOrEmpty(table, blockStart + runLength * TextLanguage(table) + index);
}
