/*
 * Draws each set point as a three-digit field with its unit, from the shared setting as it stands
 * at the call, so a caller changes the setting first and draws afterwards.
 */
#include "screens/6240/set_point_readouts.h"

#include "lcd/shared_settings.h"
#include "screens/6240/palette.h"

using supply6240::DrawReadoutField;
using supply6240::ReadoutFormat;

void Supply6240DrawSetVoltage(const SetPointReadoutStyle& style) {
    DrawReadoutField(style.font, ReadoutFormat::kMilli3, style.voltageX, style.voltageY, g_SetVoltage, "V", 0x0000FF,
                     supply6240::kBlack);
}

void Supply6240DrawSetCurrent(const SetPointReadoutStyle& style) {
    DrawReadoutField(style.font, ReadoutFormat::kMilli3, style.currentX, style.currentY, g_SetCurrent, "A", 0xFF8080,
                     supply6240::kBlack);
}
