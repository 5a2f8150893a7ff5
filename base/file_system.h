#pragma once

#include <cstdint>
#include <string>

// A path may end in a name pattern with '*' and '?' (as a file-find takes it); the first
// match is the first matching name of its folder in name order. Paths are never run as
// commands.

bool FileExists(const std::string& path);

// Whether the first match is a folder (a link to a folder counts).
bool IsDirectory(const std::string& path);

// Creates one folder; true when it was created.
bool MakeFolder(const std::string& path);

// The folder of the program file, ending in '/'; empty when it cannot be found.
std::string GetProgramFolder();

// The serial number of the volume holding the path; 0 when it cannot be read.
std::uint32_t GetVolumeSerial(const std::string& rootPath);

// The folder (ending in '/') and the file name of the first match; empty when none matches.
std::string GetFileFolder(const std::string& path);
std::string GetFileNameOf(const std::string& path);
