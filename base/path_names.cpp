/*
 * Builds and splits '/'-separated path names purely as text, without looking at the file system.
 */
#include "base/path_names.h"

std::string MakeSiblingName(std::string_view path, std::string_view ending) {
    // Without a slash, npos + 1 wraps to 0, the start of the name.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name or at the name's start begins no extension: "a.b/c" and ".rc" keep
    // their full length.
    const std::size_t stemEnd = (dot != std::string_view::npos && dot > nameStart) ? dot : path.size();
    std::string sibling(path.substr(0, stemEnd));
    sibling += ending;
    return sibling;
}

std::string_view FileExtension(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty()) return {};
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
