/*
 * Writes three fixed byte arrays to files named after them, for use as starting inputs. The bytes
 * go out without any prefix, because the harness parses its whole input as one descriptor.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "link/whole_file.h"

// Writes a few real-shaped report descriptors into the folder given: the box's vendor
// 64-byte reports, numbered reports with push and pop, and a long item.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is fine, and seeds of the same name in it are written again.
    // This overload throws when the folder cannot be created, so that case does not reach the
    // return codes below.
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } seeds[] = {
        {"vendor64", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95,
                      0x40, 0x09, 0x01, 0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0}},
        {"numbered", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x85, 0x01, 0x95, 0x3F, 0x81,
                      0x02, 0xA4, 0x85, 0x02, 0x96, 0xFF, 0x01, 0x91, 0x02, 0xB4, 0x85, 0x03, 0x95, 0x07,
                      0xB1, 0x02, 0xC0}},
        {"long_item", {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x77, 0x08, 0x00, 0x00, 0x00, 0x97, 0x04, 0x00, 0x00,
                       0x00, 0x81, 0x02}},
    };
    for (const auto& seed : seeds) {
        const std::string path = (folder / seed.name).string();
        // A short write counts as a failure too, since the count written must equal the array's
        // size.
        if (WriteWholeFile(path, seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
