/*
 * Turns arrays and single values into readable text for display. Each function appends one item at
 * a time to a string and breaks the line by counting items, not characters. A break follows the
 * item that completes a line, so a full last line ends in one and a partial last line does not.
 */
#include "base/developer_text.h"

#include <cstddef>

#include "base/text_format.h"

namespace {

template <typename T>
std::string decimalLines(std::span<const T> values, std::size_t perLine) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bytes are promoted to int here, so they print as numbers and not as characters.
        text += std::to_string(values[i]);
        text += ' ';
        if ((i + 1) % perLine == 0) text += "\r\n";
    }
    return text;
}

}  // namespace

std::string HexBytesText(std::span<const std::uint8_t> bytes, bool spaced) {
    // An empty span gets a text of its own, so the result is never an empty string.
    if (bytes.empty()) return "NULL buffer!";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        AppendFormatted(text, spaced ? "%02X " : "%02X", bytes[i]);
        if ((i + 1) % 32 == 0) text += '\n';
    }
    return text;
}

std::string ValueText(std::int32_t value, bool hex) {
    std::string text;
    if (hex) {
        // The cast shows negative values as their 32-bit pattern: -1 gives FFFFFFFF.
        AppendFormatted(text, "data = 0x%X", static_cast<unsigned>(value));
    } else {
        AppendFormatted(text, "data = %d", value);
    }
    return text;
}

std::string ArrayText(std::span<const std::uint8_t> values) { return decimalLines(values, 32); }
std::string ArrayText(std::span<const std::uint16_t> values) { return decimalLines(values, 16); }
std::string ArrayText(std::span<const std::uint32_t> values) { return decimalLines(values, 8); }

std::string DoublesText(std::span<const double> values, bool spaced) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        AppendFormatted(text, spaced ? "%08lf " : "%08lf", values[i]);
        const std::size_t n = i + 1;
        // Breaks fall after values 8, 24, 40 and so on, so the first line holds 8 values and later
        // ones 16.
        if (n == 8 || (n > 8 && (n - 8) % 16 == 0)) text += "\r\n";
    }
    return text;
}

std::string BitsText(std::span<const std::uint8_t> bytes, BitMarks marks) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (marks == BitMarks::NonZero) {
            text += b != 0 ? '+' : '-';
        } else {
            // Bytes 0x7F, 0x80 and 0x81 give '>', '.' and '<'.
            text += b < 0x80 ? '>' : (b == 0x80 ? '.' : '<');
        }
        if ((i + 1) % 128 == 0) text += "\r\n";
    }
    return text;
}

std::string WordsText(std::span<const std::uint16_t> values, bool hex, bool spaced) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (hex) {
            AppendFormatted(text, spaced ? "%04X " : "%04X", values[i]);
        } else {
            AppendFormatted(text, spaced ? "%d " : "%d", values[i]);
        }
        // The 16-item line is the same for all four formats, whatever the width of an item.
        if ((i + 1) % 16 == 0) text += "\r\n";
    }
    return text;
}
