#pragma once

#include "platform/msvc_random.h"

// The random numbers of the screen programs (a screen saver's moves), unseeded as the C
// runtime starts (seed 1). Screen thread only: the simulation tick on the UI thread draws
// from its own generator, platform::simulationRandom(), so neither disturbs the other's
// sequence. A test fixture reseeds it with seed(1).
platform::MsvcRandom& ScreenRandom();
