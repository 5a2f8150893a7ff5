#pragma once

#include <cstdint>
#include <string>

// The developer image file of a device id: the three names the mirror knows, else the
// [Developer] key "BoxImage" with the id in four upper-case hex digits; empty: none.
std::string DeveloperBoxImageName(std::uint16_t deviceId);
