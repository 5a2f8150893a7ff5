#pragma once

#include <cstdint>

// Screen 7 of the Drell program: the user options in two pages.
std::int32_t DrellConfigScreen();
