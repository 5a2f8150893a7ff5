#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Reads the file into the caller's buffer, never more than the buffer holds; the number of
// bytes read, or 0 when the file cannot be opened or is not a regular file.
std::size_t ReadWholeFile(const std::string& path, std::span<std::uint8_t> buffer);

// Creates or truncates the file and writes the bytes; the length, or 0 when the file cannot
// be created or any write, the flush or the close fails.
std::size_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data);

// The length in bytes of a regular file; 0 for an empty path or a file that cannot be opened.
std::size_t GetFileLength(const std::string& path);
