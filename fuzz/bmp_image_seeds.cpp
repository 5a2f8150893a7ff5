/*
 * Fills a handful of tiny images with a fixed byte pattern and saves each through WriteBmpImage,
 * returning 2 without a folder and 1 at the first failed write.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/seed_folder.h"
#include "gfx/bmp_image.h"

// Writes a few small valid BMP files, both depths and widths with and without row padding,
// into the folder given.
int main(int argc, char** argv) {
    const auto found = SeedFolder(argc, argv);
    if (!found) return 2;
    const std::filesystem::path& folder = *found;
    // BMP rows are padded to a multiple of four bytes: 5 grey bytes take 8, while 4 colour pixels
    // fill 12 exactly.
    const struct {
        const char* name;
        std::int32_t width, height, channels;
    } seeds[] = {
        {"grey_1x1.bmp", 1, 1, 1},
        {"grey_5x3.bmp", 5, 3, 1},
        {"colour_3x2.bmp", 3, 2, 3},
        {"colour_4x4.bmp", 4, 4, 3},
    };
    for (const auto& seed : seeds) {
        BMP_IMAGE image{seed.width, seed.height, seed.channels, {}};
        image.pixels.resize(static_cast<std::size_t>(seed.width * seed.height * seed.channels));
        // The cast wraps at 256: byte 6 is 233, and byte 7, 270, is stored as 14.
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
        const std::string path = (folder / seed.name).string();
        if (!WriteBmpImage(path.c_str(), image)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
