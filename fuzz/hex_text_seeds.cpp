/*
 * Builds four seeds from one list of seven bytes, written as hex text in different layouts and
 * paired with different output sizes and pair counts.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/seed_folder.h"
#include "base/hex_text.h"

// Writes hex texts made by the hex writers, after the harness's three option bytes.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const std::vector<std::uint8_t> bytes{0x00, 0x12, 0xAB, 0xFF, 0x7E, 0x80, 0x3C};
    const struct {
        const char* name;
        std::uint8_t outSize, count, spaced;
        std::string text;
    } seeds[] = {
        {"spaced", 16, 32, 1, BytesToHexUpper(bytes, true)},
        {"packed", 7, 23, 0, BytesToHexUpper(bytes, false)},
        {"too_small", 3, 20, 0, BytesToHexUpper(bytes, false)},
        {"lower_lines", 16, 40, 1, BytesToHexText(bytes, 9)},
    };
    for (const auto& seed : seeds) {
        // The order must match the harness, which takes 16 off the count: 20 asks for 4 pairs, one
        // more than the 3 output bytes of "too_small".
        std::vector<std::uint8_t> input{seed.outSize, seed.count, seed.spaced};
        input.insert(input.end(), seed.text.begin(), seed.text.end());
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    return 0;
}
