#include "base/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>


namespace {

bool removeEntryAt(int parentFd, const char* name);

// Empties the folder open as folderFd (takes ownership of it). Entries are looked at without
// following links, and sub-folders are opened relative to their parent with O_NOFOLLOW, so a
// folder swapped for a link while we walk is refused rather than followed.
bool emptyFolder(int folderFd) {
    DIR* folder = fdopendir(folderFd);
    if (folder == nullptr) {
        close(folderFd);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        ok = removeEntryAt(dirfd(folder), entry->d_name) && ok;
    }
    closedir(folder);
    return ok;
}

bool removeEntryAt(int parentFd, const char* name) {
    struct stat info {};
    if (fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISDIR(info.st_mode)) return unlinkat(parentFd, name, 0) == 0;
    const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool emptied = emptyFolder(fd);
    return unlinkat(parentFd, name, AT_REMOVEDIR) == 0 && emptied;
}

enum class Accept { FolderOnly, FolderOrFile };

bool removePath(const std::string& path, Accept accept) {
    if (path.empty()) return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    if (S_ISLNK(info.st_mode)) return unlink(path.c_str()) == 0;
    if (!S_ISDIR(info.st_mode)) return accept == Accept::FolderOrFile && unlink(path.c_str()) == 0;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool emptied = emptyFolder(fd);
    return rmdir(path.c_str()) == 0 && emptied;
}

}  // namespace

bool DeleteFolderShell(const std::string& path) { return removePath(path, Accept::FolderOrFile); }

bool DeleteFolderOnly(const std::string& path) { return removePath(path, Accept::FolderOnly); }

bool DeletePathRecursive(const std::string& path) { return removePath(path, Accept::FolderOrFile); }
