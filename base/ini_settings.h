#pragma once

#include <string>
#include <string_view>

// The program's settings file, "Sperrin.ini" in the current folder.

// The key's value, at most 79 bytes (a UTF-8 character that does not fit whole is left out);
// empty when missing.
std::string GetIniString(std::string_view section, std::string_view key);

// Writes the key into the file, creating it when needed; true when the file was written.
// A failed write leaves the old file whole.
bool SetIniString(std::string_view section, std::string_view key, std::string_view value);
