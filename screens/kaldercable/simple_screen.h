#pragma once

#include <cstdint>

// Screen 1, "Simple": fixed large readouts under the title and the input voltage; the test
// values change underneath. Returns 0 on F1 held or when the program must stop.
std::int32_t KalderCableSimpleScreen();
