#pragma once

#include <string>
#include <string_view>

// Appends a printf-formatted item to the text.
void AppendFormatted(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text with each byte through std::tolower: ASCII letters in the C locale.
std::string LowerCased(std::string_view text);
