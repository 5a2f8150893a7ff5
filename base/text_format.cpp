/*
 * Appends printf-style output to a string and lower-cases text.
 */
#include "base/text_format.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

void AppendFormatted(std::string& text, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const std::size_t old = text.size();
        // One extra byte for the terminator vsnprintf writes, cut off again afterwards.
        text.resize(old + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data() + old, static_cast<std::size_t>(n) + 1, format, again);
        text.resize(old + static_cast<std::size_t>(n));
    }
    va_end(again);
}

std::string LowerCased(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
