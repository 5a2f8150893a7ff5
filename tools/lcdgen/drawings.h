#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/lcdgen/manifest.h"

// A picture that lcdgen draws itself; it returns pixel bytes in its kind's expanded layout
// (mono: rows of whole bytes, bit 7 left).
struct Drawing {
    const char* name;
    RecordKind kind;
    int width;
    int height;
    std::vector<std::uint8_t> (*draw)();
};

// Null when no drawing has that name.
const Drawing* FindDrawing(std::string_view name);
