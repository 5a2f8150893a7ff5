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

// The step of a write by rename that failed.
enum class FileWriteStep : std::uint8_t {
    kNone,             // the file holds the new bytes
    kCreateTemporary,  // the temporary file could not be made in the target's folder
    kWrite,            // writing or syncing the temporary file
    kClose,            // closing the temporary file
    kRename,           // renaming it over the target (a folder of that name, say)
};

// What a write by rename did: the step that failed and the errno it failed with.
struct [[nodiscard]] FileWriteResult {
    FileWriteStep failed = FileWriteStep::kNone;
    int error = 0;

    bool ok() const { return failed == FileWriteStep::kNone; }
};

// Writes a temporary file in the target's folder, syncs it, checks its close and renames it
// over `path`, so the file holds either its old bytes or the new ones. On any failure the
// temporary file is removed and an old file is left as it was. A link at `path` is replaced,
// not written through; an old regular file's permissions are kept. Nothing is written in
// place, not even where the folder refuses the temporary file.
[[nodiscard]] FileWriteResult WriteFileByRename(const std::string& path, std::span<const std::uint8_t> data);

// One line for a failed write by rename, "<path>: <step> failed: <errno text>".
std::string FileWriteFailureText(const std::string& path, const FileWriteResult& result);

// The settings writer: a write by rename through a link (the link's target is replaced and
// the link stays), refused for a file we may not write. Where the folder cannot take the
// temporary file, the file is written in place. True when the file holds the bytes.
bool WriteWholeFileSafely(const std::string& path, std::span<const std::uint8_t> data);

// The length in bytes of a regular file; 0 for an empty path or a file that cannot be opened.
std::size_t GetFileLength(const std::string& path);
