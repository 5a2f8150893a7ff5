/*
 * Holds the box protocol's small conversions: XOR scrambling, box type decoding and the sector
 * erase codes. Applying XorWithKey twice restores the data.
 */
#include "link/hid_records.h"

const std::array<std::uint8_t, 32> kHidInfoKey{
    'K', 'e', 's', 't', 'r', 'i', 'n', '-', 'B', 'o', 'x', '-', 'I', 'n', 'f', 'o',
    '-', 'S', 'c', 'r', 'a', 'm', 'b', 'l', 'e', '-', 'K', 'e', 'y', '-', '0', '1'};

void XorWithKey(std::uint8_t* out, const std::uint8_t* data, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) out[i] = data[i] ^ kHidInfoKey[i % kHidInfoKey.size()];
}

// Takes a direct value from 1025 to 1104 when a's low byte is 0: a 0x0400 and b 1 give 1025.
// Otherwise the sum is cut to 16 bits: a 0x3431 and b 0x35 give 12544 + 832 + 53 - 13104 = 325.
std::uint32_t DecodeBoxType(std::uint16_t a, std::uint8_t b) {
    const std::uint16_t direct = static_cast<std::uint16_t>((a & 0xFF00u) | b);
    if ((a & 0xFFu) == 0 && direct >= 1025 && direct <= 1104) return direct;
    return static_cast<std::uint16_t>((a << 8) + (a >> 8) * 16 + b - 13104);
}

int F40xSectorCode(std::uint32_t address) {
    static constexpr std::uint32_t kStarts[] = {0x08000000, 0x08004000, 0x08008000, 0x0800C000,
                                                0x08010000, 0x08020000, 0x08040000, 0x08060000,
                                                0x08080000, 0x080A0000, 0x080C0000, 0x080E0000};
    for (int i = 0; i < static_cast<int>(std::size(kStarts)); ++i) {
        // The code is the sector number times 8, so 0x08008000, sector 2, gives 16.
        if (kStarts[i] == address) return i * 8;
    }
    return -1;
}
