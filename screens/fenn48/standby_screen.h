#pragma once

#include <cstdint>

// The station's standby screen: a green box on black until key 31. No table holds it.
std::int32_t Fenn48StandbyScreen();
