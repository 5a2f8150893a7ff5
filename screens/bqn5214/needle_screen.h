#pragma once

#include <cstdint>

// Screen 0: the self-ranging current meter, the main output, both ports, set points and memories.
std::int32_t BQN5214NeedleScreen();
