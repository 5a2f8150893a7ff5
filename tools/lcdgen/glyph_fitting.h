#pragma once

#include <string>

#include "tools/lcdgen/font_face.h"
#include "tools/lcdgen/grey_image.h"

// Where glyphs sit in a cell: the baseline row, and the columns [0, span) the pen centres
// the glyph's advance in (the whole cell, or less for a narrow sign such as ".").
struct CellPlacement {
    int width = 0;
    int height = 0;
    int baseline = 0;
    int span = 0;
};

// Renders one character into a cell. An outline glyph that would cross the cell's edge is
// moved inside, and squeezed when it is larger than the cell; a bitmap glyph must fit.
GreyImage FitGlyph(const FontFace& face, char32_t character, const CellPlacement& placement);

// The baseline that centres the ink of all the given characters, taken together, in a cell
// of that height.
int CentredBaseline(const FontFace& face, const std::u32string& characters, int cellHeight);
