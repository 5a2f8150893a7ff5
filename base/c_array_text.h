#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// C source of a byte table: the name, "[] = {\r\n", lines of "    " and up to 16 "0x%02X,"
// items ending in "\r\n", then "};".
std::string CArrayText(std::string_view arrayName, std::span<const std::uint8_t> bytes);

// Writes CArrayText to the open file; true when every byte was written.
bool WriteCArrayText(std::string_view arrayName, std::span<const std::uint8_t> bytes, std::FILE* file);
