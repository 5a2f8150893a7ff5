#pragma once

#include "platform/canvas.h"

// Developer tools of the LCD6240 page: they sample anti-aliased artwork (grey on black, the
// red component is the value) from a grab of the page, write a C table into the current
// folder and draw what they sampled onto the overlay, a little lower than the artwork.
// False, with nothing written or drawn, when the file cannot be created.

// A 32 x 32 quarter arc at (20,10) into "arc64.txt", ordered by angle.
bool WriteArc64Table(const platform::Canvas& page, platform::Canvas& overlay);

// The 26 needle marks traced from their start points into "ppx.txt".
bool WriteNeedleTable(const platform::Canvas& page, platform::Canvas& overlay);
