#include "screens/6240/set_point_readouts.h"

#include "lcd/number_formatters.h"
#include "lcd/shared_settings.h"
#include "screens/6240/palette.h"

void Supply6240DrawSetVoltage(const SetPointReadoutStyle& style) {
    char text[24];
    FormatMilli3(text, sizeof text, g_SetVoltage, "V");
    style.digits(style.voltageX, style.voltageY, text, 0x0000FF, supply6240::kBlack);
}

void Supply6240DrawSetCurrent(const SetPointReadoutStyle& style) {
    char text[24];
    FormatMilli3(text, sizeof text, g_SetCurrent, "A");
    style.digits(style.currentX, style.currentY, text, 0xFF8080, supply6240::kBlack);
}
