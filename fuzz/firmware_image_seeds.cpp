#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/seed_folder.h"

// Writes images of the shapes the update sends: whole blocks, a part block, one byte, as the
// developer file and as the built-in image, over the usual block sizes.
int main(int argc, char** argv) {
    const auto folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    const struct {
        const char* name;
        std::uint16_t blockSize;
        bool developerFile;
        std::size_t length;
    } seeds[] = {
        {"file_whole_blocks", 1024, true, 2048},
        {"file_part_block", 512, true, 700},
        {"file_one_byte", 64, true, 1},
        {"built_in", 1024, false, 1500},
        {"block_size_0", 0, true, 100},
    };
    for (const auto& seed : seeds) {
        std::vector<std::uint8_t> input{static_cast<std::uint8_t>(seed.blockSize),
                                        static_cast<std::uint8_t>(seed.blockSize >> 8),
                                        static_cast<std::uint8_t>(seed.developerFile ? 1 : 0)};
        for (std::size_t i = 0; i < seed.length; ++i) input.push_back(static_cast<std::uint8_t>(i * 31 + 5));
        if (!WriteSeed(*folder, seed.name, input)) return 1;
    }
    return 0;
}
