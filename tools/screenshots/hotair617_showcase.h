#pragma once

#include <cstdint>

#include "screens/common/screen_driver.h"

// The hot-air station as its page shows it, the gun blowing at 348 degrees: the five screens
// of its table, then the user setup and the set screen that no table index names.
const ScreenProgram& HotAir617ShowcaseProgram();

void ApplyHotAir617ShowcaseState(std::uint8_t language);

// The temperatures climb and settle as the gun heats.
void AdvanceHotAir617Showcase(int tick);
