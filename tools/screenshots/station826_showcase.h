#pragma once

#include <cstdint>

// A soldering station at work, every setting inside its User Setup range: the first iron
// soldering at 318 C, the second standing at 276 C, both curves filled.
void ApplyStation826ShowcaseState(std::uint8_t language);
