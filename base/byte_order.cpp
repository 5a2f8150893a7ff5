/*
 * Assembles and splits integers byte by byte with shifts, so the results depend neither on the
 * machine's own byte order nor on the pointer's alignment. The 32-bit forms are built from two
 * 16-bit ones, and the order of the halves follows the order of the bytes. No length is passed to
 * the readers and writers, so the caller must provide the full 2 or 4 bytes.
 */
#include "base/byte_order.h"

#include <algorithm>
#include <cstddef>

std::uint16_t ReadU16Le(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint16_t ReadU16Be(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

std::uint32_t ReadU32Le(const std::uint8_t* p) {
    // Each half is widened to 32 unsigned bits before the shift; a plain 16-bit value would be
    // promoted to a signed int, where the shift could overflow.
    return std::uint32_t{ReadU16Le(p)} | (std::uint32_t{ReadU16Le(p + 2)} << 16);
}

std::uint32_t ReadU32Be(const std::uint8_t* p) {
    return (std::uint32_t{ReadU16Be(p)} << 16) | std::uint32_t{ReadU16Be(p + 2)};
}

int WriteU8(std::uint8_t* p, std::uint8_t value) {
    p[0] = value;
    return 1;
}

int WriteU16Le(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    return 2;
}

int WriteU16Be(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
    return 2;
}

int WriteU32Le(std::uint8_t* p, std::uint32_t value) {
    WriteU16Le(p, static_cast<std::uint16_t>(value));
    WriteU16Le(p + 2, static_cast<std::uint16_t>(value >> 16));
    return 4;
}

int WriteU32Be(std::uint8_t* p, std::uint32_t value) {
    WriteU16Be(p, static_cast<std::uint16_t>(value >> 16));
    WriteU16Be(p + 2, static_cast<std::uint16_t>(value));
    return 4;
}

void SwapBytes(std::span<std::uint8_t> bytes, int sizeCode) {
    std::size_t element = 0;
    if (sizeCode == 2 || sizeCode == 16) element = 2;
    if (sizeCode == 4 || sizeCode == 32) element = 4;
    if (element == 0) return;
    // With 5 bytes and code 16, the pairs at 0 and 2 are swapped and the byte at 4 stays.
    for (std::size_t at = 0; at + element <= bytes.size(); at += element) {
        std::reverse(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + element));
    }
}
