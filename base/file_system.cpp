/*
 * Answers questions about files and folders and reports failure through return values, using the
 * error-code forms of the file system calls it makes. The existence, folder and name queries first
 * resolve their path through one shared lookup, so they agree on which entry a pattern means.
 * Folder creation and the volume query take the path literally, wildcards included.
 */
#include "base/file_system.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <optional>
#include <sys/statvfs.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> firstMatch(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const fs::path p(path);
    const std::string pattern = p.filename().string();
    std::error_code ec;
    if (pattern.find_first_of("*?") == std::string::npos) {
        // The link itself is examined, not its target, so a dangling link still counts as
        // existing.
        if (fs::symlink_status(p, ec).type() == fs::file_type::not_found || ec) return std::nullopt;
        return p;
    }
    // A bare pattern such as "*.bin" has no parent and is searched for in the current folder.
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // With no flags set, '*' also matches names that start with a dot.
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(std::move(name));
    }
    if (names.empty()) return std::nullopt;
    // Folder listings come in no fixed order, so the smallest name is picked to make the result
    // repeatable. A bare pattern gives a bare name, without "./".
    return p.parent_path() / *std::min_element(names.begin(), names.end());
}

}  // namespace

bool FileExists(const std::string& path) { return firstMatch(path).has_value(); }

bool IsDirectory(const std::string& path) {
    const auto match = firstMatch(path);
    std::error_code ec;
    return match && fs::is_directory(*match, ec);
}

bool MakeFolder(const std::string& path) {
    std::error_code ec;
    // A folder that already exists gives false, and so does a missing parent, since one level is
    // created.
    return !path.empty() && fs::create_directory(path, ec);
}

std::string GetProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !program.has_parent_path()) return {};
    // Joining an empty name adds the trailing slash: "/opt/tool/prog" gives "/opt/tool/".
    return (program.parent_path() / "").string();
}

std::uint32_t GetVolumeSerial(const std::string& rootPath) {
    struct statvfs info {};
    if (rootPath.empty() || statvfs(rootPath.c_str(), &info) != 0) return 0;
    // Keeps the low 32 bits of the file system's identifier.
    return static_cast<std::uint32_t>(info.f_fsid);
}

std::string GetFileFolder(const std::string& path) {
    const auto match = firstMatch(path);
    if (!match) return {};
    // A match without a folder part lies in the current folder, hence "./"; an empty result is
    // left to mean no match.
    return match->has_parent_path() ? (match->parent_path() / "").string() : std::string("./");
}

std::string GetFileNameOf(const std::string& path) {
    const auto match = firstMatch(path);
    return match ? match->filename().string() : std::string();
}
