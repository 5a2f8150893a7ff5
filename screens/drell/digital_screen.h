#pragma once

#include <cstdint>

// Screen 1 of the Drell program: large set and measured digits, ports and tester.
std::int32_t DrellDigitalScreen();

// The charging frames' counter runs on across visits; this starts it again.
void DrellDigitalResetState();
