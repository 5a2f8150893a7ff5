#pragma once

#include <cstdint>

// Screen 7 of the Drell program: the user options in two pages.
std::int32_t DrellConfigScreen();

// The selected option outlasts the screen; this selects the first again.
void DrellConfigResetState();
