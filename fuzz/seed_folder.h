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

// Writes a test fixture of `fixtures` as a seed of the same name, after the bytes of `prefix`;
// false, said on stderr, when the fixture cannot be read or the seed written.
inline bool WriteFixtureSeed(const std::filesystem::path& folder, const char* fixtures, const char* name,
                             std::span<const std::uint8_t> prefix = {}) {
    const std::string path = (std::filesystem::path(fixtures) / name).string();
    const auto text = ReadWholeText(path);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string bytes(prefix.begin(), prefix.end());
    bytes += *text;
    return WriteSeed(folder, name, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}
