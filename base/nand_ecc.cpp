#include "base/nand_ecc.h"

#include <array>
#include <bit>

namespace {

// Column parities CP0..CP5 of one byte in bits 0..5 and the parity of the whole byte in
// bit 6. Each CPn covers the bit positions selected by its mask.
constexpr std::array<std::uint8_t, 6> kColumnMasks{0x55, 0xAA, 0x33, 0xCC, 0x0F, 0xF0};

constexpr std::array<std::uint8_t, 256> makeParityTable() {
    std::array<std::uint8_t, 256> table{};
    for (unsigned v = 0; v < 256; ++v) {
        unsigned entry = 0;
        for (unsigned n = 0; n < kColumnMasks.size(); ++n) {
            entry |= (static_cast<unsigned>(std::popcount(v & kColumnMasks[n])) & 1u) << n;
        }
        entry |= (static_cast<unsigned>(std::popcount(v)) & 1u) << 6;
        table[v] = static_cast<std::uint8_t>(entry);
    }
    return table;
}

constexpr auto kParityTable = makeParityTable();

// Interleaves the odd (LP15..LP1) and even (LP14..LP0) line parities into ECC bytes 0 and 1.
void interleaveLineParity(std::uint8_t even, std::uint8_t odd, std::uint8_t& high, std::uint8_t& low) {
    unsigned h = 0;
    unsigned l = 0;
    for (int i = 0; i < 4; ++i) {
        h |= ((odd >> (7 - i)) & 1u) << (7 - 2 * i);
        h |= ((even >> (7 - i)) & 1u) << (6 - 2 * i);
        l |= ((odd >> (3 - i)) & 1u) << (7 - 2 * i);
        l |= ((even >> (3 - i)) & 1u) << (6 - 2 * i);
    }
    high = static_cast<std::uint8_t>(h);
    low = static_cast<std::uint8_t>(l);
}

// Picks bits 7, 5, 3 and 1 of a syndrome byte: the odd parities, which spell the position.
unsigned oddBits(std::uint8_t v) {
    unsigned out = 0;
    for (int i = 0; i < 4; ++i) out = (out << 1) | ((v >> (7 - 2 * i)) & 1u);
    return out;
}

}  // namespace

void NandEccCompute(std::span<const std::uint8_t, kNandEccBlockSize> data, std::span<std::uint8_t, kNandEccSize> ecc) {
    unsigned column = 0;
    std::uint8_t odd = 0;
    std::uint8_t even = 0;
    for (unsigned j = 0; j < kNandEccBlockSize; ++j) {
        const std::uint8_t entry = kParityTable[data[j]];
        column ^= entry & 0x3Fu;
        if (entry & 0x40u) {
            odd ^= static_cast<std::uint8_t>(j);
            even ^= static_cast<std::uint8_t>(~j);
        }
    }
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    interleaveLineParity(even, odd, high, low);
    ecc[0] = static_cast<std::uint8_t>(~high);
    ecc[1] = static_cast<std::uint8_t>(~low);
    ecc[2] = static_cast<std::uint8_t>((~column << 2) | 0x03u);
}

int NandEccCorrect(std::span<std::uint8_t, kNandEccBlockSize> data, std::span<std::uint8_t, kNandEccSize> readEcc,
                   std::span<const std::uint8_t, kNandEccSize> computedEcc) {
    const std::uint8_t d1 = computedEcc[0] ^ readEcc[0];
    const std::uint8_t d2 = computedEcc[1] ^ readEcc[1];
    const std::uint8_t d3 = computedEcc[2] ^ readEcc[2];
    if ((d1 | d2 | d3) == 0) return 0;

    // A single data error flips exactly one parity of every pair.
    const bool pairsSplit = ((d1 ^ (d1 >> 1)) & 0x55) == 0x55 && ((d2 ^ (d2 >> 1)) & 0x55) == 0x55 &&
                            ((d3 ^ (d3 >> 1)) & 0x54) == 0x54;
    if (pairsSplit) {
        const unsigned byteIndex = (oddBits(d1) << 4) | oddBits(d2);
        const unsigned bitIndex = oddBits(d3) >> 1;
        data[byteIndex] = static_cast<std::uint8_t>(data[byteIndex] ^ (1u << bitIndex));
        return 1;
    }
    if (std::popcount(d1) + std::popcount(d2) + std::popcount(d3) == 1) {
        for (int i = 0; i < kNandEccSize; ++i) readEcc[i] = computedEcc[i];
        return 2;
    }
    return -1;
}
