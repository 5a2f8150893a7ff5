#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A two-byte GBK character and the Unicode character it came from.
struct GbkCharacter {
    std::uint8_t lead = 0;
    std::uint8_t trail = 0;
    char32_t unicode = 0;
};

// A text file converted to GBK: one string a line, and every two-byte character in it.
struct GbkText {
    std::vector<std::string> lines;
    std::vector<GbkCharacter> characters;
};

// Converts UTF-8 text, one text a line, to GBK with iconv; the two characters \n within a line
// become a line feed. Throws LcdgenError naming the source and line of a byte sequence that
// is not UTF-8, a character that GBK cannot encode, or one whose lead byte the renderers do
// not read (they take 0xA1..0xF7).
GbkText ConvertTextToGbk(const std::string& utf8, const std::string& sourceName);
