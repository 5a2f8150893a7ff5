#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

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
