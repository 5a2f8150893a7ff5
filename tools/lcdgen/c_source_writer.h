#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Brace-enclosed bytes, sixteen a line.
void WriteByteList(std::ostream& out, const std::vector<std::uint8_t>& bytes);

// A C string literal of any bytes, escaped so that no following character joins an escape.
std::string CStringLiteral(const std::string& bytes);
