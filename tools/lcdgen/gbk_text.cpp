/*
 * Converts text line by line to GBK and records the two-byte characters met on the way. Each
 * character is decoded first, which checks it and gives its length, then goes through iconv alone,
 * so an error can name that character and its line. The characters list keeps repeats in reading
 * order. A failure throws, so no partly converted text is returned.
 */
#include "tools/lcdgen/gbk_text.h"

#include <iconv.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "tools/lcdgen/character_name.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

constexpr std::uint8_t kFirstRenderedLead = 0xA1;
constexpr std::uint8_t kLastRenderedLead = 0xF7;

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Length of the UTF-8 sequence at s[i] and its character, or 0 when it is not well formed.
std::size_t DecodeUtf8(const std::string& s, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    // The lead byte's high bits give the length; a continuation byte in this place yields 0.
    std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return 0;
    // The mask keeps the lead byte's payload bits. For E4 B8 AD the length is 3 and the mask 0x0F,
    // so c goes 0x4, 0x138, 0x4E2D.
    char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static const char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

std::string HexByte(std::uint8_t value) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", value);
    return hex;
}

}  // namespace

GbkText ConvertTextToGbk(const std::string& utf8, const std::string& sourceName) {
    const std::unique_ptr<void, IconvCloser> cd(iconv_open("GBK", "UTF-8"));
    // iconv_open reports failure as -1, not null, so a null test would miss it.
    if (cd.get() == reinterpret_cast<void*>(-1)) throw LcdgenError("iconv has no UTF-8 to GBK conversion");
    GbkText text;
    std::istringstream lines(utf8);
    int number = 0;
    // An empty line still adds an empty string, which keeps the index in lines equal to the source
    // line number less one.
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // This always throws, so the code after a call to it can rely on the check having passed;
        // a length of 0 never reaches the copy or the step of i.
        const auto fail = [&](const std::string& what) {
            throw LcdgenError(sourceName + ":" + std::to_string(number) + ": " + what);
        };
        std::string gbk;
        for (std::size_t i = 0; i < line.size();) {
            // \n in the source stands for a line break, which a line of the file cannot hold.
            if (line.compare(i, 2, "\\n") == 0) {
                gbk += '\n';
                i += 2;
                continue;
            }
            char32_t c = 0;
            const std::size_t length = DecodeUtf8(line, i, c);
            if (length == 0) fail("not UTF-8 at byte " + std::to_string(i + 1));
            char in[4];
            line.copy(in, length, i);
            char out[8];
            char* inPtr = in;
            char* outPtr = out;
            std::size_t inLeft = length;
            std::size_t outLeft = sizeof out;
            // Puts the descriptor back in its initial state, so no character depends on the one
            // before.
            iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
            if (iconv(static_cast<iconv_t>(cd.get()), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
                fail("the character " + CharacterName(c) + " cannot be encoded in GBK");
            }
            const std::size_t written = sizeof out - outLeft;
            // U+4E2D gives D6 D0: two bytes, with a lead inside the range. A single byte passes
            // only below 0x80 and goes into the line without a characters entry, so no GBK glyph
            // is made for it.
            if (written == 2) {
                const auto lead = static_cast<std::uint8_t>(out[0]);
                if (lead < kFirstRenderedLead || lead > kLastRenderedLead) {
                    fail("the character " + CharacterName(c) + " has the GBK lead byte " + HexByte(lead) +
                         ", which the text renderers do not read");
                }
                text.characters.push_back({lead, static_cast<std::uint8_t>(out[1]), c});
            } else if (written != 1 || static_cast<std::uint8_t>(out[0]) >= 0x80) {
                fail("the character " + CharacterName(c) + " has no GBK form the text renderers draw");
            }
            gbk.append(out, written);
            i += length;
        }
        text.lines.push_back(std::move(gbk));
    }
    return text;
}
