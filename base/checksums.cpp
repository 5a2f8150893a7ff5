/*
 * Computes several cyclic checksums over byte spans. The CRC-32 and CRC-8 tables are built at
 * compile time by running the bitwise step on each of the 256 byte values, so the run-time loops
 * need one lookup per byte. The SMBus code reuses the CRC-8 table, while the 16-bit sum works bit
 * by bit without one. The two CRC-32 forms run in opposite directions: the reflected one shifts
 * right, the other left, and their tables are not interchangeable.
 */
#include "base/checksums.h"

#include <array>

#include "base/console_print.h"

namespace {

constexpr std::array<std::uint32_t, 256> makeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Entry 0x80 shifts right seven times to 1, and the eighth step then yields the polynomial
        // itself.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> makeMpeg2Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // The byte starts at the top because this form shifts left; entry 1 reaches the top bit
        // after seven steps and ends as 0x04C11DB7.
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        table[i] = c;
    }
    return table;
}

constexpr std::uint8_t crc8Step(std::uint8_t crc, std::uint8_t byte) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
        // The shift is done in int, and the cast drops the bit that leaves the byte.
        crc = static_cast<std::uint8_t>((crc & 0x80u) ? (crc << 1) ^ 0x07u : crc << 1);
    }
    return crc;
}

constexpr std::array<std::uint8_t, 256> makeCrc8Table() {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) table[i] = crc8Step(0, static_cast<std::uint8_t>(i));
    return table;
}

constexpr auto kCrc32Table = makeCrc32Table();
constexpr auto kMpeg2Table = makeMpeg2Table();
constexpr auto kCrc8Table = makeCrc8Table();

constexpr std::uint8_t kSmbusWriteAddress = 0x16;

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    // The complement here undoes the one on return, so a sum over two pieces equals the sum over
    // both joined; a start of 0 becomes a register of all ones.
    std::uint32_t c = ~crc;
    for (std::uint8_t b : data) c = kCrc32Table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return ~c;
}

std::uint32_t Crc32Mpeg2(std::uint32_t crc, std::span<const std::uint8_t> data) {
    for (std::uint8_t b : data) crc = (crc << 8) ^ kMpeg2Table[((crc >> 24) ^ b) & 0xFFu];
    return crc;
}

std::uint8_t Crc8Bitwise(std::span<const std::uint8_t> data) {
    std::uint8_t crc = 0;
    for (std::uint8_t b : data) crc = crc8Step(crc, b);
    return crc;
}

std::uint8_t Crc8Table(std::span<const std::uint8_t> data) {
    std::uint8_t crc = 0;
    for (std::uint8_t b : data) crc = kCrc8Table[crc ^ b];
    return crc;
}

std::size_t AppendSmbusPec(std::uint8_t command, std::span<std::uint8_t> buffer, std::size_t dataLength) {
    if (buffer.data() == nullptr) {
        ConsolePrintf("tx_buffer = 0\n");
        return 0;
    }
    // One byte must remain after the data, so a length equal to the buffer's size is refused too.
    if (dataLength >= buffer.size()) return 0;
    // The address and command enter the sum without being in the buffer. The sum starts at 0, so
    // the first lookup uses the address directly.
    std::uint8_t crc = kCrc8Table[kSmbusWriteAddress];
    crc = kCrc8Table[crc ^ command];
    for (std::size_t i = 0; i < dataLength; ++i) crc = kCrc8Table[crc ^ buffer[i]];
    buffer[dataLength] = crc;
    return dataLength + 1;
}

std::uint16_t Crc16Box(std::span<const std::uint8_t> data) {
    std::uint16_t crc = 0x84A9;
    for (std::uint8_t b : data) {
        crc = static_cast<std::uint16_t>(crc ^ (b << 8));
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<std::uint16_t>((crc & 0x8000u) ? (crc << 1) ^ 0x43ADu : crc << 1);
        }
    }
    return crc;
}
