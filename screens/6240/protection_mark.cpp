/*
 * Draws the bracket and, where the style asks for it, the protection voltage beside it, both
 * judged from one reading of the two voltages at the start.
 */
#include "screens/6240/protection_mark.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/shared_settings.h"
#include "screens/6240/readout_fields.h"

using supply6240::DrawReadoutField;
using supply6240::ReadoutFormat;
using supply6240::kDigits12x17;

namespace {

constexpr COLORREF kValueBelow = 0x108010;
constexpr COLORREF kValueReached = 0x404040;

}  // namespace

void Supply6240DrawProtectionMark(const ProtectionMarkStyle& style) {
    const std::uint32_t protect = g_ProtectVoltage;
    const std::uint32_t set = g_SetVoltage;
    // Equal voltages count as armed here, yet take the kValueReached colour below: 5000 against
    // 5000 with the output on gives a bracket in the armed colour beside grey digits.
    const bool armed = protect >= set && g_OutputOn != 0;
    GfxAlphaIconRgb(style.bracketX, style.bracketY, g_SupplyProtectBracket, armed ? style.armed : style.idle,
                    style.ground, 0);
    if (!style.value) return;
    DrawReadoutField(kDigits12x17, ReadoutFormat::kMilli3, style.valueX, style.valueY, protect, "V",
                     set < protect ? kValueBelow : kValueReached, style.ground);
}
