#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The text settings a screen draws its next texts with, and a program's text table.

// Sets the ASCII font, the GBK size code and the colours (RGB565 in the low half for the 565
// family, a COLORREF for the Rgb family) for the next text.
void UseText(std::uint8_t asciiFont, std::uint8_t gbkSize, std::uint32_t fore, std::uint32_t back);

// A program's generated text table: text k of each of `languageCount` languages at entry
// k x languageCount + language, and after them blocks that hold one run of entries a
// language (menu names, descriptions).
struct TextTable {
    std::span<const char* const> entries;
    std::size_t languageCount;
};

// g_Language, with a language the table does not hold taken as English (0).
std::size_t TextLanguage(const TextTable& table);

// Text `text` in the current language; "" for an entry past the table.
const char* TableText(const TextTable& table, std::size_t text);

// Entry `index` of the current language's run in a block of runs `runLength` long that starts
// at entry `blockStart`; "" for an entry past the table.
const char* TableBlockText(const TextTable& table, std::size_t blockStart, std::size_t runLength, std::size_t index);
