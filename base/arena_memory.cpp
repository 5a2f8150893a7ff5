/*
 * Fills, moves and copies memory with plain byte loops.
 */
#include "base/arena_memory.h"

#include <functional>

void* ArenaFill(void* destination, int value, std::size_t n) {
    auto* d = static_cast<unsigned char*>(destination);
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<unsigned char>(value);
    return destination;
}

void* ArenaMove(void* destination, const void* source, std::size_t n) {
    auto* d = static_cast<unsigned char*>(destination);
    // When the source lies lower, a forward copy could overwrite source bytes not yet read, so
    // that case runs from the end.
    const auto* s = static_cast<const unsigned char*>(source);
    // std::less gives a total order even for pointers into different objects.
    if (std::less<const unsigned char*>()(s, d)) {
        for (std::size_t i = n; i > 0; --i) d[i - 1] = s[i - 1];
    } else {
        for (std::size_t i = 0; i < n; ++i) d[i] = s[i];
    }
    return destination;
}

std::size_t ArenaCopyString(char* destination, const char* source, std::size_t n) {
    std::size_t length = 0;
    while (source[length] != '\0') ++length;
    // Must precede the n - 1 below, which would wrap round at 0; the destination is not touched.
    if (n == 0) return length;
    // With n = 4, "abcdef" is stored as "abc" plus the terminator and 6 is returned.
    const std::size_t copied = length < n - 1 ? length : n - 1;
    for (std::size_t i = 0; i < copied; ++i) destination[i] = source[i];
    destination[copied] = '\0';
    return length;
}
