/*
 * Compares the protection voltage with the set voltage, colours the bracket by the result and,
 * where the style asks for it, writes the protection voltage in a colour chosen separately.
 */
#include "screens/bqn5214/protection_mark.h"

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/status_marks.h"

namespace bqn5214 {

void DrawProtectionMark(const ProtectionMarkStyle& style) {
    // Both are read once, so bracket and text judge the same pair.
    const std::uint16_t protect = g_ProtectVoltage;
    const std::uint16_t set = g_SetVoltage;
    DrawProtectBracket(style.bracketX, style.bracketY, protect < set ? style.bracketWhenBelow : style.bracketOtherwise,
                       style.ground);
    if (!style.showsVoltage) return;
    // Three cases against the bracket's two: equal voltages give bracketOtherwise but
    // voltageWhenEqual.
    const std::uint16_t colour = set < protect ? style.voltageWhenAbove
                                 : set == protect ? style.voltageWhenEqual
                                                  : style.voltageWhenBelow;
    char text[16];
    FormatMilli3(text, sizeof text, protect, "V");
    Gfx12x17Digits565(style.voltageX, style.voltageY, text, colour, style.ground);
}

}  // namespace bqn5214
