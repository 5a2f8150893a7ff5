#pragma once

#include <cstdint>

// The Config screen's list: seven items, six settable, with the help line of the selected one.
namespace ossel {

constexpr std::uint16_t kConfigItemCount = 7;
constexpr std::uint16_t kConfigLastSettable = 5;
constexpr std::uint16_t kConfigLanguage = 0;
constexpr std::uint16_t kConfigMode = 1;
constexpr std::uint16_t kConfigProtect = 2;
constexpr std::uint16_t kConfigBrightness = 3;
constexpr std::uint16_t kConfigScreenOff = 4;
constexpr std::uint16_t kConfigSound = 5;

// The whole screen; a selection above 4 becomes 0 first.
void DrawOsselConfig();
void DrawOsselConfigItem(std::uint16_t item);
void DrawOsselConfigHelp();

}  // namespace ossel
