#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Whole-file reads and writes. Each one refuses anything but a regular file before it opens
// it: opening a FIFO, or a terminal without carrier, would wait for the far end.

// Reads the file into the caller's buffer, never more than the buffer holds; the number of
// bytes read, or 0 when the file cannot be opened or is not a regular file.
std::size_t ReadWholeFile(const std::string& path, std::span<std::uint8_t> buffer);

// The whole of a regular file; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeText(const std::string& path);

// Creates or truncates the file and writes the bytes; the length, or 0 when the file cannot
// be created or any write, the flush or the close fails.
std::size_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data);

// Replaces the file so that it holds either its old bytes or the new ones, whatever fails
// (a full disk, a crash): writes a temporary file beside it, syncs and closes it, and renames
// it over the file. A link is followed and stays a link; the file keeps its permissions. A
// file we may not write is refused. Where the folder cannot be written, the file is written
// in place. True when the file holds the bytes.
bool WriteWholeFileSafely(const std::string& path, std::span<const std::uint8_t> data);

// The length in bytes of a regular file; 0 for an empty path or a file that cannot be opened.
std::size_t GetFileLength(const std::string& path);
