/*
 * Draws a knob's cell from scratch on each call, so no earlier state has to be known. The style
 * says which parts exist and where; the locked and coarse flags choose among them.
 */
#include "screens/6240/knob_mark.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "gfx/text_rgb.h"
#include "screens/6240/palette.h"

namespace {

constexpr COLORREF kLockedKnob = 0x202020;

void DrawImage(const KnobMarkStyle& style, const KnobMarkPart& part, const std::uint8_t* record) {
    if (style.mixed) {
        GfxAlphaMaskRgb(part.x, part.y, record, part.colour, 0);
    } else {
        GfxAlphaIconRgb(part.x, part.y, record, part.colour, style.ground, 0);
    }
}

}  // namespace

void Supply6240DrawKnobMark(const KnobMarkStyle& style, bool locked, bool coarse) {
    // Clearing comes first because mixed images build on the pixels below and would pile up over
    // the old ones.
    LcdFillRgb(style.x, style.y, style.width, style.height, style.ground);
    if (style.knob) {
        GfxAlphaIconRgb(style.knob->x, style.knob->y, g_SupplyKnob, locked ? kLockedKnob : style.knob->colour,
                        style.ground, 0);
    }
    if (locked) {
        if (style.lock) DrawImage(style, *style.lock, g_SupplyLock);
        // Step image and text are left out while locked.
        return;
    }
    if (style.step) DrawImage(style, *style.step, coarse ? g_SupplyStepCoarse : g_SupplyStepFine);
    if (style.text) {
        supply6240::UseText(0, style.text->colour, style.ground);
        // The blank after \x60 also ends the hex escape, which would otherwise take in the digit
        // 0.
        GfxTextRgb(style.text->x, style.text->y, coarse ? "\x60 0.5" : "\x60 0.1");
    }
}
