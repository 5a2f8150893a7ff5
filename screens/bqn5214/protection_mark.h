#pragma once

#include <cstdint>

// The protection mark of a screen: the bracket, coloured by whether the protection voltage
// lies below the set voltage, and on some screens the protection voltage beside it.
namespace bqn5214 {

struct ProtectionMarkStyle {
    std::uint16_t bracketX;
    std::uint16_t bracketY;
    std::uint16_t bracketWhenBelow;  // g_ProtectVoltage < g_SetVoltage
    std::uint16_t bracketOtherwise;
    std::uint16_t ground;
    bool showsVoltage;
    std::uint16_t voltageX;
    std::uint16_t voltageY;
    std::uint16_t voltageWhenAbove;  // g_SetVoltage < g_ProtectVoltage
    std::uint16_t voltageWhenEqual;
    std::uint16_t voltageWhenBelow;
};

void DrawProtectionMark(const ProtectionMarkStyle& style);

}  // namespace bqn5214
