#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

// Pictures drawn by the drawing library itself from the generated tables: every digit font
// and every gauge, so a person can look at what the screens will show.
struct LibrarySample {
    std::string name;
    platform::Canvas pixels;
};

std::vector<LibrarySample> DrawLibrarySamples();
