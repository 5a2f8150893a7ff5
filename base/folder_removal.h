#pragma once

#include <string>

// The deletes never follow a symbolic link: a link, at the top or inside, is removed
// as a link and what it points at stays untouched.

// Deletes the path (a folder with everything in it, or a file) without asking; true on
// success.
bool DeleteFolderShell(const std::string& path);

// Deletes a folder (not a file) with everything in it; true on success.
bool DeleteFolderOnly(const std::string& path);

// Deletes a folder with everything in it, or a file; true on success.
bool DeletePathRecursive(const std::string& path);
