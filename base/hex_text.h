#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The value of a hex digit of either case; -1 for any other character.
int HexDigitValue(char c);

// "%02x " per byte, with "\r\n" whenever the running width (3 per byte) reaches lineWidth.
std::string BytesToHexText(std::span<const std::uint8_t> bytes, int lineWidth);

// "%02X " (spaced) or "%02X" per byte.
std::string BytesToHexUpper(std::span<const std::uint8_t> bytes, bool spaced);

// Converts up to count pairs of upper-case hex digits into out, stopping at a zero character
// or the end of the text; an odd last digit is ignored. The number of bytes, or -1 when a
// digit is not upper-case hex or the bytes would not fit in out.
int HexPairsToBytes(std::span<std::uint8_t> out, std::string_view text, int count);

// Removes blanks and tabs, upper-cases, then converts every pair of digits like
// HexPairsToBytes; the number of bytes, or -1.
int HexTextToBytes(std::span<std::uint8_t> out, std::string_view text);

// A text of hex bytes, one per token: tokens are separated by blanks, tabs, CR, LF or commas,
// and each is one or two hex digits of either case, with or without a "0x" prefix. The bytes,
// or the first token that is no such byte (and no bytes).
struct HexTokenBytes {
    std::vector<std::uint8_t> bytes;
    std::string badToken;
    bool ok() const { return badToken.empty(); }
};
HexTokenBytes HexTokensToBytes(std::string_view text);

// The printable ASCII characters (32..126) of the bytes before the first zero byte.
std::string PrintableText(std::span<const std::uint8_t> bytes);

std::string FormatText(std::string_view text);

// Copies at most out.size() - 1 characters and terminates; the number of characters copied.
std::size_t CopyText(std::span<char> out, std::string_view text);

bool AllBytesEqual(std::span<const std::uint8_t> bytes, std::uint8_t value);
