#include "base/whole_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Tries for a free temporary name; a clash means another writer of the same file.
constexpr int kTemporaryNameTries = 100;

std::atomic<unsigned> g_temporaryCount{0};

bool isRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

// The path is looked at before the open, and the descriptor after it, in case the path was
// swapped in between; the open does not wait, whatever it finds.
int openRegularFile(const std::string& path, int flags, struct stat& info) {
    if (path.empty()) return -1;
    if (stat(path.c_str(), &info) == 0 && !isRegularFile(info)) return -1;
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (fstat(fd, &info) != 0 || !isRegularFile(info)) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads until size bytes are in or the file ends; false on a read error.
bool readAll(int fd, std::uint8_t* out, std::size_t size, std::size_t& done) {
    done = 0;
    while (done < size) {
        const ssize_t count = read(fd, out + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool writeAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t count = write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) errno = EIO;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool writeInPlace(const std::string& path, std::span<const std::uint8_t> data) {
    struct stat info {};
    // Truncated only once it is known to be a regular file.
    const int fd = openRegularFile(path, O_WRONLY | O_CREAT, info);
    if (fd < 0) return false;
    bool ok = ftruncate(fd, 0) == 0 && writeAll(fd, data);
    ok = close(fd) == 0 && ok;
    return ok;
}

// The file a link finally points to, so that the rename replaces it and not the link.
std::optional<fs::path> replacedFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fs::path(path);
    std::error_code ec;
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    return target;
}

// A new file beside the target, created with the permissions a new file would get; -1 and
// errno set when the folder refuses it.
int createTemporary(const fs::path& target, std::string& name) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = "." + target.filename().string() + "." + std::to_string(getpid()) + ".";
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = (folder / (stem + std::to_string(g_temporaryCount.fetch_add(1)))).string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the temporary file the old file's owner, so that a run as root does not leave the
// user a file of root's. False where a normal user may not give the file away: it stays theirs.
bool keepOwner(int fd, const struct stat& old) { return fchown(fd, old.st_uid, old.st_gid) == 0; }

// The temporary file written, synced, closed and renamed over the target; `kept` is the old
// file's state, or nothing for a new one.
FileWriteResult replaceByRename(const fs::path& target, std::span<const std::uint8_t> data,
                                const std::optional<struct stat>& kept) {
    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0) return {FileWriteStep::kCreateTemporary, errno};
    if (kept) keepOwner(fd, *kept);
    FileWriteResult result;
    if ((kept && fchmod(fd, kept->st_mode & 07777) != 0) || !writeAll(fd, data) || fsync(fd) != 0) {
        result = {FileWriteStep::kWrite, errno};
    }
    if (close(fd) != 0 && result.ok()) result = {FileWriteStep::kClose, errno};
    if (result.ok() && rename(temporary.c_str(), target.c_str()) != 0) result = {FileWriteStep::kRename, errno};
    if (!result.ok()) unlink(temporary.c_str());
    return result;
}

const char* stepName(FileWriteStep step) {
    switch (step) {
        case FileWriteStep::kNone: break;
        case FileWriteStep::kCreateTemporary: return "creating the temporary file";
        case FileWriteStep::kWrite: return "writing the temporary file";
        case FileWriteStep::kClose: return "closing the temporary file";
        case FileWriteStep::kRename: return "renaming the temporary file over it";
    }
    return "nothing";
}

}  // namespace

std::size_t ReadWholeFile(const std::string& path, std::span<std::uint8_t> buffer) {
    struct stat info {};
    const int fd = openRegularFile(path, O_RDONLY, info);
    if (fd < 0) return 0;
    std::size_t read = 0;
    readAll(fd, buffer.data(), buffer.size(), read);
    close(fd);
    return read;
}

std::optional<std::string> ReadWholeText(const std::string& path) {
    struct stat info {};
    const int fd = openRegularFile(path, O_RDONLY, info);
    if (fd < 0) return std::nullopt;
    std::string text;
    std::size_t length = 0;
    bool ok = true;
    // The length is only a first guess: the file may grow while it is read.
    for (std::size_t size = static_cast<std::size_t>(info.st_size) + 1; ok && length == text.size(); size *= 2) {
        text.resize(size);
        std::size_t more = 0;
        ok = readAll(fd, reinterpret_cast<std::uint8_t*>(text.data()) + length, size - length, more);
        length += more;
    }
    ok = close(fd) == 0 && ok;
    if (!ok) return std::nullopt;
    text.resize(length);
    return text;
}

std::size_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data) {
    return writeInPlace(path, data) ? data.size() : 0;
}

bool WriteWholeFileSafely(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty()) return false;
    const std::optional<fs::path> target = replacedFile(path);
    if (!target) return false;
    struct stat old {};
    const bool exists = stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!isRegularFile(old) || faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)) {
        return false;
    }
    const FileWriteResult result = replaceByRename(*target, data, exists ? std::optional(old) : std::nullopt);
    const bool folderRefused = result.failed == FileWriteStep::kCreateTemporary &&
                               (result.error == EACCES || result.error == EPERM);
    if (folderRefused) return writeInPlace(target->string(), data);
    return result.ok();
}

FileWriteResult WriteFileByRename(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty()) return {FileWriteStep::kCreateTemporary, ENOENT};
    struct stat old {};
    const bool keepState = lstat(path.c_str(), &old) == 0 && isRegularFile(old);
    return replaceByRename(fs::path(path), data, keepState ? std::optional(old) : std::nullopt);
}

std::string FileWriteFailureText(const std::string& path, const FileWriteResult& result) {
    return path + ": " + stepName(result.failed) + " failed: " + std::generic_category().message(result.error);
}

std::size_t GetFileLength(const std::string& path) {
    struct stat info {};
    const int fd = openRegularFile(path, O_RDONLY, info);
    if (fd < 0) return 0;
    close(fd);
    return static_cast<std::size_t>(info.st_size);
}
