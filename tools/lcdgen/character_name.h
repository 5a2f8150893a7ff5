/*
 * Formats a character code as U+ and at least four hex digits.
 */
#pragma once

#include <cstdio>
#include <string>

// "U+00B0" for messages.
inline std::string CharacterName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}
