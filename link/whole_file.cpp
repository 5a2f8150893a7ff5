/*
 * Reads, writes and measures whole files through stdio, reporting failure as a length of 0.
 */
#include "link/whole_file.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

// Opens a regular file for reading; directories and devices are refused.
std::FILE* openRegularFile(const std::string& path, std::size_t& length) {
    if (path.empty()) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return nullptr;
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the answer concerns the very file that
    // will be read.
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    length = static_cast<std::size_t>(info.st_size);
    return f;
}

}  // namespace

std::size_t ReadWholeFile(const std::string& path, std::span<std::uint8_t> buffer) {
    std::size_t length = 0;
    std::FILE* f = openRegularFile(path, length);
    if (f == nullptr) return 0;
    // An empty span may hold a null pointer, so fread is skipped. A 10-byte file read into a
    // 4-byte buffer gives 4.
    const std::size_t read = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    return read;
}

std::size_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty()) return 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // The call stands before "&& ok" so that it runs even after a failed write; for fclose below,
    // that order keeps the stream from leaking.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok ? data.size() : 0;
}

std::size_t GetFileLength(const std::string& path) {
    std::size_t length = 0;
    std::FILE* f = openRegularFile(path, length);
    if (f == nullptr) return 0;
    std::fclose(f);
    return length;
}
