#pragma once

#include <optional>

#include "platform/canvas.h"

// The striped list's row background: 0xEFE8E5 on even rows and 0xF9F7F0 on odd ones, with
// black text; none (the list's own colours) for the row under the pointer and selected rows.
std::optional<platform::COLORREF> StripeColour(int row, int hoverRow, bool selected);

// The caption static's gradient, built from the right edge leftwards in strips `stripWidth`
// wide (width / 128 from 256 pixels on, else 1): a strip at x fades the face colour by
// d * d / (width * width) with d = width - x, in 64-bit products. What is left is black.
int CaptionStripWidth(int width);
platform::COLORREF CaptionStripColour(int x, int width, platform::COLORREF face);
