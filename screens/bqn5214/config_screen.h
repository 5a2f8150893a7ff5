#pragma once

#include <cstdint>

// Screen 6: the six settings and the version line.
std::int32_t BQN5214ConfigScreen();

// The selected item, kept from one visit to the next.
extern std::int32_t g_BQN5214ConfigItem;
