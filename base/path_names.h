#pragma once

#include <string>
#include <string_view>

// The path with its file name's extension replaced by the ending ("a/b.bin", ".txt" gives
// "a/b.txt"); a name without an extension just gets the ending.
std::string MakeSiblingName(std::string_view path, std::string_view ending);

// The name inside the folder, with one '/' between them; empty when either is empty.
std::string PathInFolder(const std::string& folder, const std::string& name);

// The name from its last '.' on; empty when there is none.
std::string_view FileExtension(std::string_view name);
