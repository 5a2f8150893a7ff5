#pragma once

#include <cstdint>
#include <span>

// The SmartMedia Hamming ECC of a 256-byte NAND block: bytes 0 and 1 are the complemented
// line parities, byte 2 the complemented column parities shifted left by 2 with the two low
// bits set.
constexpr int kNandEccBlockSize = 256;
constexpr int kNandEccSize = 3;

void NandEccCompute(std::span<const std::uint8_t, kNandEccBlockSize> data, std::span<std::uint8_t, kNandEccSize> ecc);

// Compares the ECC read with the block against the one computed from it: 0 no error; 1 a
// single-bit data error, corrected in place; 2 a single-bit error in the read ECC, which is
// replaced by the computed one; -1 uncorrectable.
int NandEccCorrect(std::span<std::uint8_t, kNandEccBlockSize> data, std::span<std::uint8_t, kNandEccSize> readEcc,
                   std::span<const std::uint8_t, kNandEccSize> computedEcc);
