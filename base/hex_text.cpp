/*
 * Turns bytes into hex text and hex text back into bytes, with a few small byte and text helpers
 * beside them. Two strictnesses run through it: upperHexDigit takes only 0-9 and A-F and serves
 * the pair converters, while HexDigitValue adds a-f and serves the token parser. HexTextToBytes
 * normalises its text and hands it to HexPairsToBytes, so both share the same stop and failure
 * rules.
 */
#include "base/hex_text.h"

#include <algorithm>
#include <limits>

#include "base/text_format.h"

namespace {

int upperHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int HexDigitValue(char c) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return upperHexDigit(c);
}

std::string BytesToHexText(std::span<const std::uint8_t> bytes, int lineWidth) {
    std::string text;
    int width = 0;
    for (std::uint8_t b : bytes) {
        AppendFormatted(text, "%02x ", b);
        width += 3;
        // Tested after the append, so a line is never split inside a byte: lineWidth 48 gives 16
        // bytes a line. A last line that is exactly full also gets its break.
        if (width >= lineWidth) {
            text += "\r\n";
            width = 0;
        }
    }
    return text;
}

std::string BytesToHexUpper(std::span<const std::uint8_t> bytes, bool spaced) {
    std::string text;
    for (std::uint8_t b : bytes) AppendFormatted(text, spaced ? "%02X " : "%02X", b);
    return text;
}

int HexPairsToBytes(std::span<std::uint8_t> out, std::string_view text, int count) {
    int n = 0;
    for (; n < count; ++n) {
        const std::size_t at = 2 * static_cast<std::size_t>(n);
        // The end test comes before the digit test, so a zero character ends the text instead of
        // counting as a bad digit. "4A0" yields one byte, 0x4A, because the second pair lacks its
        // low digit.
        if (at + 1 >= text.size() || text[at] == '\0' || text[at + 1] == '\0') break;
        const int high = upperHexDigit(text[at]);
        const int low = upperHexDigit(text[at + 1]);
        // Pairs converted before a failure are already in out; -1 does not undo them.
        if (high < 0 || low < 0) return -1;
        if (static_cast<std::size_t>(n) >= out.size()) return -1;
        out[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>((high << 4) | low);
    }
    return n;
}

int HexTextToBytes(std::span<std::uint8_t> out, std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        // Letters past F are raised too, and HexPairsToBytes still rejects them.
        digits += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // Blanks are gone by now, so pairs may span them: "1 23 4" becomes 0x12 0x34.
    const std::size_t pairs = digits.size() / 2;
    if (pairs > static_cast<std::size_t>(std::numeric_limits<int>::max())) return -1;
    return HexPairsToBytes(out, digits, static_cast<int>(pairs));
}

HexTokenBytes HexTokensToBytes(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n,";
    HexTokenBytes result;
    for (std::size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;
         at = text.find_first_not_of(kSeparators, at)) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;
        std::string_view digits = token;
        // The prefix goes only when something follows it: "0xF" gives 15, but a bare "0x" stays
        // whole and fails on its 'x'.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.remove_prefix(2);
        const bool valid = digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), [](char c) {
            return HexDigitValue(c) >= 0;
        });
        if (!valid) {
            result.bytes.clear();
            // A token holds at least one character, which is what lets ok() test badToken for
            // emptiness.
            result.badToken = std::string(token);
            return result;
        }
        int value = 0;
        for (const char c : digits) value = value * 16 + HexDigitValue(c);
        result.bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return result;
}

std::string PrintableText(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == 0) break;
        if (b >= 32 && b <= 126) text += static_cast<char>(b);
    }
    return text;
}

std::string FormatText(std::string_view text) { return std::string(text); }

std::size_t CopyText(std::span<char> out, std::string_view text) {
    // Without this the unsigned size() - 1 below would wrap, and there is no room for the
    // terminator.
    if (out.empty()) return 0;
    const std::size_t n = std::min(text.size(), out.size() - 1);
    std::copy_n(text.begin(), n, out.begin());
    out[n] = '\0';
    return n;
}

bool AllBytesEqual(std::span<const std::uint8_t> bytes, std::uint8_t value) {
    // True for an empty span.
    return std::all_of(bytes.begin(), bytes.end(), [value](std::uint8_t b) { return b == value; });
}
