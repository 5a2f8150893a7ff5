#pragma once

#include <cstdint>

// Screen 0 of the Drell program: a small current meter, the set panel, the output-current
// trace, the ports and the tester.
std::int32_t DrellNeedleWaveScreen();
