#pragma once

#include <string>

// The three deletes never follow a symbolic link: a link, at the top or inside, is removed
// as a link and what it points at stays untouched.

// Deletes the path (a folder with everything in it, or a file) without asking; true on
// success.
bool DeleteFolderShell(const std::string& path);

// Deletes the folder with everything in it; on failure shows "删除目录失败！" titled
// "警告信息" and returns 0, else 1.
int DeleteFolderRecursive(const std::string& path);

// Deletes a folder with everything in it, or a file; true on success.
bool DeletePathRecursive(const std::string& path);
