#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/hex_text.h"

// Input: the output size, the pair count and the spacing, then the text. Conversions never
// give more bytes than fit or were asked for, the upper-case writer's text reads back as the
// same bytes, and so does the spaced writer's as tokens.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    std::vector<std::uint8_t> out(data[0]);
    const int count = static_cast<int>(data[1]) - 16;  // a few negative counts too
    const bool spaced = (data[2] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const int pairs = HexPairsToBytes(out, text, count);
    if (pairs < -1 || pairs > std::max(count, 0) || pairs > static_cast<int>(out.size())) __builtin_trap();
    const int bytes = HexTextToBytes(out, text);
    if (bytes < -1 || bytes > static_cast<int>(out.size())) __builtin_trap();

    const std::span<const std::uint8_t> raw(data + 3, size - 3);
    std::vector<std::uint8_t> back(raw.size());
    if (HexTextToBytes(back, BytesToHexUpper(raw, spaced)) != static_cast<int>(raw.size()) ||
        !std::equal(back.begin(), back.end(), raw.begin())) {
        __builtin_trap();
    }
    BytesToHexText(raw, data[0]);

    const HexTokenBytes tokens = HexTokensToBytes(text);
    if (!tokens.ok() && !tokens.bytes.empty()) __builtin_trap();
    if (tokens.bytes.size() > text.size() / 2 + 1) __builtin_trap();
    const HexTokenBytes spacedBack = HexTokensToBytes(BytesToHexText(raw, data[0]));
    if (!spacedBack.ok() || !std::equal(spacedBack.bytes.begin(), spacedBack.bytes.end(), raw.begin(), raw.end())) {
        __builtin_trap();
    }

    for (const char c : PrintableText(raw)) {
        if (c < 32 || c > 126) __builtin_trap();
    }
    std::vector<char> copy(data[1]);
    const std::size_t copied = CopyText(copy, text);
    if (!copy.empty() && (copied >= copy.size() || copy[copied] != '\0')) __builtin_trap();
    return 0;
}
