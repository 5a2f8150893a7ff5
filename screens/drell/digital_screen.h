#pragma once

#include <cstdint>

// Screen 1 of the Drell program: large set and measured digits, ports and tester.
std::int32_t DrellDigitalScreen();
