#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// An incremental PID step on the soldering iron's temperature. Nothing calls it yet.
void PidInit();
// Runs one step against g_IronSetTemp and returns the new output 0..80.
std::uint16_t PidStep();

extern platform::SharedValue<std::uint16_t> g_PidOutput;
