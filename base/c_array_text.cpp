/*
 * Builds the whole C source text in memory first, so that writing it is one call whose byte count
 * shows success.
 */
#include "base/c_array_text.h"

#include <cstddef>

#include "base/text_format.h"

namespace {
constexpr std::size_t kItemsPerLine = 16;
}  // namespace

std::string CArrayText(std::string_view arrayName, std::span<const std::uint8_t> bytes) {
    std::string text(arrayName);
    text += "[] = {\r\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % kItemsPerLine == 0) text += "    ";
        AppendFormatted(text, "0x%02X,", bytes[i]);
        // The second test ends a short last line: 17 bytes give a line of 16 and a line of 1. With
        // no bytes the closing brace directly follows the opening line.
        if (i % kItemsPerLine == kItemsPerLine - 1 || i + 1 == bytes.size()) text += "\r\n";
    }
    text += "};";
    return text;
}

bool WriteCArrayText(std::string_view arrayName, std::span<const std::uint8_t> bytes, std::FILE* file) {
    if (file == nullptr) return false;
    const std::string text = CArrayText(arrayName, bytes);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}
