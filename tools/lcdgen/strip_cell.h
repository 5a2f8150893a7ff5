#pragma once

// One glyph of a strip record: the character rendered into the columns [x, x + width).
struct StripCell {
    char32_t character = 0;
    int x = 0;
    int width = 0;
};
