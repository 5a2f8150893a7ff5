#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "base/whole_file.h"

// The folder a seed generator writes its inputs into: its one argument, created when missing.
inline std::optional<std::filesystem::path> SeedFolder(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return std::nullopt;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    return folder;
}

// Writes one seed input into the folder; false, said on stderr, when it cannot.
inline bool WriteSeed(const std::filesystem::path& folder, const char* name, std::span<const std::uint8_t> bytes) {
    const std::string path = (folder / name).string();
    if (WriteWholeFile(path, bytes) == bytes.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}
