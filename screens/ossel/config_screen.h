#pragma once

#include <cstdint>

// Screen 9: the user settings.
std::int32_t OsselConfigScreen();
