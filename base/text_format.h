#pragma once

#include <string>

// Appends a printf-formatted item to the text.
void AppendFormatted(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
