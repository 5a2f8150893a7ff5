#pragma once

#include <cstdint>

#include "screens/common/screen_driver.h"

// The KalderCable as its page shows it: its three GUIs, then the user setup that no table
// index names. The GUIs write their dial tables into the working folder.
const ScreenProgram& KalderCableShowcaseProgram();

void ApplyKalderCableShowcaseState(std::uint8_t language);
