/*
 * Draws the row from one style: the frame callback runs first, then a value box gets its optional
 * prefix, voltage, optional separator and current from left to right, while the menu box gets an
 * image and a label. The readings are taken from g_MemoryVolt and g_MemoryCurr at the call, so a
 * changed memory shows only once its box is drawn again.
 */
#include "screens/6240/memory_boxes.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"
#include "screens/6240/fitted_text.h"
#include "screens/6240/readout_fields.h"
#include "screens/6240/texts.h"

using supply6240::FormatReadout;
using supply6240::ReadoutFormat;
using supply6240::kReadoutTextSize;

namespace {

constexpr std::size_t kMenuBox = 4;
constexpr std::uint16_t kBoxPitch = 96;
constexpr std::uint16_t kMenuTextX = 408;
constexpr std::uint16_t kMenuImageX = 392;
constexpr std::uint16_t kMenuBoxEnd = 478;  // the right edge of the last box's face

// Sets the four text globals before each string, since GfxTextRgb takes just a place and the text.
void DrawText(std::uint16_t x, std::uint16_t y, const char* text, COLORREF colour, COLORREF ground) {
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = colour;
    g_BackColor = ground;
    GfxTextRgb(x, y, text);
}

}  // namespace

void Supply6240DrawMemoryBox(const MemoryBoxStyle& style, std::size_t box) {
    if (box >= kSupply6240MemoryBoxCount) return;
    if (style.frame != nullptr) style.frame(box);
    // Returns before the readings are indexed, as box 4 has no memory behind it. Its places are
    // absolute columns, not offsets from 96 * 4 = 384.
    if (box == kMenuBox) {
        GfxAlphaIconRgb(kMenuImageX, style.y, g_SupplyMenuImage, style.menuColour, style.ground, 0);
        // The label has 478 - 408 = 70 pixels to fit in.
        supply6240::DrawFittedLabel(kMenuTextX, style.y, kMenuBoxEnd - kMenuTextX,
                                    supply6240::TextOf(supply6240::Text::kMainMenu), style.menuColour, style.ground);
        return;
    }
    const auto x0 = static_cast<std::uint16_t>(kBoxPitch * box);
    const auto at = [x0](std::uint16_t dx) { return static_cast<std::uint16_t>(x0 + dx); };
    if (style.prefix.text != nullptr) {
        DrawText(at(style.prefix.dx), style.y, style.prefix.text, style.prefix.colour, style.ground);
    }
    // One buffer serves both readouts, so the voltage must be drawn before the current is
    // formatted into it.
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, g_MemoryVolt[box], ReadoutFormat::kMilli3, "V");
    DrawText(at(style.voltageDx), style.y, text, style.voltageColour, style.ground);
    if (style.separator.text != nullptr) {
        DrawText(at(style.separator.dx), style.y, style.separator.text, style.separator.colour, style.ground);
    }
    FormatReadout(text, sizeof text, g_MemoryCurr[box], ReadoutFormat::kMilli3Short, "A");
    DrawText(at(style.currentDx), style.y, text, style.currentColour, style.ground);
}

void Supply6240DrawMemoryBoxes(const MemoryBoxStyle& style) {
    for (std::size_t box = 0; box < kSupply6240MemoryBoxCount; ++box) Supply6240DrawMemoryBox(style, box);
}
