#pragma once

#include <cstdint>

// Screen 1: the main output in large digits, both ports, set values that blink after a turn.
std::int32_t BQN5214DigitsScreen();
