#pragma once

#include <cstdint>

// The Drell program's app chooser: eight tiles in two rows of four, each composed on the
// port's second layer and copied onto the panel.
std::int32_t DrellMainMenu();
