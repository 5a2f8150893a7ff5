#pragma once

#include <cstdint>

#include "screens/common/screen_driver.h"

// The four-channel station as its page shows it, from its defaults: the main screen, and
// the standby screen that no table of the program holds.
const ScreenProgram& Fenn48ShowcaseProgram();

void ApplyFenn48ShowcaseState(std::uint8_t language);
